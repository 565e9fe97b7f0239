// Facing, movement and targeting of a fighter: each movement action is both its start (through the
// action dispatch) and its per-step continuation (through the control source's routine).
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/random.h"
#include "game/combat/authored_range.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/combat/character/character_body.h"

namespace game {

namespace {
using State = Character::State;
constexpr float kCloseRange = 50;     // the AI backs off (or teleports) from a target this close
constexpr float kActionRange = 1000;  // the AI fires at a target this far
constexpr float kManualDashRange = 750;
constexpr float kDashTime = 2.5f;
constexpr float kEscapeTime = 1.5f;
constexpr float kJumpForceScale = 150;
constexpr float kBoundMargin = 50;    // a blink or teleport lands this far inside the stage edges
constexpr size_t kTargetsKept = 256;  // the targets a look-up keeps from its walk over the scene

// Movement timers count down by one fixed step per call, so an action's duration holds only if the
// action is called once per physics step.
float Dt() {
    return engine::Time::FixedDeltaTime();
}
}  // namespace

// Takes 1 or -1 as the facing itself. Other values pick the side from the arena: in a ToLeft arena
// a non-player has heroSide -1 and is flipped to 1, facing right.
void Character::setDirection(float n) {
    if (n == 1 || n == -1) {
        flip(n);
        return;
    }
    const float heroSide = isPlayer() ? 1.f : -1.f;
    switch (BattleArena::Current().Direction()) {
        case FlipDirection::None:
        case FlipDirection::ToRight:
            flip(heroSide);
            break;
        case FlipDirection::ToLeft:
            flip(-heroSide);
            break;
    }
}

// Sets the facing for 1 or -1 and turns the fighter round for any other value. The turn starts
// from the drawn scale when there is an animator and from direction when there is none, and both
// agree afterwards because the scale is written from direction.
void Character::flip(float n) {
    engine::Transform* look = animator ? &animator->transform() : nullptr;
    if (n == 1 || n == -1)
        direction = n;
    else if (look)
        direction = look->localScale().x == 1 ? -1.f : 1.f;
    else
        direction = direction == 1 ? -1.f : 1.f;
    if (look) look->SetLocalScale({direction, 1, 1});
}

// --- Moving ---

void Character::move(float speed, float sign) {
    // Returning before speedVX is written leaves the speed of a running knockback alone.
    if (isKnockedBack) return;
    if (speed == 0 || isStop) {
        speedVX = 0;
        chState(isGrounded ? State::IDLE : State::FALL, false);
        return;
    }
    speedVX = speed * sign;
    // A dash or an escape keeps its own state in the air too, where plain walking would show FALL.
    // Both actions therefore set their flag before they call move.
    if (isDash || isEscape)
        chState(State::DASH, false);
    else
        chState(isGrounded ? State::MOVE : State::FALL, false);
}

// Without a target the speed stays as it was. When both stand at the same x the sign is -1, here
// and in moveToFar.
void Character::moveToNear(float speed) {
    if (!target) return;
    move(speed, transform().position().x < target->transform().position().x ? 1.f : -1.f);
}
void Character::moveToFar(float speed) {
    if (!target) return;
    move(speed, transform().position().x > target->transform().position().x ? 1.f : -1.f);
}
void Character::moveToLeft(float speed) {
    move(speed, -1);
}
void Character::moveToRight(float speed) {
    move(speed, 1);
}
void Character::moveForward(float speed) {
    move(speed, direction);
}
void Character::moveBack(float speed) {
    move(speed, -direction);
}

// Turns only when someone is behind and nobody is in front, so a fighter with others on both sides
// keeps its facing.
void Character::autoFlip() {
    if (!isCharFront && isCharBack) flip(0);
}

// --- Targets ---

void Character::setTarget() {
    // Cleared first, so every early return below leaves the fighter without a target instead of
    // with the previous one.
    target.Reset();
    const engine::Scene* scene = gameObject().scene();
    if (!scene) return;
    // The tagged objects are kept as one walk over the scene finds them, in room on the stack (a step of
    // the battle makes no heap allocation): the walk passes every object of the scene, its pooled copies
    // too, so a crowd that outgrows the room is walked a second time to take the drawn one instead.
    std::array<engine::GameObject*, kTargetsKept> kept;
    int count = 0;
    scene->ForEachWithTag(targetTag, [&](engine::GameObject& o) {
        if (static_cast<size_t>(count) < kept.size()) kept[static_cast<size_t>(count)] = &o;
        // Counted even when the object no longer fits in the room, because the draw must cover the
        // whole crowd.
        ++count;
    });
    if (count == 0) return;
    int pick = engine::Random::Instance().Range(0, count);
    engine::GameObject* drawn = nullptr;
    if (static_cast<size_t>(count) <= kept.size())
        drawn = kept[static_cast<size_t>(pick)];
    else
        scene->ForEachWithTag(targetTag, [&](engine::GameObject& o) {
            // With 300 tagged objects and a pick of 280, the countdown reaches 0 at the 281st
            // object. It then goes negative, so no later object replaces the drawn one.
            if (pick-- == 0) drawn = &o;
        });
    Character* chosen = drawn ? drawn->GetComponent<Character>() : nullptr;
    // A drawn object that is dead or has no Character is not replaced by another draw; the target
    // stays empty until the next call.
    if (chosen && chosen->isAlive()) target = engine::Ref<Character>(chosen);
}

void Character::resetTarget() {
    target.Reset();
}

// False both for no target and for a dead one, so callers need no separate test before they use
// the target.
bool Character::isTargetAlive() const {
    return target && target->isAlive();
}

void Character::pointTarget() {
    if (!target) return;
    flip(transform().position().x < target->transform().position().x ? 1.f : -1.f);
}

// A range of 0 or less stands for the AttackRange status. The distance is a straight line that
// includes height. Without a target the answer is false, which makes the "out of range" tests in
// Backward and Escape end those actions.
bool Character::isInRange(float range) const {
    if (!target) return false;
    if (range <= 0) range = static_cast<float>(getStatus(StatusType::AttackRange));
    return (target->transform().position() - transform().position()).Length() <= range;
}
bool Character::isInRangeCloser() const {
    return isInRange(kCloseRange);
}
bool Character::isInRangeAttack() const {
    return isInRange(0);
}
bool Character::isInRangeAction() const {
    return isInRange(kActionRange);
}

// --- Idle, charge and guard ---

void Character::Idle() {
    // Idle time does not run down during a knockback; the countdown goes on afterwards.
    if (isKnockedBack) return;
    if (!isIdle) {
        isIdle = true;
        idleTime = CurrentSetting().idleDuration;
        chState(State::IDLE, true);
    }
    idleTime -= Dt();
    // Once the flag drops, the next call counts as a new start and takes the full idleDuration
    // again.
    if (idleTime <= 0) isIdle = false;
}

void Character::Charge() {
    Setting& form = CurrentSetting();
    // Only the first call of a charge sets the timer, effect and sound; the calls that follow skip
    // this block until ChargeStop clears the flag.
    if (!isCharge) {
        isCharge = true;
        chargeTime = form.chargeDuration;
        chState(State::CHARGE, true);
        playEffect(form.chargeEffect);
        playSound(chargeSound);
        if (isPlayer()) BattleArena::Current().PlayerAction(ActionType::Charge);
    }
    chState(State::CHARGE, false);
    chargeTime -= Dt();
    increaseSp(5);
    // The time limit binds the AI alone. A manual charge goes on until ChargeStop is called from
    // elsewhere, whatever chargeTime has fallen to.
    if (controlMode == ControlSource::AI && chargeTime <= 0) ChargeStop();
}

void Character::ChargeStop() {
    // ActionStop calls this whatever the fighter is doing, so the effect and the sound are stopped
    // only if a charge was really running.
    if (!isCharge) return;
    isCharge = false;
    stopEffect(CurrentSetting().chargeEffect);
    stopSound(false);
}

void Character::Guard() {
    // Checked on every call, not just at the start, so a guard held by the AI also ends when its
    // sp runs out before guardTime does.
    if (!(sp > 0 || ignoreSp)) {
        GuardStop();
        return;
    }
    Setting& form = CurrentSetting();
    if (!isGuard) {
        // The hit code reads this flag: it goes into the damage computation, and it suppresses the
        // block and dodge reactions and any damage reaction that is not forced.
        isGuard = true;
        guardTime = form.guardDuration;
        chState(State::GUARD, true);
        playEffect(form.guardEffect);
        playSound(guardSound);
        if (isPlayer()) BattleArena::Current().PlayerAction(ActionType::Guard);
    }
    chState(State::GUARD, false);
    guardTime -= Dt();
    decreaseSp(1);
    // Manual guarding ignores guardTime and lasts as long as there is sp. If the cost just paid
    // leaves sp at 0, the guard ends in this same call, unless ignoreSp is set.
    const bool goesOn = controlMode == ControlSource::Manual ? (sp > 0 || ignoreSp) : guardTime > 0;
    if (!goesOn) GuardStop();
}

void Character::GuardStop() {
    if (!isGuard) return;
    isGuard = false;
    stopEffect(CurrentSetting().guardEffect);
}

// --- Walking ---

void Character::Forward() {
    // The end of a dash, escape, blink or teleport pushes moveDelayTime ahead. A dash that ends at
    // aliveTime 12 with a dashMoveDelay of 0.5 blocks walking until aliveTime has passed 12.5.
    if (aliveTime <= moveDelayTime) return;
    const auto speed = static_cast<float>(getStatus(StatusType::MoveSpeed));
    if (controlMode == ControlSource::Manual) {
        if (!isForward) {
            isForward = true;
            flip(1);
            if (isPlayer()) BattleArena::Current().PlayerAction(ActionType::Forward);
        }
        // A running dash sets its own speed; walking must not overwrite it while the flag is up.
        if (!isDash && !isWallFront) move(speed, 1);
        return;
    }
    if (!isForward) {
        if (isTouched) return;
        isForward = true;
        moveTime = CurrentSetting().forwardMaxDuration;
    }
    moveTime -= Dt();
    moveToNear(speed);
    pointTarget();
    // A target that died meanwhile is no longer walked to.
    if (!isTargetAlive() || isInRangeAttack() || moveTime <= 0 || isTouched || isWallFront) isForward = false;
}

void Character::Backward() {
    if (aliveTime <= moveDelayTime) return;
    const auto speed = static_cast<float>(getStatus(StatusType::MoveSpeed));
    if (controlMode == ControlSource::Manual) {
        if (!isBackward) {
            isBackward = true;
            // Facing left turns this into a walk forwards, which is why the manual branch tests
            // the front wall. The AI keeps facing its target while it backs away and tests the
            // back wall instead.
            flip(-1);
            if (isPlayer()) BattleArena::Current().PlayerAction(ActionType::Backward);
        }
        if (!isDash && !isWallFront) move(speed, -1);
        return;
    }
    const Setting& form = CurrentSetting();
    if (!isBackward) {
        isBackward = true;
        // From a target within 50 the AI backs off just until it is farther than 50; otherwise it
        // goes for a distance taken from the form. A value of 0 would be read by isInRange as the
        // attack range.
        moveRange =
            isInRangeCloser() ? kCloseRange : AuthoredRange(form.backwardMinRange, form.backwardMaxRange);
        moveTime = form.backwardMaxDuration;
    }
    moveTime -= Dt();
    moveToFar(speed);
    pointTarget();
    if (!isInRange(moveRange) || moveTime <= 0 || isWallBack) isBackward = false;
}

void Character::IdleStop() {
    isIdle = false;
}
void Character::ForwardStop() {
    isForward = false;
}
void Character::BackwardStop() {
    isBackward = false;
}

// --- Dash and escape ---

void Character::Dash() {
    if (aliveTime <= moveDelayTime) return;
    Setting& form = CurrentSetting();
    // Shared by the AI and the manual branch. DashStop undoes the effect swap made here.
    auto start = [this, &form] {
        moveTime = kDashTime;
        hideEffect(form.effect);
        flipEffect(form.dashEffect);
        playEffect(form.dashEffect);
        playSound(dashSound);
    };
    const float speed = static_cast<float>(getStatus(StatusType::MoveSpeed)) * form.dashSpeedMultiple;
    if (controlMode == ControlSource::AI) {
        if (!isDash) {
            isDash = true;
            start();
        }
        moveTime -= Dt();
        moveToNear(speed);
        pointTarget();
        // The AI steers at the target anew on each step and may have turned, so the effect has to
        // follow the facing.
        flipEffect(form.dashEffect);
        // The AI stops short of its target: with an AttackRange of 200 the dash ends once the
        // distance is 300 or less.
        const float reach = 1.5f * static_cast<float>(getStatus(StatusType::AttackRange));
        if (!isTargetAlive() || isInRange(reach) || moveTime <= 0 || isWallFront) DashStop();
        return;
    }
    // Turning round during a manual dash starts it afresh from the current spot, with the full
    // distance and time, and reports the action to the arena again.
    if (!isDash || direction != oldDirection) {
        isDash = true;
        oldDirection = direction;
        oldPosition = transform().position();
        moveRange = kManualDashRange;
        start();
        if (isPlayer()) BattleArena::Current().PlayerAction(ActionType::Dash);
    }
    moveTime -= Dt();
    move(speed, direction);
    // Measured from where this dash began, height included. On level ground a dash from x 100 ends
    // on the step that brings it to x 850, unless time or a wall ends it sooner.
    const float travelled = (transform().position() - oldPosition).Length();
    if (travelled >= moveRange || moveTime <= 0 || isWallFront) DashStop();
}

void Character::DashStop() {
    // Without this return, the unconditional call in ActionStop would set new move and action
    // delays on a fighter that was not dashing.
    if (!isDash) return;
    Setting& form = CurrentSetting();
    isDash = false;
    showEffect(form.effect);
    stopEffect(form.dashEffect);
    moveDelayTime = aliveTime + form.dashMoveDelay;
    actionDelayTime = aliveTime + form.dashActionDelay;
}

void Character::Escape() {
    if (aliveTime <= moveDelayTime) return;
    Setting& form = CurrentSetting();
    if (!isEscape) {
        isEscape = true;
        moveRange = AuthoredRange(form.escapeMinRange, form.escapeMaxRange);
        moveTime = kEscapeTime;
        // The fighter turns round once and then runs where it faces. The turn comes before
        // flipEffect so that the effect is aligned with the new direction.
        flip(0);
        hideEffect(form.effect);
        flipEffect(form.escapeEffect);
        playEffect(form.escapeEffect);
        playSound(dashSound);
    }
    // At a wall the fighter turns and runs the other way, even if that leads back past the target.
    // The distance and the time limit keep counting from the start.
    if (isWallFront) {
        flip(0);
        flipEffect(form.escapeEffect);
    }
    moveTime -= Dt();
    move(static_cast<float>(getStatus(StatusType::MoveSpeed)) * form.escapeSpeedMultiple, direction);
    if (!isInRange(moveRange) || moveTime <= 0) EscapeStop();
}

void Character::EscapeStop() {
    if (!isEscape) return;
    Setting& form = CurrentSetting();
    isEscape = false;
    showEffect(form.effect);
    stopEffect(form.escapeEffect);
    moveDelayTime = aliveTime + form.escapeMoveDelay;
    actionDelayTime = aliveTime + form.escapeActionDelay;
}

// --- Jump ---

void Character::Jump() {
    if (aliveTime <= jumpDelayTime) return;
    // A jump from the ground always counts as the first. With a jumpMax of 2 one more is allowed
    // in the air, which brings the count to 2, and the next is refused.
    if (isGrounded)
        jumpCount = 1;
    else if (jumpCount >= CurrentSetting().jumpMax)
        return;
    else
        jumpCount += 1;
    JumpCompleted();
}

void Character::JumpCompleted() {
    const Setting& form = CurrentSetting();
    if (engine::Rigidbody* rb = Body()) {
        // Clearing the vertical speed first gives an air jump the same lift whether the fighter
        // was rising or falling; the horizontal speed is kept.
        rb->SetVelocity({rb->velocity().x, 0});
        rb->AddForce({0, form.jumpForce * kJumpForceScale});
    }
    chState(State::JUMP, true);
    playSound(jumpSound);
    jumpDelayTime = aliveTime + form.jumpDelay;
    actionDelayTime = aliveTime + form.jumpActionDelay;
}

// --- Blink and teleport ---

void Character::Blink() {
    if (aliveTime <= moveDelayTime) return;
    if (animator) {
        // Blink itself moves nothing: the clip's event calls BlinkTriggered, which does the move,
        // and the clip's end calls BlinkCompleted, which sets the delays. Both are registered
        // before the state change below.
        animator->SetClipEventCallback([this](engine::SpriteAnimator& a, const std::string& clip, int frame) {
            BlinkTriggered(a, clip, frame);
        });
        animator->SetClipCompletedCallback(
            [this](engine::SpriteAnimator& a, const std::string& clip) { BlinkCompleted(a, clip); });
    }
    chState(State::BLINK, true);
    hideEffect(CurrentSetting().effect);
    playSound(blinkSound);
}

void Character::Teleported() {
    if (aliveTime <= moveDelayTime) return;
    if (animator) {
        animator->SetClipEventCallback([this](engine::SpriteAnimator& a, const std::string& clip, int frame) {
            TeleportedTriggered(a, clip, frame);
        });
        animator->SetClipCompletedCallback(
            [this](engine::SpriteAnimator& a, const std::string& clip) { TeleportedCompleted(a, clip); });
    }
    chState(State::BLINK, true);
    // Hidden for the jump in position; LandAt shows it again, with or without a living target.
    hideEffect(CurrentSetting().effect);
    playSound(blinkSound);
}

// Puts the fighter at x (and the target's height), inside the stage and never below its own feet, and
// faces the target again. Without a living target it stays where it is.
void Character::LandAt(float x) {
    engine::Vec3 at = transform().position();
    if (isTargetAlive()) {
        const float y = target->transform().position().y;
        // Only an x beyond the edge is pulled in. With a left bound of -1000, -1200 becomes -950,
        // while -980 stays as it is.
        if (x < BattleArena::Current().LeftBound()) x = BattleArena::Current().LeftBound() + kBoundMargin;
        if (x > BattleArena::Current().RightBound()) x = BattleArena::Current().RightBound() - kBoundMargin;
        at = {x, y < at.y ? at.y : y, at.z};
        transform().SetPosition(at);
    }
    showEffect(CurrentSetting().effect);
    pointTarget();
}

void Character::BlinkTriggered(engine::SpriteAnimator& /*animator*/, const std::string& /*clip*/,
                               int /*frame*/) {
    const Setting& form = CurrentSetting();
    const float r = AuthoredRange(form.blinkMinRange, form.blinkMaxRange);
    if (!isTargetAlive()) {
        resetTarget();
        // The 0 is never used as a position: with the target just reset, LandAt skips the move and
        // only restores the effect.
        LandAt(0);
        return;
    }
    const float tx = target->transform().position().x;
    const float back = direction == 1 ? -1.f : 1.f;  // the side of the target that faces the fighter
    const auto reach = static_cast<float>(getStatus(StatusType::AttackRange));
    const bool near = isInRangeAttack();
    // For a fighter facing right, a target at x 500, r 80 and reach 200: in attack range it lands
    // at 420, or at 580 past the target if a wall is behind it. Out of attack range it lands at
    // 300 in both cases.
    float x;
    if (isWallBack)
        x = near ? tx + r * direction : tx + back * reach;
    else
        x = tx + back * (near ? r : reach);
    LandAt(x);
}

void Character::TeleportedTriggered(engine::SpriteAnimator& /*animator*/, const std::string& /*clip*/,
                                    int /*frame*/) {
    const Setting& form = CurrentSetting();
    const int side = engine::Random::Instance().Range(0, 100);
    const float r = AuthoredRange(form.teleportedMinRange, form.teleportedMaxRange);
    if (!isTargetAlive()) {
        resetTarget();
        LandAt(0);
        return;
    }
    const float tx = target->transform().position().x;
    // With a wall behind, the fighter lands on the target's far side, away from that wall: facing
    // right, a target at 500 and r 100 give 600. Otherwise the draw picks the left side for values
    // below 50 and the right side for the rest.
    LandAt(isWallBack ? tx + r * direction : tx + r * (side < 50 ? -1.f : 1.f));
}

void Character::BlinkCompleted(engine::SpriteAnimator& /*animator*/, const std::string& /*clip*/) {
    const Setting& form = CurrentSetting();
    animationReset();
    // The delays count from the end of the clip, not from the moment the fighter changed place.
    moveDelayTime = aliveTime + form.blinkMoveDelay;
    actionDelayTime = aliveTime + form.blinkActionDelay;
}

void Character::TeleportedCompleted(engine::SpriteAnimator& /*animator*/, const std::string& /*clip*/) {
    const Setting& form = CurrentSetting();
    animationReset();
    moveDelayTime = aliveTime + form.teleportedMoveDelay;
    actionDelayTime = aliveTime + form.teleportedActionDelay;
}

}  // namespace game
