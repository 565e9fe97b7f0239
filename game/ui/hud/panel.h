#pragma once
// Panel: the class-wide calls of the battle HUD. A battle scene carries no HUD, so each accessor gives
// no widget, each call leaves the display alone, and their callers go on without it.
namespace game {

class Controller;

class Panel {
  public:
    static Controller* Skill1Control() { return nullptr; }
    static Controller* Skill2Control() { return nullptr; }
    static Controller* Skill3Control() { return nullptr; }
    static Controller* UltimateControl() { return nullptr; }
    static Controller* TransformControl() { return nullptr; }
    // The coin, diamond and ruby counters follow the level's running totals.
    static void RefreshCoin() {}
    static void RefreshDiamond() {}
    static void RefreshRuby() {}
    // The item button follows the owned consumables.
    static void RefreshConsumables() {}
    // The four skill buttons show the selected hero's skills of the form.
    static void ShowFormSkills(int /*form*/) {}
};

}  // namespace game
