#pragma once
// One step of the main scene's guided tour: what the player must have to be offered it, the dialog in
// which it is done, and the buttons the pointer walks the player through (dialog, tab, action).
#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/types.h"
#include "game/ui/widgets/tab_control.h"

namespace game {

// The action that completes a step.
ENGINE_ENUM(GuideAction, EquipEquipment, UpgardeStatus, UpgradeSkill)
// The full-screen dialog in which a step's action is done.
ENGINE_ENUM(GuideDialog, CharacterBase, Shop)

struct Guides {
    GuideAction requireAction = GuideAction::EquipEquipment;
    int requireStage = 1;  // the story stage the player must have reached
    CurrencyType requireMoneyType = CurrencyType::Coin;
    int requireMoney = 0;  // the least amount of that currency the player must hold
    GuideDialog dialog = GuideDialog::CharacterBase;
    engine::Ref<engine::GameObject> dialogButton;      // opens the dialog
    engine::Ref<TabControl> tabControl;                // may be absent: the action is on no tab
    int tabIndex = 0;                                  // the tab that holds the action
    engine::Ref<engine::GameObject> tabButton;         // the button of that tab
    engine::Ref<engine::UiScrollArea> scrollableArea;  // the list that holds the action button
    float scrollableAreaValue = 0;                     // where the action button is in view
    engine::Ref<engine::GameObject> actionButton;      // performs the action

    template <class V>
    void Fields(V& v) {
        v("requireAction", requireAction);
        v("requireStage", requireStage);
        v("requireMoneyType", requireMoneyType);
        v("requireMoney", requireMoney);
        v("dialog", dialog);
        v("dialogButton", dialogButton);
        v("tabControl", tabControl);
        v("tabIndex", tabIndex);
        v("tabButton", tabButton);
        v("scrollableArea", scrollableArea);
        v("scrollableAreaValue", scrollableAreaValue);
        v("actionButton", actionButton);
    }
};

}  // namespace game
