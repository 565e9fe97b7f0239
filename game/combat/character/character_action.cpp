// The action dispatch of a fighter: each action and stop-action value runs the operation of the same
// name, when the fighter's state allows it.
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/combat/character/character.h"
#include "game/combat/character/character_tables.h"

namespace game {

namespace {

using Operation = Character::Operation;

// Each action value runs the operation of the same name.
constexpr std::array<Operation, 20> kActionOperations = {
    &Character::Idle,        &Character::Charge,
    &Character::Guard,       &Character::Forward,
    &Character::Backward,    &Character::Dash,
    &Character::Escape,      &Character::Blink,
    &Character::Teleported,  &Character::Jump,
    &Character::Attack,      &Character::ContinuousAttack,
    &Character::Fire,        &Character::ContinuousFire,
    &Character::FireSpecial, &Character::Skill1,
    &Character::Skill2,      &Character::Skill3,
    &Character::Ultimate,    static_cast<Operation>(&Character::TransformMode),
};

// Each stop-action value runs the operation of the same name.
constexpr std::array<Operation, 8> kStopOperations = {
    &Character::IdleStop,     &Character::ChargeStop, &Character::GuardStop,  &Character::ForwardStop,
    &Character::BackwardStop, &Character::DashStop,   &Character::EscapeStop, &Character::ActionStop,
};

}  // namespace

Character::Operation Character::ActionOperation(ActionType action) {
    return character_tables::Lookup(kActionOperations, action);
}
Character::Operation Character::StopActionOperation(StopActionType action) {
    return character_tables::Lookup(kStopOperations, action);
}

bool Character::ActionAllowed() const {
    return isAlive_ && !isLock && !isStun && !animationWait && !isProcessed && aliveTime > actionDelayTime;
}

bool Character::StopActionAllowed() const {
    return isAlive_ && !isLock && !isProcessed;
}

void Character::Action(ActionType action) {
    if (!ActionAllowed()) return;
    if (Operation op = ActionOperation(action))
        (this->*op)();
    else
        engine::Log().warn("Character {}: no action {}", gameObject().name(), static_cast<int>(action));
}

void Character::Action(StopActionType action) {
    // ActionStop also ends a running burst or skill, so it is taken while an action is processed.
    const bool allowed = action == StopActionType::ActionStop ? isAlive_ && !isLock : StopActionAllowed();
    if (!allowed) return;
    if (Operation op = StopActionOperation(action))
        (this->*op)();
    else
        engine::Log().warn("Character {}: no stop action {}", gameObject().name(), static_cast<int>(action));
}

}  // namespace game
