#pragma once
// The daily battle: one rival a day, drawn from the daily rivals. Winning scores by the time left,
// grants the winner rewards and closes the battle until the next midnight, when the rival drawn at the
// win waits; losing costs nothing and may be retried. The day's rival is drawn anew when the battle is
// opened on a later date than its timer's.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/platform/date_time.h"
#include "game/combat/character/character.h"
#include "game/levels/duel_level.h"

namespace game {

class Level_DailyBattle : public engine::Behaviour<Level_DailyBattle, DuelLevel> {
  public:
    static constexpr std::string_view kTypeName = "Level_DailyBattle";
    template <class V>
    void Fields(V& v) {
        LevelFields(v);
        v("battleTime", battleTime);
        v("nextSpwanTime", nextSpwanTime);
        v("timerKey", timerKey);
        v("isBattle", isBattle);
        v("isEnemySpawned", isEnemySpawned);
    }
    static void Methods(engine::MethodTable<Level_DailyBattle>& m) { LevelMethods(m); }

    void InitLevel() override;
    void OnEnemyDie() override;

  protected:
    const engine::TemplateRef* TakeRival() override;
    // A won battle stores the next day's timer and rival with the result.
    void SaveModeResult(bool won) override;

  private:
    void PrepareBattle();
    // Draws the day's rival on a date later than the timer's (and marks the day as begun), or when the
    // stored one is not in the list.
    void ChooseTodaysRival();
    static void LogNextBattle(engine::DateTime timer, int rival);

    // What a win stores with its result: the next opening and the next day's rival.
    bool hasNextDay_ = false;
    engine::DateTime nextBattleTime_;
    int nextRival_ = 0;
};

}  // namespace game
