// The nine kinds of skill. Each points the animator's clip callbacks at its handlers, enters its states,
// places its hit objects or summons, and ends in skillComplete (the transform kind in
// Skill_TransformModeCompleted). The clash and dash moves go through speedVX, which the physics step
// applies once; their routines are registered in skillRoutines so that a stun stops them.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "game/combat/authored_range.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"

namespace game {

namespace {

using State = Character::State;
using TargetArea = SkillSettings::TargetArea;
constexpr float kMoveTimeLimit = 1.5f;  // a clash or dash move lasts at most this long
constexpr float kClashSettle = 0.5f;    // a clash ends this long after its move stops
constexpr float kBoundInset = 50;       // a blink beyond a stage bound lands this far inside it

// A random offset within p: each axis from -p to p + 1.
engine::Vec3 RandomOffset(engine::Vec2 p) {
    engine::Random& random = engine::Random::Instance();
    const float x = random.Range(-p.x, p.x + 1);
    const float y = random.Range(-p.y, p.y + 1);
    return {x, y, 0};
}

// An offset mirrored by the facing.
engine::Vec3 Mirrored(engine::Vec2 o, float direction) {
    return {direction == 1 ? o.x : -o.x, o.y, 0};
}

}  // namespace

// --- Shared pieces of the kinds ---

void Character::SetSkillCallbacks(Operation triggered, Operation completed) {
    if (!animator) return;
    if (triggered) {
        skillTriggeredOp_ = triggered;
        animator->SetClipEventCallback([this](engine::SpriteAnimator&, const std::string&, int) {
            const Operation operation = skillTriggeredOp_;  // before the operation may set another
            skillTriggered = true;
            (this->*operation)();
        });
    }
    if (completed) {
        skillCompletedOp_ = completed;
        animator->SetClipCompletedCallback([this](engine::SpriteAnimator&, const std::string&) {
            const Operation operation = skillCompletedOp_;
            (this->*operation)();
        });
    }
}

void Character::SkillClipEnded() {
    animationWait = false;
    // A clip that ends before its event frame ends the skill, so the fighter is never left processed.
    if (!skillTriggered) skillComplete();
}

void Character::skillBeginCue() {
    playEffect(skillBeginEffect);
    if (const SkillSettings::SkillDic* s = RunningSkill()) playSound(s->beginSound);
}

void Character::skillTriggeredCue() {
    playEffect(skillTriggeredEffect);
    if (const SkillSettings::SkillDic* s = RunningSkill()) playSound(s->triggeredSound);
}

void Character::skillHitAtAttackPoint() {
    const engine::Transform& at = attackPoint ? *attackPoint : transform();
    skillFire(BattleArena::Current().FireParent(), at.position(), at.rotation());
}

void Character::turnIfNeeded() {
    if (!isCharFront && isCharBack) flip(0);
}

Character* Character::LiveTarget() {
    if (target && !target->isAlive()) target.Reset();
    return target.Get();
}

void Character::skillRepeatStep(Operation triggered, Operation completed, bool faceTarget) {
    if (continuousHit == 0) return;
    if (continuousHit > 1) {
        --continuousHit;
        SetSkillCallbacks(nullptr, &Character::SkillClipEnded);
    } else {
        SetSkillCallbacks(nullptr, completed);
        continuousHit = 0;
    }
    SetSkillCallbacks(triggered, nullptr);
    skillTriggered = false;
    if (faceTarget && LiveTarget()) pointTarget();
    chState(State::IDLE, true);
    chState(skillState, true);
    playEffect(skillBeginEffect);
    if (const SkillSettings::SkillDic* s = RunningSkill()) playSound(s->beginSound, true);
}

// --- NormalAttack ---

void Character::Skill_NormalAttack() {
    turnIfNeeded();
    SetSkillCallbacks(&Character::Skill_NormalAttackTriggered, &Character::Skill_NormalAttackCompleted);
    chState(skillState, true);
    skillBeginCue();
}
void Character::Skill_NormalAttackTriggered() {
    skillHitAtAttackPoint();
    skillTriggeredCue();
}
void Character::Skill_NormalAttackCompleted() {
    skillComplete();
}

// --- BlinkAttack: a jump to a landing point, a blow there, an optional jump back ---

void Character::Skill_BlinkAttack() {
    const SkillSettings::SkillDic* s = RunningSkill();
    const bool needsTarget = s && s->blinkTypes != TargetArea::Range;
    if (needsTarget && controlMode == ControlSource::Manual) setTarget();
    if (!s || (needsTarget && !LiveTarget())) {
        skillComplete();
        return;
    }
    SetSkillCallbacks(&Character::Skill_BlinkAttack_BlinkTriggered,
                      &Character::Skill_BlinkAttack_BlinkCompleted);
    chState(State::BLINK, true);
    hideEffect(CurrentSetting().effect);
    playSound(blinkSound);
}

void Character::Skill_BlinkAttack_BlinkTriggered() {
    const SkillSettings::SkillDic* s = RunningSkill();
    if (!s) return;
    oldPosition = transform().position();
    const auto range = static_cast<float>(getStatus(StatusType::AttackRange));
    // A target that died since the start is no target: the blink lands by its range instead.
    Character* aim = s->blinkTypes == TargetArea::Range ? nullptr : LiveTarget();
    engine::Vec3 p = oldPosition + engine::Vec3{s->blinkRange * direction, 0, 0};
    if (aim && s->blinkTypes == TargetArea::FrontTarget)
        p = aim->transform().position() + engine::Vec3{range * aim->direction, 0, 0};
    else if (aim && s->blinkTypes == TargetArea::BacksideTarget)
        p = aim->transform().position() + engine::Vec3{range * (aim->direction == 1 ? -1.f : 1.f), 0, 0};
    if (p.x < BattleArena::Current().LeftBound()) p.x = BattleArena::Current().LeftBound() + kBoundInset;
    if (p.x > BattleArena::Current().RightBound()) p.x = BattleArena::Current().RightBound() - kBoundInset;
    p.y = std::max(p.y, oldPosition.y);
    transform().SetPosition(p);
    showEffect(CurrentSetting().effect);
    if (aim) pointTarget();
}

void Character::Skill_BlinkAttack_BlinkCompleted() {
    SetSkillCallbacks(&Character::Skill_BlinkAttack_AttackTriggered,
                      &Character::Skill_BlinkAttack_AttackCompleted);
    chState(skillState, true);
    skillBeginCue();
}
void Character::Skill_BlinkAttack_AttackTriggered() {
    skillHitAtAttackPoint();
    skillTriggeredCue();
}

void Character::Skill_BlinkAttack_AttackCompleted() {
    const SkillSettings::SkillDic* s = RunningSkill();
    if (!s || !s->blinkBack) {
        skillComplete();
        return;
    }
    SetSkillCallbacks(&Character::Skill_BlinkAttack_BlinkBackTriggered,
                      &Character::Skill_BlinkAttack_BlinkBackCompleted);
    chState(State::BLINK, true);
    hideEffect(CurrentSetting().effect);
    playSound(blinkSound);
}

void Character::Skill_BlinkAttack_BlinkBackTriggered() {
    const SkillSettings::SkillDic* s = RunningSkill();
    transform().SetPosition(oldPosition);
    showEffect(CurrentSetting().effect);
    if (s && s->blinkTypes != TargetArea::Range && LiveTarget()) pointTarget();
}
void Character::Skill_BlinkAttack_BlinkBackCompleted() {
    skillComplete();
}

// --- ClashAttack: a charge forward carrying the hit object ---

void Character::Skill_ClashAttack() {
    turnIfNeeded();
    // The clip keeps its completed handling; it only ends the skill when no event frame came.
    SetSkillCallbacks(&Character::Skill_ClashAttackTriggered, &Character::SkillClipEnded);
    chState(skillState, true);
    hideEffect(CurrentSetting().effect);
    skillBeginCue();
}

void Character::Skill_ClashAttackTriggered() {
    const engine::Transform& at = attackPoint ? *attackPoint : transform();
    skillFire(&transform(), at.position(), transform().rotation());
    skillTriggeredCue();
    skillRoutines.push_back(StartRoutine(Skill_ClashAttackProcessed()));
}

engine::Routine Character::Skill_ClashAttackProcessed() {
    const SkillSettings::SkillDic* s = RunningSkill();
    const float clashRange = s ? s->clashRange : 0.f;
    const float clashSpeed = s ? s->clashSpeed : 0.f;
    oldPosition = transform().position();
    moveTime = kMoveTimeLimit;
    while ((transform().position() - oldPosition).Length() < clashRange && moveTime > 0 && !isWallFront) {
        moveTime -= engine::Time::FixedDeltaTime();
        speedVX = clashSpeed * direction;
        co_await engine::WaitFixedStep();
    }
    co_await engine::WaitSeconds(kClashSettle);
    showEffect(CurrentSetting().effect);
    stopEffect(skillBeginEffect);
    stopEffect(skillTriggeredEffect);
    chState(State::IDLE, true);
    skillComplete();
}

// --- ContinuousAttack: repeated blows scattered around the attack point ---

void Character::Skill_ContinuousAttack() {
    const SkillSettings::SkillDic* s = RunningSkill();
    if (!s) return skillComplete();
    turnIfNeeded();
    continuousHit = s->continuousAttackRandomHit
                        ? AuthoredRangeInclusive(s->continuousAttackMinHit, s->continuousAttackMaxHit)
                        : s->continuousAttackHit;
    continuousHit = std::max(continuousHit, 1);
    Skill_ContinuousAttackProcessed();
}

void Character::Skill_ContinuousAttackProcessed() {
    skillRepeatStep(&Character::Skill_ContinuousAttackTriggered, &Character::Skill_ContinuousAttackCompleted,
                    false);
}

void Character::Skill_ContinuousAttackTriggered() {
    const SkillSettings::SkillDic* s = RunningSkill();
    if (!s) return;
    const engine::Transform& at = attackPoint ? *attackPoint : transform();
    skillFire(BattleArena::Current().FireParent(), at.position() + RandomOffset(s->continuousRandomPoint),
              at.rotation());
    playEffect(skillTriggeredEffect);
    playSound(s->triggeredSound, true);
    Invoke("Skill_ContinuousAttackProcessed", s->continuousAttackHitDelay);
}

void Character::Skill_ContinuousAttackCompleted() {
    skillComplete();
}

// --- DashAttack: a dash to the target or over a distance, then a blow ---

engine::Routine Character::Skill_DashAttack() {
    const SkillSettings::SkillDic* s = RunningSkill();
    if (!s) {
        skillComplete();
        co_return;
    }
    const bool lockTarget = s->dashLockTarget;
    const float dashRange = s->dashRange;
    const float dashSpeed = s->dashSpeed;
    if (lockTarget && controlMode == ControlSource::Manual) {
        setTarget();
        pointTarget();
    }
    oldPosition = transform().position();
    moveTime = kMoveTimeLimit;
    chState(State::DASH, true);
    hideEffect(CurrentSetting().effect);
    flipEffect(CurrentSetting().dashEffect);
    playEffect(CurrentSetting().dashEffect);
    playSound(dashSound);
    // A target that dies during the dash is dropped, and the dash runs on by its distance.
    const auto stillGoing = [&] {
        if (lockTarget && LiveTarget()) return !isInRangeAttack();
        return (transform().position() - oldPosition).Length() < dashRange;
    };
    while (stillGoing() && moveTime > 0 && !isWallFront) {
        moveTime -= engine::Time::FixedDeltaTime();
        speedVX = dashSpeed * direction;
        co_await engine::WaitFixedStep();
    }
    showEffect(CurrentSetting().effect);
    stopEffect(CurrentSetting().dashEffect);
    SetSkillCallbacks(&Character::Skill_DashAttackTriggered, &Character::Skill_DashAttackCompleted);
    chState(skillState, true);
    skillBeginCue();
}

void Character::Skill_DashAttackTriggered() {
    skillHitAtAttackPoint();
    skillTriggeredCue();
}
void Character::Skill_DashAttackCompleted() {
    skillComplete();
}

// --- FocusAttack: repeated hits on the target's spot ---

void Character::Skill_FocusAttack() {
    const SkillSettings::SkillDic* s = RunningSkill();
    if (controlMode == ControlSource::Manual) setTarget();
    Character* aim = LiveTarget();
    if (!s || !aim) {
        skillComplete();
        return;
    }
    oldPosition = aim->transform().position();
    continuousHit = std::max(s->focusAttackHit, 1);
    Skill_FocusAttackProcessed();
}

void Character::Skill_FocusAttackProcessed() {
    skillRepeatStep(&Character::Skill_FocusAttackTriggered, &Character::Skill_FocusAttackCompleted, true);
}

void Character::Skill_FocusAttackTriggered() {
    const SkillSettings::SkillDic* s = RunningSkill();
    if (!s) return;
    // A dead target leaves the spot where it was last seen.
    if (s->focusLockTarget && LiveTarget()) oldPosition = target->transform().position();
    const engine::Transform& at = attackPoint ? *attackPoint : transform();
    skillFire(BattleArena::Current().FireParent(),
              oldPosition + Mirrored(s->focusOffset, direction) + RandomOffset(s->focusRandomPoint),
              at.rotation());
    playEffect(skillTriggeredEffect);
    playSound(s->triggeredSound, true);
    Invoke("Skill_FocusAttackProcessed", s->focusAttackHitDelay);
}

void Character::Skill_FocusAttackCompleted() {
    skillComplete();
}

// --- Buff: a buff on the fighter itself ---

void Character::Skill_Buff() {
    SetSkillCallbacks(&Character::Skill_BuffTriggered, &Character::Skill_BuffCompleted);
    chState(skillState, true);
    skillBeginCue();
}
void Character::Skill_BuffTriggered() {
    const SkillSettings::SkillDic* s = RunningSkill();
    const SkillSettings::SkillLevel* l = RunningSkillLevel();
    if (s && l) ActivateBuff(s->buff, l->buffLevel);
    skillTriggeredCue();
}
void Character::Skill_BuffCompleted() {
    skillComplete();
}

// --- Summon: one or more fighters, one per step ---

void Character::Skill_Summon() {
    const SkillSettings::SkillLevel* l = RunningSkillLevel();
    continuousHit = std::max(l ? l->summonAmount : 1, 1);
    Skill_SummonProcessed();
}

void Character::Skill_SummonProcessed() {
    skillRepeatStep(&Character::Skill_SummonTriggered, &Character::Skill_SummonCompleted, false);
}

void Character::Skill_SummonTriggered() {
    const SkillSettings::SkillDic* s = RunningSkill();
    const SkillSettings::SkillLevel* l = RunningSkillLevel();
    if (!s || !l) return;
    const engine::Transform& at = attackPoint ? *attackPoint : transform();
    skillSummon(BattleArena::Current().EnemyParent(), at.position() + Mirrored(s->summonOffset, direction),
                at.rotation());
    playEffect(skillTriggeredEffect);
    playSound(s->triggeredSound, true);
    Invoke("Skill_SummonProcessed", l->summonDelay);
}

void Character::Skill_SummonCompleted() {
    skillComplete();
}

// --- TransformMode: the next form, ended in Skill_TransformModeCompleted ---

void Character::Skill_TransformMode() {
    isTransform = true;
    CancelInvoke("TransformBack");
    SetSkillCallbacks(nullptr, &Character::Skill_TransformModeCompleted);
    chState(State::TRANSFORM, true);
    hideEffect(CurrentSetting().effect);
    skillBeginCue();
}

}  // namespace game
