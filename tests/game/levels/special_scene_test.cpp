// The shipped special stages in their battle scene, opened through the start, home and load scenes on a
// save file: each comes with its name, background, music and time limit and its first wave, and a lost
// battle's fail dialog offers a reborn after a death but never after a time-up.
#include <string>

#include "game/adverts/video_ads_helper.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level_special.h"
#include "game/ui/widgets/text_panel.h"
#include "story_play_fixture.h"

namespace game::story_play {
namespace {

struct SpecialSceneTest : StoryPlayTest {
    // The load scene into the battle of special stage `index`, as the stage information screen opens it
    // (the first time from the home scene, reached from the start).
    void OpenSpecial(int index) {
        if (!started) {
            ASSERT_TRUE(engine.LoadSceneNow("Start"));
            for (int i = 0; i < 20 && SceneName() != "Home"; ++i) RunSeconds(0.5f);
            ASSERT_EQ(SceneName(), "Home");
            started = true;
        }
        Level::state = Level::State::None;
        GameData::gameMode = GameMode::SpecialMode;
        GameData::playStage = index;
        GameData::playSubStage = 0;
        log.Clear();
        ASSERT_TRUE(engine.LoadSceneNow("Load"));
        for (int i = 0; i < 10 && SceneName() != "BattleSpecialMode"; ++i) RunSeconds(0.5f);
        ASSERT_EQ(SceneName(), "BattleSpecialMode");
        RunSeconds(0.5f);
        ASSERT_EQ(Level::state, Level::State::Ready);
        level = dynamic_cast<Level_Special*>(Level::Get());
        ASSERT_NE(level, nullptr);
    }
    Level_Special* level = nullptr;
    bool started = false;
};

TEST_F(SpecialSceneTest, EachShippedSpecialStagePlaysFromTheSpecialScene) {
    const auto& stages = LevelSettings::SpecialStage();
    ASSERT_EQ(stages.size(), 2u);
    for (int index = 0; index < 2; ++index) {
        const LevelSettings::CustomStage& stage = stages[static_cast<size_t>(index)];
        SCOPED_TRACE(stage.name);
        OpenSpecial(index);
        EXPECT_FALSE(log.Contains("no scene named"));
        EXPECT_EQ(level->stage, index);
        EXPECT_EQ(Text("StartDialog/Stage"), stage.name);
        EXPECT_TRUE(log.Contains(stage.name + " - Next Open Time : "));
        EXPECT_EQ(level->music->clip, "music_special");
        EXPECT_EQ(level->parallax->childCount(), static_cast<int>(stage.parallax.size()));
        EXPECT_EQ(stage.parallax.size(), 3u) << "far, middle and near layers";
        Tap("StartDialog/Buttons/Play");
        ASSERT_EQ(Level::state, Level::State::Playing);
        RunSeconds(5.2f);
        EXPECT_GT(Level::EnemyParent()->childCount(), 0) << "the first wave came in";
        TextPanel* time = Panel::GetTimePanel();
        ASSERT_TRUE(time && time->mainText);
        EXPECT_TRUE(time->isShown);
        EXPECT_EQ(time->mainText->text, Level::TimerText(stage.stage.duration - 5.2f));
        EXPECT_FALSE(log.Contains("data !!"));
    }
}

TEST_F(SpecialSceneTest, TheFailDialogOffersARebornAfterADeathButNeverAfterATimeUp) {
    ASSERT_TRUE(LevelSettings::SpecialStage().at(0).stage.allowReborn) << "the den allows a reborn";
    for (bool timeUp : {false, true}) {
        SCOPED_TRACE(timeUp ? "time up" : "death");
        OpenSpecial(0);
        Tap("StartDialog/Buttons/Play");
        ASSERT_EQ(Level::state, Level::State::Playing);
        RunSeconds(1);
        if (timeUp) {
            level->battleTime = 0.5f;  // the last half second of the battle's time
        } else {
            Character* hero = Level::Player();
            hero->hp = 0;
            hero->Die(0, false);
        }
        RunSeconds(3.5f);
        ASSERT_EQ(Level::state, Level::State::Fail);
        ASSERT_TRUE(Shown("FailDialog"));
        EXPECT_TRUE(VideoAdsHelper::IsReady());
        EXPECT_EQ(Shown("FailDialog/Buttons/WatchVideo"), !timeUp);
        EXPECT_FALSE(Shown("FailDialog/Buttons/Retry")) << "a special stage is never retried";
        EXPECT_EQ(Text("FailDialog/Content/Mode"), "SpecialMode");
        if (timeUp) Screenshot("special_time_up");
    }
}

}  // namespace
}  // namespace game::story_play
