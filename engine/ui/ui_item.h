#pragma once
// UiItem: a touch item with a rectangular hit area in its local space (`center` and `size`). A finger
// that goes down on it presses it; the press lasts until the last finger holding it lifts, wherever that
// finger has moved to, so every press gets exactly one release. Disabling the item (or destroying it)
// while pressed releases it at once. A release whose finger lifts inside the item is also a click.
//
// Notifications run first the subscribed handlers, then the operation bound in data (see UiCall).
// `controlName` registers the item as a named control that the keyboard map can press.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Camera;

class UiItem : public Behaviour<UiItem> {
  public:
    static constexpr std::string_view kTypeName = "UiItem";
    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("size", size);
        v("controlName", controlName);
        v("onPress", onPress);
        v("onRelease", onRelease);
        v("onClick", onClick);
    }

    Vec2 center;              // centre of the hit area, local space
    Vec2 size{100, 100};      // width and height of the hit area, local space
    std::string controlName;  // named control for the keyboard map; empty: none
    UiCall onPress, onRelease, onClick;

    UiEvent pressEvent;    // the first finger went down on the item
    UiEvent releaseEvent;  // the last finger holding it lifted (or the press was cancelled)
    UiEvent clickEvent;    // after a release whose finger lifted inside the item

    bool IsPressed() const { return !fingers_.empty(); }
    int FingerCount() const { return static_cast<int>(fingers_.size()); }
    bool HoldsFinger(int finger) const;
    // Logical screen position of the newest finger holding the item (its last position once released).
    Vec2 TouchPosition() const;
    // The UI camera the press came through (nullptr for a press without one).
    Camera* TouchCamera() const;
    // TouchPosition in world space through TouchCamera.
    Vec2 TouchWorldPosition() const;

    // Whether a world point lies inside the hit area.
    bool HitTest(Vec2 world) const;
    // The world point at `point` (-1..1 per axis) of the hit area.
    Vec2 HitAreaPoint(Vec2 point) const;

    // Called by the UI system as fingers go down, move and lift. A key's press gives the point on the
    // hit area it presses, and its touch position follows the item.
    void PressFinger(int finger, Vec2 screen, Camera* camera, std::optional<Vec2> areaPoint = std::nullopt);
    void MoveFinger(int finger, Vec2 screen);
    void ReleaseFinger(int finger, Vec2 screen);
    // Drops a finger without a click (a scroll area took it over); the release still comes when it was the
    // last.
    void CancelFinger(int finger);
    // Ends the press at once (release, no click).
    void CancelPress();

    // Room for the fingers one item may hold at once, made before play (when loaded, or at the latest when
    // first switched on), so a first press allocates nothing.
    void Preload() override { fingers_.reserve(kFingersHeld); }
    void Awake() override { fingers_.reserve(kFingersHeld); }
    void OnDisable() override;

  private:
    static constexpr size_t kFingersHeld = 4;
    struct Held {
        int finger = 0;
        Vec2 screen;
        Ref<Camera> camera;
        std::optional<Vec2> areaPoint;
    };
    void NotifyRelease(bool click);
    Vec2 ScreenOf(const Held& held) const;

    std::vector<Held> fingers_;
    Vec2 lastScreen_;
    Ref<Camera> lastCamera_;
};

}  // namespace engine
