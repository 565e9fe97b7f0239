// The physics step of a fighter: the probes around its body, the velocity it asked for, and the
// per-step routine of its control source (the AI, or the manual activity the controls set).
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/character/character.h"
#include "game/combat/character/character_tables.h"
#include "game/data/settings/level_settings.h"

namespace game {

namespace {

using State = Character::State;
using Operation = Character::Operation;
constexpr float kProbeRadius = 5;
constexpr float kNearRadius = 50;

// The probe masks, built once from the level settings (again when the settings object changes).
struct ProbeMasks {
    const LevelSettings* from = nullptr;
    engine::LayerMask ground, character, wall;
    const ProbeMasks& Refresh() {
        const LevelSettings& settings = LevelSettings::Instance();
        if (from != &settings) {
            from = &settings;
            ground = engine::LayerMask::FromNames(settings.groundLayer);
            character = engine::LayerMask::FromNames(settings.characterLayer);
            wall = engine::LayerMask::FromNames(settings.wallLayer);
        }
        return *this;
    }
};
ProbeMasks probeMasks;

bool Touches(const engine::Ref<engine::Transform>& point, float radius, const engine::LayerMask& mask,
             const engine::QueryFilter& filter) {
    engine::Transform* t = point.Get();
    return t && engine::Physics::OverlapCircle(t->position().xy(), radius, mask, filter) != nullptr;
}

// The manual step runs the first activity whose flag is set, in this order.
struct ManualStep {
    bool Character::*flag;
    Operation operation;
};
constexpr std::array<ManualStep, 5> kManualSteps = {{
    {&Character::isDash, &Character::Dash},
    {&Character::isForward, &Character::Forward},
    {&Character::isBackward, &Character::Backward},
    {&Character::isCharge, &Character::Charge},
    {&Character::isGuard, &Character::Guard},
}};

// The per-step routine of each control source.
constexpr std::array<Operation, 2> kControlRoutines = {&Character::UpdateAI, &Character::UpdateManual};

}  // namespace

void Character::FixedUpdate() {
    if (!isAlive_) return;
    UpdateCharacter();
    UpdatePanel();
    aliveTime += engine::Time::FixedDeltaTime();
}

void Character::UpdateTimeData() {
    aliveTime += engine::Time::FixedDeltaTime();
}

void Character::Probe() {
    const ProbeMasks& masks = probeMasks.Refresh();
    // A fighter's own body never counts as what it touches.
    const engine::QueryFilter own{&gameObject(), nullptr, true};
    isGrounded = Touches(bottomPoint, kProbeRadius, masks.ground, own);
    isTouched = Touches(frontPoint, kProbeRadius, masks.character, own);
    isWallFront = Touches(frontPoint, kProbeRadius, masks.wall, own);
    isWallBack = Touches(backPoint, kProbeRadius, masks.wall, own);
    if (controlMode == ControlSource::Manual) {
        isCharFront = Touches(frontPoint, kNearRadius, masks.character, own);
        isCharBack = Touches(backPoint, kNearRadius, masks.character, own);
    } else {
        isCharFront = false;
        isCharBack = false;
    }
}

engine::Rigidbody* Character::Body() {
    if (!body_) body_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    return body_.Get();
}

void Character::UpdateCharacter() {
    Probe();
    if (engine::Rigidbody* rb = Body()) rb->SetVelocity({speedVX, rb->velocity().y});
    speedVX = 0;  // a movement has to be asked for again in every step
    if (Operation routine = character_tables::Lookup(kControlRoutines, controlMode)) (this->*routine)();
}

Character::Operation Character::SelectManualStep() const {
    for (const ManualStep& step : kManualSteps)
        if (this->*step.flag) return step.operation;
    return nullptr;
}

void Character::UpdateManual() {
    if (isDamage || isProcessed) return;
    if (Operation step = SelectManualStep())
        (this->*step)();
    else if (!isKnockedBack) {
        speedVX = 0;
        chState(isGrounded ? State::IDLE : State::FALL, false);
    }
}

}  // namespace game
