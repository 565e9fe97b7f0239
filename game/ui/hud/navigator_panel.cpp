/*
 * Shows one of two direction arrows at a time and hides it again through a timed routine.
 */
#include "game/ui/hud/navigator_panel.h"

#include "engine/core/game_object.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

void NavigatorPanel::Awake() {
    SetActive(leftArrow, false);
    SetActive(rightArrow, false);
}

void NavigatorPanel::ShowArrow(NavigateDirection direction, float seconds) {
    // Ends the countdown of an earlier arrow. Otherwise an arrow shown for 3 seconds and asked for
    // again after 2 would vanish 1 second later, at the first countdown's end.
    StopAllRoutines();
    engine::Ref<engine::GameObject> shown;
    switch (direction) {
        case NavigateDirection::None:
            SetActive(leftArrow, false);
            SetActive(rightArrow, false);
            return;
        case NavigateDirection::ToRight:
            SetActive(leftArrow, false);
            SetActive(rightArrow, true);
            shown = rightArrow;
            break;
        case NavigateDirection::ToLeft:
            SetActive(leftArrow, true);
            SetActive(rightArrow, false);
            shown = leftArrow;
            break;
        // An unknown direction leaves the arrows as they are, but the earlier countdown has
        // already been stopped.
        default:
            return;
    }
    StartRoutine(HideLater(shown, seconds));
}

// The arrow is taken by value because the routine outlives the call that started it, and with it
// the caller's local reference.
engine::Routine NavigatorPanel::HideLater(engine::Ref<engine::GameObject> arrow, float seconds) {
    co_await engine::WaitSeconds(seconds);
    SetActive(arrow, false);
}

}  // namespace game
