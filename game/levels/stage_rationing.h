#pragma once
// How the daily battle, the tournament and the special stages are rationed: a store timer that must have
// been reached and, for weekday-limited modes, an open flag for today. The stage screens, the stage map
// and the mode buttons' alerts all ask these.
#include <array>
#include <optional>
#include <string>

#include "engine/platform/date_time.h"
#include "game/data/settings/level_settings.h"

namespace game {

using OpenDays = std::array<bool, 7>;  // Sunday 0 to Saturday 6

// Whether today's weekday is flagged open on the game's clock.
bool IsOpenToday(const OpenDays& openDay);

// A rationed stage is open when its limit allows today and its timer has been reached. The weekday is
// tested first, so a closed day never creates a missing timer. An unknown limit stays closed.
bool IsRationedStageOpen(LevelSettings::LimitType limit, const OpenDays& openDay,
                         const std::string& timerKey);

// Midnight of the first day after `from` that is flagged open; nothing when no weekday is open.
std::optional<engine::DateTime> NextOpenDayStart(const OpenDays& openDay, engine::DateTime from);

}  // namespace game
