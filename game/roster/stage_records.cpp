#include "game/roster/stage_records.h"

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/game_settings.h"

namespace game {
namespace {

// Entry n of a list numbered from 1 (entry 0 is never played); nullptr outside it.
template <class T>
const T* NumberedEntry(const std::vector<T>& list, int number) {
    if (number < 1 || static_cast<size_t>(number) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(number)];
}

const std::vector<LevelSettings::MainStage>* MainStages(GameMode mode) {
    switch (mode) {
        case GameMode::StoryMode:
            return &LevelSettings::StoryStage();
        case GameMode::ChallengeMode:
            return &LevelSettings::ChallengeStage();
        default:
            return nullptr;
    }
}

void LogMissingStage(GameMode mode, int stage, int subStage) {
    engine::LogOnce(spdlog::level::warn, "DATA : no " + std::string(engine::EnumName(mode)) + " stage " +
                                             std::to_string(stage) + "-" + std::to_string(subStage) +
                                             " in LevelSettings; it is shown locked");
}

}  // namespace

StageProgress ProgressOf(GameMode mode) {
    switch (mode) {
        case GameMode::StoryMode:
            return {GameData::storyStage, GameData::storySubStage};
        case GameMode::ChallengeMode:
            return {GameData::challengeStage, GameData::challengeSubStage};
        default:
            return {};
    }
}

bool IsStageUnlocked(GameMode mode, int stage, int subStage) {
    if (!MainStages(mode)) return false;
    const StageProgress p = ProgressOf(mode);
    return stage < p.stage || (stage == p.stage && subStage <= p.subStage);
}

const LevelSettings::SubStage* FindStageRecord(GameMode mode, int stage, int subStage) {
    const LevelSettings::SubStage* record = nullptr;
    if (const auto* stages = MainStages(mode)) {
        if (const LevelSettings::MainStage* main = NumberedEntry(*stages, stage))
            record = NumberedEntry(main->subStage, subStage);
    } else if (mode == GameMode::DailyBattleMode) {
        return &LevelSettings::DailyBattleStage();
    } else if (mode == GameMode::TournamentMode) {
        return &LevelSettings::TournamentStage();
    } else if (mode == GameMode::SpecialMode) {
        const LevelSettings::CustomStage* special = FindSpecialStage(stage);
        return special ? &special->stage : nullptr;
    } else {
        return nullptr;
    }
    if (!record) LogMissingStage(mode, stage, subStage);
    return record;
}

const LevelSettings::CustomStage* FindSpecialStage(int index) {
    const auto& stages = LevelSettings::SpecialStage();
    if (index >= 0 && static_cast<size_t>(index) < stages.size()) return &stages[static_cast<size_t>(index)];
    engine::LogOnce(spdlog::level::warn, "DATA : no special stage " + std::to_string(index) +
                                             " in LevelSettings (" + std::to_string(stages.size()) +
                                             " listed); it stays closed");
    return nullptr;
}

int StageScore(GameMode mode, int stage, int subStage) {
    const std::vector<std::vector<int>>* scores = nullptr;
    if (mode == GameMode::StoryMode) scores = &GameData::storyScore;
    if (mode == GameMode::ChallengeMode) scores = &GameData::challengeScore;
    if (!scores || stage < 0 || static_cast<size_t>(stage) >= scores->size()) return 0;
    const std::vector<int>& row = (*scores)[static_cast<size_t>(stage)];
    if (subStage < 0 || static_cast<size_t>(subStage) >= row.size()) return 0;
    return row[static_cast<size_t>(subStage)];
}

std::array<bool, 3> StarsLit(int score) {
    return {score >= GameSettings::Star1score(), score >= GameSettings::Star2score(),
            score >= GameSettings::Star3score()};
}

std::optional<StageRationing> RationingOf(GameMode mode, int stage) {
    switch (mode) {
        case GameMode::DailyBattleMode:
            return StageRationing{
                LevelSettings::DailyBattleTimerKey(), LevelSettings::LimitType::Cooldown, {}};
        case GameMode::TournamentMode:
            return StageRationing{LevelSettings::TournamentTimerKey(), LevelSettings::TournamentLimitType(),
                                  LevelSettings::TournamentOpenDay()};
        case GameMode::SpecialMode:
            if (const LevelSettings::CustomStage* special = FindSpecialStage(stage))
                return StageRationing{special->timerKey, special->limitType, special->openDay};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

bool IsOpenNow(const StageRationing& rationing) {
    return IsRationedStageOpen(rationing.limit, rationing.openDay, rationing.timerKey);
}

}  // namespace game
