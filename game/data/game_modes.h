#pragma once
// The mode table: one row per GameMode with everything the game chooses by mode — the battle scene, how
// its stages are picked, its stage table and progress, where its best scores live, its titles and how
// its start is rationed. The save rules, the levels and the stage screens all read the row of a mode, so
// a new mode is one row here and one small level class.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "game/data/settings/level_settings.h"
#include "game/data/types.h"

namespace game {

// How a mode's stages are chosen: from a map of stages and sub-stages (story, challenge), one record
// (daily battle, tournament), a special stage by its index, or none at all.
ENGINE_ENUM(StageKind, None, Map, Single, Special)

struct ModeRow {
    GameMode mode = GameMode::None;
    // The scene file of the mode's battle; empty for no battle.
    std::string_view battleScene;
    StageKind stages = StageKind::None;
    // How log texts name the mode's stages and score tables ("story").
    std::string_view logName;

    // Map modes: the table of main stages, its authored size, the number of map pages, and the furthest
    // stage and sub-stage reached.
    const std::vector<LevelSettings::MainStage>& (*mainStages)() = nullptr;
    int (*mainStageSize)() = nullptr;
    int (*mapPages)() = nullptr;
    int* progressStage = nullptr;
    int* progressSubStage = nullptr;

    // The best scores: by stage and sub-stage (map modes), by stage (special stages) or one for the mode.
    std::vector<std::vector<int>>* stageScores = nullptr;
    std::vector<int>* indexScores = nullptr;
    int* singleScore = nullptr;

    // Single modes: the one record played, its description and its rationing. The special stages carry
    // their own rationing in their records.
    const LevelSettings::SubStage& (*singleStage)() = nullptr;
    const std::string& (*description)() = nullptr;
    const std::string& (*timerKey)() = nullptr;
    LevelSettings::LimitType (*limitType)() = nullptr;
    const std::array<bool, 7>& (*openDay)() = nullptr;

    // The stage screen's stage title of a single mode; empty where the stage is named by its numbers or
    // its record.
    std::string_view stageTitle;
    // The mode as the stage screen names it.
    std::string_view modeTitle;
    // The title over the clear rewards, on the stage screen and the complete dialog.
    std::string_view rewardTitle;
};

// Every row, in GameMode order.
const std::vector<ModeRow>& ModeRows();

// The row of a mode; a value outside the enumeration gets the row of None (logged once).
const ModeRow& ModeRowOf(GameMode mode);

// The row of the mode being played (GameData::gameMode).
const ModeRow& PlayedModeRow();

}  // namespace game
