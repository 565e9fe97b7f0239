#pragma once
// The special mode: a special stage of the level settings, played as a story sub-stage is (waves, the
// widening stage, the time limit) on the stage's own battle record and background. Entering one uses it
// up until its next open moment, which the set-up writes into the stage's timer at once: the next open
// weekday's midnight, or the stage's cooldown from now. Every clear, not only the first, grants the
// stage's rewards; a clear moves no map on, and a lost special stage is never retried.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/combat/character/character.h"
#include "game/levels/main_stage_level.h"

namespace game {

class Level_Special : public engine::Behaviour<Level_Special, MainStageLevel> {
  public:
    static constexpr std::string_view kTypeName = "Level_Special";

    // The store timer that rations the stage being played.
    std::string timerKey;

    // The mode's own fields; `substage` has no meaning for a special stage and is not listed.
    template <class V>
    void Fields(V& v) {
        LevelFields(v);
        v("stage", stage);
        v("wave", wave);
        v("enemy", enemy);
        v("enemyKill", enemyKill);
        v("battleTime", battleTime);
        v("nextSpwanTime", nextSpwanTime);
        v("timerKey", timerKey);
        v("isBattle", isBattle);
    }
    static void Methods(engine::MethodTable<Level_Special>& m) { LevelMethods(m); }

  protected:
    GameMode Mode() const override { return GameMode::SpecialMode; }
    StageRecord FindStage() override;
    void EnterStage() override;
    // Every clear is rewarded; there is no map to move on.
    ClearRule RuleOfClear() const override { return {true, false}; }

  private:
    // Writes the stage's next open moment into its timer; no open weekday leaves the timer as it is.
    void MoveTimer(const LevelSettings::CustomStage& special) const;

    const LevelSettings::CustomStage* special_ = nullptr;
};

}  // namespace game
