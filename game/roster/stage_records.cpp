/*
 * Answers stage questions by looking the mode up with ModeRowOf and, where modes differ, branching
 * on its StageKind, so callers need not know where a mode keeps its data. The stage number changes
 * meaning with that kind: it counts from 1 on a map, is an index from 0 among the special stages,
 * and is ignored for a single stage. No results are kept here; progress, scores and settings are
 * read again on each call.
 */
#include "game/roster/stage_records.h"

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/data/settings/game_settings.h"

namespace game {
namespace {

// Entry n of a list numbered from 1 (entry 0 is never played); nullptr outside it.
template <class T>
const T* NumberedEntry(const std::vector<T>& list, int number) {
    // The test below 1 runs first, so the cast to size_t never sees a negative number. A list of 4
    // entries accepts 1 to 3.
    if (number < 1 || static_cast<size_t>(number) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(number)];
}

void LogMissingStage(GameMode mode, int stage, int subStage) {
    engine::LogOnce(spdlog::level::warn, "DATA : no " + std::string(engine::EnumName(mode)) + " stage " +
                                             std::to_string(stage) + "-" + std::to_string(subStage) +
                                             " in LevelSettings; it is shown locked");
}

}  // namespace

StageProgress ProgressOf(GameMode mode) {
    const ModeRow& row = ModeRowOf(mode);
    // Both pointers must be present; otherwise the pair is 0-0, which lies before stage 1-1 and so
    // leaves it locked.
    if (!row.progressStage || !row.progressSubStage) return {};
    return {*row.progressStage, *row.progressSubStage};
}

bool IsStageUnlocked(GameMode mode, int stage, int subStage) {
    if (ModeRowOf(mode).stages != StageKind::Map) return false;
    const StageProgress p = ProgressOf(mode);
    // With progress 3-2, stages 2-9 and 3-2 are unlocked and 3-3 is not: the sub-stage counts only
    // on the progress stage itself.
    return stage < p.stage || (stage == p.stage && subStage <= p.subStage);
}

const LevelSettings::SubStage* FindStageRecord(GameMode mode, int stage, int subStage) {
    const ModeRow& row = ModeRowOf(mode);
    switch (row.stages) {
        case StageKind::Map: {
            const LevelSettings::SubStage* record = nullptr;
            // A missing main stage leaves record null, so a wrong stage and a wrong sub-stage end
            // in the same warning below.
            if (const LevelSettings::MainStage* main = NumberedEntry(row.mainStages(), stage))
                record = NumberedEntry(main->subStage, subStage);
            if (!record) LogMissingStage(mode, stage, subStage);
            return record;
        }
        case StageKind::Single:
            return &row.singleStage();
        case StageKind::Special: {
            const LevelSettings::CustomStage* special = FindSpecialStage(stage);
            // The null test must come before the member's address is taken; FindSpecialStage has
            // already logged the miss.
            return special ? &special->stage : nullptr;
        }
        default:
            return nullptr;
    }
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
    const std::vector<std::vector<int>>* scores = ModeRowOf(mode).stageScores;
    // Score tables are indexed by the number itself and accept 0, unlike NumberedEntry. Each row's
    // own length is checked next, so rows may differ in length.
    if (!scores || stage < 0 || static_cast<size_t>(stage) >= scores->size()) return 0;
    const std::vector<int>& row = (*scores)[static_cast<size_t>(stage)];
    if (subStage < 0 || static_cast<size_t>(subStage) >= row.size()) return 0;
    return row[static_cast<size_t>(subStage)];
}

std::array<bool, 3> StarsLit(int score) {
    // Each star is tested on its own and a score equal to its threshold lights it: with thresholds
    // 10, 20 and 30, a score of 20 lights the first two.
    return {score >= GameSettings::Star1score(), score >= GameSettings::Star2score(),
            score >= GameSettings::Star3score()};
}

std::optional<StageRationing> RationingOf(GameMode mode, int stage) {
    const ModeRow& row = ModeRowOf(mode);
    switch (row.stages) {
        case StageKind::Single:
            return StageRationing{row.timerKey(), row.limitType(), row.openDay()};
        case StageKind::Special:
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
