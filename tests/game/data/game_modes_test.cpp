// The mode table: every row of every mode, field by field, and the fallback for a value outside the
// enumeration.
#include "game/data/game_modes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/level_settings.h"

namespace game {
namespace {

using LS = LevelSettings;

// What one row holds; nullptr and "" for the fields the mode has none of.
struct ExpectedRow {
    // Also the row's position in the table, as the test checks.
    GameMode mode;
    const char* battleScene;
    // Decides which of the fields below are filled: Map rows have main stages, progress and
    // stageScores, Special has indexScores, and Single has one score, one stage, a description and
    // a timer key.
    StageKind stages;
    const char* logName;
    // The accessors are compared by address and not called, so the test pins which function a row
    // refers to, whatever the settings hold.
    const std::vector<LS::MainStage>& (*mainStages)();
    int (*mainStageSize)();
    int (*mapPages)();
    // Points at the static in GameData itself, so code that goes through a row reads and writes
    // the live progress and not a copy.
    int* progressStage;
    int* progressSubStage;
    // The three score fields differ in shape: a list of lists for the map modes, a flat list for
    // special stages and a single int for the single modes. No row fills more than one.
    std::vector<std::vector<int>>* stageScores;
    std::vector<int>* indexScores;
    int* singleScore;
    const LS::SubStage& (*singleStage)();
    const std::string& (*description)();
    const std::string& (*timerKey)();
    const char* stageTitle;
    const char* modeTitle;
    const char* rewardTitle;
};

// The rows stand in the order of the enumeration. None and Tutorial have no stages, scores or
// titles, but Tutorial still names a battle scene and a log name.
const ExpectedRow kRows[] = {
    {GameMode::None, "", StageKind::None, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, "", "", ""},
    {GameMode::StoryMode, "BattleStoryMode", StageKind::Map, "story", &LS::StoryStage, &LS::SizeStoryStage,
     &LS::MaxStoryStage, &GameData::storyStage, &GameData::storySubStage, &GameData::storyScore, nullptr,
     nullptr, nullptr, nullptr, nullptr, "", "StoryMode", "First clear bonus"},
    {GameMode::ChallengeMode, "BattleChallengeMode", StageKind::Map, "challenge", &LS::ChallengeStage,
     &LS::SizeChallengeStage, &LS::MaxChallengeStage, &GameData::challengeStage, &GameData::challengeSubStage,
     &GameData::challengeScore, nullptr, nullptr, nullptr, nullptr, nullptr, "", "ChallengeMode",
     "First clear bonus"},
    {GameMode::DailyBattleMode, "BattleDailyBattleMode", StageKind::Single, "daily battle", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, &GameData::dailyBattleScore, &LS::DailyBattleStage,
     &LS::DailyBattleDescription, &LS::DailyBattleTimerKey, "Daily Battle", "Daily Battle", "Winner reward"},
    {GameMode::TournamentMode, "BattleTournamentMode", StageKind::Single, "tournament", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, &GameData::tournamentScore, &LS::TournamentStage,
     &LS::TournamentDescription, &LS::TournamentTimerKey, "Tournament", "Tournament", "Winner reward"},
    {GameMode::SpecialMode, "BattleSpecialMode", StageKind::Special, "special", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, &GameData::specialScore, nullptr, nullptr, nullptr, nullptr, "",
     "SpecialMode", "Stage reward"},
    {GameMode::Tutorial, "BattleTutorial", StageKind::None, "tutorial", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "", "", ""},
};

TEST(GameModesTest, EveryModeHasItsRowInEnumerationOrder) {
    // A mode added to the enumeration fails here until it gets its expected row.
    ASSERT_EQ(std::size(kRows), engine::EnumCount<GameMode>());
    // This has to stop the test on failure, because the loop indexes ModeRows() by the mode's
    // value.
    ASSERT_EQ(ModeRows().size(), engine::EnumCount<GameMode>());
    for (const ExpectedRow& e : kRows) {
        SCOPED_TRACE(std::string(engine::EnumName(e.mode)));
        const ModeRow& row = ModeRowOf(e.mode);
        // Equal addresses show that the lookup returns the table's own element and that a mode's
        // value is its index there.
        EXPECT_EQ(&row, &ModeRows()[static_cast<size_t>(e.mode)]);
        EXPECT_EQ(row.mode, e.mode);
        // The row's text fields are compared by content, unlike the pointers below.
        EXPECT_EQ(row.battleScene, e.battleScene);
        EXPECT_EQ(row.stages, e.stages);
        EXPECT_EQ(row.logName, e.logName);
        EXPECT_EQ(row.mainStages, e.mainStages);
        EXPECT_EQ(row.mainStageSize, e.mainStageSize);
        EXPECT_EQ(row.mapPages, e.mapPages);
        EXPECT_EQ(row.progressStage, e.progressStage);
        EXPECT_EQ(row.progressSubStage, e.progressSubStage);
        EXPECT_EQ(row.stageScores, e.stageScores);
        EXPECT_EQ(row.indexScores, e.indexScores);
        EXPECT_EQ(row.singleScore, e.singleScore);
        EXPECT_EQ(row.singleStage, e.singleStage);
        EXPECT_EQ(row.description, e.description);
        EXPECT_EQ(row.timerKey, e.timerKey);
        EXPECT_EQ(row.stageTitle, e.stageTitle);
        EXPECT_EQ(row.modeTitle, e.modeTitle);
        EXPECT_EQ(row.rewardTitle, e.rewardTitle);
        // Only the single modes ration through their row; a special stage carries its own rationing.
        const bool single = e.stages == StageKind::Single;
        // Both rationing accessors are present together or absent together, so a caller must know
        // the stage kind or test for null before calling them.
        EXPECT_EQ(row.limitType != nullptr, single);
        EXPECT_EQ(row.openDay != nullptr, single);
    }
}

TEST(GameModesTest, TheDailyBattleWaitsForItsTimerOnlyAndTheTournamentFollowsItsSettings) {
    const ModeRow& daily = ModeRowOf(GameMode::DailyBattleMode);
    // Stops the test before a null accessor could be called.
    ASSERT_TRUE(daily.limitType && daily.openDay);
    EXPECT_EQ(daily.limitType(), LS::LimitType::Cooldown);
    // With no open day and the Cooldown limit, weekdays play no part in the daily battle; its
    // timer alone decides.
    EXPECT_EQ(daily.openDay(), (std::array<bool, 7>{}));
    const ModeRow& tournament = ModeRowOf(GameMode::TournamentMode);
    // The row holds the settings' own accessors, so a call through it follows the settings in
    // force at that moment.
    EXPECT_EQ(tournament.limitType, &LS::TournamentLimitType);
    EXPECT_EQ(tournament.openDay, &LS::TournamentOpenDay);
}

TEST(GameModesTest, AValueOutsideTheEnumerationGetsTheRowOfNone) {
    // Capturing starts before the lookups, since the message is written while they run.
    engine::LogCapture log;
    // The seven modes take the values 0 to 6, so 7 is the first past the end and -1 the nearest
    // below. Neither may be used as an index.
    for (const int value : {-1, 7, 99}) {
        const ModeRow& row = ModeRowOf(static_cast<GameMode>(value));
        EXPECT_EQ(row.mode, GameMode::None) << value;
        EXPECT_TRUE(row.battleScene.empty()) << value;
    }
    // The message carries the offending value, which helps to trace where it came from.
    EXPECT_TRUE(log.Contains("game mode 7 has no row"));
}

}  // namespace
}  // namespace game
