// Story stage 1-1 played through the real scenes: start, load and home on a save file, the load scene
// into the story battle, the start dialog's play button, the keyboard steering the hero through the HUD,
// the result dialogs and the store read back from its file. One run wins the stage; the other loses it,
// is reborn once after a watched advert, and loses it for good. The challenge battle is played to a loss
// and to a win.
#include <fmt/format.h>
#include <string>
#include <vector>

#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/status_settings.h"
#include "game/levels/main_stage_level.h"
#include "game/ui/widgets/stage_info_item.h"
#include "story_play_fixture.h"

namespace game::story_play {
namespace {

// "2:05": the result dialogs' battle time.
std::string ResultTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

TEST_F(StoryPlayTest, StoryStageOneOneIsWonThroughTheScenesAndItsProgressIsStored) {
    OpenStoryOneOne();
    const int coins = GameData::coin, diamonds = GameData::diamond;
    EXPECT_TRUE(Shown("StartDialog"));
    EXPECT_EQ(Text("StartDialog/Stage"), "Level 1-1") << "the start dialog names the stage";
    RunSeconds(0.5f);
    Screenshot("start_dialog");
    Tap("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);

    int frame = 0;
    for (; frame < 60 * 90 && Level::state == Level::State::Playing; ++frame) {
        PlayFrame(frame);
        engine.RunFrames(1);
        if (frame == 60 * 4) Screenshot("battle_hud");
    }
    ASSERT_EQ(Level::state, Level::State::Complete) << "after " << frame / 60 << " s";
    EXPECT_LT(frame, 60 * 65) << "stage 1-1 is won in about a minute";
    EXPECT_TRUE(log.Contains("Level Complete - Time : "));
    RunSeconds(1);
    ASSERT_TRUE(Shown("CompleteDialog")) << "the complete dialog shows";
    Screenshot("level_complete");

    // The dialog: one star per threshold reached, the score (a first clear is the best), the time, the
    // mode and the first-clear rewards.
    const int score = Level::score;
    EXPECT_GE(score, 1000);
    const int thresholds[] = {GameSettings::Star1score(), GameSettings::Star2score(),
                              GameSettings::Star3score()};
    for (int star = 0; star < 3; ++star)
        EXPECT_EQ(Shown(fmt::format("CompleteDialog/Content/Stars/Slot{}/Star", star + 1)),
                  score >= thresholds[star])
            << "star " << star + 1 << " with a score of " << score;
    EXPECT_EQ(Text("CompleteDialog/Content/Score"), GameData::ShortNumberText(score, true));
    EXPECT_EQ(Text("CompleteDialog/Content/HighScore"), GameData::ShortNumberText(score, true));
    EXPECT_EQ(Text("CompleteDialog/Content/Time"), ResultTime(Level::levelTime));
    EXPECT_EQ(Text("CompleteDialog/Content/Mode"), "StoryMode");
    EXPECT_EQ(Text("CompleteDialog/Content/Picked/Coin"), "x" + GameData::ShortNumberText(Level::coin, true));
    EXPECT_EQ(Text("CompleteDialog/Content/Picked/Diamond"),
              "x" + GameData::ShortNumberText(Level::diamond, true));
    EXPECT_TRUE(Shown("CompleteDialog/Content/BonusClear"));
    EXPECT_EQ(Text("CompleteDialog/Content/BonusClear/Title"), "First clear bonus");
    std::vector<std::pair<RewardType, std::string>> tiles;
    for (const engine::Transform* child : Find("CompleteDialog/Content/BonusClear/Point")->children()) {
        const auto* tile = child->gameObject().GetComponent<StageInfoItem>();
        if (tile && child->gameObject().activeInHierarchy() && tile->valueText)
            tiles.emplace_back(tile->itemType, tile->valueText->text);
    }
    const std::vector<std::pair<RewardType, std::string>> rewards{{RewardType::Coin, "300"},
                                                                  {RewardType::Diamond, "2"}};
    EXPECT_EQ(tiles, rewards);

    // The file, opened anew, holds the clear and the first-clear coins and diamonds beside the pick-ups.
    engine::KeyValueStore reopened;
    ASSERT_TRUE(reopened.OpenFile(save));
    EXPECT_EQ(reopened.GetInt("KVR_Player_StoryStage"), 1);
    EXPECT_EQ(reopened.GetInt("KVR_Player_StorySubStage"), 2);
    EXPECT_EQ(reopened.GetInt("KVR_Score_Story_Stage1_SubStage1"), score);
    EXPECT_EQ(reopened.GetInt("KVR_Player_Coin"), coins + 300 + Level::coin);
    EXPECT_EQ(reopened.GetInt("KVR_Player_Diamond"), diamonds + 2 + Level::diamond);
    EXPECT_EQ(reopened.GetInt("KVR_Player_Coin"), GameData::coin);
}

// The challenge battle opens from the same load scene into its own scene, plays the challenge table's
// stage and, lost, stores nothing in either score table.
TEST_F(StoryPlayTest, ChallengeStageOneOneOpensInItsOwnSceneAndALossStoresNoScore) {
    OpenStageOneOne(GameMode::ChallengeMode, "BattleChallengeMode");
    EXPECT_TRUE(Shown("StartDialog"));
    EXPECT_EQ(Text("StartDialog/Stage"), "Level 1-1");
    Tap("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);
    // The hero comes in worn down to a tenth of its health, walks up to the enemies and lets them strike.
    Character* hero = Level::Player();
    hero->hp = hero->maxHp / 10;
    const int frames = PlayWhilePlaying(60 * 60, false);
    ASSERT_EQ(Level::state, Level::State::Fail) << "after " << frames / 60 << " s";
    RunSeconds(1);
    ASSERT_TRUE(Shown("FailDialog"));
    EXPECT_EQ(Text("FailDialog/Content/Mode"), "ChallengeMode");
    EXPECT_EQ(Text("FailDialog/Content/Score"), "0");
    engine::KeyValueStore reopened;
    ASSERT_TRUE(reopened.OpenFile(save));
    EXPECT_EQ(reopened.GetInt("KVR_Score_Challenge_Stage1_SubStage1"), 0);
    EXPECT_EQ(reopened.GetInt("KVR_Score_Story_Stage1_SubStage1"), 0);
    EXPECT_EQ(GameData::challengeScore[1][1], 0);
}

TEST_F(StoryPlayTest, StoryStageOneOneIsLostAfterOneRebornAndNothingOfItsScoreIsStored) {
    OpenStoryOneOne();
    auto stored = [this](const char* key) {
        engine::KeyValueStore reopened;
        EXPECT_TRUE(reopened.OpenFile(save));
        return reopened.GetInt(key);
    };
    const int bestBefore = stored("KVR_Score_Story_Stage1_SubStage1");
    const int subStageBefore = stored("KVR_Player_StorySubStage");
    const int stageBefore = stored("KVR_Player_StoryStage");
    Tap("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);

    // The hero comes in worn down to a tenth of its health, walks up to the enemies and lets them strike.
    Character* hero = Level::Player();
    hero->hp = hero->maxHp / 10;
    int frames = PlayWhilePlaying(60 * 60, false);
    ASSERT_EQ(Level::state, Level::State::Fail) << "after " << frames / 60 << " s";
    ASSERT_FALSE(hero->isAlive()) << "the hero died";
    RunSeconds(1);
    ASSERT_TRUE(Shown("FailDialog"));
    ASSERT_TRUE(Shown("FailDialog/Buttons/WatchVideo")) << "the first death offers a reborn";
    EXPECT_EQ(Text("FailDialog/Buttons/WatchVideo/Label"), "REVIVE");
    EXPECT_EQ(Text("FailDialog/Content/Score"), "0");

    // The advert is watched to its end: the dialog goes and the hero stands up again with full health.
    engine::Adverts::QueueHeadlessAnswer(engine::AdvertAnswer::Finished);
    Tap("FailDialog/Buttons/WatchVideo");
    EXPECT_EQ(engine::Adverts::QueuedHeadlessAnswers(), 0u) << "the advert was shown";
    RunSeconds(3);
    ASSERT_EQ(Level::state, Level::State::Playing);
    EXPECT_FALSE(Shown("FailDialog"));
    ASSERT_TRUE(hero->isAlive());
    EXPECT_EQ(hero->getHp(), hero->maxHp);

    hero->hp = hero->maxHp / 10;
    frames = PlayWhilePlaying(60 * 60, false);
    ASSERT_EQ(Level::state, Level::State::Fail) << "after " << frames / 60 << " s";
    ASSERT_FALSE(hero->isAlive()) << "the hero died again, before the time was up";
    RunSeconds(1);
    ASSERT_TRUE(Shown("FailDialog"));
    EXPECT_FALSE(Shown("FailDialog/Buttons/WatchVideo")) << "one reborn a battle";
    Screenshot("level_fail");
    EXPECT_EQ(Text("FailDialog/Content/Score"), "0");
    EXPECT_EQ(Text("FailDialog/Content/HighScore"), "0");
    EXPECT_EQ(Text("FailDialog/Content/Time"), ResultTime(Level::levelTime));
    EXPECT_EQ(Text("FailDialog/Content/Mode"), "StoryMode");
    EXPECT_EQ(Text("FailDialog/Content/Picked/Coin"), "x" + GameData::ShortNumberText(Level::coin, true));
    EXPECT_TRUE(log.Contains("Level Fail - Time : "));

    // The lost battle left the best score and the story's progress on disk as they were.
    RunSeconds(0.5f);
    EXPECT_EQ(stored("KVR_Score_Story_Stage1_SubStage1"), bestBefore);
    EXPECT_EQ(bestBefore, 0);
    EXPECT_EQ(stored("KVR_Player_StoryStage"), stageBefore);
    EXPECT_EQ(stored("KVR_Player_StorySubStage"), subStageBefore);
    EXPECT_EQ(GameData::storyScore[1][1], 0);
}

// A won challenge: the challenge map moves on and its best score is stored, the story's are untouched.
// The scripted player only walks and strikes, which beats the challenge's boss in time only with a hero
// trained in the stats shop first (health, attack and defence at their top level).
TEST_F(StoryPlayTest, ChallengeStageOneOneIsWonAndOnlyTheChallengeTablesMoveOn) {
    OpenStageOneOne(GameMode::ChallengeMode, "BattleChallengeMode", [] {
        auto& levels = GameData::characters.at(static_cast<size_t>(GameData::playerCharacter)).statusLevel;
        for (StatusType stat : {StatusType::MaxHp, StatusType::Attack, StatusType::Defense}) {
            const auto s = static_cast<size_t>(stat);
            levels.at(s) = StatusSettings::Id().at(s).maxLevel;
        }
        GameData::SaveHeroes();
    });
    const int coins = GameData::coin;
    Tap("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);
    const int frames = PlayWhilePlaying(60 * 240, true);
    ASSERT_EQ(Level::state, Level::State::Complete) << "after " << frames / 60 << " s";
    RunSeconds(1);
    ASSERT_TRUE(Shown("CompleteDialog"));
    const int score = Level::score;
    EXPECT_GT(score, 0);
    EXPECT_EQ(Text("CompleteDialog/Content/Mode"), "ChallengeMode");
    EXPECT_EQ(Text("CompleteDialog/Content/Score"), GameData::ShortNumberText(score, true));
    EXPECT_EQ(Text("CompleteDialog/Content/HighScore"), GameData::ShortNumberText(score, true));

    engine::KeyValueStore reopened;
    ASSERT_TRUE(reopened.OpenFile(save));
    EXPECT_EQ(reopened.GetInt("KVR_Score_Challenge_Stage1_SubStage1"), score);
    EXPECT_EQ(reopened.GetInt("KVR_Player_ChallengeStage"), 1);
    EXPECT_EQ(reopened.GetInt("KVR_Player_ChallengeSubStage"), 2);
    EXPECT_EQ(reopened.GetInt("KVR_Score_Story_Stage1_SubStage1"), 0);
    EXPECT_EQ(reopened.GetInt("KVR_Player_StorySubStage"), 1);
    EXPECT_GE(reopened.GetInt("KVR_Player_Coin"), coins + Level::coin);
    EXPECT_EQ(reopened.GetInt("KVR_Player_Coin"), GameData::coin);
}

}  // namespace
}  // namespace game::story_play
