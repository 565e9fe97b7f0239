#pragma once
// TutorialPanel: the tutorial's guide on the battle HUD. It holds one looping guide animation per touch
// gesture and shows one of them over the control that performs the action being taught.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/data/types.h"
#include "game/input/gesture_type.h"

namespace engine {
class Transform;
}

namespace game {

class TutorialPanel : public engine::Behaviour<TutorialPanel> {
  public:
    static constexpr std::string_view kTypeName = "TutorialPanel";
    template <class V>
    void Fields(V& v) {
        v("tapGuide", tapGuide);
        v("holdGuide", holdGuide);
        v("dragLeftGuide", dragLeftGuide);
        v("dragRightGuide", dragRightGuide);
        v("swipeLeftGuide", swipeLeftGuide);
        v("swipeRightGuide", swipeRightGuide);
    }

    // One guide animation per gesture, in the order of GestureType.
    engine::Ref<engine::GameObject> tapGuide;
    engine::Ref<engine::GameObject> holdGuide;
    engine::Ref<engine::GameObject> dragLeftGuide;
    engine::Ref<engine::GameObject> dragRightGuide;
    engine::Ref<engine::GameObject> swipeLeftGuide;
    engine::Ref<engine::GameObject> swipeRightGuide;

    // Every guide starts hidden.
    void Awake() override;
    // Shows only the gesture's guide (a value without one leaves the guides as they are), moves the panel
    // onto the HUD's control of the action (an action without a control leaves it where it is) and shows
    // the panel.
    void ShowGuide(GestureType gesture, ActionType action);
    // Hides the panel with its guide.
    void Hide();

    // The guide of a gesture, or nullptr for a value without one.
    const engine::Ref<engine::GameObject>* GuideOf(GestureType gesture) const;
    // The HUD's control that performs the action, or nullptr for an action without one (or no HUD).
    static engine::Transform* ControlOf(ActionType action);
};

}  // namespace game
