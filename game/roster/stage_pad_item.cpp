/*
 * Shows the state of one stage button and opens the stage panel when it is pressed. Auto items are
 * filled by Setup, Manual ones by Awake; both go through Refresh, which chooses between progress
 * and rationing by the mode's StageKind. A rationed stage that is closed usually counts down,
 * either to its timer or to the start of its next open day. When that moment comes, UpdateCooldown
 * calls Refresh to work out the state afresh.
 */
#include "game/roster/stage_pad_item.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/platform/clock.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_records.h"
#include "game/ui/widgets/part_helpers.h"

namespace game {
namespace {

engine::DateTime Now() {
    return engine::Clock::Instance().Now();
}

}  // namespace

void StagePadItem::Setup(GameMode newMode, int newStage, int newSubStage) {
    if (mode != InitMode::Auto) return;
    gameMode = newMode;
    stage = newStage;
    subStage = newSubStage;
    Refresh();
}

void StagePadItem::Refresh() {
    for (const auto* object :
         {&stageButton, &stageEffect, &stageStar, &lockIcon, &starIcon1, &starIcon2, &starIcon3})
        SetShown(*object, false);
    SetShown(stageText, false);
    SetShown(cooldownText, false);
    switch (ModeRowOf(gameMode).stages) {
        case StageKind::Map:
            FillMainStage();
            break;
        case StageKind::Single:
        case StageKind::Special:
            FillRationed();
            break;
        default:
            break;
    }
    isReady = true;
}

void StagePadItem::FillMainStage() {
    const StageProgress p = ProgressOf(gameMode);
    // With progress at stage 3, sub-stage 2: 2-5 and 3-1 are open, 3-2 is open with the effect,
    // and 3-3 and 4-1 are locked.
    if (stage < p.stage) {
        SetShown(stageText, true);
    } else if (stage == p.stage && subStage <= p.subStage) {
        SetShown(stageText, true);
        SetShown(stageEffect, subStage == p.subStage);  // the sub-stage to play next
    } else {
        SetShown(lockIcon, true);
    }
    // Shown for locked stages too: pressing one still opens the panel, which has a lock of its
    // own.
    SetShown(stageButton, true);
    SetShown(stageStar, true);
    const std::array<bool, 3> lit = StarsLit(StageScore(gameMode, stage, subStage));
    SetShown(starIcon1, lit[0]);
    SetShown(starIcon2, lit[1]);
    SetShown(starIcon3, lit[2]);
    if (stageText) stageText->SetText(std::to_string(stage) + "-" + std::to_string(subStage));
}

void StagePadItem::FillRationed() {
    SetShown(stageButton, true);
    // An opening day left from an earlier fill would take precedence over the timer in
    // CountdownEnd and IsCountdownDue.
    openDayStart.reset();
    const std::optional<StageRationing> rationing = RationingOf(gameMode, stage);
    if (!rationing) {
        SetShown(lockIcon, true);  // a special stage the settings do not hold never opens
        return;
    }
    timerKey = rationing->timerKey;
    if (IsOpenNow(*rationing)) {
        SetShown(stageEffect, true);
        return;
    }
    // A closed weekday whose timer is already due has no timer to wait for: wait for the next open day.
    if (rationing->limit == LevelSettings::LimitType::DayOfWeek && GameData::IsTimerReady(timerKey)) {
        openDayStart = NextOpenDayStart(rationing->openDay, Now());
        if (!openDayStart) {
            SetShown(lockIcon, true);  // no weekday is open at all
            return;
        }
    }
    // Reached with openDayStart empty when the timer is still running, even on a closed weekday;
    // the countdown then follows the timer first.
    StartCountdown();
}

void StagePadItem::StartCountdown() {
    isCountingDown = true;
    SetShown(cooldownText, true);
    timerEnd = CountdownEnd();
    if (isActiveAndEnabled())
        RunCountdown();
    else
        UpdateCooldown();  // the text is right when the page opens; the runs start when it is shown
}

void StagePadItem::RunCountdown() {
    CancelInvoke("UpdateCooldown");
    UpdateCooldown();
    // A refresh inside the run may have started a countdown of its own already.
    if (isCountingDown && !IsInvoking("UpdateCooldown")) InvokeRepeating("UpdateCooldown", 1, 1);
}

// This and IsCountdownDue must choose the same source, or the time shown would not match the
// moment of the refresh.
engine::DateTime StagePadItem::CountdownEnd() const {
    return openDayStart ? *openDayStart : GameData::GetTimer(timerKey);
}

bool StagePadItem::IsCountdownDue() const {
    return openDayStart ? Now() >= *openDayStart : GameData::IsTimerReady(timerKey);
}

void StagePadItem::UpdateCooldown() {
    if (!isCountingDown) return;
    if (IsCountdownDue()) {
        // Cleared ahead of Refresh, so a countdown started in there keeps its own flag.
        isCountingDown = false;
        CancelInvoke("UpdateCooldown");
        Refresh();
        return;
    }
    timerEnd = CountdownEnd();  // read again each run, so a moved timer is followed
    if (cooldownText) cooldownText->SetText(StageInfo::TimeLeftText(timerEnd, Now()));
}

// Numbers the mode does not use are passed as 0, whatever this item holds in its fields.
void StagePadItem::OnSelect() {
    if (!isReady) return;
    switch (ModeRowOf(gameMode).stages) {
        case StageKind::Map:
            StageInfo::Show(gameMode, stage, subStage);
            break;
        case StageKind::Single:
            StageInfo::Show(gameMode, 0, 0);
            break;
        case StageKind::Special:
            StageInfo::Show(gameMode, stage, 0);
            break;
        default:
            break;
    }
}

void StagePadItem::Awake() {
    // Auto items wait for Setup instead, since their stage numbers come from the page.
    if (mode == InitMode::Manual) Refresh();
}

void StagePadItem::OnEnable() {
    // Catches up at once after time spent hidden, and refreshes if the wait ended meanwhile.
    if (isReady && isCountingDown) RunCountdown();
}

void StagePadItem::OnDisable() {
    if (isReady && isCountingDown) CancelInvoke("UpdateCooldown");
}

}  // namespace game
