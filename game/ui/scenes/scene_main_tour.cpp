// The main scene's guided tour: a pointer walks a new player through the upgrade screens, one saved
// step at a time.
#include "engine/core/time.h"
#include "game/data/game_data.h"
#include "game/ui/scenes/scene_main.h"

namespace game {

void Scene_Main::UpdateGuide() {
    guideIndex = GameData::guide;
    // A finished tour, or a stored step that is not in the list (a shorter tour, a bad save), ends it.
    if (guideIndex < 0 || guideIndex >= static_cast<int>(guides.size())) {
        guideActive = false;
        if (guidePointer) guidePointer->SetActive(false);
        return;
    }
    const Guides& step = guides[static_cast<size_t>(guideIndex)];
    guideActive = GameData::storyStage >= step.requireStage &&
                  GameData::GetCurrency(step.requireMoneyType) >= step.requireMoney;
    MovePointer(step.dialogButton);
    if (guidePointer) guidePointer->SetActive(guideActive);
}

void Scene_Main::OnEquipEquipment() {
    CompleteGuide(GuideAction::EquipEquipment);
}
void Scene_Main::OnUpgradeStatus() {
    CompleteGuide(GuideAction::UpgardeStatus);
}
void Scene_Main::OnUpgradeSkill() {
    CompleteGuide(GuideAction::UpgradeSkill);
}

void Scene_Main::CompleteGuide(GuideAction action) {
    // Paying for the action may already have taken the balance below the step's requirement (the
    // currency's event comes first), so a step offered when the frame's touches began still counts.
    const bool offered = guideActive || (offeredAtFrameStart_ >= 0 && offeredAtFrameStart_ == guideIndex);
    if (!offered || guideIndex < 0 || guideIndex >= static_cast<int>(guides.size())) return;
    if (guides[static_cast<size_t>(guideIndex)].requireAction != action) return;
    offeredAtFrameStart_ = -1;
    GameData::guide += 1;
    GameData::SavePlayer();
    UpdateGuide();
}

void Scene_Main::StepGuidePointer() {
    // Update runs after the touches of the frame: what is offered now is what the next touches meet.
    offeredAtFrameStart_ = guideActive ? guideIndex : -1;
    if (!guideActive || guideIndex < 0 || guideIndex >= static_cast<int>(guides.size())) return;
    const Guides& step = guides[static_cast<size_t>(guideIndex)];
    const bool dialogOpen =
        step.dialog == GuideDialog::CharacterBase ? IsShown(Element::CharacterBase) : IsShown(Element::Shop);
    const engine::Ref<engine::GameObject>* target = &step.actionButton;
    if (!dialogOpen)
        target = &step.dialogButton;
    else if (const TabControl* tabs = step.tabControl.Get())
        target = tabs->tabIndex == step.tabIndex ? &step.actionButton : &step.tabButton;
    MovePointer(*target);
    // The pointer is drawn under every dialog that lies over its button (it sits on the "UI" sorting
    // layer, below the information dialogs), and a full-screen dialog that replaces the main screen
    // takes the button away: the pointer shows only while its button does.
    if (guidePointer) guidePointer->SetActive(*target && (*target)->activeInHierarchy());
    ScrollGuideList(step);
}

void Scene_Main::MovePointer(const engine::Ref<engine::GameObject>& target) {
    if (guidePointer && target) guidePointer->transform().SetPosition(target->transform().position());
}

void Scene_Main::ScrollGuideList(const Guides& step) {
    // A step whose action needs no scrolling names no list.
    if (engine::UiScrollArea* area = step.scrollableArea.Get()) area->SetPosition(step.scrollableAreaValue);
}

}  // namespace game
