// The AI of a fighter: its step once per physics step (go on with the running activity, else decide
// anew when its decision time has come), the weighted choice of an action and the auto-transformation.
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "game/combat/authored_range.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"

namespace game {

namespace {

using State = Character::State;
using Operation = Character::Operation;

// The AI goes on with the first running activity, in this order.
struct RunningActivity {
    bool Character::*flag;
    Operation operation;
};
constexpr std::array<RunningActivity, 7> kRunningActivities = {{
    {&Character::isIdle, &Character::Idle},
    {&Character::isCharge, &Character::Charge},
    {&Character::isGuard, &Character::Guard},
    {&Character::isForward, &Character::Forward},
    {&Character::isBackward, &Character::Backward},
    {&Character::isDash, &Character::Dash},
    {&Character::isEscape, &Character::Escape},
}};

// The first index whose running sum of weights exceeds a draw below the total; 0 when the weights sum
// to 0 (then nothing is drawn).
int WeightedIndex(const std::vector<int>& weights, int total) {
    if (total <= 0) return 0;
    const int r = engine::Random::Instance().Range(0, total);
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > r) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

int Character::randomMeleeAction() {
    const Setting& form = CurrentSetting();
    return WeightedIndex(form.meleeActionChance, form.meleeActionRange);
}

int Character::randomRangedAction() {
    const Setting& form = CurrentSetting();
    return WeightedIndex(form.rangedActionChance, form.rangedActionRange);
}

bool Character::isAutoTransform() const {
    const Setting& form = CurrentSetting();
    if (!form.autoTransform || maxHp <= 0) return false;
    // hp / maxHp * 100 <= rate, multiplied out so that a ratio on the threshold counts as reached.
    return static_cast<double>(hp) * 100.0 <= static_cast<double>(form.autoTransformHpRate) * maxHp;
}

void Character::autoTransformMode() {
    if (animationWait || aliveTime <= actionDelayTime) return;
    TransformMode(true);
}

void Character::UpdateAI() {
    auto standOrFall = [this] {
        if (isKnockedBack) return;
        speedVX = 0;
        chState(isGrounded ? State::IDLE : State::FALL, false);
    };
    auto nextDecision = [this] {
        const Setting& form = CurrentSetting();
        nextActionTime = aliveTime + AuthoredRange(form.minNextActionTime, form.maxNextActionTime);
    };
    // An action from one of the AI's lists; an index outside the list is a broken template.
    auto actionAt = [this](const std::vector<ActionType>& actions, int index) {
        if (index >= 0 && static_cast<size_t>(index) < actions.size()) {
            Action(actions[static_cast<size_t>(index)]);
            return;
        }
        engine::LogOnce(spdlog::level::warn, "Character " + gameObject().name() + ": AI action " +
                                                 std::to_string(index) + " is not among its " +
                                                 std::to_string(actions.size()) + " actions");
    };

    if (!target) {
        standOrFall();
        if (aliveTime > nextActionTime) {
            setTarget();
            nextDecision();
        }
        return;
    }
    if (isDamage || isProcessed) return;
    for (const RunningActivity& activity : kRunningActivities) {
        if (this->*activity.flag) {
            (this->*activity.operation)();
            return;
        }
    }
    standOrFall();
    if (!BattleArena::Current().IsPlaying() || aliveTime <= nextActionTime) return;
    // Below the threshold the decision goes to the transformation, even when it is refused (in the last
    // form): the templates keep `autoTransform` off in a last form.
    if (isAutoTransform()) {
        autoTransformMode();
    } else if (target->isAlive()) {
        pointTarget();
        if (isInRangeCloser())
            Action(isWallBack ? ActionType::Teleported : ActionType::Backward);
        else if (isInRangeAttack())
            actionAt(meleeAiAction, randomMeleeAction());
        else if (isInRangeAction())
            actionAt(rangedAiAction, randomRangedAction());
        else
            Action(ActionType::Forward);
    } else {
        resetTarget();
    }
    nextDecision();
}

}  // namespace game
