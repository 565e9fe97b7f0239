#pragma once
// FighterHud: the fighters' binding to the battle HUD. The player's hero drives the player's bars,
// buttons, pad and combo counter, a boss the layered boss bar, any fighter its own small bar. A fighter
// takes its widget when it comes up and gives it back when it dies or changes its kind; in between the
// widget follows the fighter's signals: its bars change when its hit points or spirit do, the combo
// counter, the skill icons, the currency counters and the item control when its combo, form, collected
// currencies and consumables do, and the player's buttons read the hero's state at the end of each of
// its physics steps.
#include "game/combat/character/character.h"
#include "game/combat/character/fighter_panels.h"

namespace game {

class FighterHud final : public FighterPanels {
  public:
    void setPanel(Character& fighter) override;
    void resetPanel(Character& fighter) override;

    // Gives back the widget of the old kind and takes the one of the new.
    static void SwitchPanelMode(Character& fighter, Character::PanelKind panelmode);
    // Writes the fighter's hit points and spirit into the widget it holds.
    static void UpdatePanel(Character& fighter);

    // Installs the binding every fighter reaches (once, when the game registers its components).
    static void Install();
};

}  // namespace game
