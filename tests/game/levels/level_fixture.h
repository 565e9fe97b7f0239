#pragma once
// A small battle scene for the level's tests: a camera lifted above the ground on its rig, two walls, a
// scroll with the background parent, the spawn parents and a music source, a new save in an in-memory
// store, and a story table built in code. The level spawns the shipped knight as the player's hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level.h"
#include "game/levels/level_story.h"
#include "stub_level.h"
#include "test_world.h"

namespace game::testing {

// A wave of `count` brawlers.
inline LevelSettings::Wave Brawlers(int count, float width = 1000) {
    LevelSettings::Wave wave;
    wave.width = width;
    wave.enemy.assign(static_cast<size_t>(count), engine::TemplateRef{"enemy_brawler"});
    return wave;
}

struct LevelWorld : testing_support::TestWorld {
    static constexpr float kStep = engine::TimeState::kFixedDeltaTime;
    static int StepsOf(float seconds) { return static_cast<int>(seconds / kStep + 0.5f); }

    LevelWorld() {
        engine.NewScene("LevelTest");
        engine::KeyValueStore::Instance().Reset();
        engine::Random::Instance().Seed(7);
        ResetGameData();
    }
    ~LevelWorld() override {
        engine::Random::Instance().ClearScript();
        Level::state = Level::State::None;
        Level::direction = FlipDirection::None;
        engine::Time::SetScale(1);
        LevelSettings::Unload();
        engine::KeyValueStore::Instance().Reset();
        ResetGameData();  // later tests expect no save in memory
    }

    // Settings with the shipped layers: the fighters' probe masks are built from them, and a test that
    // left them empty could hand its masks on to the tests after it.
    static std::unique_ptr<LevelSettings> NewSettings() {
        auto settings = std::make_unique<LevelSettings>();
        const LevelSettings& shipped = LevelSettings::Instance();
        settings->playerLayer = shipped.playerLayer;
        settings->characterLayer = shipped.characterLayer;
        settings->groundLayer = shipped.groundLayer;
        settings->wallLayer = shipped.wallLayer;
        return settings;
    }

    // Story stage 1 with sub-stage 1 = `sub` (entry 0 of each list is never played); a new save.
    void InstallStage(const LevelSettings::SubStage& sub) {
        ResetGameData();
        engine::KeyValueStore::Instance().Reset();
        auto settings = NewSettings();
        settings->sizeStoryStage = 2;
        settings->storyStage.resize(2);
        LevelSettings::MainStage& main = settings->storyStage[1];
        main.sizeSubStage = 2;
        main.subStage.resize(2);
        main.subStage[1] = sub;
        LevelSettings::Override(std::move(settings));
        GameData::Load();
        GameData::gameMode = GameMode::StoryMode;
        GameData::playStage = 1;
        GameData::playSubStage = 1;
    }

    // A sub-stage toward the right, 1500 wide, 150 s, with two waves of two and one brawlers.
    static LevelSettings::SubStage TwoWaves() {
        LevelSettings::SubStage sub;
        sub.direction = FlipDirection::ToRight;
        sub.duration = 150;
        sub.width = 1500;
        sub.wave = {Brawlers(0, 9999), Brawlers(2, 1000), Brawlers(1, 600)};
        return sub;
    }

    // The scene's fixed objects; the level object comes last, as in the shipped scenes.
    void BuildScene(float leftWallX = -700, float rightWallX = 700) {
        auto& rig = engine.scene().CreateObject("CameraRig");
        rig.transform().SetLocalPosition({0, 300, 0});
        camera = &engine.scene().CreateObject("Main Camera", &rig.transform()).AddComponent<engine::Camera>();
        camera->isMain = true;
        leftWall = &engine.scene().CreateObject("LeftWall");
        leftWall->transform().SetLocalPosition({leftWallX, 40, 0});
        rightWall = &engine.scene().CreateObject("RightWall");
        rightWall->transform().SetLocalPosition({rightWallX, -40, 0});
        scroll = &engine.scene().CreateObject("Scroll");
        parallax = &engine.scene().CreateObject("Parallax", &scroll->transform());
        enemies = &engine.scene().CreateObject("Enemies");
    }

    // Creates the level with the scene's references set, as a scene file would, and wakes it.
    template <class T>
    T& MakeLevel(void (*configure)(T&) = nullptr) {
        auto& object = engine.scene().CreateObject("Level");
        object.SetActive(false);
        T& level = object.template AddComponent<T>();
        level.leftWall = engine::Ref<engine::Transform>(&leftWall->transform());
        level.rightWall = engine::Ref<engine::Transform>(&rightWall->transform());
        level.parallax = engine::Ref<engine::Transform>(&parallax->transform());
        level.scroll = engine::Ref<engine::Transform>(&scroll->transform());
        level.enemyParent = engine::Ref<engine::Transform>(&enemies->transform());
        auto& music =
            engine.scene().CreateObject("Music", &object.transform()).AddComponent<engine::AudioSource>();
        level.music = engine::Ref<engine::AudioSource>(&music);
        level.levelMusic = "music_story";
        level.completeMusic = "level_complete";
        level.failMusic = "level_fail";
        if (configure) configure(level);
        object.SetActive(true);
        return level;
    }

    // A mode with no battle of its own: the level's own set-up, and a test decides a result as a mode would.
    testing_support::StubLevel& MakeBareLevel() {
        return MakeLevel<testing_support::StubLevel>(
            [](testing_support::StubLevel& l) { l.ownSetUp = true; });
    }

    // Runs the first frame (the level starts: ready) and presses the pause/play button (playing).
    void Begin() {
        engine.RunFrames(1);
        ASSERT_EQ(Level::state, Level::State::Ready);
        Level::StateControl();
        ASSERT_EQ(Level::state, Level::State::Playing);
    }
    // A story level on the sub-stage, started and playing.
    Level_Story& Play(const LevelSettings::SubStage& sub) {
        InstallStage(sub);
        BuildScene();
        Level_Story& level = MakeLevel<Level_Story>();
        Begin();
        return level;
    }
    void RunSeconds(float seconds) { engine.RunFixedSteps(StepsOf(seconds)); }
    int EnemiesOut() const { return enemies->transform().childCount(); }

    engine::LogCapture log;
    engine::Camera* camera = nullptr;
    engine::GameObject* leftWall = nullptr;
    engine::GameObject* rightWall = nullptr;
    engine::GameObject* scroll = nullptr;
    engine::GameObject* parallax = nullptr;
    engine::GameObject* enemies = nullptr;
};

}  // namespace game::testing
