#pragma once
// What the stage screens read about one stage of a mode: its record in the level settings, the player's
// progress and best score there, whether it is unlocked, its stars and how it is rationed. Every number
// is checked against the real lists; a stage outside them has no record, no score and stays locked.
#include <array>
#include <optional>
#include <string>

#include "game/data/settings/level_settings.h"
#include "game/data/types.h"
#include "game/levels/stage_rationing.h"

namespace game {

// The furthest stage and sub-stage reached in the story or the challenge.
struct StageProgress {
    int stage = 0;
    int subStage = 0;
};

// How the daily battle, the tournament or a special stage is rationed. The daily battle waits for its
// timer only, as a cooldown does.
struct StageRationing {
    std::string timerKey;
    LevelSettings::LimitType limit = LevelSettings::LimitType::Cooldown;
    OpenDays openDay{};
};

// The progress pair of the story or the challenge; zeros for any other mode.
StageProgress ProgressOf(GameMode mode);

// A story or challenge stage is unlocked when it lies before the progress, or on the progress stage at
// or before its sub-stage. Other modes are never unlocked by progress.
bool IsStageUnlocked(GameMode mode, int stage, int subStage);

// The record played for a stage: story and challenge by stage and sub-stage (both from 1), the daily
// battle and the tournament their one record, a special stage by its index. nullptr (logged once) for
// numbers outside the lists and for modes without stages.
const LevelSettings::SubStage* FindStageRecord(GameMode mode, int stage, int subStage);

// The special stage at an index; nullptr (logged once) outside the list.
const LevelSettings::CustomStage* FindSpecialStage(int index);

// The best score of a story or challenge stage; 0 outside the score tables and for other modes.
int StageScore(GameMode mode, int stage, int subStage);

// Which of the three stars a score lights.
std::array<bool, 3> StarsLit(int score);

// The rationing of the daily battle, the tournament or a special stage; nothing for other modes and for
// a special index outside the list.
std::optional<StageRationing> RationingOf(GameMode mode, int stage);

// Whether a rationed stage may be played now.
bool IsOpenNow(const StageRationing& rationing);

}  // namespace game
