#pragma once
// NavigatorPanel: the arrow of the battle HUD that points the player to the left or the right for a few
// seconds of game time.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "game/data/types.h"

namespace game {

// Where the arrow points: the stage's own direction values.
using NavigateDirection = FlipDirection;

class NavigatorPanel : public engine::Behaviour<NavigatorPanel> {
  public:
    static constexpr std::string_view kTypeName = "NavigatorPanel";
    template <class V>
    void Fields(V& v) {
        v("leftArrow", leftArrow);
        v("rightArrow", rightArrow);
    }

    engine::Ref<engine::GameObject> leftArrow;
    engine::Ref<engine::GameObject> rightArrow;

    // Both arrows start hidden.
    void Awake() override;
    // Shows the arrow of the direction for `seconds` (None hides both); a new call ends the last showing.
    void ShowArrow(NavigateDirection direction, float seconds);

  private:
    engine::Routine HideLater(engine::Ref<engine::GameObject> arrow, float seconds);
};

}  // namespace game
