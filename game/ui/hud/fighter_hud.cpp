// The fighter's binding to the battle HUD: the player's hero drives the player's bars, buttons, pad and
// combo counter, a boss the layered boss bar, any fighter its own small bar. A fighter takes its widget
// when enabled, refreshes it every physics step and gives it back when it dies or changes its kind.
#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/text_format.h"
#include "game/combat/character/character.h"
#include "game/input/controller.h"
#include "game/input/vpad.h"
#include "game/ui/hud/panel.h"
#include "game/ui/widgets/auto_bar_panel.h"
#include "game/ui/widgets/auto_layer_bar_panel.h"
#include "game/ui/widgets/text_panel.h"

namespace game {

namespace {

using ButtonState = Controller::State;

// A share of a maximum; 0 when the maximum is not positive (a fighter with no authored maximum).
float Fraction(int value, int maximum) {
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

ButtonState ReadyIf(bool ready) {
    return ready ? ButtonState::Ready : ButtonState::Unready;
}

void SetButton(Controller* button, ButtonState state, bool force) {
    if (button) button->SetState(state, force);
}

// The skill button of each slot and the form's skill in it.
struct SkillButton {
    Controller* (*button)();
    SkillId Character::Setting::*skill;
};
constexpr SkillButton kSkillButtons[] = {
    {&Panel::GetSkill1Control, &Character::Setting::skill1Name},
    {&Panel::GetSkill2Control, &Character::Setting::skill2Name},
    {&Panel::GetSkill3Control, &Character::Setting::skill3Name},
    {&Panel::GetUltimateControl, &Character::Setting::skillUltimateName},
};

int RequiredSp(SkillId skill) {
    const auto& skills = SkillSettings::Id();
    const auto index = static_cast<size_t>(skill);
    if (index >= skills.size()) {
        engine::LogOnce(spdlog::level::warn,
                        fmt::format("Character: skill {} is not in the skill table; its button stays unready",
                                    static_cast<int>(skill)));
        return -1;
    }
    return skills[index].requireSp;
}

}  // namespace

void Character::setPanel() {
    switch (panelMode) {
        case PanelKind::None:
            if (miniBarPanel) miniBarPanel->SetActive(false);
            break;
        case PanelKind::Player: {
            if (!isPlayer() || Panel::IsControlEnabled()) break;
            if (AutoBarPanel* health = Panel::GetHealthBar()) {
                health->SetText(engine::FormatN0(hp));
                health->SetValue(Fraction(hp, maxHp), true);
                health->Show(true);
            }
            if (AutoBarPanel* spirit = Panel::GetStaminaBar()) {
                spirit->SetValue(Fraction(sp, maxSp), true);
                spirit->Show(true);
            }
            Panel::RefreshConsumables();
            Panel::UpdateSkillIcons(mode, 1);
            Panel::EnableControl();
            isUsePlayerPanel = true;
            break;
        }
        case PanelKind::Boss: {
            AutoLayerBarPanel* bar = Panel::GetBossHealthBar();
            if (!bar || bar->IsShown()) break;
            const float value = Fraction(hp, maxHp);
            bar->SetLayerCount(bossBarLevel);
            bar->SetMainLayers(value);
            bar->SetSubLayers(value);
            bar->currentValue = value;
            bar->Show(false);
            isUseBossPanel = true;
            break;
        }
        case PanelKind::Mini:
            if (!miniBarPanel) break;
            if (auto* bar = miniBarPanel->GetComponent<AutoBarPanel>())
                bar->SetValue(Fraction(hp, maxHp), true);
            miniBarPanel->SetActive(true);
            isUseMiniPanel = true;
            break;
    }
}

void Character::UpdatePanel() {
    if (panelMode == PanelKind::Mini && isUseMiniPanel && miniBarPanel) {
        if (auto* bar = miniBarPanel->GetComponent<AutoBarPanel>()) bar->SetValue(Fraction(hp, maxHp), false);
    }
    if (panelMode == PanelKind::Boss && isUseBossPanel) {
        if (AutoLayerBarPanel* bar = Panel::GetBossHealthBar()) {
            bar->SetText(engine::FormatN0(hp));
            bar->SetValue(Fraction(hp, maxHp), false);
        }
    }
    if (panelMode == PanelKind::Player && isUsePlayerPanel) UpdatePlayerPanel();
}

void Character::UpdatePlayerPanel() {
    if (AutoBarPanel* health = Panel::GetHealthBar()) {
        health->SetText(engine::FormatN0(hp));
        health->SetValue(Fraction(hp, maxHp), false);
    }
    if (AutoBarPanel* spirit = Panel::GetStaminaBar()) spirit->SetValue(Fraction(sp, maxSp), false);

    // None of these is forced: a button in its reload or processed look keeps it until that ends.
    VPad* pad = Panel::GetVPad();
    if (isProcessed) {
        if (pad) pad->SetState(VPad::State::Unready, false);
        for (Controller* button :
             {Panel::GetAttackControl(), Panel::GetGuardControl(), Panel::GetChargeControl()})
            SetButton(button, ButtonState::Unready, false);
    } else {
        if (pad) pad->SetState(VPad::State::Ready, false);
        SetButton(Panel::GetAttackControl(), ButtonState::Ready, false);
        SetButton(Panel::GetChargeControl(), ButtonState::Ready, false);
        SetButton(Panel::GetGuardControl(), ReadyIf(sp > 0 || ignoreSp), false);
    }

    const Setting& form = CurrentSetting();
    for (const SkillButton& row : kSkillButtons) {
        const int required = RequiredSp(form.*row.skill);
        const bool ready = required >= 0 && (sp >= required || ignoreSp) && !isProcessed;
        SetButton(row.button(), ReadyIf(ready), false);
    }

    const bool canTransform = (sp >= form.transformRequireSp || ignoreSp) && !isProcessed;
    SetButton(Panel::GetTransformControl(), ReadyIf(canTransform && !isMaxTransform()), false);
}

void Character::resetPanel() {
    switch (panelMode) {
        case PanelKind::Mini:
            if (!isUseMiniPanel) break;
            if (miniBarPanel) {
                if (auto* bar = miniBarPanel->GetComponent<AutoBarPanel>()) bar->SetValue(0, false);
                miniBarPanel->SetActive(false);
            }
            isUseMiniPanel = false;
            break;
        case PanelKind::Boss:
            if (!isUseBossPanel) break;
            if (AutoLayerBarPanel* bar = Panel::GetBossHealthBar()) {
                bar->SetText("0");
                bar->SetValue(0, false);
                bar->Hide();
            }
            isUseBossPanel = false;
            break;
        case PanelKind::Player:
            if (isUsePlayerPanel) resetPlayerPanel();
            break;
        case PanelKind::None:
            break;
    }
}

void Character::resetPlayerPanel() {
    if (AutoBarPanel* health = Panel::GetHealthBar()) {
        health->SetText("0");
        health->SetValue(0, false);
        health->Hide();
    }
    if (AutoBarPanel* spirit = Panel::GetStaminaBar()) {
        spirit->SetValue(0, false);
        spirit->Hide();
    }
    if (VPad* pad = Panel::GetVPad()) pad->SetState(VPad::State::Unready, true);
    for (Controller* button :
         {Panel::GetAttackControl(), Panel::GetGuardControl(), Panel::GetChargeControl()})
        SetButton(button, ButtonState::Unready, true);
    for (Controller* button :
         {Panel::GetSkill1Control(), Panel::GetSkill2Control(), Panel::GetSkill3Control(),
          Panel::GetUltimateControl(), Panel::GetTransformControl()}) {
        if (!button) continue;
        button->StopReload();
        button->SetState(ButtonState::Unready, true);
    }
    Panel::ClearAllControls();
    Panel::DisableControl();
    isUsePlayerPanel = false;
}

void Character::SwitchPanelMode(PanelKind panelmode) {
    resetPanel();
    panelMode = panelmode;
    setPanel();
}

// --- Combo counter ---

void Character::ShowHitCombo() {
    if (!isUsePlayerPanel || hitCombo <= 1) return;
    TextPanel* combo = Panel::GetComboPanel();
    if (!combo) return;
    combo->Show(true);
    combo->SetText(std::to_string(hitCombo));
    combo->PlayEffect();
}

void Character::HideHitCombo() {
    if (!isUsePlayerPanel) return;
    if (TextPanel* combo = Panel::GetComboPanel()) combo->Hide();
}

}  // namespace game
