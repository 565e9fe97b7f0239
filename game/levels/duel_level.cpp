/*
 * Runs a battle on two clocks stepped in UpdateLevel: the count before a rival enters, and the
 * battle time, which falls only while isEnemySpawned is set. ApplyStage has to come before
 * PrepareRival, which moves the edges it sets. A win, the end of the time or the hero's death
 * clears isBattle, so the first result stands and later ones return early; OnReborn sets it again
 * after a loss.
 */
#include "game/levels/duel_level.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/pool/pool.h"
#include "game/ui/hud/panel.h"
#include "game/ui/widgets/text_panel.h"

namespace game {

namespace {

// The HUD's notice, once the scene's HUD is up.
TextPanel* Notice() {
    return Panel::Get() ? Panel::GetNoticePanel() : nullptr;
}

}  // namespace

// ---- Set-up ----

void DuelLevel::ApplyStage(const LevelSettings::SubStage& stage) {
    // Only the address is kept and WinBattle reads the bonus through it, so the record must
    // outlive the battle.
    stage_ = &stage;
    direction = stage.direction;
    duration = stage.duration;
    levelMusic = stage.music;
    // The stage is centred on 0: a width of 4000 puts the edges at -2000 and 2000.
    leftBound = -stage.width / 2;
    rightBound = stage.width / 2;
    UpdateCameraLimits();
    if (engine::Transform* wall = leftWall.Get()) wall->SetLocalPosition({leftBound, 0, 0});
    if (engine::Transform* wall = rightWall.Get()) wall->SetLocalPosition({rightBound, 0, 0});
    battleTime = duration;
}

// The widening adds up from rival to rival: a right edge at 2000 moves to 3000, then to 4000.
// battleTime is not refilled, so each new rival is fought on the time that remains.
void DuelLevel::PrepareRival(const std::string& title) {
    if (direction == FlipDirection::ToRight) {
        rightBound += kWidening;
        if (engine::Transform* wall = rightWall.Get()) wall->SetLocalPosition({rightBound, 0, 0});
    } else if (direction == FlipDirection::ToLeft) {
        leftBound -= kWidening;
        if (engine::Transform* wall = leftWall.Get()) wall->SetLocalPosition({leftBound, 0, 0});
    }
    // Has to follow the edge change, as the camera limits are worked out from the bounds.
    UpdateCameraLimits();
    ShowDirectionArrow(direction, kDirectionArrowTime);
    announcement_ = title;
    ShowAnnouncement();
    nextSpwanTime = kCountdown;
    isEnemySpawned = false;
}

void DuelLevel::Start() {
    Level::Start();
    // The scene places its HUD after the level wakes: the set-up's notice and timer are shown now.
    if (!isBattle) return;
    ShowAnnouncement();
    if (duration > 0) {
        ShowTime();
        if (TextPanel* time = Panel::GetTimePanel()) time->Show(false);
    }
}

void DuelLevel::ShowAnnouncement() const {
    TextPanel* notice = Notice();
    if (!notice) return;
    notice->SetTitle(announcement_);
    notice->Show(false);
}

// ---- The count, the rival and the timer ----

void DuelLevel::UpdateLevel() {
    Level::UpdateLevel();
    if (!isBattle) return;
    const float dt = engine::Time::FixedDeltaTime();
    if (nextSpwanTime > 0) {
        nextSpwanTime -= dt;
        if (TextPanel* notice = Notice()) notice->SetText(CountdownText(nextSpwanTime));
        if (nextSpwanTime <= 0) SpawnEnemy();
    }
    // With a duration of 0 this is never entered, so such a stage has no time limit. SpawnEnemy
    // sets the flag just above, so the timer already runs in the step that ends the count.
    if (isEnemySpawned && battleTime > 0) {
        battleTime -= dt;
        ShowTime();
        if (battleTime <= 0) TimeUp();
    }
}

void DuelLevel::SpawnEnemy() {
    if (!isEnemySpawned) {
        isEnemySpawned = true;
        if (TextPanel* notice = Notice()) notice->Hide();
    }
    const float x = EnemySpawnX(false);
    const engine::TemplateRef* rival = TakeRival();
    if (!rival) return;
    if (engine::GameObject* original = rival->Get())
        Pool::Spawn(original, EnemyParent(), {x, kSpawnHeight, 0}, 0);
    else
        engine::LogOnce(spdlog::level::err, "DATA : rival '" + rival->name + "' does not exist");
}

void DuelLevel::ShowTime() const {
    if (TextPanel* time = Panel::Get() ? Panel::GetTimePanel() : nullptr)
        time->SetText(TimerText(battleTime));
}

// ---- Results ----

bool DuelLevel::WinBattle() {
    if (!isBattle) return false;
    isBattle = false;
    StopMusic();
    bonusClear = true;
    if (stage_) GrantBonus(stage_->bonusClear);
    // Comes before the best score is recorded, which takes its value from score.
    ScoreFromTime(battleTime);
    GameData::RecordBestScore(score);
    ScheduleResult("LevelComplete", completeDelay);
    return true;
}

void DuelLevel::TimeUp() {
    if (!isBattle) return;
    isBattle = false;
    // Running out of time withdraws the reborn; OnPlayerDie leaves allowReborn as it stands.
    allowReborn = false;
    HaltForLoss(true);
    ShowLoss("Time Up !!");
    ScheduleResult("LevelFail", failDelay);
}

void DuelLevel::OnPlayerDie() {
    if (!isBattle) return;
    isBattle = false;
    HaltForLoss(false);
    CountStat(AchievementType::Death);
    ShowLoss("Your lose !!");
    ScheduleResult("LevelFail", failDelay);
}

void DuelLevel::ShowLoss(const std::string& title) {
    TextPanel* notice = Notice();
    if (!notice) return;
    notice->SetTitle(title);
    notice->SetText("Please try again");
    notice->Show(false);
}

void DuelLevel::OnReborn() {
    // A reborn continues a lost battle only: a won one has ended too, and must not be fought on.
    if (isBattle || !IsFail()) return;
    isBattle = true;
    // Withdraws the offer once it is used. The count and the battle time are not reset here, so
    // they go on from where the loss stopped them.
    allowReborn = false;
    ContinueBattle();
}

void DuelLevel::OnPlayerAction(ActionType action) {
    if (action == ActionType::Ultimate) CountStat(AchievementType::Ultimate);
}

}  // namespace game
