#pragma once
// Panel: the class-wide accessors of the battle HUD. A battle scene carries no HUD, so each accessor
// gives no widget and its callers leave the display alone.
namespace game {

class Controller;

class Panel {
  public:
    static Controller* Skill1Control() { return nullptr; }
    static Controller* Skill2Control() { return nullptr; }
    static Controller* Skill3Control() { return nullptr; }
    static Controller* UltimateControl() { return nullptr; }
    static Controller* TransformControl() { return nullptr; }
};

}  // namespace game
