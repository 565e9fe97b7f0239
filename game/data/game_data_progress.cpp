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
        // Levels past the entry's list are never offered; its settings check reported the list.
        const int claimed = ClaimedAchievementLevel(static_cast<int>(a));
        if (claimed >= entry.LevelCount()) continue;
        if (StatCounter(entry.statType) >= entry.level[static_cast<size_t>(claimed)].unlockValue) return true;
    }
    return false;
}

int GameData::ClaimedAchievementLevel(int achievement) {
    if (achievement < 0 || achievement >= static_cast<int>(achievements.size())) return 0;
    const int level = achievements[static_cast<size_t>(achievement)].level;
    if (level < 0) {
        engine::LogOnce(spdlog::level::warn, "DATA : achievement " + std::to_string(achievement) + " level",
                        "DATA : achievement " + std::to_string(achievement) + " has a stored level of " +
                            std::to_string(level) + "; it reads as 0");
        return 0;
    }
    return level;
}

int GameData::StatCounter(AchievementType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(stats.size())) {
        engine::LogOnce(spdlog::level::warn,
                        "DATA : no statistic counter " + std::to_string(index) + "; it reads as 0");
        return 0;
    }
    return stats[static_cast<size_t>(index)];
}

}  // namespace game
