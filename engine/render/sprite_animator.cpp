#include "engine/render/sprite_animator.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/clip_area.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
ActiveList<SpriteAnimator>& activeList() {
    static ActiveList<SpriteAnimator> list;
    return list;
}
constexpr double kTimeEpsilon = 1e-6;

// The libraries, found once: every advance asks for their generation.
ClipLibraries& libraries() {
    static ClipLibraries& all = ClipLibraries::Instance();
    return all;
}

// Whether two names are the same, a word at a time (the last word overlapping the one before), inline:
// every advance compares its library's name, and a call to memcmp costs more than these few words.
bool SameName(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    auto word = [](const char* p) {
        uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    constexpr size_t kWord = sizeof(uint64_t);
    if (n < kWord) return a == b;
    if (word(a.data() + n - kWord) != word(b.data() + n - kWord)) return false;
    for (size_t i = 0; i + kWord < n; i += kWord)
        if (word(a.data() + i) != word(b.data() + i)) return false;
    return true;
}
}  // namespace

ActiveList<SpriteAnimator>& SpriteAnimator::Active() {
    return activeList();
}

SpriteAnimator::~SpriteAnimator() {
    activeList().Leave(this, listed_);
}

void SpriteAnimator::OnEnable() {
    activeList().Join(this, listed_);
    if (currentName_.empty() && !clip.empty()) Play(clip);
}

void SpriteAnimator::OnDisable() {
    activeList().Leave(this, listed_);
}

void SpriteAnimator::Preload() {
    MakeRoomFor(Library());
}

void SpriteAnimator::PrepareLibrary(const std::string& libraryName) {
    MakeRoomFor(ClipLibraries::Instance().Find(libraryName));
}

void SpriteAnimator::MakeRoomFor(const ClipLibrary* lib) {
    if (!lib) return;
    size_t longestClip = 0, longestFrame = 0;
    for (const SpriteClip& c : lib->clips) {
        longestClip = std::max(longestClip, c.name.size());
        for (const std::string& f : c.frames) longestFrame = std::max(longestFrame, f.size());
    }
    currentName_.reserve(longestClip);
    calledName_.reserve(longestClip);
    library.reserve(lib->name.size());
    lookup_.libraryName.reserve(lib->name.size());
    if (SpriteRenderer* r = GetComponent<SpriteRenderer>()) {
        r->sprite.reserve(longestFrame);
        r->atlas.reserve(lib->atlas.size());
    }
}

const ClipLibrary* SpriteAnimator::Library() const {
    // Asked on every advance: the check is small enough to be made inline, the search is not.
    if (lookup_.generation == libraries().generation() && SameName(lookup_.libraryName, library))
        return lookup_.library;
    return FindLibrary();
}

const ClipLibrary* SpriteAnimator::FindLibrary() const {
    ClipLibraries& all = libraries();
    lookup_.library = all.Find(library);
    lookup_.clip = nullptr;
    lookup_.generation = all.generation();  // after Find, which may have read the library
    lookup_.libraryName = library;
    return lookup_.library;
}

const SpriteClip* SpriteAnimator::CurrentClipData() const {
    return ClipIn(Library());
}

const SpriteClip* SpriteAnimator::ClipIn(const ClipLibrary* lib) const {
    if (currentName_.empty() || !lib) return nullptr;
    // The first clip of the name, as a search would find it, while the library stays the same. Only a
    // play changes the name, and every play changes the serial: no name is compared per advance.
    if (!lookup_.clip || lookup_.clipSerial != playSerial_) {
        lookup_.clip = lib->Find(currentName_);
        lookup_.clipSerial = playSerial_;
    }
    return lookup_.clip;
}

SpriteRenderer* SpriteAnimator::Renderer() {
    if (SpriteRenderer* cached = renderer_.Get(); cached && !cached->IsDestroying()) return cached;
    SpriteRenderer* r = GetComponent<SpriteRenderer>();
    renderer_ = Ref<SpriteRenderer>(r);
    if (!r)
        LogOnce(spdlog::level::warn,
                "sprite animator on \"" + gameObject().name() + "\" has no SpriteRenderer to draw on");
    return r;
}

void SpriteAnimator::ShowFrame(const ClipLibrary* lib, const SpriteClip* c) {
    if (!c || c->frames.empty()) return;
    if (SpriteRenderer* r = Renderer())
        r->SetSprite(c->frames[std::clamp<size_t>(frame_, 0, c->frames.size() - 1)],
                     lib ? std::string_view(lib->atlas) : std::string_view());
}

void SpriteAnimator::Play(const std::string& clipName, bool restart) {
    if (!restart && playing_ && clipName == currentName_) return;
    ++playSerial_;
    const ClipLibrary* lib = Library();
    const SpriteClip* c = lib ? lib->Find(clipName) : nullptr;
    if (!c || c->frames.empty()) {
        if (lib)
            LogOnce(spdlog::level::warn,
                    "no clip \"" + clipName + "\" with frames in library \"" + library + "\"");
        playing_ = false;
        currentName_.clear();
        return;
    }
    currentName_ = clipName;
    frame_ = 0;
    time_ = 0;
    playing_ = true;
    firstFrameEntered_ = false;
    ShowFrame(lib, c);
}

void SpriteAnimator::Restart() {
    if (!currentName_.empty()) Play(std::string(currentName_), true);
}

void SpriteAnimator::Stop() {
    ++playSerial_;
    playing_ = false;
}

void SpriteAnimator::SetLibrary(const std::string& libraryName) {
    if (libraryName == library) return;
    ++playSerial_;
    library = libraryName;
    if (currentName_.empty()) return;
    const ClipLibrary* lib = Library();
    const SpriteClip* c = ClipIn(lib);
    if (!c || c->frames.empty()) {
        if (lib)
            LogOnce(spdlog::level::warn,
                    "no clip \"" + currentName_ + "\" with frames in library \"" + library + "\"");
        playing_ = false;
        return;
    }
    frame_ = std::min<int>(frame_, static_cast<int>(c->frames.size()) - 1);
    ShowFrame(lib, c);
}

bool SpriteAnimator::ClippedAway(const ClipSnapshot& clips) {
    ClipRect clip, bounds;
    if (!clips.ClipOf(transform(), clip)) return false;
    SpriteRenderer* r = Renderer();
    return engine::ClippedAway(clip, r && r->WorldBounds(bounds) ? &bounds : nullptr);
}

void SpriteAnimator::FireEvent(int frame) {
    if (!eventCallback_) return;
    // A copy runs, so a handler that replaces the callback does not destroy the one running.
    ClipEventCallback callback = eventCallback_;
    CallWithClipName([&](const std::string& name) { callback(*this, name, frame); });
}

void SpriteAnimator::Advance(float dt) {
    if (!playing_) return;
    // Looked up once: a handler that changes the library or the clip ends the advance below.
    const ClipLibrary* lib = Library();
    const SpriteClip* c = ClipIn(lib);
    if (!c || c->frames.empty()) {
        playing_ = false;
        return;
    }
    const uint64_t serial = playSerial_;
    // A handler that plays, stops, swaps the library or puts the object away ends this advance.
    auto interrupted = [&] { return serial != playSerial_ || !isActiveAndEnabled(); };
    if (!firstFrameEntered_) {
        firstFrameEntered_ = true;
        if (c->IsEventFrame(0)) {
            FireEvent(0);
            if (interrupted()) return;
        }
    }
    if (!(dt > 0) || !(speed > 0)) return;
    time_ += static_cast<double>(dt) * speed;
    const double frameTime = 1.0 / c->fps;
    const int count = static_cast<int>(c->frames.size());
    while (time_ + kTimeEpsilon >= frameTime) {
        time_ -= frameTime;
        int next = frame_ + 1;
        if (next >= count) {
            if (!c->loop) {
                playing_ = false;
                time_ = 0;
                if (completedCallback_) {
                    ClipCompletedCallback callback = completedCallback_;
                    CallWithClipName([&](const std::string& name) { callback(*this, name); });
                }
                return;
            }
            next = 0;
        }
        frame_ = next;
        ShowFrame(lib, c);
        if (c->IsEventFrame(frame_)) {
            FireEvent(frame_);
            if (interrupted()) return;
        }
    }
    if (time_ < 0) time_ = 0;
}

}  // namespace engine
