// The rules that move the player forward: the furthest story and challenge positions, the best score of
// every stage and mode, and whether an action reward or an achievement waits to be claimed.
#include <string>

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/settings/level_settings.h"

namespace game {

namespace {

// The stored best score of the stage being played; nullptr when the mode keeps none or the position
// is outside the score table.
int* BestScoreSlot() {
    const ModeRow& mode = PlayedModeRow();
    const int row = GameData::playStage;
    const auto noEntry = [&mode](const std::string& position) -> int* {
        engine::LogOnce(spdlog::level::warn, "DATA : " + std::string(mode.logName) + " stage " + position +
                                                 " has no score entry; the score is not kept");
        return nullptr;
    };
    if (auto* table = mode.stageScores) {
        const int column = GameData::playSubStage;
        if (row >= 0 && row < static_cast<int>(table->size()) && column >= 0 &&
            column < static_cast<int>((*table)[static_cast<size_t>(row)].size()))
            return &(*table)[static_cast<size_t>(row)][static_cast<size_t>(column)];
        return noEntry(std::to_string(row) + " sub-stage " + std::to_string(column));
    }
    if (auto* scores = mode.indexScores) {
        if (row >= 0 && row < static_cast<int>(scores->size())) return &(*scores)[static_cast<size_t>(row)];
        return noEntry(std::to_string(row));
    }
    return mode.singleScore;
}

}  // namespace

void GameData::AdvanceStageProgress() {
    const ModeRow& mode = PlayedModeRow();
    // Only the modes of a stage map have a furthest position.
    if (!mode.progressStage || !mode.progressSubStage || !mode.mainStages) return;
    int& stage = *mode.progressStage;
    int& subStage = *mode.progressSubStage;
    const std::vector<LevelSettings::MainStage>& stages = mode.mainStages();
    // Only a win at the furthest position reached moves it; replays of earlier sub-stages do not.
    if (stage != playStage || subStage != playSubStage) return;
    if (stage < 0 || stage >= static_cast<int>(stages.size())) {
        engine::LogOnce(spdlog::level::warn,
                        "DATA : stage " + std::to_string(stage) +
                            " is missing from the level settings; progress stays where it is");
        return;
    }
    subStage = playSubStage + 1;
    if (subStage >= stages[static_cast<size_t>(stage)].sizeSubStage) {
        stage += 1;
        subStage = 1;
    }
}

void GameData::RecordBestScore(int score) {
    if (int* best = BestScoreSlot(); best && *best < score) *best = score;
}

bool GameData::HasClaimableActionReward() {
    const auto& entries = ActionRewardSettings::Id();
    for (size_t r = 0; r < actions.size(); ++r) {
        if (r >= entries.size()) {
            engine::LogOnce(spdlog::level::warn,
                            "DATA : action reward " + std::to_string(r) + " is missing from its settings");
            break;
        }
        const auto& entry = entries[r];
        const bool unlocked = entry.unlockType == UnlockCondition::None ||
                              (entry.unlockType == UnlockCondition::Beat && entry.stageValue < storyStage);
        if (!unlocked) continue;
        const bool claimable = entry.unlimit ? IsTimerReady(entry.timerKey) : !actions[r].isComplete;
        if (claimable) return true;
    }
    return false;
}

bool GameData::HasClaimableAchievement() {
    const auto& entries = AchievementSettings::Id();
    for (size_t a = 0; a < achievements.size(); ++a) {
        if (a >= entries.size()) {
            engine::LogOnce(spdlog::level::warn,
                            "DATA : achievement " + std::to_string(a) + " is missing from its settings");
            break;
        }
        const auto& entry = entries[a];
        const int claimed = achievements[a].level;
        if (claimed >= entry.sizeLevel) continue;
        const int stat = static_cast<int>(entry.statType);
        if (claimed < 0 || claimed >= static_cast<int>(entry.level.size()) || stat < 0 ||
            stat >= static_cast<int>(stats.size())) {
            engine::LogOnce(spdlog::level::warn, "DATA : achievement " + std::to_string(a) +
                                                     " has no level " + std::to_string(claimed) +
                                                     " or counter " + std::to_string(stat) +
                                                     "; it is not offered");
            continue;
        }
        if (stats[static_cast<size_t>(stat)] >= entry.level[static_cast<size_t>(claimed)].unlockValue)
            return true;
    }
    return false;
}

}  // namespace game
