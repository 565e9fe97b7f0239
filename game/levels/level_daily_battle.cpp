/*
 * Runs a battle against one rival, whose index is kept in the player's data. Set-up settles that
 * index, TakeRival turns it into the template to spawn, and a win draws the next one. The win's
 * draw stays in members until SaveModeResult writes it along with the result.
 */
#include "game/levels/level_daily_battle.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "game/data/game_data.h"
#include "game/data/settings/level_settings.h"

namespace game {

namespace {

int RivalCount() {
    return static_cast<int>(LevelSettings::DailyBattleEnemy().size());
}

// Callers check first that the list is not empty.
int DrawRival() {
    return engine::Random::Instance().Range(0, RivalCount());
}

}  // namespace

// The base set-up comes first because it resets the statics that are changed here. The timer key
// must be set before the rival is chosen, since the choice reads the timer under that key.
void Level_DailyBattle::InitLevel() {
    Level::InitLevel();
    levelTitle = "Daily Battle";
    timerKey = LevelSettings::DailyBattleTimerKey();
    hasNextDay_ = false;
    ChooseTodaysRival();
    LogNextBattle(GameData::GetTimer(timerKey), GameData::dailyBattleEnemy);
    allowReborn = false;
    ApplyStage(LevelSettings::DailyBattleStage());
    isBattle = true;
    PrepareBattle();
}

void Level_DailyBattle::ChooseTodaysRival() {
    const engine::DateTime now = engine::Clock::Instance().Now();
    // A win on 10 May sets the timer to 11 May. Opening on 11 May finds equal dates and keeps the
    // rival drawn at the win; opening on 12 May draws another.
    const int count = RivalCount();
    // Only a later date begins a new day: a timer on a later date than today is a day already won.
    if (now.Date() > GameData::GetTimer(timerKey).Date()) {
        if (count > 0) GameData::dailyBattleEnemy = DrawRival();
        GameData::SavePlayer();
        GameData::SetTimer(timerKey, now);
        return;
    }
    const int stored = GameData::dailyBattleEnemy;
    // The list may be shorter than when the index was stored: with 5 rivals, indices 0 to 4 are
    // valid and 5 is redrawn.
    if (count > 0 && (stored < 0 || stored >= count)) {
        engine::Log().warn("DATA : daily battle rival {} is not among the {} listed; another is drawn",
                           stored, count);
        GameData::dailyBattleEnemy = DrawRival();
        GameData::SavePlayer();
    }
}

void Level_DailyBattle::PrepareBattle() {
    PrepareRival("Get Ready");
}

const engine::TemplateRef* Level_DailyBattle::TakeRival() {
    const auto& rivals = LevelSettings::DailyBattleEnemy();
    const int index = GameData::dailyBattleEnemy;
    // Still reachable after set-up, because an empty list leaves the stored index as it was.
    if (index < 0 || index >= static_cast<int>(rivals.size())) {
        engine::Log().warn("No enemy data !!");
        return nullptr;
    }
    return &rivals[static_cast<size_t>(index)];
}

void Level_DailyBattle::OnEnemyDie() {
    if (!WinBattle()) return;
    // The next day and its rival are decided now and stored with the result, so a game stopped before
    // the result neither uses up the day nor loses the reward.
    const engine::DateTime now = engine::Clock::Instance().Now();
    nextBattleTime_ = now.Date().AddDays(1);
    nextRival_ = RivalCount() > 0 ? DrawRival() : GameData::dailyBattleEnemy;
    hasNextDay_ = true;
    LogNextBattle(nextBattleTime_, nextRival_);
    CountStat(AchievementType::Kill);
}

void Level_DailyBattle::SaveModeResult(bool won) {
    // Clearing the flag makes a win's draw apply once. A loss leaves timer and rival alone, so a
    // retry on the same day meets the same rival.
    if (!won || !hasNextDay_) return;
    hasNextDay_ = false;
    GameData::dailyBattleEnemy = nextRival_;
    GameData::SetTimer(timerKey, nextBattleTime_);
}

void Level_DailyBattle::LogNextBattle(engine::DateTime timer, int rival) {
    engine::Log().info("Daily Battle - Next Battle Time : {} / Enemy Index : {}", timer.ToString(), rival);
}

}  // namespace game
