/*
 * Turns a stored timer into a countdown text: each Update asks the store whether the timer is
 * ready, and only when it is not reads the end time anew and takes the clock's present time from
 * it.
 */
#include "game/ui/widgets/cooldown_helper.h"

#include <algorithm>
#include <limits>

#include "engine/platform/clock.h"
#include "engine/platform/text_format.h"
#include "game/data/game_data.h"

namespace game {

std::string CooldownHelper::FormatTimeLeft(int64_t ticks) {
    constexpr int64_t kSecond = engine::DateTime::kTicksPerSecond;
    // Part seconds are cut off, so the last moments show 00:00:00; 90,061 seconds give 25:01:01.
    const int64_t totalSeconds = std::max<int64_t>(ticks, 0) / kSecond;
    // Bounds the hours to what the int cast below can hold.
    const int64_t hours = std::min<int64_t>(totalSeconds / 3600, std::numeric_limits<int>::max());
    return engine::FormatD2(static_cast<int>(hours)) + ":" +
           engine::FormatD2(static_cast<int>(totalSeconds / 60 % 60)) + ":" +
           engine::FormatD2(static_cast<int>(totalSeconds % 60));
}

void CooldownHelper::OnEnable() {
    ReadEndTime();
}

void CooldownHelper::ReadEndTime() {
    endTime = GameData::GetTimer(timeKey);
}

void CooldownHelper::Update() {
    if (!cooldownText) return;
    if (GameData::IsTimerReady(timeKey)) {
        cooldownText->SetText(readyMessage);
        return;
    }
    ReadEndTime();
    const int64_t left = endTime.Ticks() - engine::Clock::Instance().Now().Ticks();
    cooldownText->SetText(FormatTimeLeft(left));
}

}  // namespace game
