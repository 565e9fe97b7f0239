#pragma once
// UiAnimation: the show and hide animation of one animated UI element, set in data.
//
// Each animation has up to four tracks, each with its own time, delay and easing:
//  - move: in from (show) or out to (hide) a screen edge, a corner, the centre of the screen or a point
//    (a local position). Edges and corners lie one whole screen of the element's UI camera away, so any
//    element that is on screen starts or ends fully off it.
//  - scale: from (show) or to (hide) `scale` times the element's own scale.
//  - fade: from (show) or to (hide) `alpha`, on every fadable component of the element and of its
//    descendants that do not fade themselves with an animation of their own.
//  - pulse: `count` swells to `scale` times the size and back, `time` seconds each.
//
// Show activates the element, puts it at the animation's start and plays to the element's own place,
// size and opacity. Hide plays from where the element is and deactivates it at the end, leaving its place,
// size and opacity back as authored for the next activation; hides still running below it end with it.
// A new show or hide replaces a running one.
// An element that cannot run (inactive in its hierarchy) jumps to the end at once; one that is disabled
// while animating jumps to the end (without deactivating itself).
//
// Time: UI animations run on unscaled time, so dialogs animate while the game is paused at time scale 0;
// `useGameTime` makes one follow the game's time instead. An animation advances from the frame after the
// one it was played in, and stops reporting itself running in the frame its time is used up.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/scales_drawings.h"
#include "engine/ui/easing.h"

namespace engine {

class GameObject;

ENGINE_ENUM(UiPlace, LeftEdge, RightEdge, TopEdge, BottomEdge, UpperLeft, UpperRight, LowerLeft, LowerRight,
            Centre, Point)
// Which elements a show or hide plays on: the element, the animated elements below it, or both.
ENGINE_ENUM(UiScope, Self, Children, SelfAndChildren)

struct UiTrackTiming {
    float time = 0.3f;  // seconds
    float delay = 0;    // seconds before the track starts
    UiEase ease = UiEase::OutQuad;
};

struct UiMoveTrack {
    bool enabled = false;
    UiPlace place = UiPlace::LeftEdge;
    Vec3 point;  // UiPlace::Point: a local position (the element's parent space)
    UiTrackTiming timing;
    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("place", place);
        v("point", point);
        v("time", timing.time);
        v("delay", timing.delay);
        v("ease", timing.ease);
    }
};

struct UiScaleTrack {
    bool enabled = false;
    Vec3 scale{0, 0, 1};  // times the element's own scale
    UiTrackTiming timing;
    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("scale", scale);
        v("time", timing.time);
        v("delay", timing.delay);
        v("ease", timing.ease);
    }
};

struct UiFadeTrack {
    bool enabled = false;
    float alpha = 0;
    UiTrackTiming timing;
    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("alpha", alpha);
        v("time", timing.time);
        v("delay", timing.delay);
        v("ease", timing.ease);
    }
};

struct UiPulseTrack {
    bool enabled = false;
    float scale = 1.15f;  // peak size, times the element's size
    int count = 1;
    UiTrackTiming timing{0.3f, 0, UiEase::InOutSine};
    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("scale", scale);
        v("count", count);
        v("time", timing.time);
        v("delay", timing.delay);
        v("ease", timing.ease);
    }
};

struct UiAnimationClip {
    UiMoveTrack move;
    UiScaleTrack scale;
    UiFadeTrack fade;
    UiPulseTrack pulse;
    bool useGameTime = false;  // follow the game's time (stops at time scale 0)
    template <class V>
    void Fields(V& v) {
        v("move", move);
        v("scale", scale);
        v("fade", fade);
        v("pulse", pulse);
        v("useGameTime", useGameTime);
    }
    // Seconds until every enabled track has ended.
    float Duration() const;
};

class UiAnimation : public Behaviour<UiAnimation>, public ScalesDrawings {
  public:
    static constexpr std::string_view kTypeName = "UiAnimation";
    template <class V>
    void Fields(V& v) {
        v("show", show);
        v("hide", hide);
    }

    UiAnimationClip show;
    UiAnimationClip hide;

    // Plays the show or hide animation on the element, the animated elements below it, or both.
    static void Show(GameObject& element, UiScope scope = UiScope::SelfAndChildren);
    static void Hide(GameObject& element, UiScope scope = UiScope::SelfAndChildren);
    // Whether the element or any element below it is still animating.
    static bool IsAnimating(const GameObject& element);

    // This element alone.
    void PlayShow();
    void PlayHide();
    bool IsRunning() const { return running_; }
    bool IsHiding() const { return running_ && hiding_; }
    // Ends a running animation at once, as if its time had run out.
    void Finish();

    void Update() override;
    void OnDisable() override;
    // Sizes the list of faded parts for the element's first show.
    void Preload() override;
    // The sizes its scale and pulse tracks pass through, shown or hidden.
    void ScaleRange(float& smallest, float& largest) const override;

  private:
    struct Pose {
        Vec3 position;
        Vec3 scale{1, 1, 1};
        float alpha = 1;
    };
    void Play(bool hiding);
    void Apply(float t);
    void End(bool deactivate);
    Vec3 OffPosition(UiPlace place, Vec3 point) const;
    void CollectFadables(bool hiding);
    void CollectFadablesOf(GameObject& go, bool hiding, bool root);
    void SetAlpha(float alpha);
    float CurrentAlpha() const;
    const UiAnimationClip& clip() const { return hiding_ ? hide : show; }

    bool running_ = false;
    bool hiding_ = false;
    bool ending_ = false;
    float elapsed_ = 0;
    int64_t playFrame_ = -1;
    Pose rest_;  // the element's own place, size and opacity
    Pose from_;  // where the animation starts
    Pose to_;    // where it ends
    std::vector<Ref<Component>> fadables_;
};

}  // namespace engine
