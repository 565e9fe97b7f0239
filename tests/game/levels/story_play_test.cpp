// Story stage 1-1 played through the real scenes: start, load and home on a save file, the load scene
// into the story battle, the start dialog's play button, the keyboard steering the hero through the HUD
// until the stage is cleared, the complete dialog, and the store read back from its file.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/key_value_store.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/main_stage_level.h"
#include "game/ui/hud/panel.h"

namespace game {
namespace {

struct StoryPlayTest : ::testing::Test {
    StoryPlayTest() : window(engine::InstallEngineServices(engine, {.headless = true})) {
        engine::KeyValueStore::Instance().Reset();
        testing::ResetGameData();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::KeyValueStore::Instance().OpenFile(save);
    }
    ~StoryPlayTest() override {
        Level::state = Level::State::None;
        testing::ResetGameData();
        engine::Adverts::Reset();
        engine::KeyValueStore::Instance().Reset();
        std::filesystem::remove_all(dir);
    }

    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    const std::string& SceneName() { return engine.scene().name(); }
    engine::Input& input() { return *engine.GetService<engine::Input>(); }

    // Where a HUD object is on the screen (the HUD's camera looks at the origin).
    engine::Vec2 ScreenOf(const char* path) {
        engine::Transform* t = Panel::Get()->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        const engine::Vec3 p = t ? t->position() : engine::Vec3{};
        return {p.x + 640, p.y + 360};
    }
    void Tap(const char* path) {
        input().FingerDown(1, ScreenOf(path));
        engine.RunFrames(2);
        input().FingerUp(1);
        engine.RunFrames(2);
    }

    // A player at the keyboard: walks to the nearest enemy, then stands and strikes.
    void PlayFrame(int frame) {
        const Character* hero = Level::Player();
        float nearest = 1e9f, toward = 1;
        for (const engine::Transform* child : Level::EnemyParent()->children()) {
            const auto* enemy = child->gameObject().GetComponent<Character>();
            if (!enemy || !enemy->isAlive()) continue;
            const float dx = child->position().x - hero->transform().position().x;
            if (std::abs(dx) < nearest) {
                nearest = std::abs(dx);
                toward = dx < 0 ? -1.f : 1.f;
            }
        }
        const int32_t want = nearest > 120 ? (toward > 0 ? SDLK_d : SDLK_a) : 0;
        if (want != held) {
            if (held) input().KeyUp(held);
            if (want) input().KeyDown(want);
            held = want;
        }
        if (!want && frame % 12 == 0) input().KeyDown(SDLK_j);
        if (!want && frame % 12 == 6) input().KeyUp(SDLK_j);
    }

    // One folder per process: the suite runs as separate processes side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brawl-story-play-test-" + std::to_string(getpid()));
    std::filesystem::path save = dir / "progress.db";
    engine::Engine engine;
    engine::RenderService& window;
    engine::LogCapture log;
    int32_t held = 0;
};

TEST_F(StoryPlayTest, StoryStageOneOneIsWonThroughTheScenesAndItsProgressIsStored) {
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
    for (int i = 0; i < 20 && SceneName() != "Home"; ++i) RunSeconds(0.5f);
    ASSERT_EQ(SceneName(), "Home");
    const int coins = GameData::coin;

    // What the stage information screen does before it opens a battle.
    GameData::gameMode = GameMode::StoryMode;
    GameData::playStage = 1;
    GameData::playSubStage = 1;
    ASSERT_TRUE(engine.LoadScene("Load"));
    for (int i = 0; i < 10 && SceneName() != "BattleStoryMode"; ++i) RunSeconds(0.5f);
    ASSERT_EQ(SceneName(), "BattleStoryMode");
    RunSeconds(0.5f);
    ASSERT_EQ(Level::state, Level::State::Ready);
    ASSERT_NE(Panel::Get(), nullptr);
    Tap("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);

    int frame = 0;
    for (; frame < 60 * 90 && Level::state == Level::State::Playing; ++frame) {
        PlayFrame(frame);
        engine.RunFrames(1);
    }
    ASSERT_EQ(Level::state, Level::State::Complete) << "after " << frame / 60 << " s";
    EXPECT_LT(frame, 60 * 65) << "stage 1-1 is won in about a minute";
    EXPECT_TRUE(log.Contains("Level Complete - Time : "));
    RunSeconds(1);
    const engine::Transform* dialog = Panel::Get()->transform().Find("CompleteDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject().activeInHierarchy()) << "the complete dialog shows";

    // The file, opened anew, holds the clear.
    const int score = Level::score;
    const int bonus = LevelSettings::StoryStage()[1].subStage[1].bonusClear[0].itemValue;
    engine::KeyValueStore reopened;
    ASSERT_TRUE(reopened.OpenFile(save));
    EXPECT_EQ(reopened.GetInt("KVR_Player_StoryStage"), 1);
    EXPECT_EQ(reopened.GetInt("KVR_Player_StorySubStage"), 2);
    EXPECT_EQ(reopened.GetInt("KVR_Score_Story_Stage1_SubStage1"), score);
    EXPECT_GE(score, 1000);
    EXPECT_GE(reopened.GetInt("KVR_Player_Coin"), coins + bonus) << "the first-clear coins and the pick-ups";
    EXPECT_EQ(reopened.GetInt("KVR_Player_Coin"), GameData::coin);
}

}  // namespace
}  // namespace game
