// Progress after a won sub-stage, best scores, and the claimable marks of action rewards and achievements.
#include <gtest/gtest.h>

#include <string>

#include "game_data_fixture.h"

namespace game::testing {
namespace {

class GameDataProgressTest : public GameDataTest {
  protected:
    // Loading from the empty store makes a new save, so each test starts with score tables sized
    // by the fixture's settings and every score at 0.
    void SetUp() override {
        GameDataTest::SetUp();
        GameData::Load();
    }
};

// Progress moves only when the sub-stage won is the furthest one reached. Size 5 counts index 0,
// so story stage 2 ends at sub-stage 4: a win at 2-3 leads to 2-4, and a win at 2-4 leads to 3-1.
// Stage 3 is past the fixture's list, which is how finished progress looks, and a win there
// changes nothing.
TEST_F(GameDataProgressTest, AdvanceStageProgress) {
    // Story stage 2 and challenge stage 1 of the fixture have sub-stage lists of size 5 and 3.
    const struct {
        const char* name;
        GameMode mode;
        int stage, subStage;          // furthest reached before
        int playStage, playSubStage;  // the won sub-stage
        int expectedStage, expectedSubStage;
    } cases[] = {
        {"furthest sub-stage won", GameMode::StoryMode, 2, 3, 2, 3, 2, 4},
        {"last sub-stage won", GameMode::StoryMode, 2, 4, 2, 4, 3, 1},
        {"an earlier sub-stage replayed", GameMode::StoryMode, 2, 1, 1, 2, 2, 1},
        {"the same sub-stage of an earlier stage", GameMode::StoryMode, 2, 3, 1, 3, 2, 3},
        {"challenge", GameMode::ChallengeMode, 1, 1, 1, 1, 1, 2},
        {"challenge's last sub-stage", GameMode::ChallengeMode, 1, 2, 1, 2, 2, 1},
        {"daily battle", GameMode::DailyBattleMode, 2, 3, 2, 3, 2, 3},
        {"tutorial", GameMode::Tutorial, 2, 3, 2, 3, 2, 3},
        {"past the last stage", GameMode::StoryMode, 3, 1, 3, 1, 3, 1},
        {"a negative stage", GameMode::StoryMode, -1, 1, -1, 1, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool challenge = c.mode == GameMode::ChallengeMode;
        // Modes without stage progress of their own, such as the daily battle, are watched through
        // the story pair, which must stay as it was.
        int& stage = challenge ? GameData::challengeStage : GameData::storyStage;
        int& subStage = challenge ? GameData::challengeSubStage : GameData::storySubStage;
        int& otherStage = challenge ? GameData::storyStage : GameData::challengeStage;
        // A known value in the other mode's stage shows whether a win in one mode leaks into the
        // other's progress.
        otherStage = 1;
        stage = c.stage;
        subStage = c.subStage;
        GameData::gameMode = c.mode;
        GameData::playStage = c.playStage;
        GameData::playSubStage = c.playSubStage;
        GameData::AdvanceStageProgress();
        EXPECT_EQ(stage, c.expectedStage);
        EXPECT_EQ(subStage, c.expectedSubStage);
        EXPECT_EQ(otherStage, 1);
    }
}

// The mode picks the table and the stage numbers pick the entry: story and challenge use both
// numbers, special uses the stage alone, and the daily battle and tournament each keep a single
// score.
TEST_F(GameDataProgressTest, RecordBestScoreKeepsTheHigherScoreOfTheModePlayed) {
    GameData::gameMode = GameMode::StoryMode;
    GameData::playStage = 2;
    GameData::playSubStage = 3;
    GameData::RecordBestScore(1200);
    EXPECT_EQ(GameData::storyScore[2][3], 1200);
    // An equal score and a lower one both leave 1200 in place; only the 1300 below replaces it.
    GameData::RecordBestScore(1200);
    GameData::RecordBestScore(900);
    EXPECT_EQ(GameData::storyScore[2][3], 1200);
    GameData::RecordBestScore(1300);
    EXPECT_EQ(GameData::storyScore[2][3], 1300);

    GameData::gameMode = GameMode::ChallengeMode;
    GameData::playStage = 1;
    GameData::playSubStage = 2;
    GameData::RecordBestScore(40);
    EXPECT_EQ(GameData::challengeScore[1][2], 40);

    GameData::gameMode = GameMode::SpecialMode;
    GameData::playStage = 1;
    GameData::RecordBestScore(50);
    EXPECT_EQ(GameData::specialScore[1], 50);

    GameData::gameMode = GameMode::DailyBattleMode;
    GameData::RecordBestScore(60);
    GameData::gameMode = GameMode::TournamentMode;
    GameData::RecordBestScore(70);
    EXPECT_EQ(GameData::dailyBattleScore, 60);
    EXPECT_EQ(GameData::tournamentScore, 70);

    // 99999 is higher than any score recorded above, so a mode that wrote it to one of the entries
    // checked below would show.
    for (GameMode none : {GameMode::None, GameMode::Tutorial}) {
        GameData::gameMode = none;
        GameData::RecordBestScore(99999);
    }
    EXPECT_EQ(GameData::storyScore[2][3], 1300);
    EXPECT_EQ(GameData::specialScore[1], 50);
    EXPECT_EQ(GameData::dailyBattleScore, 60);
    EXPECT_EQ(GameData::tournamentScore, 70);
}

TEST_F(GameDataProgressTest, RecordBestScoreOutsideTheTablesKeepsNothing) {
    // Each case misses its table by an index. Story has stages 0 to 2, so 3 is one too far; story
    // stage 1 has size 4, so its last sub-stage is 3 and 4 is outside. The special table has two
    // entries, which puts 2 just past its end, and negative numbers must not index at all.
    const struct {
        GameMode mode;
        int stage, subStage;
    } cases[] = {{GameMode::StoryMode, 3, 1},   {GameMode::StoryMode, 1, 4},
                 {GameMode::StoryMode, -1, 1},  {GameMode::ChallengeMode, 1, -2},
                 {GameMode::SpecialMode, 2, 0}, {GameMode::SpecialMode, -1, 0}};
    engine::LogCapture log;
    for (const auto& c : cases) {
        GameData::gameMode = c.mode;
        GameData::playStage = c.stage;
        GameData::playSubStage = c.subStage;
        GameData::RecordBestScore(500);
    }
    EXPECT_TRUE(log.Contains("has no score entry"));
    for (const auto& row : GameData::storyScore)
        for (int score : row) EXPECT_EQ(score, 0);
    // Comparing with a whole vector checks the length too, so a table that grew to take stage 2
    // would fail.
    EXPECT_EQ(GameData::specialScore, std::vector<int>(2, 0));
}

class ClaimableTest : public GameDataProgressTest {
  protected:
    // Every entry starts out of reach; a case opens the one it needs.
    void SetUp() override {
        // Must run first: the base installs its own settings, and the overrides below replace them
        // after the save has been loaded.
        GameDataProgressTest::SetUp();
        auto actions = std::make_unique<ActionRewardSettings>();
        actions->action.resize(engine::EnumCount<ActionRewardId>());
        for (auto& entry : actions->action) entry.unlockType = UnlockCondition::Buy;
        // Override hands back the installed object, which the settings own; tests change entries
        // through this pointer while that override stays in place.
        actionSettings = &ActionRewardSettings::Override(std::move(actions));
        auto achievements = std::make_unique<AchievementSettings>();
        achievements->achievement.resize(engine::EnumCount<AchievementId>());
        for (auto& entry : achievements->achievement) {
            entry.sizeLevel = 2;
            // The goals are 10 for the first level and 20 for the second; sizeLevel has to match
            // the length of this list.
            entry.level = {{10}, {20}};
        }
        achievementSettings = &AchievementSettings::Override(std::move(achievements));
    }
    ActionRewardSettings* actionSettings = nullptr;
    AchievementSettings* achievementSettings = nullptr;
};

TEST_F(ClaimableTest, ActionRewardNeedsItsStageBeatenAndToBeTakeable) {
    EXPECT_FALSE(GameData::HasClaimableActionReward());
    auto& entry = actionSettings->action[2];
    entry.unlockType = UnlockCondition::Beat;
    // Beaten means the furthest stage lies beyond this one: with a value of 3, storyStage 3 is
    // still being played and 4 is enough.
    entry.stageValue = 3;
    GameData::storyStage = 3;
    EXPECT_FALSE(GameData::HasClaimableActionReward());
    GameData::storyStage = 4;
    EXPECT_TRUE(GameData::HasClaimableActionReward());
    GameData::actions[2].isComplete = true;
    EXPECT_FALSE(GameData::HasClaimableActionReward());

    entry.unlockType = UnlockCondition::None;
    entry.unlimit = true;
    entry.timerKey = "Video";
    GameData::SetTimer("Video", Now().AddSeconds(60));
    // With the complete flag cleared, the running timer is the one thing left that can hold the
    // reward back.
    GameData::actions[2].isComplete = false;
    EXPECT_FALSE(GameData::HasClaimableActionReward()) << "a repeating reward waits for its timer";
    // Game time follows the monotonic fake, so the wall clock is left alone. Exactly 60 seconds
    // brings it to the timer's moment, and a timer counts as over at that moment, not just after
    // it.
    mono->Advance(60);
    GameData::actions[2].isComplete = true;
    EXPECT_TRUE(GameData::HasClaimableActionReward()) << "a repeating reward ignores its complete flag";

    // A timer nobody has set does not block the reward, and asking about it stores a key for it,
    // so this query can write to the store.
    entry.timerKey = "NeverUsed";
    EXPECT_TRUE(GameData::HasClaimableActionReward());
    EXPECT_TRUE(Store().HasKey("KVR_Timer_NeverUsed"));
}

TEST_F(ClaimableTest, ActionRewardsMissingFromTheSettingsAreSkipped) {
    // The saved records still cover every id, so the search has to stop at the end of the settings
    // list, first at one entry and then at none.
    actionSettings->action.resize(1);
    engine::LogCapture log;
    EXPECT_FALSE(GameData::HasClaimableActionReward());
    actionSettings->action.clear();
    EXPECT_FALSE(GameData::HasClaimableActionReward());
}

// The stored level is the number of levels claimed and also the index of the next goal. Level 0
// looks at goal 10, so a counter of 9 falls short and 10 is enough; level 1 looks at goal 20;
// level 2 equals sizeLevel, so no counter is high enough.
TEST_F(ClaimableTest, AchievementNeedsItsCounterAtTheNextLevelsGoal) {
    auto& entry = achievementSettings->achievement[4];
    entry.statType = AchievementType::UnlockCharacter;
    const int counter = static_cast<int>(AchievementType::UnlockCharacter);
    GameData::stats[counter] = 9;
    EXPECT_FALSE(GameData::HasClaimableAchievement());
    GameData::stats[counter] = 10;
    EXPECT_TRUE(GameData::HasClaimableAchievement());
    GameData::achievements[4].level = 1;
    EXPECT_FALSE(GameData::HasClaimableAchievement());
    GameData::stats[counter] = 20;
    EXPECT_TRUE(GameData::HasClaimableAchievement());
    GameData::achievements[4].level = 2;  // every level claimed
    GameData::stats[counter] = 1000000;
    EXPECT_FALSE(GameData::HasClaimableAchievement());
}

TEST_F(ClaimableTest, AchievementsWithShortOrBrokenSettingsAreSkipped) {
    // Counters far above both goals leave the settings as the only reason for an entry to be
    // refused.
    for (auto& stat : GameData::stats) stat = 1000;
    for (auto& entry : achievementSettings->achievement) entry.level.resize(1);  // sizeLevel says 2
    for (auto& record : GameData::achievements) record.level = 1;
    engine::LogCapture log;
    EXPECT_FALSE(GameData::HasClaimableAchievement()) << "no level past the list is offered";
    achievementSettings->achievement[0].level.clear();
    // Back at level 0, entry 0 would look for its first goal in an empty list; the other entries
    // stay at level 1, past their single goal.
    GameData::achievements[0].level = 0;
    EXPECT_FALSE(GameData::HasClaimableAchievement()) << "an entry without levels offers nothing";
    achievementSettings->achievement[0].level = {{10}};
    // The goal of 10 is there again, but this type has no counter, and the 0 read in its place
    // falls short.
    achievementSettings->achievement[0].statType = static_cast<AchievementType>(17);
    EXPECT_FALSE(GameData::HasClaimableAchievement()) << "a counter that does not exist reads as 0";
    achievementSettings->achievement[0].level = {{0}};
    EXPECT_TRUE(GameData::HasClaimableAchievement()) << "a goal of 0 is reached by a counter of 0";
    achievementSettings->achievement.resize(0);
    EXPECT_FALSE(GameData::HasClaimableAchievement());
}

TEST_F(ClaimableTest, AStoredLevelBelowZeroReadsAsTheFirstLevel) {
    // With the other entries used up, only entry 1 can make the answer true.
    for (auto& record : GameData::achievements) record.level = 2;  // every level claimed
    auto& entry = achievementSettings->achievement[1];
    const int counter = static_cast<int>(entry.statType);
    GameData::stats[counter] = 10;  // the first level's goal, short of the second's
    GameData::achievements[1].level = -3;
    engine::LogCapture log;
    EXPECT_EQ(GameData::ClaimedAchievementLevel(1), 0);
    EXPECT_TRUE(GameData::HasClaimableAchievement());
    // One below the first goal turns the answer to false, which shows that the level of -3 is
    // measured against goal 10 and not simply let through.
    GameData::stats[counter] = 9;
    EXPECT_FALSE(GameData::HasClaimableAchievement());
    // The bad level was read by three calls above, yet it is logged once.
    EXPECT_EQ(log.Count("has a stored level of -3; it reads as 0"), 1u);
}

}  // namespace
}  // namespace game::testing
