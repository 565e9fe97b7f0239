/*
 * Decides whether the alert icon is lit by asking the timers and opening rules of the watched
 * modes. Refresh hides the icon and runs the checks in turn; the first open mode lights it, and
 * the later checks then return at once. While it stays dark, Refresh queues Poll, which runs
 * Refresh again.
 */
#include "game/levels/stage_alert.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/stage_rationing.h"

namespace game {
namespace {

// The special stages to check: the authored count, within the real list.
size_t SpecialStageCount() {
    const int authored = LevelSettings::SizeSpecialStage();
    const size_t listed = LevelSettings::SpecialStage().size();
    if (authored < 0 || static_cast<size_t>(authored) > listed)
        engine::LogOnce(spdlog::level::warn, "DATA : SizeSpecialStage " + std::to_string(authored) +
                                                 " does not match the " + std::to_string(listed) +
                                                 " special stages listed; only the listed ones are checked");
    // The negative case is clamped before the cast, which would otherwise turn it into a huge
    // count: -1 gives 0, and 5 authored with 3 listed gives 3.
    return std::min(static_cast<size_t>(std::max(authored, 0)), listed);
}

}  // namespace

void StageAlert::OnEnable() {
    if (isInitialized && isPolling) Invoke("Poll", kPollDelay);
}

void StageAlert::OnDisable() {
    if (isInitialized && isPolling) CancelInvoke("Poll");
}

void StageAlert::Refresh() {
    // Without an icon isInitialized stays false, so enabling the component never starts polling.
    if (!alertIcon) return;
    alertIcon->SetActive(false);
    CheckDailyBattle();
    CheckTournament();
    CheckSpecial();
    if (IconUnlit()) {
        isPolling = true;
        Invoke("Poll", kPollDelay);
    }
    isInitialized = true;
}

void StageAlert::Poll() {
    // Cleared before Refresh, which sets it again only if the icon is still dark; left true, it
    // would make OnEnable re-arm a lit alert.
    isPolling = false;
    CancelInvoke("Poll");
    Refresh();
}

void StageAlert::CheckDailyBattle() {
    if (!dailyBattleMode || !IconUnlit()) return;
    if (GameData::IsTimerReady(LevelSettings::DailyBattleTimerKey())) Light();
}

void StageAlert::CheckTournament() {
    if (!tournamentMode || !IconUnlit()) return;
    if (IsRationedStageOpen(LevelSettings::TournamentLimitType(), LevelSettings::TournamentOpenDay(),
                            LevelSettings::TournamentTimerKey()))
        Light();
}

void StageAlert::CheckSpecial() {
    if (!specialMode || !IconUnlit()) return;
    const auto& stages = LevelSettings::SpecialStage();
    const size_t count = SpecialStageCount();
    for (size_t i = 0; i < count; ++i) {
        const LevelSettings::CustomStage& stage = stages[i];
        if (IsRationedStageOpen(stage.limitType, stage.openDay, stage.timerKey)) {
            Light();
            return;
        }
    }
}

bool StageAlert::IconUnlit() const {
    return alertIcon && !alertIcon->activeSelf();
}

// Callers have tested IconUnlit first, so the icon exists here.
void StageAlert::Light() {
    alertIcon->SetActive(true);
}

}  // namespace game
