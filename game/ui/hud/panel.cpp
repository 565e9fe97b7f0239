#include "game/ui/hud/panel.h"

namespace game {

engine::CurrentInstance<Panel> Panel::current_;
int Panel::ConsumableAvailableSlot = 0;
int Panel::ConsumableSelectedId = 0;

engine::Camera* Panel::GetMainCamera() {
    return nullptr;
}
VPad* Panel::GetVPad() {
    return nullptr;
}
Controller* Panel::GetAttackControl() {
    return nullptr;
}
Controller* Panel::GetGuardControl() {
    return nullptr;
}
Controller* Panel::GetChargeControl() {
    return nullptr;
}
Controller* Panel::GetSkill1Control() {
    return nullptr;
}
Controller* Panel::GetSkill2Control() {
    return nullptr;
}
Controller* Panel::GetSkill3Control() {
    return nullptr;
}
Controller* Panel::GetUltimateControl() {
    return nullptr;
}
Controller* Panel::GetTransformControl() {
    return nullptr;
}
AutoBarPanel* Panel::GetHealthBar() {
    return nullptr;
}
AutoBarPanel* Panel::GetStaminaBar() {
    return nullptr;
}
AutoLayerBarPanel* Panel::GetBossHealthBar() {
    return nullptr;
}
TextPanel* Panel::GetComboPanel() {
    return nullptr;
}
TextPanel* Panel::GetCoinPanel() {
    return nullptr;
}
TextPanel* Panel::GetDiamondPanel() {
    return nullptr;
}
TextPanel* Panel::GetRubyPanel() {
    return nullptr;
}
TextPanel* Panel::GetInfoPanel() {
    return nullptr;
}
TextPanel* Panel::GetNoticePanel() {
    return nullptr;
}
TextPanel* Panel::GetTimePanel() {
    return nullptr;
}
TextPanel* Panel::GetTitlePanel() {
    return nullptr;
}
NavigatorPanel* Panel::GetNavigator() {
    return nullptr;
}
TutorialPanel* Panel::GetTutorial() {
    return nullptr;
}

void Panel::Show() {}
void Panel::Hide() {}
void Panel::ShowControl() {}
void Panel::HideControl() {}
void Panel::ShowDisplay() {}
void Panel::HideDisplay() {}
void Panel::ShowFrame() {}
void Panel::ShowStartDialog() {}
void Panel::HideStartDialog() {}
void Panel::ShowPauseDialog() {}
void Panel::HidePauseDialog() {}
void Panel::ShowCompleteDialog() {}
void Panel::ShowFailDialog() {}
void Panel::HideFailDialog() {}
void Panel::ShowBlackScreen() {}
void Panel::EnableControl() {}
void Panel::DisableControl() {}
bool Panel::IsControlEnabled() {
    return false;
}
void Panel::ClearAllControls() {}
void Panel::UpdateCoinPanel() {}
void Panel::UpdateDiamondPanel() {}
void Panel::UpdateRubyPanel() {}
void Panel::UpdateSkillIcons(int) {}
void Panel::UpdateSkillIcons(int, float) {}
void Panel::RefreshConsumables() {}
void Panel::SelectNextConsumable() {}

}  // namespace game
