/*
 * Gives a menu scene its event bus, saved volumes, notice line and change of scene. OnSceneAwake
 * makes the controller current and prepares the bus and the notice colours; OnSceneStart then
 * registers the controller on its own bus for volume changes. ShowNotice drives the notice line
 * through a coroutine that advances with the physics steps, and one handle keeps track of the
 * running notice.
 */
#include "game/ui/scene/scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/data/game_data.h"

namespace game {

engine::CurrentInstance<Scene> Scene::current_;

namespace {

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void Scene::OnSceneAwake() {
    current_.Set(*this);
    events_.clear();
    UpdateAudio();
    InitNotice();
}

// Registers after OnSceneAwake has cleared the bus, which would drop an earlier registration. A
// derived override must call this one to keep the volumes following UpdateAudio.
void Scene::OnSceneStart() {
    AddListener<&Scene::UpdateAudio>(SceneEvent::UpdateAudio, *this);
}

void Scene::LoadNextScene() {
    engine::Engine::Instance().LoadScene(nextScene);
}

void Scene::UpdateAudio() {
    if (music) music->SetVolume(GameData::volumeMusic);
    if (sound) sound->SetVolume(GameData::volumeSound);
}

// The colours are saved before their alpha is zeroed; a second run would save the transparent
// ones, and notices would then stay invisible. If either part is absent, both are left untouched.
void Scene::InitNotice() {
    if (!noticeText || !noticeBg) return;
    noticeText->gameObject().SetActive(true);
    noticeBg->gameObject().SetActive(true);
    noticeTextColor = noticeText->color;
    noticeBgColor = noticeBg->color;
    noticeText->color = WithAlpha(noticeTextColor, 0);
    noticeBg->color = WithAlpha(noticeBgColor, 0);
}

void Scene::ShowNotice(const std::string& text, float seconds) {
    Scene* scene = Get();
    if (!scene) return;
    // The old routine is stopped first, since two running at once would both write the same
    // alphas.
    scene->StopRoutine(scene->noticeRoutine);
    scene->noticeRoutine = scene->StartRoutine(scene->NoticeRoutine(text, seconds));
}

// The text is taken by value because the coroutine goes on after ShowNotice has returned, when the
// caller's string may be gone.
engine::Routine Scene::NoticeRoutine(std::string text, float seconds) {
    if (!noticeText || !noticeBg) co_return;
    const float step = engine::Time::FixedDeltaTime();
    noticeText->SetText(std::move(text));
    noticeText->color = WithAlpha(noticeTextColor, 0);
    noticeBg->color = WithAlpha(noticeBgColor, 0);
    // Fading in never goes past the authored alpha of either part.
    float remaining = kNoticeFadeIn;
    // With a step of 0.02 the first pass leaves 0.98 and gives alpha 0.02. For an authored alpha
    // of 0.5 the writes stop once the ramp reaches 0.5, while the loop runs out its full second.
    while (remaining > 0) {
        remaining -= step;
        const float alpha = 1 - remaining / kNoticeFadeIn;
        // The refs are tested again on each pass because either object may be destroyed while the
        // routine is suspended.
        if (noticeText && alpha < noticeTextColor.a) noticeText->color.a = alpha;
        if (noticeBg && alpha < noticeBgColor.a) noticeBg->color.a = alpha;
        co_await engine::WaitFixedStep();
    }
    if (!noticeText || !noticeBg) co_return;
    // Sets the exact authored colours, as the ramp writes only values below the authored alpha.
    noticeText->color = noticeTextColor;
    noticeBg->color = noticeBgColor;
    co_await engine::WaitSeconds(seconds);
    // Fading out only ever lowers each part's alpha.
    remaining = kNoticeFadeOut;
    // The ramp starts near 1 whatever the authored alpha is, so a part authored at 0.5 holds still
    // until remaining drops below 1, then fades over the second half.
    while (remaining > 0) {
        remaining -= step;
        const float alpha = remaining / kNoticeFadeOut;
        if (noticeText && alpha < noticeText->color.a) noticeText->color.a = alpha;
        if (noticeBg && alpha < noticeBg->color.a) noticeBg->color.a = alpha;
        co_await engine::WaitFixedStep();
    }
}

void Scene::Add(SceneEvent event, engine::Component& owner, const void* method, Thunk call) {
    Scene* scene = Get();
    if (!scene) return;
    EventListeners& entry = scene->events_[event];
    // Listeners whose owner is gone have left the signal already; drop them here too.
    std::erase_if(entry.listeners, [](const Listener& l) { return !l.owner; });
    const engine::Ref<engine::Component> ref(owner);
    // The callback holds a ref, not the owner itself, and resolves it at each call, so a destroyed
    // owner is skipped. The returned id is what Remove later needs to end this subscription.
    const int id = entry.signal.Subscribe(ref, [ref, call] {
        if (engine::Component* c = ref.Get()) call(*c);
    });
    entry.listeners.push_back({ref, method, id});
}

void Scene::Remove(SceneEvent event, engine::Component& owner, const void* method) {
    Scene* scene = Get();
    if (!scene) return;
    auto it = scene->events_.find(event);
    if (it == scene->events_.end()) return;
    std::vector<Listener>& listeners = it->second.listeners;
    const engine::Ref<engine::Component> ref(owner);
    // Finds the earliest registration of the pair, so a pair added twice loses its older entry
    // first.
    auto match = std::find_if(listeners.begin(), listeners.end(),
                              [&](const Listener& l) { return l.owner == ref && l.method == method; });
    if (match == listeners.end()) return;
    it->second.signal.Unsubscribe(match->subscription);
    listeners.erase(match);
}

void Scene::TriggerEvent(SceneEvent event) {
    Scene* scene = Get();
    if (!scene) return;
    // Uses find, so raising an event that never had a listener adds no entry to the map.
    auto it = scene->events_.find(event);
    if (it != scene->events_.end()) it->second.signal.Emit();
}

SceneEvent Scene::CurrencyEvent(int kind) {
    switch (kind) {
        case 0:
            return SceneEvent::UpdateCoin;
        case 1:
            return SceneEvent::UpdateDiamond;
        case 2:
            return SceneEvent::UpdateRuby;
        default:
            return SceneEvent::UpdateMoney;
    }
}

}  // namespace game
