#pragma once
// Panel: the class-wide calls of the battle HUD. A battle scene carries no HUD yet, so each call leaves
// the display alone.
namespace game {

class Panel {
  public:
    // The coin, diamond and ruby counters follow the level's running totals.
    static void RefreshCoin() {}
    static void RefreshDiamond() {}
    static void RefreshRuby() {}
    // The item button follows the owned consumables.
    static void RefreshConsumables() {}
};

}  // namespace game
