/*
 * Builds the table that ties each game mode to its scene, stages, scores, timer and titles, and
 * finds rows in it. BuildRows fills the table once, on the first call of ModeRows, and lookups
 * then hand out references into that one constant table. The rows hold pointers to settings
 * functions and to GameData's fields instead of copied values, so building the table reads no
 * settings or progress, and readers get the state of the moment they ask.
 */
#include "game/data/game_modes.h"

#include <string>

#include "engine/core/log.h"
#include "game/data/game_data.h"

namespace game {

namespace {

// The daily battle waits for its timer only, as a cooldown does, on every day of the week.
LevelSettings::LimitType DailyBattleLimit() {
    return LevelSettings::LimitType::Cooldown;
}
const std::array<bool, 7>& DailyBattleOpenDay() {
    // Static because the row's function returns a reference that has to outlive the call; the
    // empty braces make all seven days false.
    static const std::array<bool, 7> none{};
    return none;
}

std::vector<ModeRow> BuildRows() {
    using LS = LevelSettings;
    // The full size is set here and never changed, so the references taken below stay valid while
    // other rows are filled. A mode without a block below would keep the empty defaults.
    std::vector<ModeRow> rows(engine::EnumEntries<GameMode>().size());
    const auto row = [&rows](GameMode mode) -> ModeRow& {
        // The mode's number is its index, which needs the enumeration to count up from 0 without
        // gaps.
        ModeRow& r = rows[static_cast<size_t>(mode)];
        r.mode = mode;
        return r;
    };

    // Sets nothing but the mode, leaving no scene and no stages. ModeRowOf falls back to the front
    // row, so None has to stay the first mode.
    row(GameMode::None);

    ModeRow& story = row(GameMode::StoryMode);
    story.battleScene = "BattleStoryMode";
    story.stages = StageKind::Map;
    story.logName = "story";
    story.mainStages = &LS::StoryStage;
    story.mainStageSize = &LS::SizeStoryStage;
    story.mapPages = &LS::MaxStoryStage;
    // Address of the live field: writing through the row changes the player's progress itself.
    story.progressStage = &GameData::storyStage;
    story.progressSubStage = &GameData::storySubStage;
    story.stageScores = &GameData::storyScore;
    story.modeTitle = "StoryMode";
    story.rewardTitle = "First clear bonus";

    ModeRow& challenge = row(GameMode::ChallengeMode);
    challenge.battleScene = "BattleChallengeMode";
    challenge.stages = StageKind::Map;
    challenge.logName = "challenge";
    challenge.mainStages = &LS::ChallengeStage;
    challenge.mainStageSize = &LS::SizeChallengeStage;
    challenge.mapPages = &LS::MaxChallengeStage;
    challenge.progressStage = &GameData::challengeStage;
    challenge.progressSubStage = &GameData::challengeSubStage;
    challenge.stageScores = &GameData::challengeScore;
    challenge.modeTitle = "ChallengeMode";
    challenge.rewardTitle = "First clear bonus";

    ModeRow& daily = row(GameMode::DailyBattleMode);
    daily.battleScene = "BattleDailyBattleMode";
    daily.stages = StageKind::Single;
    daily.logName = "daily battle";
    daily.singleScore = &GameData::dailyBattleScore;
    daily.singleStage = &LS::DailyBattleStage;
    daily.description = &LS::DailyBattleDescription;
    daily.timerKey = &LS::DailyBattleTimerKey;
    daily.limitType = &DailyBattleLimit;
    daily.openDay = &DailyBattleOpenDay;
    daily.stageTitle = "Daily Battle";
    daily.modeTitle = "Daily Battle";
    daily.rewardTitle = "Winner reward";

    ModeRow& tournament = row(GameMode::TournamentMode);
    tournament.battleScene = "BattleTournamentMode";
    tournament.stages = StageKind::Single;
    tournament.logName = "tournament";
    tournament.singleScore = &GameData::tournamentScore;
    tournament.singleStage = &LS::TournamentStage;
    tournament.description = &LS::TournamentDescription;
    tournament.timerKey = &LS::TournamentTimerKey;
    tournament.limitType = &LS::TournamentLimitType;
    tournament.openDay = &LS::TournamentOpenDay;
    tournament.stageTitle = "Tournament";
    tournament.modeTitle = "Tournament";
    tournament.rewardTitle = "Winner reward";

    ModeRow& special = row(GameMode::SpecialMode);
    special.battleScene = "BattleSpecialMode";
    special.stages = StageKind::Special;
    special.logName = "special";
    // One score per special stage. The timer, limit and open day pointers stay null here, since
    // each stage record carries its own.
    special.indexScores = &GameData::specialScore;
    special.modeTitle = "SpecialMode";
    special.rewardTitle = "Stage reward";

    // With StageKind::None, every table, score and timer pointer stays null, so code that handles
    // any mode must test them before use.
    ModeRow& tutorial = row(GameMode::Tutorial);
    tutorial.battleScene = "BattleTutorial";
    tutorial.logName = "tutorial";
    return rows;
}

}  // namespace

const std::vector<ModeRow>& ModeRows() {
    static const std::vector<ModeRow> rows = BuildRows();
    return rows;
}

const ModeRow& ModeRowOf(GameMode mode) {
    const auto& rows = ModeRows();
    // A negative mode turns into a huge unsigned index, so the single comparison below rejects
    // values on both sides of the range.
    const auto index = static_cast<size_t>(mode);
    if (index < rows.size()) return rows[index];
    engine::LogOnce(spdlog::level::warn, "DATA : game mode " + std::to_string(static_cast<int>(mode)) +
                                             " has no row; none is played");
    return rows.front();
}

const ModeRow& PlayedModeRow() {
    // Looked up anew on each call; a row reference kept across a change of gameMode still
    // describes the earlier mode.
    return ModeRowOf(GameData::gameMode);
}

}  // namespace game
