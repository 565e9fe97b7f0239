#pragma once
// The tutorial: a fixed list of steps teaches the controls, one hero action and one touch gesture each.
// The tutorial panel shows the gesture's guide over the control of the action and the step ends when the
// hero performs it; a step whose action needs spirit first asks the player to hold the charge control
// until the hero has enough. After the last step one enemy comes, and beating it completes the level
// with the full score (no reward, best score or statistic). The first entry of a save marks the tutorial
// as entered and gives the starting equipment.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template_ref.h"
#include "game/data/types.h"
#include "game/input/gesture_type.h"
#include "game/levels/level.h"

namespace game {

class Level_Tutorial : public engine::Behaviour<Level_Tutorial, Level> {
  public:
    static constexpr std::string_view kTypeName = "Level_Tutorial";

    // One step: the notice's title and text, the action that ends it and the gesture whose guide shows.
    struct Tutorials {
        std::string title;
        std::string text;
        ActionType requireAction = ActionType::Idle;
        GestureType controlAction = GestureType::Tap;
        template <class V>
        void Fields(V& v) {
            v("title", title);
            v("text", text);
            v("requireAction", requireAction);
            v("controlAction", controlAction);
        }
    };

    // A step is shown this long after it is announced; the enemy comes this long after the battle is.
    static constexpr float kStepDelay = 1;
    static constexpr float kBattleCountdown = 3;
    // Every win scores the full range.
    static constexpr int kWinScore = 10000;
    // The notice while the hero lacks the spirit the step needs (the text is spelt so).
    static constexpr std::string_view kChargeNotice = "Hold to charge enegry.";

    template <class V>
    void Fields(V& v) {
        LevelFields(v);
        v("tutorial", tutorial);
        v("tutorialEnemy", tutorialEnemy);
        v("step", step);
        v("requireSp", requireSp);
        v("nextStepTime", nextStepTime);
        v("nextSpwanTime", nextSpwanTime);
        v("isBattle", isBattle);
        v("isWaitingForAction", isWaitingForAction);
    }
    static void Methods(engine::MethodTable<Level_Tutorial>& m) { LevelMethods(m); }

    std::vector<Tutorials> tutorial;
    engine::TemplateRef tutorialEnemy;
    int step = -1;
    int requireSp = 0;
    float nextStepTime = 0;
    float nextSpwanTime = 0;
    bool isBattle = false;
    bool isWaitingForAction = false;

    void InitLevel() override;
    void Start() override;
    void OnPlayerAction(ActionType action) override;
    void OnPlayerDie() override;
    void UpdateLevel() override;
    void OnEnemyDie() override;

    // Announces the next step on the info panel; it is shown kStepDelay later.
    void NextStep();
    // Shows the current step: its notice, its guide and the spirit it needs; a step the hero cannot do
    // is passed over.
    void ShowStep();
    // The hero has less spirit than the current step needs.
    bool NeedsMoreSp() const;
    // Ends the current step and announces the next one, or the battle after the last.
    void CompleteStep();
    // Announces the closing battle; the enemy comes after the countdown.
    void ShowBattleReady();
    void SpawnTutorialEnemy();

    // The step being taught, or nullptr before the first and after the last.
    const Tutorials* CurrentStep() const;
    // The spirit the step's action needs from the hero as it is now: a skill's cost, a transformation's
    // cost in the current form, else 0.
    static int RequiredSp(const Tutorials& s, const Character& hero);
    // Why the hero can never do the step (empty when it can): a transformation in the last form or
    // without forms, or an action that costs more spirit than the hero can hold.
    static std::string CannotDo(const Tutorials& s, const Character& hero);

  private:
    // The first entry of a save: the tutorial is marked as entered and the starting equipment is given,
    // both stored in this frame's commit.
    static void GrantFirstEntry();
    // The notice and the guide of a waiting step: charging while the hero lacks spirit, else the step's.
    void ShowWaitingGuide() const;
};

}  // namespace game
