#pragma once
// FighterPanels: the widgets fighters show their state on: the player's bars and buttons, the boss bar,
// a fighter's own small bar. A fighter takes the widget of its kind when it comes up and gives it back
// when it dies; what the widget then shows, it follows through the fighter's signals.
//
// The HUD floor installs the binding once, when the game registers its components; without one a fighter
// shows nothing.
#include "engine/core/installed.h"

namespace game {

class Character;

class FighterPanels : public engine::Installable<FighterPanels> {
  public:
    // Takes the widget of the fighter's kind when it is free.
    virtual void setPanel(Character& /*fighter*/) {}
    // Gives the fighter's widget back, emptied and hidden.
    virtual void resetPanel(Character& /*fighter*/) {}

  protected:
    ~FighterPanels() = default;
};

}  // namespace game
