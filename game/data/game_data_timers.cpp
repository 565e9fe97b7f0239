// Named timers: the moment at which something opens again, stored under "KVR_Timer_" + name. Time comes
// from the game's clock, which ignores changes of the device's time.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "game/data/game_data.h"
#include "game/data/game_data_keys.h"
#include "game/data/settings/daily_reward_settings.h"
#include "game/data/settings/level_settings.h"

namespace game {

namespace {

std::string TimerKey(std::string_view name) {
    return data_keys::Key("KVR_Timer_", name);
}

// A timer's prepared key and the moment last read from it, trusted while the stored value's version
// stays: the hub's alerts ask their timers once a second, and a read then builds no text. The store
// keeps its slots (and so these keys) for its whole life, and a version never comes back, so the
// entries stay right across store resets.
struct TimerRead {
    engine::StoreKey key;
    bool known = false;
    uint32_t version = 0;
    std::optional<engine::DateTime> moment;  // none: no usable timer stored
};

TimerRead& TimerReadOf(std::string_view name) {
    static std::map<std::string, TimerRead, std::less<>> reads;
    auto it = reads.find(name);
    if (it == reads.end()) {
        TimerRead read;
        read.key = engine::KeyValueStore::Instance().Prepare(TimerKey(name));
        it = reads.emplace(std::string(name), read).first;
    }
    return it->second;
}

engine::DateTime Now() {
    return engine::Clock::Instance().Now();
}

// The midnight of the first open weekday from today on, trying today and the next seven days (the last
// being today's weekday again); false when no weekday is open.
bool FirstOpenMidnight(const std::array<bool, 7>& openDay, engine::DateTime now, engine::DateTime& midnight) {
    for (int d = 0; d <= 7; ++d) {
        const engine::DateTime day = now.AddDays(d);
        const int weekday = day.DayOfWeek();
        if (weekday < 0 || weekday >= static_cast<int>(openDay.size()) ||
            !openDay[static_cast<size_t>(weekday)])
            continue;
        midnight = engine::DateTime::FromDate(day.Year(), day.Month(), day.Day());
        return true;
    }
    return false;
}

// Sets a rationed mode's first timer: a cooldown from now, or the first open day's midnight.
void SetFirstOpening(const std::string& name, LevelSettings::LimitType limit, float cooldownSeconds,
                     const std::array<bool, 7>& openDay) {
    const engine::DateTime now = Now();
    switch (limit) {
        case LevelSettings::LimitType::Cooldown:
            GameData::SetTimer(name, now.AddSeconds(cooldownSeconds));
            break;
        case LevelSettings::LimitType::DayOfWeek: {
            engine::DateTime midnight;
            if (FirstOpenMidnight(openDay, now, midnight)) GameData::SetTimer(name, midnight);
            break;
        }
        default:
            engine::LogOnce(spdlog::level::warn,
                            "DATA : timer " + name + " has an unknown limit type; no first timer written");
            break;
    }
}

}  // namespace

engine::DateTime GameData::GetTimerAt(std::string_view name, engine::DateTime now) {
    // A serial of 0 ("0", also "00" or "-0") means no timer yet; text that is not a serial date-time
    // counts as no timer, like a missing key.
    const auto& store = engine::KeyValueStore::Instance();
    TimerRead& read = TimerReadOf(name);
    if (const uint32_t version = store.ValueVersion(read.key); !read.known || read.version != version) {
        read.moment = data_keys::ParseDateTime(store.GetString(read.key, "0"));
        if (read.moment && read.moment->ToBinary() == 0) read.moment.reset();
        read.known = true;
        read.version = version;
    }
    if (read.moment) return *read.moment;
    SetTimer(name, now);
    return now;
}

engine::DateTime GameData::GetTimer(std::string_view name) {
    return GetTimerAt(name, Now());
}

void GameData::SetTimer(std::string_view name, engine::DateTime moment) {
    auto& store = engine::KeyValueStore::Instance();
    store.SetString(TimerReadOf(name).key, std::to_string(moment.ToBinary()));
    store.Flush();
}

bool GameData::IsTimerReady(std::string_view name) {
    // One reading serves both sides, so a timer made by this check equals now and is ready.
    const engine::DateTime now = Now();
    return now >= GetTimerAt(name, now);
}

void GameData::WriteTimerDefaults() {
    const auto& level = LevelSettings::Instance();
    SetTimer(DailyRewardSettings::TimerKey(), Now());
    SetTimer(level.dailyBattleTimerKey, Now());
    SetFirstOpening(level.tournamentTimerKey, level.tournamentLimitType, level.tournamentCooldownDuration,
                    level.tournamentOpenDay);
    for (int i = 0; i < level.sizeSpecialStage; ++i) {
        if (i >= static_cast<int>(level.specialStage.size())) {
            engine::LogOnce(spdlog::level::warn,
                            "DATA : special stage " + std::to_string(i) +
                                " is missing from the level settings; no first timer written");
            break;
        }
        const auto& stage = level.specialStage[static_cast<size_t>(i)];
        SetFirstOpening(stage.timerKey, stage.limitType, stage.cooldownDuration, stage.openDay);
    }
    engine::KeyValueStore::Instance().Flush();
}

}  // namespace game
