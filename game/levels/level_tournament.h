#pragma once
// The tournament: a run of one-against-one rounds against the tournament rivals in a fresh random order,
// under one battle time for the whole run. Winning the last round wins the tournament (score by the time
// left, winner rewards, best score). Entering spends it: the set-up moves its timer to the next open
// moment (the next open weekday's midnight or the end of a cooldown), and a lost run is not retried.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template_ref.h"
#include "game/combat/character/character.h"
#include "game/levels/duel_level.h"

namespace game {

class Level_Tournament : public engine::Behaviour<Level_Tournament, DuelLevel> {
  public:
    static constexpr std::string_view kTypeName = "Level_Tournament";
    template <class V>
    void Fields(V& v) {
        LevelFields(v);
        v("round", round);
        v("enemy", enemy);
        v("battleTime", battleTime);
        v("nextSpwanTime", nextSpwanTime);
        v("timerKey", timerKey);
        v("enemyOrder", enemyOrder);
        v("isBattle", isBattle);
        v("isEnemySpawned", isEnemySpawned);
    }
    static void Methods(engine::MethodTable<Level_Tournament>& m) { LevelMethods(m); }

    int round = 0;
    int enemy = 0;
    std::vector<engine::TemplateRef> enemyOrder;

    void InitLevel() override;
    void OnEnemyDie() override;

    // The rounds of this run: the authored count, but never more than there are rivals (and at least one).
    int Rounds() const { return rounds_; }
    // "Round 2 / 3".
    static std::string RoundTitle(int round, int rounds);

  protected:
    const engine::TemplateRef* TakeRival() override;

  private:
    // Moves the tournament's timer to its next open moment; no open weekday leaves it as it is.
    void MoveTimerToNextOpening() const;
    void ShuffleRivals();
    static int PlayableRounds();
    void NextRound();
    void CheckRoundEnd();

    int rounds_ = 1;
};

}  // namespace game
