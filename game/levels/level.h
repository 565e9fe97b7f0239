#pragma once
// Level: the base of the one mode component of a battle scene. The statics are the services fighters,
// hit objects and pick-ups use (the stage's side, the parents of spawned objects, the music); they act
// on Level::Get(), the level of the running scene, and are harmless when no battle runs.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/current.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/data/types.h"

namespace game {

class Character;

class Level : public engine::Component {
  public:
    ENGINE_NESTED_ENUM(State, None = 0, Ready = 1, Playing = 2, Paused = 3, Complete = 4, Fail = 5)

    // The level component of the running scene (set at set-up), or nullptr.
    static Level* Get() { return current_.Get(); }
    // Direction in which the stage extends; each level set-up starts it at None.
    static FlipDirection direction;
    static State state;
    // The currencies collected in the running battle; each level set-up starts them at 0.
    static int coin;
    static int diamond;
    static int ruby;
    // The fail state's pause/play button retries (true) or quits; the fail dialog may offer a reborn;
    // this clear was the stage's first (its clear bonus was granted).
    static bool allowRetry;
    static bool allowReborn;
    static bool bonusClear;
    // The battle's time limit in seconds (0 or less: none), the finished level's score and the time
    // spent playing.
    static float duration;
    static int score;
    static float levelTime;

    static bool IsPlaying() { return state == State::Playing; }
    // The player's hero of the running level, or nullptr.
    static Character* Player();
    // Parents of spawned enemies, effects, projectiles, buff pick-ups and item pick-ups (nullptr: scene
    // root).
    static engine::Transform* EnemyParent();
    static engine::Transform* EffectParent();
    static engine::Transform* FireParent();
    static engine::Transform* BuffParent();
    static engine::Transform* ItemParent();
    // Restarts the music source on the clip (the stage's own music when empty); nothing without a source.
    static void PlayMusic(const std::string& clip);
    // Stops the music source.
    static void StopMusic();
    // Reports of the fighters to the current level's hooks; nothing without a level.
    static void PlayerAction(ActionType action);
    static void PlayerDie();
    static void EnemyDie();
    static void AllyDie();
    // The stage's left and right edges (0 without a level).
    static float LeftBound();
    static float RightBound();
    // Shakes the screen for the duration (seconds) with the magnitude; the level keeps no camera of its
    // own, so nothing moves.
    static void Shake(float duration, float magnitude);
    // Vibrates the device when the player's vibration setting is on.
    static void Vibrate();

    // The level's state button and the back key, the exit and retry buttons, and the reborn after a
    // watched advert; nothing without a level.
    static void StateControl();
    static void StateExit();
    static void StateRestart();
    static void Reborn();

    // Set-up of a level: it becomes the current one and the per-battle statics start afresh.
    virtual void InitLevel();
    void Awake() override { InitLevel(); }
    // Hooks of the modes: the player's hero performed an action, it died, an ally or an enemy died.
    virtual void OnPlayerAction(ActionType /*action*/) {}
    virtual void OnPlayerDie() {}
    virtual void OnAllyDie() {}
    virtual void OnEnemyDie() {}
    virtual void OnReborn() {}

    engine::Ref<Character> player;
    engine::Ref<engine::Transform> enemyParent, effectParent, fireParent, buffParent, itemParent;
    engine::Ref<engine::AudioSource> musicSource;
    std::string levelMusic;
    float leftBound = 0;
    float rightBound = 0;

  protected:
    // The base fields, for the field list of each mode.
    template <class V>
    void LevelFields(V& v) {
        v("player", player);
        v("enemyParent", enemyParent);
        v("effectParent", effectParent);
        v("fireParent", fireParent);
        v("buffParent", buffParent);
        v("itemParent", itemParent);
        v("musicSource", musicSource);
        v("levelMusic", levelMusic);
        v("leftBound", leftBound);
        v("rightBound", rightBound);
    }

  private:
    static engine::CurrentInstance<Level> current_;
};

}  // namespace game
