// The physics step, the probes, facing, the animation state machine and the action dispatch of a fighter.
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "game/combat/character.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level.h"

namespace game {

namespace {

using State = Character::State;
// Has to match the number of State values: InTable uses it as the bound, and a row missing from
// the table below would compile as an empty clip that does not wait.
constexpr int kStateCount = 24;
constexpr int kAttackClips = 7;  // "atk1" to "atk7"
// Radius for contact: ground, walls and a fighter directly in front.
constexpr float kProbeRadius = 5;
// Wider radius for noticing a fighter nearby, used under manual control only.
constexpr float kNearRadius = 50;

struct StateClip {
    std::string clip;
    // True when the clip should play out: unforced state changes are then refused until it
    // completes.
    bool waits;
};

// Clip and wait flag of each state, indexed by its value.
const std::array<StateClip, kStateCount>& StateTable() {
    // Rows are found by position alone, so a new State value needs its row at the same index. For
    // State::ATK just the wait flag is used, since ClipOf picks one of the numbered attack clips
    // instead.
    static const std::array<StateClip, kStateCount> table = {{
        {"idle", false},  {"fall", false},    {"charge", false},   {"guard", false},
        {"move", false},  {"dash", false},    {"blink", true},     {"warp", true},
        {"jump", true},   {"atk", true},      {"atk_combo", true}, {"atk_combo_final", true},
        {"fire", true},   {"strike", true},   {"skill1", true},    {"skill2", true},
        {"skill3", true}, {"ultimate", true}, {"transform", true}, {"idle", false},
        {"block", true},  {"dodge", true},    {"damage", true},    {"die", true},
    }};
    return table;
}

// Kept in a static because ClipOf returns a reference, which must stay valid after the call.
const std::string& MoveBackClip() {
    static const std::string clip = "move_back";
    return clip;
}

const std::string& AttackClip(int n) {
    static const std::array<std::string, kAttackClips> clips = {"atk1", "atk2", "atk3", "atk4",
                                                                "atk5", "atk6", "atk7"};
    // Numbers outside the range take the nearest clip: 0 gives "atk1" and 9 gives "atk7".
    return clips[static_cast<size_t>(std::clamp(n, 1, kAttackClips) - 1)];
}

bool InTable(State s) {
    return static_cast<int>(s) >= 0 && static_cast<int>(s) < kStateCount;
}

// The probe masks, built once from the level settings (again when the settings object changes).
struct ProbeMasks {
    // Null at first, so the first Refresh builds the masks. Later calls compare the address only,
    // so new layer names inside the same settings object do not trigger a rebuild.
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
// Shared by all fighters, so the layer names are not resolved again for each of them in each step.
ProbeMasks probeMasks;

// A probe point that is not set counts as touching nothing.
bool Touches(const engine::Ref<engine::Transform>& point, float radius, const engine::LayerMask& mask,
             const engine::QueryFilter& filter) {
    engine::Transform* t = point.Get();
    return t && engine::Physics::OverlapCircle(t->position().xy(), radius, mask, filter) != nullptr;
}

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

// The manual step runs the first activity whose flag is set, in this order.
struct ManualStep {
    bool Character::*flag;
    Operation operation;
};
// Order is priority: with isDash and isGuard both set, Dash runs and Guard is not called in that
// step.
constexpr std::array<ManualStep, 5> kManualSteps = {{
    {&Character::isDash, &Character::Dash},
    {&Character::isForward, &Character::Forward},
    {&Character::isBackward, &Character::Backward},
    {&Character::isCharge, &Character::Charge},
    {&Character::isGuard, &Character::Guard},
}};

// The per-step routine of each control source.
constexpr std::array<Operation, 2> kControlRoutines = {&Character::UpdateAI, &Character::UpdateManual};

// A negative value turns into a very large size_t, so the one comparison rejects both ends: -1
// yields nullptr just as a value past the table does.
template <class E, size_t N>
Operation Lookup(const std::array<Operation, N>& table, E value) {
    const auto index = static_cast<size_t>(static_cast<int>(value));
    return index < N ? table[index] : nullptr;
}

}  // namespace

// The two special cases come before the table, which knows one clip per state. A value outside the
// table gives an empty name, and the returned reference always points to static storage.
const std::string& Character::ClipOf(State s, bool moveBack, int attackClip) {
    static const std::string none;
    if (!InTable(s)) return none;
    if (s == State::MOVE && moveBack) return MoveBackClip();
    if (s == State::ATK) return AttackClip(attackClip);
    return StateTable()[static_cast<size_t>(s)].clip;
}

bool Character::StateWaits(State s) {
    return InTable(s) && StateTable()[static_cast<size_t>(s)].waits;
}

// The clock moves last, so everything in this step still sees the time reached by the previous
// one. A dead fighter skips the whole step and its clock stands still here.
void Character::FixedUpdate() {
    if (!isAlive_) return;
    UpdateCharacter();
    UpdatePanel();
    aliveTime += engine::Time::FixedDeltaTime();
}

// Advances the same clock as FixedUpdate, without its check for being alive; running both in one
// step counts that step twice.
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
    // Outside manual control the near flags are cleared, not left alone, so that values from an
    // earlier manual phase do not linger.
    if (controlMode == ControlSource::Manual) {
        isCharFront = Touches(frontPoint, kNearRadius, masks.character, own);
        isCharBack = Touches(backPoint, kNearRadius, masks.character, own);
    } else {
        isCharFront = false;
        isCharBack = false;
    }
}

// Looks the body up on first use and keeps the reference; while none is found, each call searches
// again. The result can be null, so callers check it.
engine::Rigidbody* Character::Body() {
    if (!body_) body_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    return body_.Get();
}

// Probing comes first so the control routine decides on fresh contact flags. The routine runs
// after the velocity is set, so the speed it asks for reaches the body in the next step. The
// vertical velocity is passed through unchanged, which leaves falls and jumps to the physics.
void Character::UpdateCharacter() {
    Probe();
    if (engine::Rigidbody* rb = Body()) rb->SetVelocity({speedVX, rb->velocity().y});
    speedVX = 0;  // a movement has to be asked for again in every step
    if (Operation routine = Lookup(kControlRoutines, controlMode)) (this->*routine)();
}

Character::Operation Character::SelectManualStep() const {
    for (const ManualStep& step : kManualSteps)
        if (this->*step.flag) return step.operation;
    return nullptr;
}

// Being hit or in the middle of a processed action leaves state and speed alone. With no activity
// flag set, the fighter rests or falls, unless a knock-back is running. That change is unforced,
// so it waits for a clip that has to finish.
void Character::UpdateManual() {
    if (isDamage || isProcessed) return;
    if (Operation step = SelectManualStep())
        (this->*step)();
    else if (!isKnockedBack) {
        speedVX = 0;
        chState(isGrounded ? State::IDLE : State::FALL, false);
    }
}

// An exact 1 or -1 is taken as given; other values fall back to the level's direction. With ToLeft
// the sides swap: a fighter that is not the player has heroSide -1 and is flipped to 1.
void Character::setDirection(float n) {
    if (n == 1 || n == -1) {
        flip(n);
        return;
    }
    const float heroSide = isPlayer() ? 1.f : -1.f;
    switch (Level::direction) {
        case FlipDirection::None:
        case FlipDirection::ToRight:
            flip(heroSide);
            break;
        case FlipDirection::ToLeft:
            flip(-heroSide);
            break;
    }
}

// Values other than 1 and -1 mean turn around. The animator's current scale then decides, if there
// is one: an x of exactly 1 becomes -1, anything else becomes 1. Without an animator the stored
// direction is reversed.
void Character::flip(float n) {
    engine::Transform* look = animator ? &animator->transform() : nullptr;
    if (n == 1 || n == -1)
        direction = n;
    else if (look)
        direction = look->localScale().x == 1 ? -1.f : 1.f;
    else
        direction = direction == 1 ? -1.f : 1.f;
    // Overwrites the whole scale, so a y or z other than 1 on the animator's transform is lost.
    if (look) look->SetLocalScale({direction, 1, 1});
}

void Character::chState(State next, bool forced) {
    // This test precedes the forced one, so even a forced call for the present state leaves a
    // running wait in place.
    if (next == state) return;  // the current clip is never restarted
    if (forced)
        animationWait = false;
    else if (animationWait)
        return;
    if (!InTable(next)) return;  // an unknown state keeps the current one (a forced call still ended the wait)
    state = next;
    if (animator) {
        // The backward walk has its own clip under the AI only; a manually steered fighter plays
        // the ordinary move clip.
        const bool moveBack = isBackward && controlMode == ControlSource::AI;
        const int attackClip = next == State::ATK ? engine::Random::Instance().Range(1, kAttackClips + 1) : 1;
        animator->Play(ClipOf(next, moveBack, attackClip));
    }
    // Holds until the clip completes, animationReset runs or a forced change to another state
    // comes.
    if (StateWaits(next)) animationWait = true;
}

// Puts the default completion handler back after an action has installed its own, as TransformMode
// does. Without this, the next finished clip would run that action's ending again. The handler
// captures this, so the fighter must outlive its registration.
void Character::animationReset() {
    animationWait = false;
    if (!animator) return;
    animator->SetClipEventCallback(nullptr);
    animator->SetClipCompletedCallback(
        [this](engine::SpriteAnimator& a, const std::string& clip) { AnimationCompleted(a, clip); });
}

// Which clip ended is not checked; any completion reported here ends the wait.
void Character::AnimationCompleted(engine::SpriteAnimator& /*animator*/, const std::string& /*clip*/) {
    animationWait = false;
}

Character::Operation Character::ActionOperation(ActionType action) {
    return Lookup(kActionOperations, action);
}
Character::Operation Character::StopActionOperation(StopActionType action) {
    return Lookup(kStopOperations, action);
}

// The time test is strict: with actionDelayTime at 12, an action at exactly 12 is still refused.
bool Character::ActionAllowed() const {
    return isAlive_ && !isLock && !isStun && !animationWait && !isProcessed && aliveTime > actionDelayTime;
}

// Looser than ActionAllowed: a stun, a waiting clip or the action delay does not keep a running
// activity from being stopped.
bool Character::StopActionAllowed() const {
    return isAlive_ && !isLock && !isProcessed;
}

// A refused action is dropped silently, not queued. The warning appears only for a value without
// an operation that has passed the check.
void Character::Action(ActionType action) {
    if (!ActionAllowed()) return;
    if (Operation op = ActionOperation(action))
        (this->*op)();
    else
        engine::Log().warn("Character {}: no action {}", gameObject().name(), static_cast<int>(action));
}

void Character::Action(StopActionType action) {
    if (!StopActionAllowed()) return;
    if (Operation op = StopActionOperation(action))
        (this->*op)();
    else
        engine::Log().warn("Character {}: no stop action {}", gameObject().name(), static_cast<int>(action));
}

}  // namespace game
