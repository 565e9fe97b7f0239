#pragma once
// Plays named clips of a sprite animation library on the SpriteRenderer of its object. Advanced with
// game time by the animation service, so it stands still at time scale 0.
//
// Callbacks: one clip-event callback (a frame the clip marks as an event was entered) and one
// clip-completed callback (a clip that does not loop played its last frame to the end). A handler may
// replace either callback, or play another clip, from inside a callback: the replaced callback does not
// run again and the rest of the old clip's advance is dropped.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/active_list.h"

namespace engine {

class ClipSnapshot;
struct ClipLibrary;
struct SpriteClip;
class SpriteRenderer;

class SpriteAnimator : public Behaviour<SpriteAnimator> {
  public:
    static constexpr std::string_view kTypeName = "SpriteAnimator";
    template <class V>
    void Fields(V& v) {
        v("library", library);
        v("clip", clip);
        v("speed", speed);
    }

    using ClipEventCallback =
        std::function<void(SpriteAnimator& animator, const std::string& clip, int frame)>;
    using ClipCompletedCallback = std::function<void(SpriteAnimator& animator, const std::string& clip)>;

    std::string library;  // name of the clip library (clips/<library>.json)
    std::string clip;     // clip played when the object is enabled with nothing playing; empty: none
    float speed = 1;      // playback rate multiplier

    // Plays a clip by name from its first frame. The clip already playing goes on unless restart is set.
    // An unknown clip is logged once and stops the animator.
    void Play(const std::string& clipName, bool restart = false);
    // Plays the current clip again from its first frame.
    void Restart();
    void Stop();
    // Changes the library; the clip of the same name in the new one goes on from the same frame.
    void SetLibrary(const std::string& libraryName);

    void SetClipEventCallback(ClipEventCallback callback) { eventCallback_ = std::move(callback); }
    void SetClipCompletedCallback(ClipCompletedCallback callback) {
        completedCallback_ = std::move(callback);
    }
    bool HasClipEventCallback() const { return static_cast<bool>(eventCallback_); }
    bool HasClipCompletedCallback() const { return static_cast<bool>(completedCallback_); }

    const std::string& CurrentClip() const { return currentName_; }
    int CurrentFrame() const { return frame_; }
    bool IsPlaying() const { return playing_; }
    // The clip being shown, or nullptr.
    const SpriteClip* CurrentClipData() const;

    // Moves the clip on by dt seconds, firing events and completion on the way.
    void Advance(float dt);
    // Whether the sprite it shows lies wholly outside the clip areas it is under, so nobody sees it move.
    bool ClippedAway(const ClipSnapshot& clips);

    ~SpriteAnimator() override;
    void OnEnable() override;
    void OnDisable() override;
    // Reads the clip library and makes room for its longest names in the animator and its renderer.
    void Preload() override;
    // The same for a library switched to later (a fighter's next form), so the switch allocates nothing.
    void PrepareLibrary(const std::string& libraryName);

    // Enabled animators in enabling order (the animation service walks them).
    static ActiveList<SpriteAnimator>& Active();

  private:
    void ShowFrame(const ClipLibrary* lib, const SpriteClip* clip);
    void FireEvent(int frame);
    // Calls f with a copy of the current clip's name that a handler playing another clip leaves as it
    // was. The copy is kept in a member whose buffer is reused, so long names allocate once, not per call.
    template <class F>
    void CallWithClipName(F&& f) {
        if (callingName_) {  // a callback inside a callback: the outer one's copy stays untouched
            const std::string name = currentName_;
            f(name);
            return;
        }
        calledName_ = currentName_;
        callingName_ = true;
        f(std::as_const(calledName_));
        callingName_ = false;
    }
    const ClipLibrary* Library() const;
    [[gnu::noinline]] const ClipLibrary* FindLibrary() const;
    // The current clip in the given library (the animator's own, looked up by the caller).
    const SpriteClip* ClipIn(const ClipLibrary* lib) const;
    SpriteRenderer* Renderer();
    void MakeRoomFor(const ClipLibrary* lib);

    // The library and clip found by name, kept while the names and the loaded libraries stay the same:
    // every advance asks for them, and a search by name costs more than the rest of the advance.
    struct Lookup {
        uint64_t generation = ~uint64_t{0};
        std::string libraryName;
        const ClipLibrary* library = nullptr;
        const SpriteClip* clip = nullptr;
        uint64_t clipSerial = 0;  // the play serial the clip was found for: the name is the same since
    };
    mutable Lookup lookup_;
    // The renderer found last: it stays its object's first one while it lives and is not being destroyed
    // (components join at the end and never move), so a frame shown makes no search.
    Ref<SpriteRenderer> renderer_;
    ClipEventCallback eventCallback_;
    ClipCompletedCallback completedCallback_;
    std::string currentName_;
    std::string calledName_;  // the name a running callback was given
    bool callingName_ = false;
    int frame_ = 0;
    double time_ = 0;  // seconds into the current frame
    bool playing_ = false;
    bool firstFrameEntered_ = false;  // events of frame 0 fire on the first advance after Play
    uint64_t playSerial_ = 0;         // changes on every Play, Stop and library change
    bool listed_ = false;
};

}  // namespace engine
