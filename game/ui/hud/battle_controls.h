#pragma once
// BattleControls: the level as the battle HUD reaches it: the state buttons (pause/play and the back
// key, exit, restart), the reborn after a watched advert, and the result the dialogs show.
//
// The level floor installs it once, when the game registers its components. Without an installed one the
// buttons do nothing and the result reads as no result, a retry allowed and no reborn.
#include "engine/core/installed.h"

namespace game {

class BattleControls : public engine::Installable<BattleControls> {
  public:
    virtual void StateControl() {}
    virtual void StateExit() {}
    virtual void StateRestart() {}
    virtual void Reborn() {}

    // The battle has ended, cleared or failed.
    virtual bool HasResult() const { return false; }
    virtual bool AllowRetry() const { return true; }
    virtual bool AllowReborn() const { return false; }
    // This clear was the stage's first (its clear bonus was granted).
    virtual bool BonusClear() const { return false; }
    // The finished battle's score and the time spent playing.
    virtual int Score() const { return 0; }
    virtual float LevelTime() const { return 0; }

  protected:
    ~BattleControls() = default;
};

}  // namespace game
