/*
 * Turns a chosen stage into a filled panel and, on start, into a battle. Show stores the choice
 * and calls Refresh, which clears what the last stage left and picks a fill method by the mode's
 * StageKind. Map stages are gated by the player's progress; single and special stages go through
 * ShowRationedStart, which ends in the start button, the lock or a countdown. A countdown that
 * comes due calls Refresh again, so the panel can change without being reopened. Filling also adds
 * up requiredSlots, which OnStart checks before it tests once more whether the stage is open.
 */
#include "game/roster/stage_info.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/text_format.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/roster/stage_records.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/cooldown_helper.h"
#include "game/ui/widgets/part_helpers.h"
#include "game/ui/widgets/reward_row.h"

namespace game {
namespace {

// Writes and shows a text.
void ShowText(const engine::Ref<engine::TextMesh>& text, const std::string& value) {
    if (engine::TextMesh* t = text.Get()) {
        t->SetText(value);
        t->gameObject().SetActive(true);
    }
}

// Writes a label inside a section; the section decides whether it shows.
void DestroyChildren(const engine::Ref<engine::Transform>& parent) {
    if (!parent) return;
    // The loop walks a copy of the child list, so it stays valid even if destroying a child alters
    // the parent's own list.
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children) child->gameObject().Destroy();
}

engine::DateTime Now() {
    return engine::Clock::Instance().Now();
}

}  // namespace

std::string StageInfo::DurationText(float duration) {
    // The negated test also catches NaN, which then reads as no limit, like zero and negative
    // values.
    if (!(duration > 0)) return "Unlimit";
    // Casting a float beyond the int range is undefined, so it is capped first. The cast drops the
    // fraction: 125.9 becomes 125, giving 2 minutes and 5 seconds.
    const int seconds = duration >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(duration);
    return std::to_string(seconds / 60) + ":" + engine::FormatD2(seconds % 60);
}

std::string StageInfo::TimeLeftText(engine::DateTime end, engine::DateTime now) {
    return CooldownHelper::FormatTimeLeft(end.Ticks() - now.Ticks());
}

void StageInfo::Show(GameMode mode, int stageNumber, int subStageNumber) {
    StageInfo* panel = Get();
    if (!panel) {
        engine::LogOnce(spdlog::level::warn, "StageInfo: no stage information panel in this scene");
        return;
    }
    // OnStart, OnEnable and OnDisable do nothing until Refresh sets this again at its end.
    panel->isReady = false;
    panel->gameMode = mode;
    panel->stage = stageNumber;
    panel->subStage = subStageNumber;
    panel->Refresh();
    Scene::TriggerEvent(SceneEvent::ShowStageInfo);
}

void StageInfo::Refresh() {
    // Stops a countdown left from the stage shown before; it would otherwise go on running against
    // the new stage's state.
    CancelInvoke();
    isCountingDown = false;
    timerKey.clear();
    timerEnd = Now();
    // SpawnRewardItems adds to this, so without the reset the number would grow with each refresh.
    // A clear reward counted with two pieces of equipment gives 1 + 2 = 3.
    requiredSlots = 1;
    DestroyChildren(bonusClearPoint);
    DestroyChildren(bonusStagePoint);
    // The fill methods only switch on what applies to their stage, so they rely on everything
    // being hidden first.
    HideAll();
    switch (ModeRowOf(gameMode).stages) {
        case StageKind::Map:
            FillMainStage();
            break;
        case StageKind::Single:
            FillSingleStage(ModeRowOf(gameMode));
            break;
        case StageKind::Special:
            FillSpecial();
            break;
        default:
            break;
    }
    isReady = true;
}

// The labels bonusClearText and bonusStageText are not hidden here, because they appear and vanish
// with their sections.
void StageInfo::HideAll() {
    for (const auto* object :
         {&bonusClaer, &bonusStage, &startButton, &stageStar, &lockIcon, &starIcon1, &starIcon2, &starIcon3})
        SetShown(*object, false);
    for (const auto* text :
         {&stageText, &substageText, &cooldownText, &descriptionText, &durationText, &hiscoreText, &modeText})
        SetShown(*text, false);
}

void StageInfo::FillMainStage() {
    const std::string title = "Stage " + std::to_string(stage) + "-" + std::to_string(subStage);
    ShowText(stageText, title);
    ShowText(substageText, title);
    ShowText(modeText, std::string(ModeRowOf(gameMode).modeTitle));
    const int score = StageScore(gameMode, stage, subStage);
    ShowText(hiscoreText, "Hi-score : " + GameData::ShortNumberText(score, true));
    SetShown(stageStar, true);
    const std::array<bool, 3> lit = StarsLit(score);
    SetShown(starIcon1, lit[0]);
    SetShown(starIcon2, lit[1]);
    SetShown(starIcon3, lit[2]);

    const LevelSettings::SubStage* record = FindStageRecord(gameMode, stage, subStage);
    // A stage the settings do not hold cannot be played, whatever the progress says.
    const bool unlocked = record && IsStageUnlocked(gameMode, stage, subStage);
    SetShown(startButton, unlocked);
    SetShown(lockIcon, !unlocked);
    // An unknown stage keeps its title, score and lock, but has no record to take a duration or
    // rewards from.
    if (!record) return;
    ShowText(durationText, DurationText(record->duration));
    SetText(bonusClearText, std::string(ModeRowOf(gameMode).rewardTitle));
    SetText(bonusStageText, "Drop item chance");
    // A score other than 0 means the clear reward is already claimed, so its equipment needs no
    // slots. At score 0 the reward is still due and its equipment is counted.
    FillRewards(*record, score != 0, score == 0, true);
}

void StageInfo::FillSingleStage(const ModeRow& mode) {
    const std::string title(mode.stageTitle);
    ShowText(stageText, title);
    ShowText(substageText, title);
    ShowText(descriptionText, mode.description());
    ShowText(modeText, std::string(mode.modeTitle));
    const LevelSettings::SubStage& record = mode.singleStage();
    ShowText(durationText, DurationText(record.duration));
    SetText(bonusClearText, std::string(mode.rewardTitle));
    ShowRationedStart();
    // The clear reward here is not marked claimed, whatever was won before, so its equipment
    // counts on each fill. Drops are left out.
    FillRewards(record, false, true, false);
}

void StageInfo::FillSpecial() {
    const LevelSettings::CustomStage* special = FindSpecialStage(stage);
    ShowText(modeText, std::string(ModeRowOf(gameMode).modeTitle));
    if (!special) {
        SetShown(lockIcon, true);
        return;
    }
    ShowText(stageText, special->name);
    ShowText(substageText, special->name);
    ShowText(descriptionText, special->description);
    ShowText(durationText, DurationText(special->stage.duration));
    SetText(bonusClearText, std::string(ModeRowOf(gameMode).rewardTitle));
    SetText(bonusStageText, "Drop item chance");
    ShowRationedStart();
    FillRewards(special->stage, false, true, true);
}

void StageInfo::FillRewards(const LevelSettings::SubStage& record, bool claimed, bool countClear,
                            bool withDrops) {
    // The size field decides, not the length of the list: below 1 the section stays hidden and no
    // slots are added.
    if (record.sizeBonusClear >= 1) {
        SetShown(bonusClaer, true);
        SpawnRewardItems(bonusClearPoint.Get(), record.bonusClear, claimed, countClear);
    }
    if (withDrops && record.sizeBonusDrop >= 1) {
        SetShown(bonusStage, true);
        // Drops are neither marked claimed nor counted into requiredSlots.
        SpawnRewardItems(bonusStagePoint.Get(), record.bonusDrop, false, false);
    }
}

void StageInfo::ShowRationedStart() {
    const std::optional<StageRationing> rationing = RationingOf(gameMode, stage);
    if (!rationing) {
        SetShown(lockIcon, true);
        return;
    }
    // Set before StartCountdown, which reads the timer under this key.
    timerKey = rationing->timerKey;
    if (IsOpenNow(*rationing))
        SetShown(startButton, true);
    else if (rationing->limit == LevelSettings::LimitType::DayOfWeek)
        SetShown(lockIcon, true);
    else
        StartCountdown();
}

void StageInfo::SpawnRewardItems(engine::Transform* parent, const std::vector<LevelSettings::Bonus>& bonus,
                                 bool claimed, bool countEquipment) {
    // Counted before the tile is looked up, so the slot check in OnStart holds even when no tile
    // can be laid out.
    if (countEquipment) requiredSlots += RewardRow::CountEquipment(bonus);
    engine::GameObject* tile = itemPrefab.Get();
    if (!tile && itemPrefab)
        engine::LogOnce(spdlog::level::warn, "StageInfo: no reward tile " + itemPrefab.name);
    if (tile && parent) RewardRow{itemWidth, itemSpace}.Spawn(*tile, *parent, bonus, claimed);
}

void StageInfo::StartCountdown() {
    // Must be set first: UpdateCooldown returns at once without it, and RunCountdown would
    // schedule nothing.
    isCountingDown = true;
    SetShown(cooldownText, true);
    timerEnd = GameData::GetTimer(timerKey);
    if (isActiveAndEnabled())
        RunCountdown();
    else
        UpdateCooldown();  // the text is right when the dialog opens; the runs start when it is enabled
}

void StageInfo::RunCountdown() {
    CancelInvoke("UpdateCooldown");
    UpdateCooldown();
    // A refresh inside the run may have started a countdown of its own already.
    if (isCountingDown && !IsInvoking("UpdateCooldown")) InvokeRepeating("UpdateCooldown", 1, 1);
}

void StageInfo::UpdateCooldown() {
    if (!isCountingDown) return;
    if (GameData::IsTimerReady(timerKey)) {
        // Cleared before Refresh, which may start a new countdown and set the flag again; clearing
        // it afterwards would stop that one.
        isCountingDown = false;
        CancelInvoke("UpdateCooldown");
        Refresh();
        return;
    }
    // Read again each run, so a timer moved while the panel shows is followed.
    timerEnd = GameData::GetTimer(timerKey);
    if (cooldownText) cooldownText->SetText(TimeLeftText(timerEnd, Now()));
}

void StageInfo::OnStart() {
    if (!isReady) return;
    // The slots are counted at the press, since the inventory may have changed after the panel was
    // filled.
    if (GameData::CountFreeInventorySlots() < requiredSlots) {
        Scene::ShowNotice(
            "Require least " + std::to_string(requiredSlots) + " blank inventory slot to play this stage !!",
            kSlotNoticeSeconds);
        return;
    }
    // Each case tests again whether the stage is open instead of relying on the button, because
    // the panel may have been filled some time ago.
    switch (ModeRowOf(gameMode).stages) {
        case StageKind::Map:
            if (FindStageRecord(gameMode, stage, subStage) && IsStageUnlocked(gameMode, stage, subStage))
                StartBattle(stage, subStage);
            break;
        case StageKind::Single:
            if (IsRationedOpen()) StartBattle(0, 0);
            break;
        case StageKind::Special:
            if (IsRationedOpen()) StartBattle(stage, 0);
            break;
        default:
            break;
    }
}

// A stage without rationing data counts as closed, which matches the lock ShowRationedStart gives
// it.
bool StageInfo::IsRationedOpen() const {
    const std::optional<StageRationing> rationing = RationingOf(gameMode, stage);
    return rationing && IsOpenNow(*rationing);
}

// All the game data is written and the counters saved before StageSelect is raised, because the
// scene is left on that event.
void StageInfo::StartBattle(int playStage, int playSubStage) {
    GameData::gameMode = gameMode;
    GameData::playStage = playStage;
    GameData::playSubStage = playSubStage;
    GameData::stageRewardSlots = requiredSlots;
    const auto fight = static_cast<size_t>(AchievementType::Fight);
    // With a counter list too short to hold Fight the battle still starts, only uncounted.
    if (fight < GameData::stats.size()) ++GameData::stats[fight];
    GameData::SaveStats();
    Scene::TriggerEvent(SceneEvent::StageSelect);
}

void StageInfo::Awake() {
    instance_.Set(*this);
}

void StageInfo::OnEnable() {
    if (isReady && isCountingDown) RunCountdown();
}

// Only the scheduled runs stop. The flag isCountingDown stays set, and by it OnEnable knows to
// resume.
void StageInfo::OnDisable() {
    if (isReady && isCountingDown) CancelInvoke("UpdateCooldown");
}

}  // namespace game
