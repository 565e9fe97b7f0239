// The physics step of a fighter: the probes around its body, the velocity it asked for, and the
// per-step routine of its control source (the AI, or the manual activity the controls set).
#include <array>
#include <span>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/character/character.h"
#include "game/combat/character/character_body.h"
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
    RaiseChanges();
    aliveTime += engine::Time::FixedDeltaTime();
}

void Character::UpdateTimeData() {
    aliveTime += engine::Time::FixedDeltaTime();
}

void Character::Probe() {
    const ProbeMasks& masks = probeMasks.Refresh();
    // Where each point is, worked out once; a point that is missing looks for nothing.
    struct Point {
        engine::Vec2 at;
        bool present = false;
        explicit Point(const engine::Ref<engine::Transform>& ref) {
            if (engine::Transform* t = ref.Get()) at = t->position().xy(), present = true;
        }
    };
    const Point bottom(bottomPoint), front(frontPoint), back(backPoint);
    struct Probe {
        const Point& point;
        float radius;
        const engine::LayerMask& mask;
        bool Character::*flag;
    };
    const std::array<Probe, 6> probes = {{
        {bottom, kProbeRadius, masks.ground, &Character::isGrounded},
        {front, kProbeRadius, masks.character, &Character::isTouched},
        {front, kProbeRadius, masks.wall, &Character::isWallFront},
        {back, kProbeRadius, masks.wall, &Character::isWallBack},
        {front, kNearRadius, masks.character, &Character::isCharFront},
        {back, kNearRadius, masks.character, &Character::isCharBack},
    }};
    // Only the player's own controls look for fighters near it.
    const size_t count = controlMode == ControlSource::Manual ? probes.size() : 4;
    std::array<engine::CircleProbe, 6> circles{};
    for (size_t i = 0; i < count; ++i) {
        if (!probes[i].point.present) continue;
        circles[i] = {probes[i].point.at, probes[i].radius, &probes[i].mask, nullptr};
    }
    // All in one batch; a fighter's own body never counts as what it touches.
    engine::Physics::OverlapCircles(std::span(circles.data(), count), {&gameObject(), Body(), true});
    for (size_t i = 0; i < probes.size(); ++i) this->*probes[i].flag = i < count && circles[i].found;
}

engine::Rigidbody* Character::FindBody() {
    body_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    return body_.Get();
}

void Character::UpdateCharacter() {
    Probe();
    if (engine::Rigidbody* rb = Body()) rb->SetVelocity({HeldInsideStage(speedVX), rb->velocity().y});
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
