#pragma once
// Level: the base of the one mode component of a battle scene. It owns what every mode shares: the
// state machine the pause/play, exit and restart buttons drive, the level clock, the camera that
// follows the hero between the walls, the screen shake, the music, the hero spawned at set-up, the
// score and first-clear rewards, and the three result steps the modes schedule after a delay.
//
// The statics are the services the floors above use (the scenes, the stage screens, the tests); they act
// on Level::Get(), the level of the running scene, and are harmless when no battle runs. Fighters, hit
// objects and pick-ups reach the same services through the battle arena, and the HUD's buttons and
// result dialogs through the battle controls; the level installs both (InstallServices).
//
// The class is defined across this folder, one file per topic:
//   level.cpp           the statics and the installed arena and controls, the set-up (stage edges, the
//                       hero), the parents of spawned objects, the engine hooks
//   level_state.cpp     the state machine: the state buttons, the transitions, the result steps, what
//                       a result saves, the end of every burst once a result is decided, the timer text
//   level_camera.cpp    the camera that follows the hero, and the screen shake
//   level_rewards.cpp   the score from the time left and the first-clear rewards
// The modes build on it: main_stage_level.* (the story and challenge battles, level_story.h and
// level_challenge.h) and duel_level.* (the daily battle and the tournament, level_daily_battle.* and
// level_tournament.*).
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/current.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/data/settings/level_settings.h"
#include "game/data/types.h"

namespace engine {
class Camera;
}

namespace game {

class Character;

class Level : public engine::Component {
  public:
    ENGINE_NESTED_ENUM(State, None = 0, Ready = 1, Playing = 2, Paused = 3, Complete = 4, Fail = 5)

    // Where a timeless stage's score reaches its floor, and the score range.
    static constexpr float kScoreTimeLimit = 600;
    static constexpr int kScoreBase = 1000;
    static constexpr int kScoreRange = 9000;
    // How long the navigator shows the stage's direction.
    static constexpr float kDirectionArrowTime = 2.5f;
    // Where the player's hero enters the stage.
    static constexpr engine::Vec3 kPlayerSpawn{0, 100, 0};
    // Enemies enter this far inside the growing edge, or at random at least kRandomSpawnInset inside,
    // this high above the ground.
    static constexpr float kEdgeSpawnInset = 100;
    static constexpr float kRandomSpawnInset = 50;
    static constexpr float kSpawnHeight = 100;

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
    static bool IsComplete() { return state == State::Complete; }
    static bool IsFail() { return state == State::Fail; }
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
    // Shakes the background for `seconds` with the magnitude, fading out over its second half; the
    // battle's time limit is not touched.
    static void Shake(float seconds, float magnitude);
    // Vibrates the device when the player's vibration setting is on.
    static void Vibrate();

    // The level's state button and the back key, the exit and retry buttons, and the reborn after a
    // watched advert; nothing without a level.
    static void StateControl();
    static void StateExit();
    static void StateRestart();
    static void Reborn();

    // Sets the score from the battle time left at the clear (a stage without a limit scores by the
    // level clock instead).
    static void ScoreFromTime(float remaining);
    // Grants first-clear rewards in list order; nothing is saved here.
    static void GrantBonus(const std::vector<LevelSettings::Bonus>& bonuses);
    // "02:05": the battle timer's text of a time left.
    static std::string TimerText(float seconds);
    // "Start in 02": the notice's text of the count before an enemy enters, from the whole seconds left.
    static std::string CountdownText(float seconds);

    // Installs the arena through which every combat object reaches the running level, and the controls
    // the HUD's buttons and dialogs reach it by (once, when the game registers its components).
    static void InstallServices();

    // --- Hooks of the modes ---
    // Set-up: the level becomes the current one, the statics start afresh, the walls give the stage
    // edges and the player's hero is spawned hidden. Every mode calls the base first.
    virtual void InitLevel();
    virtual void OnPlayerAction(ActionType /*action*/) {}
    virtual void OnReborn() {}
    virtual void OnPlayerDie() {}
    // Each physics step while playing: the camera follows the hero.
    virtual void UpdateLevel();
    virtual void OnAllyDie() {}
    virtual void OnEnemyDie() {}
    // Each physics step while playing, after UpdateLevel: the level clock runs.
    virtual void TickLevelTime();
    // Where a result is saved, just before the battle's areas are stored in the same frame: a mode
    // writes here what its result keeps beyond them, so both are stored together or not at all.
    virtual void SaveModeResult(bool /*won*/) {}

    // --- Result steps, scheduled by the modes as delayed calls ---
    void LevelComplete();
    void LevelFail();
    void ResumeAfterReborn();

    // --- Transitions ---
    void ShowReady();
    void BeginBattle();
    void Pause();
    void Resume();
    void Quit();
    void Retry();

    // --- Engine hooks ---
    void Awake() override { InitLevel(); }
    void Start() override;
    void ReserveParents();
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // A result (clear, time-up or death) was decided and its step has not run yet.
    bool IsResultPending() const { return resultPending_; }

    std::string levelTitle = "Level ??";
    engine::Ref<Character> player;
    engine::Ref<engine::Transform> leftWall, rightWall;
    engine::Ref<engine::Transform> parallax;
    engine::Ref<engine::Transform> scroll;
    engine::Vec2 cameraVelocity;
    float screenWidth = 0;
    float leftBound = 0;
    float rightBound = 0;
    float cameraMinX = 0;
    float cameraMaxX = 0;
    engine::Ref<engine::Transform> enemyParent, effectParent, fireParent, buffParent, itemParent;
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> sound;
    std::string levelMusic;
    std::string completeMusic;
    std::string failMusic;
    float rebornDelay = 2.5f;
    float completeDelay = 5;
    float failDelay = 2.5f;

  protected:
    // The base fields, for the field list of each mode.
    template <class V>
    void LevelFields(V& v) {
        v("levelTitle", levelTitle);
        v("player", player);
        v("leftWall", leftWall);
        v("rightWall", rightWall);
        v("parallax", parallax);
        v("scroll", scroll);
        v("cameraVelocity", cameraVelocity);
        v("screenWidth", screenWidth);
        v("leftBound", leftBound);
        v("rightBound", rightBound);
        v("cameraMinX", cameraMinX);
        v("cameraMaxX", cameraMaxX);
        v("enemyParent", enemyParent);
        v("effectParent", effectParent);
        v("fireParent", fireParent);
        v("buffParent", buffParent);
        v("itemParent", itemParent);
        v("music", music);
        v("sound", sound);
        v("levelMusic", levelMusic);
        v("completeMusic", completeMusic);
        v("failMusic", failMusic);
        v("rebornDelay", rebornDelay);
        v("completeDelay", completeDelay);
        v("failDelay", failDelay);
    }
    // The result steps the modes schedule by name, for the operation table of each mode.
    template <class T>
    static void LevelMethods(engine::MethodTable<T>& m) {
        m.template Add<&Level::LevelComplete>("LevelComplete");
        m.template Add<&Level::LevelFail>("LevelFail");
        m.template Add<&Level::ResumeAfterReborn>("ResumeAfterReborn");
    }

    // The first step of every set-up: this level becomes the current one and the per-battle statics
    // start afresh (the state keeps its value).
    void BecomeCurrent();
    // The camera whose view the level moves: the HUD's main camera, else the scene's.
    static engine::Camera* MainCamera();
    // Sets the camera limits from the edges; a stage narrower than the screen keeps the camera centred.
    void UpdateCameraLimits();
    // The HUD's navigator points the way the stage extends for a while (nothing for None).
    static void ShowDirectionArrow(FlipDirection toward, float seconds);
    // Schedules a result step; the state buttons wait for it (a pause cannot skip its grants and saves).
    void ScheduleResult(const char* step, float delay);
    // The battle is lost: the hero stops where it stands (its running action ended first when
    // `endAction`, as after a time-up) and the music stops. The mode then schedules the fail step.
    void HaltForLoss(bool endAction);
    // A lost battle goes on after a reborn: the hero stands up again, the music restarts and play
    // resumes after the reborn delay.
    void ContinueBattle();
    // Where an enemy enters: inside the edge the stage grows toward, or anywhere inside both edges when
    // `anywhere` is set or the stage does not grow.
    float EnemySpawnX(bool anywhere) const;
    // Ends the running burst of every fighter in the scene.
    void EndAllBursts();
    // Adds one to a statistic counter of the save (a counter the save lacks is left alone).
    static void CountStat(AchievementType counter);

  private:
    void MeasureStage();
    void SpawnPlayer();
    static void ReserveSummonsOf(const Character& hero);
    void FollowHero();
    engine::Routine ShakeRoutine(float seconds, float magnitude);
    // The save store's areas a result keeps, all in one frame so they commit together.
    void SaveResult(bool withScores);
    // Whether the mode being played may be entered now: a limited mode (the daily battle, the
    // tournament, a special stage) by its rationing, every other mode always.
    static bool PlayedModeIsOpen();
    void GoToLoadScene();

    bool resultPending_ = false;
    static engine::CurrentInstance<Level> current_;
};

}  // namespace game
