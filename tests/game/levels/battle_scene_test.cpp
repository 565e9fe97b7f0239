// The shipped battle scenes, loaded headless from a save set to their first stage: the hero comes on,
// the first wave comes in and the battle timer runs.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/animation_service.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/data/game_modes.h"
#include "game/levels/main_stage_level.h"
#include "game/ui/hud/panel.h"
#include "game/ui/widgets/text_panel.h"

namespace game {
namespace {

// Every case starts from an empty store and reset game data and leaves both that way. The
// destructor's body runs before the members go, so Level::state is back at None while the engine
// still stands.
class BattleSceneTest : public ::testing::TestWithParam<GameMode> {
  protected:
    BattleSceneTest() {
        engine::KeyValueStore::Instance().Reset();
        testing::ResetGameData();
        engine.AddService<engine::AnimationService>();
    }
    ~BattleSceneTest() override {
        Level::state = Level::State::None;
        engine::KeyValueStore::Instance().Reset();
        testing::ResetGameData();
    }
    engine::Engine engine;
    // Built before the constructor's body runs, so it also hears the service set-up and the later
    // scene load.
    engine::LogCapture log;
};

TEST_P(BattleSceneTest, TheFirstStagePlaysFromItsSceneHeadless) {
    GameData::Load();
    GameData::gameMode = GetParam();
    GameData::playStage = GameData::playSubStage = 1;
    ASSERT_TRUE(engine.LoadSceneNow(ModeRowOf(GetParam()).battleScene));
    // The cast gives null when the scene holds another kind of level, and the assert below stops
    // the test before it is used.
    auto* level = dynamic_cast<MainStageLevel*>(Level::Get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelTitle, "Level 1-1");
    engine.RunFrames(2);
    ASSERT_EQ(Level::state, Level::State::Ready);
    Level::StateControl();
    // 260 fixed steps of 0.02 s each.
    engine.RunFixedSteps(260);  // 5.2 s
    Character* hero = Level::Player();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->gameObject().activeInHierarchy());
    EXPECT_TRUE(hero->isAlive());
    EXPECT_GT(Level::EnemyParent()->childCount(), 0) << "the first wave came in";
    // battleTime counts down from the duration while levelTime counts up from the start, so both
    // clocks are checked.
    EXPECT_LT(level->battleTime, Level::duration);
    EXPECT_NEAR(Level::levelTime, 5.2, 0.05);
    // The HUD shows the stage's title and the time left (150 s less 5.2).
    ASSERT_NE(Panel::Get(), nullptr);
    TextPanel* time = Panel::GetTimePanel();
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(time->isShown);
    ASSERT_TRUE(time->mainText);
    // 150 - 5.2 leaves 144.8 s, cut to 144, which is 2 min 24 s; rounding to the nearest second
    // would show 02:25.
    EXPECT_EQ(time->mainText->text, "02:24");
    TextPanel* title = Panel::GetTitlePanel();
    ASSERT_TRUE(title && title->mainText);
    EXPECT_EQ(title->mainText->text, "Level 1-1");
    // The capture spans the whole run, so a missing-data message from the load or from the first
    // wave fails the test.
    EXPECT_FALSE(log.Contains("data !!")) << "the stage data is all there";
    EXPECT_GT(level->parallax->childCount(), 0) << "the background layers came with the stage";
}

INSTANTIATE_TEST_SUITE_P(Modes, BattleSceneTest,
                         ::testing::Values(GameMode::StoryMode, GameMode::ChallengeMode),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

}  // namespace
}  // namespace game
