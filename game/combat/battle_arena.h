#pragma once
// BattleListener and BattleArena: how the fighters, hit objects, pick-ups and effects reach the battle
// they take part in, without knowing the level that runs it. The listener hears what the fighters report
// (the player's actions, deaths by side); the arena gives the services of the stage
// (the parents of spawned objects, the stage's edges and side, the shake, the vibration, the music, the
// player's hero, whether the battle runs, the currencies collected in it).
//
// The level floor installs the arena once, when the game registers its components; every combat object
// reaches it through Current(). Without an installed arena every call does nothing and every query gives
// its empty answer, as when no battle runs.
#include <string>

#include "engine/core/installed.h"
#include "engine/core/transform.h"
#include "game/data/types.h"

namespace game {

class Character;

class BattleListener {
  public:
    virtual void PlayerAction(ActionType /*action*/) {}
    virtual void PlayerDie() {}
    virtual void EnemyDie() {}
    virtual void AllyDie() {}

  protected:
    ~BattleListener() = default;
};

class BattleArena : public BattleListener, public engine::Installable<BattleArena> {
  public:
    // The player's hero of the running battle, or nullptr.
    virtual Character* Player() const { return nullptr; }
    virtual bool IsPlaying() const { return false; }
    // The battle's result is decided and saved: its complete or fail dialog shows.
    virtual bool ResultDecided() const { return false; }
    // Direction in which the stage extends.
    virtual FlipDirection Direction() const { return FlipDirection::None; }
    // Parents of spawned enemies, effects, hit objects, buff pick-ups and item pick-ups (nullptr: the
    // scene root).
    virtual engine::Transform* EnemyParent() const { return nullptr; }
    virtual engine::Transform* EffectParent() const { return nullptr; }
    virtual engine::Transform* FireParent() const { return nullptr; }
    virtual engine::Transform* BuffParent() const { return nullptr; }
    virtual engine::Transform* ItemParent() const { return nullptr; }
    // The stage's left and right edges.
    virtual float LeftBound() const { return 0; }
    virtual float RightBound() const { return 0; }
    virtual void Shake(float /*seconds*/, float /*magnitude*/) {}
    virtual void Vibrate() {}
    // Restarts the music on the clip (the stage's own music when empty).
    virtual void PlayMusic(const std::string& /*clip*/) {}
    // The currency of a kind collected in the running battle, and a collected amount added to it.
    virtual int Currency(CurrencyType /*type*/) const { return 0; }
    virtual void AddCurrency(CurrencyType /*type*/, int /*amount*/) {}

  protected:
    ~BattleArena() = default;
};

}  // namespace game
