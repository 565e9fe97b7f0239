#pragma once
// VPad: the on-screen movement pad. While a finger is on `uiItem` it turns the touch point, clamped to the
// area of the pad's own sprite, into a direction of -1..1 per axis and raises side flags beyond a dead
// zone and force flags at the side edges. The battle panel reads the flags once a frame and locks the
// force flags after a dash until the finger lifts. Its look shows the same availability states as the
// battle buttons.
#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_item.h"

namespace game {

class VPad : public engine::Behaviour<VPad> {
  public:
    static constexpr std::string_view kTypeName = "VPad";
    ENGINE_NESTED_ENUM(State, Idle, Ready, Unready, Processed)

    template <class V>
    void Fields(V& v) {
        v("uiItem", uiItem);
        v("handle", handle);
        v("invertX", invertX);
        v("invertY", invertY);
        v("joystickSprite", joystickSprite);
        v("arrowLeftSprite", arrowLeftSprite);
        v("arrowRightSprite", arrowRightSprite);
        v("readyEffect", readyEffect);
        v("unreadyEffect", unreadyEffect);
        v("processedEffect", processedEffect);
    }

    engine::Ref<engine::UiItem> uiItem;                    // the pad's touch item
    engine::Ref<engine::Transform> handle;                 // the knob that follows the finger; may be unset
    bool invertX = false;                                  // negate the horizontal axis
    bool invertY = false;                                  // negate the vertical axis
    engine::Ref<engine::SpriteRenderer> joystickSprite;    // pad face; alpha shows the state
    engine::Ref<engine::SpriteRenderer> arrowLeftSprite;   // left arrow; alpha shows the state
    engine::Ref<engine::SpriteRenderer> arrowRightSprite;  // right arrow; alpha shows the state
    engine::Ref<engine::GameObject> readyEffect;           // shown in Ready; may be unset
    engine::Ref<engine::GameObject> unreadyEffect;         // shown in Unready; may be unset
    engine::Ref<engine::GameObject> processedEffect;       // shown in Processed; may be unset

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Touch-down on the pad.
    void Press();
    // The finger lifted: ends the touch.
    void Release();
    // Ends the touch: flags cleared, direction zero, knob back to the centre.
    void Reset();
    // Holds the force flags off until the next Reset.
    void LockForce();
    // Shows a state; without force it is ignored while the pad is locked (Processed).
    void SetState(State s, bool force);

    bool IsTouching() const { return isTouching; }
    bool IsLeft() const { return isLeft; }
    bool IsRight() const { return isRight; }
    bool IsUp() const { return isUp; }
    bool IsDown() const { return isDown; }
    bool IsForceLeft() const { return isForceLeft; }
    bool IsForceRight() const { return isForceRight; }
    bool IsForceLocked() const { return isForceLock; }
    engine::Vec2 Direction() const { return direction; }
    State state() const { return state_; }
    bool IsLocked() const { return locked_; }

  private:
    struct Area {
        engine::Vec2 lo, hi;  // corners of the sprite's world bounds, in the pad's local space
        engine::Vec2 size;    // world width and height of those bounds
    };
    // The pad's area from its own sprite renderer; false when it has none to measure (logged once when
    // asked).
    bool MeasureArea(Area& area, bool report);

    engine::Vec2 direction;
    float deadZone = 0.25f;
    float forceThreshold = 1;
    bool isTouching = false;
    bool isRight = false;
    bool isLeft = false;
    bool isDown = false;
    bool isUp = false;
    bool isForceRight = false;
    bool isForceLeft = false;
    bool isForceLock = false;
    State state_ = State::Idle;
    bool locked_ = false;

    engine::Ref<engine::UiItem> subscribedItem_;
    int pressId_ = 0;
    int releaseId_ = 0;
};

}  // namespace game
