#pragma once
// Panel: the class-wide calls of the battle HUD. A battle scene carries no HUD yet, so the buttons are
// absent (nullptr) and each call leaves the display alone.
namespace game {

class Controller;

class Panel {
  public:
    // The skill and transform buttons of the current panel; nullptr without a HUD.
    static Controller* Skill1Control() { return nullptr; }
    static Controller* Skill2Control() { return nullptr; }
    static Controller* Skill3Control() { return nullptr; }
    static Controller* UltimateControl() { return nullptr; }
    static Controller* TransformControl() { return nullptr; }
    // The four skill buttons show the selected hero's skills of the form.
    static void ShowFormSkills(int /*form*/) {}
};

}  // namespace game
