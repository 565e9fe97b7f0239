/*
 * Resolves the `stage` index to an entry of the special stage list, supplies its battle record and
 * background, and spends the entry by moving the stage's timer. FindStage leaves special_ on the
 * chosen entry and EnterStage dereferences it, so EnterStage may only follow a FindStage that
 * found a stage.
 */
#include "game/levels/level_special.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "game/data/game_data.h"
#include "game/levels/stage_rationing.h"

namespace game {

MainStageLevel::StageRecord Level_Special::FindStage() {
    // Cleared first so that a failed lookup cannot leave the pointer on an earlier stage.
    special_ = nullptr;
    const auto& list = LevelSettings::SpecialStage();
    const bool listed = stage >= 0 && stage < static_cast<int>(list.size());
    // The title is set even when the size check then refuses the stage: with 5 entries and a size
    // of 3, stage 4 is named but gets an empty record.
    if (listed) levelTitle = list[static_cast<size_t>(stage)].name;
    // The authored size bounds the stages as it bounds their timers and scores, and the list itself may
    // hold fewer.
    if (!listed || stage >= LevelSettings::SizeSpecialStage()) {
        engine::Log().warn("No Stage data !!");
        return {};
    }
    special_ = &list[static_cast<size_t>(stage)];
    return {&special_->stage, &special_->parallax};
}

void Level_Special::EnterStage() {
    // Must come before MoveTimer, which writes under this member and not under the key of the
    // entry it is given.
    timerKey = special_->timerKey;
    MoveTimer(*special_);
    engine::Log().info("{} - Next Open Time : {}", special_->name, GameData::GetTimer(timerKey).ToString());
    allowRetry = false;  // a retry would enter the stage again around its timer
}

void Level_Special::MoveTimer(const LevelSettings::CustomStage& special) const {
    const engine::DateTime now = engine::Clock::Instance().Now();
    switch (special.limitType) {
        case LevelSettings::LimitType::DayOfWeek:
            if (const auto next = NextOpenDayStart(special.openDay, now)) GameData::SetTimer(timerKey, *next);
            break;
        case LevelSettings::LimitType::Cooldown:
            GameData::SetTimer(timerKey, now.AddSeconds(special.cooldownDuration));
            break;
        default:
            engine::LogOnce(spdlog::level::warn, "DATA : special stage " + special.name +
                                                     " has an unknown limit type; its timer is not moved");
            break;
    }
}

}  // namespace game
