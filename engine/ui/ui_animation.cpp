#include "engine/ui/ui_animation.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/fadable.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// The screen assumed when no camera shows the element: the logical screen centred on the origin.
constexpr WorldRect kDefaultScreen{-640, -360, 640, 360};
// Frame lengths summed in floats land a hair short of round durations.
constexpr float kTimeEpsilon = 1e-5f;

float TrackEnd(bool enabled, const UiTrackTiming& t, int repeats = 1) {
    if (!enabled) return 0;
    return std::max(0.0f, t.delay) + std::max(0.0f, t.time) * static_cast<float>(std::max(repeats, 0));
}

float Progress(bool enabled, const UiTrackTiming& t, float elapsed) {
    if (!enabled) return 1;
    float local = elapsed - std::max(0.0f, t.delay);
    if (t.time <= 0) return local >= 0 ? 1.0f : 0.0f;
    return Ease(t.ease, local / t.time);
}

Vec3 Mul(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
Vec3 LerpVec(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

// The animations under an element, gathered into a list that is reused from call to call: showing and
// hiding (a combo counter at every hit) allocates nothing once warm. A show started from inside another
// (an element enabled by the first) takes the next list, so the outer one is left as it was.
class AnimationsUnder {
  public:
    explicit AnimationsUnder(const GameObject& element) : list_(Take()) {
        list_.clear();
        element.ForEachComponentInChildren<UiAnimation>([this](UiAnimation& a) { list_.push_back(&a); },
                                                        true);
    }
    ~AnimationsUnder() { --depth_; }
    AnimationsUnder(const AnimationsUnder&) = delete;
    AnimationsUnder& operator=(const AnimationsUnder&) = delete;
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

  private:
    static std::vector<UiAnimation*>& Take() {
        if (depth_ == lists_.size()) lists_.emplace_back();  // a deque: lists in use stay where they are
        return lists_[depth_++];
    }
    static inline std::deque<std::vector<UiAnimation*>> lists_;
    static inline size_t depth_ = 0;
    std::vector<UiAnimation*>& list_;
};

}  // namespace

float UiAnimationClip::Duration() const {
    return std::max({TrackEnd(move.enabled, move.timing), TrackEnd(scale.enabled, scale.timing),
                     TrackEnd(fade.enabled, fade.timing),
                     TrackEnd(pulse.enabled, pulse.timing, pulse.count)});
}

void UiAnimation::Show(GameObject& element, UiScope scope) {
    if (scope != UiScope::Children)
        if (auto* a = element.GetComponent<UiAnimation>()) a->PlayShow();
    if (scope == UiScope::Self) return;
    // Parents come before their children, so each child is activated under an already active parent.
    for (UiAnimation* a : AnimationsUnder(element))
        if (&a->gameObject() != &element) a->PlayShow();
}

void UiAnimation::Hide(GameObject& element, UiScope scope) {
    if (scope != UiScope::Children)
        if (auto* a = element.GetComponent<UiAnimation>()) a->PlayHide();
    if (scope == UiScope::Self) return;
    for (UiAnimation* a : AnimationsUnder(element))
        if (&a->gameObject() != &element) a->PlayHide();
}

bool UiAnimation::IsAnimating(const GameObject& element) {
    for (UiAnimation* a : AnimationsUnder(element))
        if (a->IsRunning()) return true;
    return false;
}

void UiAnimation::PlayShow() {
    Play(false);
}
void UiAnimation::PlayHide() {
    Play(true);
}

void UiAnimation::Play(bool hiding) {
    Transform& t = transform();
    if (!running_) rest_ = {t.localPosition(), t.localScale(), 1};  // an interrupted one keeps its rest
    running_ = false;
    hiding_ = hiding;
    GameObject& go = gameObject();
    if (!hiding) go.SetActive(true);
    CollectFadables(hiding);
    if (!go.activeInHierarchy() || go.IsDestroying()) {  // nothing would drive it: jump to the end
        t.SetLocalPosition(rest_.position);
        t.SetLocalScale(rest_.scale);
        SetAlpha(1);
        if (hiding) go.SetActive(false);
        return;
    }
    const UiAnimationClip& c = clip();
    if (hiding) {
        from_ = {t.localPosition(), t.localScale(), CurrentAlpha()};
        to_ = from_;
        if (c.move.enabled) to_.position = OffPosition(c.move.place, c.move.point);
        if (c.scale.enabled) to_.scale = Mul(rest_.scale, c.scale.scale);
        if (c.fade.enabled) to_.alpha = c.fade.alpha;
    } else {
        to_ = rest_;
        from_ = rest_;
        if (c.move.enabled) from_.position = OffPosition(c.move.place, c.move.point);
        if (c.scale.enabled) from_.scale = Mul(rest_.scale, c.scale.scale);
        if (c.fade.enabled) from_.alpha = c.fade.alpha;
        SetAlpha(from_.alpha);  // also undoes the fade of an interrupted hide
    }
    running_ = true;
    elapsed_ = 0;
    playFrame_ = Time::FrameCount();
    if (c.Duration() <= 0) {
        End(true);
        return;
    }
    Apply(0);
}

void UiAnimation::Update() {
    if (!running_ || Time::FrameCount() == playFrame_) return;
    const UiAnimationClip& c = clip();
    elapsed_ += c.useGameTime ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    if (elapsed_ + kTimeEpsilon >= c.Duration())
        End(true);
    else
        Apply(elapsed_);
}

void UiAnimation::Apply(float elapsed) {
    const UiAnimationClip& c = clip();
    Transform& t = transform();
    t.SetLocalPosition(
        LerpVec(from_.position, to_.position, Progress(c.move.enabled, c.move.timing, elapsed)));
    Vec3 scale = LerpVec(from_.scale, to_.scale, Progress(c.scale.enabled, c.scale.timing, elapsed));
    const UiPulseTrack& p = c.pulse;
    if (p.enabled && p.timing.time > 0) {
        float local = elapsed - std::max(0.0f, p.timing.delay);
        if (local > 0 && local < p.timing.time * static_cast<float>(p.count)) {
            float phase = std::fmod(local, p.timing.time) / p.timing.time;
            float swell = 1 + (p.scale - 1) * std::sin(kPi * Ease(p.timing.ease, phase));
            scale.x *= swell;
            scale.y *= swell;
        }
    }
    t.SetLocalScale(scale);
    if (c.fade.enabled) SetAlpha(Lerp(from_.alpha, to_.alpha, Progress(true, c.fade.timing, elapsed)));
}

void UiAnimation::Finish() {
    if (running_) End(true);
}

void UiAnimation::End(bool deactivate) {
    Apply(clip().Duration() + 1);
    running_ = false;
    if (!hiding_) return;
    if (deactivate) {
        // Hides still running below end first, so they deactivate too rather than being cut off.
        for (UiAnimation* a : AnimationsUnder(gameObject()))
            if (a != this && a->IsHiding()) a->End(true);
        ending_ = true;
        gameObject().SetActive(false);
        ending_ = false;
    }
    // Hidden elements keep their authored look for whoever activates them next.
    transform().SetLocalPosition(rest_.position);
    transform().SetLocalScale(rest_.scale);
    SetAlpha(1);
}

void UiAnimation::OnDisable() {
    if (ending_ || !running_) return;
    if (UiSystem::SceneEnding()) {  // the scene is going: nothing to put right
        running_ = false;
        return;
    }
    End(false);
}

Vec3 UiAnimation::OffPosition(UiPlace place, Vec3 point) const {
    if (place == UiPlace::Point) return {point.x, point.y, rest_.position.z};
    Camera* camera = UiSystem::CameraFor(gameObject());
    if (!camera) camera = Camera::Get();
    WorldRect r = camera ? camera->VisibleWorldRect() : kDefaultScreen;
    Transform* parent = transform().parent();
    Vec2 home = parent ? parent->TransformPoint(rest_.position.xy()) : rest_.position.xy();
    float w = r.width(), h = r.height();
    Vec2 target = home;
    switch (place) {
        case UiPlace::LeftEdge:
            target = home + Vec2{-w, 0};
            break;
        case UiPlace::RightEdge:
            target = home + Vec2{w, 0};
            break;
        case UiPlace::TopEdge:
            target = home + Vec2{0, h};
            break;
        case UiPlace::BottomEdge:
            target = home + Vec2{0, -h};
            break;
        case UiPlace::UpperLeft:
            target = home + Vec2{-w, h};
            break;
        case UiPlace::UpperRight:
            target = home + Vec2{w, h};
            break;
        case UiPlace::LowerLeft:
            target = home + Vec2{-w, -h};
            break;
        case UiPlace::LowerRight:
            target = home + Vec2{w, -h};
            break;
        case UiPlace::Centre:
            target = {(r.xMin + r.xMax) * 0.5f, (r.yMin + r.yMax) * 0.5f};
            break;
        case UiPlace::Point:
            break;
    }
    Vec2 local = parent ? parent->InverseTransformPoint(target) : target;
    return {local.x, local.y, rest_.position.z};
}

namespace {
// The least and the most of f(Ease(t)) over the track's time (the Back and Elastic curves overshoot).
template <class F>
void EasedRange(UiEase ease, F f, float& least, float& most) {
    constexpr int kSamples = 1000;
    for (int i = 0; i <= kSamples; ++i) {
        const float v = f(Ease(ease, static_cast<float>(i) / kSamples));
        least = std::min(least, v);
        most = std::max(most, v);
    }
}
}  // namespace

void UiAnimation::ScaleRange(float& smallest, float& largest) const {
    float scaleLeast = 1, scaleMost = 1, swellLeast = 1, swellMost = 1;
    for (const UiAnimationClip* c : {&show, &hide}) {
        const float s = std::fabs(c->scale.scale.y);
        const bool hiding = c == &hide;
        // A show goes from s times the size to the size, a hide from the size to s times it.
        if (c->scale.enabled)
            EasedRange(
                c->scale.timing.ease, [&](float e) { return hiding ? 1 + (s - 1) * e : s + (1 - s) * e; },
                scaleLeast, scaleMost);
        const float p = c->pulse.scale;
        if (c->pulse.enabled)
            EasedRange(
                c->pulse.timing.ease, [&](float e) { return 1 + (p - 1) * std::sin(kPi * e); }, swellLeast,
                swellMost);
    }
    smallest *= scaleLeast * swellLeast;
    largest *= scaleMost * swellMost;
}

void UiAnimation::Preload() {
    CollectFadables(false);
    const size_t shown = fadables_.size();
    CollectFadables(true);
    fadables_.reserve(std::max(shown, fadables_.size()));
    fadables_.clear();
}

void UiAnimation::CollectFadables(bool hiding) {
    fadables_.clear();
    CollectFadablesOf(gameObject(), hiding, true);
}

void UiAnimation::CollectFadablesOf(GameObject& go, bool hiding, bool root) {
    // A child fading by its own animation keeps its own alpha.
    if (!root)
        if (auto* a = go.GetComponent<UiAnimation>(); a && (hiding ? a->hide : a->show).fade.enabled) return;
    for (const auto& c : go.components())
        if (!c->IsDestroying() && dynamic_cast<Fadable*>(c.get())) fadables_.emplace_back(c.get());
    for (Transform* child : go.transform().children()) CollectFadablesOf(child->gameObject(), hiding, false);
}

void UiAnimation::SetAlpha(float alpha) {
    for (auto& ref : fadables_)
        if (auto* f = dynamic_cast<Fadable*>(ref.Get())) f->SetAlphaMultiplier(alpha);
}

float UiAnimation::CurrentAlpha() const {
    for (const auto& ref : fadables_)
        if (auto* f = dynamic_cast<Fadable*>(ref.Get())) return f->AlphaMultiplier();
    return 1;
}

}  // namespace engine
