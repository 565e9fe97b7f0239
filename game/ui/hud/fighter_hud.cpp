// The fighters' binding to the battle HUD: taking and giving back the widget of a fighter's kind, and
// the handlers of the fighter's signals that keep it up to date.
#include "game/ui/hud/fighter_hud.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/text_format.h"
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
    // The casts come before the division: 30 of 120 gives 0.25, where integer division would give
    // 0. Nothing is clamped here, so a value above its maximum gives a share above 1.
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

ButtonState ReadyIf(bool ready) {
    return ready ? ButtonState::Ready : ButtonState::Unready;
}

void SetButton(Controller* button, ButtonState state, bool force) {
    if (button) button->SetState(state, force);
}

using Change = Character::Change;
using PanelKind = Character::PanelKind;

// The HUD's skill and transformation buttons, in Character::ActionButton order.
constexpr Controller* (*kActionButtons[])() = {
    &Panel::GetSkill1Control,   &Panel::GetSkill2Control,    &Panel::GetSkill3Control,
    &Panel::GetUltimateControl, &Panel::GetTransformControl,
};

// A value outside the table gives nullptr instead of reading past its end; a negative one turns
// into a huge index and fails the same test. Callers must expect nullptr for a missing button too.
Controller* ButtonOf(Character::ActionButton button) {
    const auto index = static_cast<size_t>(button);
    return index < std::size(kActionButtons) ? kActionButtons[index]() : nullptr;
}

// The skill button of each slot and the form's skill in it.
struct SkillButton {
    Character::ActionButton button;
    SkillId Character::Setting::*skill;
};
// Transformation has no row here because its cost is not looked up in the skill table: the form
// holds it directly as transformRequireSp, and RefreshButtons handles that button on its own.
constexpr SkillButton kSkillButtons[] = {
    {Character::ActionButton::Skill1, &Character::Setting::skill1Name},
    {Character::ActionButton::Skill2, &Character::Setting::skill2Name},
    {Character::ActionButton::Skill3, &Character::Setting::skill3Name},
    {Character::ActionButton::Ultimate, &Character::Setting::skillUltimateName},
};

// Gives the spirit a skill costs, or -1 for a skill outside the table. Callers must test for the
// negative value first, since any spirit amount of 0 or more would pass as enough for a cost of
// -1.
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

// Each branch asks for both the fighter's kind and the flag that it really took the widget. A
// second boss that found the bar in use has the kind but not the flag, so its hit points never
// overwrite the first one's.
void ShowHealth(const Character& c) {
    if (c.panelMode == PanelKind::Mini && c.isUseMiniPanel && c.miniBarPanel) {
        if (auto* bar = c.miniBarPanel->GetComponent<AutoBarPanel>())
            bar->SetValue(Fraction(c.hp, c.maxHp), false);
    }
    if (c.panelMode == PanelKind::Boss && c.isUseBossPanel) {
        if (AutoLayerBarPanel* bar = Panel::GetBossHealthBar()) {
            bar->SetText(engine::FormatN0(c.hp));
            bar->SetValue(Fraction(c.hp, c.maxHp), false);
        }
    }
    if (c.panelMode == PanelKind::Player && c.isUsePlayerPanel) {
        if (AutoBarPanel* health = Panel::GetHealthBar()) {
            health->SetText(engine::FormatN0(c.hp));
            health->SetValue(Fraction(c.hp, c.maxHp), false);
        }
    }
}

// Of the three widget kinds only the player's shows spirit, so for a boss or a mini bar this does
// nothing.
void ShowSpirit(const Character& c) {
    if (c.panelMode != PanelKind::Player || !c.isUsePlayerPanel) return;
    if (AutoBarPanel* spirit = Panel::GetStaminaBar()) spirit->SetValue(Fraction(c.sp, c.maxSp), false);
}

// The HUD's combo counter shows from the second hit and hides when the combo ends.
void ShowCombo(const Character& c) {
    if (!c.isUsePlayerPanel) return;
    if (c.hitCombo == 0) {
        if (TextPanel* combo = Panel::GetComboPanel()) combo->Hide();
        return;
    }
    // A count of 1 neither shows nor hides the counter; a count of 2 is the first to be written.
    if (c.hitCombo <= 1) return;
    TextPanel* combo = Panel::GetComboPanel();
    if (!combo) return;
    combo->Show(true);
    combo->SetText(std::to_string(c.hitCombo));
    combo->PlayEffect();
}

// Every fighter that holds a widget is subscribed here, not just the hero. ShowHealth, ShowSpirit
// and ShowCombo check for themselves what the fighter holds; the other cases test isUsePlayerPanel
// here, so that a boss changing form, for example, leaves the player's skill icons alone.
void OnChange(const Character& c, Change change) {
    switch (change) {
        case Change::Hp:
            ShowHealth(c);
            break;
        case Change::Sp:
            ShowSpirit(c);
            break;
        case Change::Combo:
            ShowCombo(c);
            break;
        case Change::Form:
            if (c.isUsePlayerPanel) Panel::UpdateSkillIcons(c.mode);
            break;
        case Change::Coin:
            if (c.isUsePlayerPanel) Panel::UpdateCoinPanel();
            break;
        case Change::Diamond:
            if (c.isUsePlayerPanel) Panel::UpdateDiamondPanel();
            break;
        case Change::Ruby:
            if (c.isUsePlayerPanel) Panel::UpdateRubyPanel();
            break;
        case Change::Consumables:
            if (c.isUsePlayerPanel) Panel::RefreshConsumables();
            break;
    }
}

// The player's buttons, read from the hero's state at the end of its step. None of these is forced: a
// button in its reload or processed look keeps it until that ends.
void RefreshButtons(Character& c) {
    // Without a battle HUD (a fight played headless) there are no buttons: none is looked for, which
    // would cost every step a search for each.
    if (c.panelMode != PanelKind::Player || !c.isUsePlayerPanel || !Panel::Get()) return;
    VPad* pad = Panel::GetVPad();
    // While the hero is processed the pad and the three basic buttons go unready together; the
    // skill and transformation buttons follow through the isProcessed tests further down.
    if (c.isProcessed) {
        if (pad) pad->SetState(VPad::State::Unready, false);
        for (Controller* button :
             {Panel::GetAttackControl(), Panel::GetGuardControl(), Panel::GetChargeControl()})
            SetButton(button, ButtonState::Unready, false);
    } else {
        if (pad) pad->SetState(VPad::State::Ready, false);
        SetButton(Panel::GetAttackControl(), ButtonState::Ready, false);
        SetButton(Panel::GetChargeControl(), ButtonState::Ready, false);
        // Guarding needs some spirit left, or ignoreSp; attack and charge stay ready even at 0.
        SetButton(Panel::GetGuardControl(), ReadyIf(c.sp > 0 || c.ignoreSp), false);
    }

    // Read anew at each step, because skills and costs belong to the current form and change with
    // it.
    const Character::Setting& form = c.CurrentSetting();
    for (const SkillButton& row : kSkillButtons) {
        const int required = RequiredSp(form.*row.skill);
        // For a cost of 30, a spirit of 30 is enough and 29 is not, unless ignoreSp is set. The
        // test for a negative cost stands apart, so ignoreSp cannot make a skill ready that is
        // missing from the table.
        const bool ready = required >= 0 && (c.sp >= required || c.ignoreSp) && !c.isProcessed;
        SetButton(ButtonOf(row.button), ReadyIf(ready), false);
    }

    const bool canTransform = (c.sp >= form.transformRequireSp || c.ignoreSp) && !c.isProcessed;
    // Enough spirit is not sufficient here: a hero already at its last transformation keeps the
    // button unready.
    SetButton(Panel::GetTransformControl(), ReadyIf(canTransform && !c.isMaxTransform()), false);
}

// Follows the fighter's signals while it holds a widget; the player's hero also drives the buttons.
void Link(Character& c) {
    // A slot of 0 means not subscribed. Testing each slot before filling it keeps a repeated call
    // from subscribing twice, which would run every handler two times per signal.
    auto& links = c.panelLinks;
    if (links[0] == 0) links[0] = c.changed.Subscribe([&c](Change change) { OnChange(c, change); });
    // A boss or mini fighter stops here with only the first slot filled; the signals below drive
    // buttons that belong to the player alone.
    if (c.panelMode != PanelKind::Player) return;
    if (links[1] == 0) links[1] = c.stepped.Subscribe([&c] { RefreshButtons(c); });
    if (links[2] == 0)
        links[2] = c.buttonProcessed.Subscribe([](Character::ActionButton b) {
            if (Controller* button = ButtonOf(b)) button->SetState(ButtonState::Processed, false);
        });
    if (links[3] == 0)
        links[3] = c.reloadStarted.Subscribe([](Character::ActionButton b, float seconds) {
            if (Controller* button = ButtonOf(b)) button->StartReload(seconds);
        });
}

// Clears the slots after unsubscribing. Link fills only slots that hold 0, so with the old ids
// left in place a fighter taking a widget again would get no signals.
void Unlink(Character& c) {
    auto& links = c.panelLinks;
    c.changed.Unsubscribe(links[0]);
    c.stepped.Unsubscribe(links[1]);
    c.buttonProcessed.Unsubscribe(links[2]);
    c.reloadStarted.Unsubscribe(links[3]);
    links.fill(0);
}

// Panel's enabled control doubles as the mark that the player's widget is taken: this function
// enables it and ResetPlayerPanel disables it. A hero arriving in between leaves here without the
// flag or the links, so it cannot disturb the one in charge.
void TakePlayerPanel(Character& c) {
    if (!c.isPlayer() || Panel::IsControlEnabled()) return;
    // The bars are filled by hand before Link, because the signals report only later changes and
    // would leave them at their old values until the first one.
    if (AutoBarPanel* health = Panel::GetHealthBar()) {
        health->SetText(engine::FormatN0(c.hp));
        health->SetValue(Fraction(c.hp, c.maxHp), true);
        health->Show(true);
    }
    if (AutoBarPanel* spirit = Panel::GetStaminaBar()) {
        spirit->SetValue(Fraction(c.sp, c.maxSp), true);
        spirit->Show(true);
    }
    Panel::RefreshConsumables();
    Panel::UpdateSkillIcons(c.mode, 1);
    Panel::EnableControl();
    c.isUsePlayerPanel = true;
    Link(c);
}

void ResetPlayerPanel(Character& c) {
    if (AutoBarPanel* health = Panel::GetHealthBar()) {
        health->SetText("0");
        health->SetValue(0, false);
        health->Hide();
    }
    if (AutoBarPanel* spirit = Panel::GetStaminaBar()) {
        spirit->SetValue(0, false);
        spirit->Hide();
    }
    // The states are forced here, unlike in RefreshButtons, so that a button in its reload or
    // processed look goes unready at once and the next hero does not inherit it.
    if (VPad* pad = Panel::GetVPad()) pad->SetState(VPad::State::Unready, true);
    for (Controller* button :
         {Panel::GetAttackControl(), Panel::GetGuardControl(), Panel::GetChargeControl()})
        SetButton(button, ButtonState::Unready, true);
    for (Controller* (*buttonOf)() : kActionButtons) {
        Controller* button = buttonOf();
        if (!button) continue;
        // The reload is stopped before the state is forced, so no countdown of this hero runs on
        // after the HUD is given back.
        button->StopReload();
        button->SetState(ButtonState::Unready, true);
    }
    Panel::ClearAllControls();
    // Opens the widget to the next hero, since TakePlayerPanel refuses while control is enabled.
    Panel::DisableControl();
    c.isUsePlayerPanel = false;
}

// One instance serves all fighters: FighterHud adds no data of its own, and what a fighter holds
// is kept in its own flags and panelLinks. Being static, it outlives the pointer handed out by
// Install.
FighterHud binding;

}  // namespace

void FighterHud::Install() {
    FighterPanels::Install(&binding);
}

// Taking a widget can fail quietly. The fighter then has neither the flag nor the links, and the
// handlers and resetPanel treat it as holding nothing.
void FighterHud::setPanel(Character& c) {
    switch (c.panelMode) {
        case PanelKind::None:
            if (c.miniBarPanel) c.miniBarPanel->SetActive(false);
            break;
        case PanelKind::Player:
            TakePlayerPanel(c);
            break;
        case PanelKind::Boss: {
            AutoLayerBarPanel* bar = Panel::GetBossHealthBar();
            // A bar already on screen belongs to another boss, so a later boss goes without until
            // that one gives it back and setPanel is called again.
            if (!bar || bar->IsShown()) break;
            const float value = Fraction(c.hp, c.maxHp);
            // Layers and value are set before Show, so the bar comes up at the boss's present
            // health: 300 of 400 starts at 0.75.
            bar->SetLayerCount(c.bossBarLevel);
            bar->SetMainLayers(value);
            bar->SetSubLayers(value);
            bar->currentValue = value;
            bar->Show(false);
            c.isUseBossPanel = true;
            Link(c);
            break;
        }
        case PanelKind::Mini:
            // The mini bar is the fighter's own object, so unlike the two shared widgets it needs
            // no test for another holder.
            if (!c.miniBarPanel) break;
            if (auto* bar = c.miniBarPanel->GetComponent<AutoBarPanel>())
                bar->SetValue(Fraction(c.hp, c.maxHp), true);
            c.miniBarPanel->SetActive(true);
            c.isUseMiniPanel = true;
            Link(c);
            break;
    }
}

void FighterHud::UpdatePanel(Character& c) {
    ShowHealth(c);
    ShowSpirit(c);
}

// Works from the current panelMode, so it must run before the mode is changed. The held flags make
// a second call, or a call for a fighter that never got its widget, leave the shared bars alone.
void FighterHud::resetPanel(Character& c) {
    switch (c.panelMode) {
        case PanelKind::Mini:
            if (!c.isUseMiniPanel) break;
            if (c.miniBarPanel) {
                if (auto* bar = c.miniBarPanel->GetComponent<AutoBarPanel>()) bar->SetValue(0, false);
                c.miniBarPanel->SetActive(false);
            }
            c.isUseMiniPanel = false;
            break;
        case PanelKind::Boss:
            if (!c.isUseBossPanel) break;
            if (AutoLayerBarPanel* bar = Panel::GetBossHealthBar()) {
                bar->SetText("0");
                bar->SetValue(0, false);
                bar->Hide();
            }
            c.isUseBossPanel = false;
            break;
        case PanelKind::Player:
            if (c.isUsePlayerPanel) ResetPlayerPanel(c);
            break;
        case PanelKind::None:
            break;
    }
    // Reached by every kind, including a fighter that gave nothing back, so no handler stays
    // subscribed after a reset.
    Unlink(c);
}

// The order matters: resetPanel finds the widget to give back through the old mode. With the new
// mode written first, the old widget would stay on screen with its flag still set.
void FighterHud::SwitchPanelMode(Character& c, Character::PanelKind panelmode) {
    binding.resetPanel(c);
    c.panelMode = panelmode;
    binding.setPanel(c);
}

}  // namespace game
