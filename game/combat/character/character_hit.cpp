// Hit handling of a fighter: which contacts count, the dodge roll, the hit routine that deals a hit
// object's hits one after another, the reactions (block, dodge, damage), the end of the death clip,
// the stop of whatever the fighter does, and the default end of a clip.
#include <algorithm>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/random.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/combat/character/character_body.h"
#include "game/combat/fire.h"
#include "game/data/percent_roll.h"
#include "game/pool/pool.h"

namespace game {

namespace {

using State = Character::State;

constexpr float kBlockedKnockback = 0.5f;  // a blocked hit pushes with half the rolled range
constexpr int kSpPerHitObject = 25;        // the attacker's reward per hit object that reached a target
constexpr float kBlockShake = 0.25f;
constexpr float kBlockShakeMagnitude = 5;
constexpr std::string_view kBlockText = "BLOCK";

// The delayed steps of a burst or a skill that must not play after the fighter was stopped.
constexpr std::string_view kPendingSteps[] = {
    "ContinuousAttackProcessed",       "ContinuousFireProcessed",    "Skill_ClashAttackProcessed",
    "Skill_ContinuousAttackProcessed", "Skill_FocusAttackProcessed", "Skill_SummonProcessed",
};

bool IsHitObjectOf(const std::string& tag, const std::string& side) {
    constexpr std::string_view kPrefix = "Fire";
    return tag.size() == kPrefix.size() + side.size() && std::string_view(tag).starts_with(kPrefix) &&
           std::string_view(tag).substr(kPrefix.size()) == side;
}

// The user of a hit object, while it still takes part in the battle (not destroyed, not put away).
Character* Credited(const engine::Ref<Character>& user) {
    Character* c = user.Get();
    return c && c->gameObject().activeInHierarchy() ? c : nullptr;
}

}  // namespace

int Character::HitTargetId() const {
    return static_cast<int>(gameObject().Handle().index);
}

void Character::OnTriggerEnter(engine::Collider& other) {
    if (!isAlive_) return;
    if (!IsHitObjectOf(other.gameObject().tag(), targetTag)) return;
    auto* fire = other.GetComponent<game::Fire>();
    if (!fire || fire->HasHit(HitTargetId())) return;
    fire->AddHitTarget(HitTargetId());
    const bool dodged = PercentRoll(getStatus(StatusType::DodgeRate));
    if (dodged && !fire->isIgnoreDodge) {
        Dodge();
        return;
    }
    StartRoutine(OnHitFire(fire->Snapshot()));
    fire->Finish(false);
}

engine::Routine Character::OnHitFire(FireHit hit) {
    isDamage = true;
    for (int i = 1; i <= hit.hitValues.damageHit; ++i) {
        const bool blocked = PercentRoll(getStatus(StatusType::BlockRate)) || isBarrier;
        if (blocked) {
            Block();
            hit.SpawnHitEffect(transform());
            hit.ShowTextPopup(transform(), kBlockText);
            const float range = isBarrier ? 0.f : hit.RollKnockback() * kBlockedKnockback;
            StartRoutine(KnockedBack(range, hit.KnockbackDirection()));
        } else {
            decreaseHp(hit.ComputeDamage(getStatus(StatusType::Defense), isGuard));
            Damage(hit.isIgnoreGuard || hit.IsSuperCritical());
            resetCombo();
            hit.SpawnHitEffect(transform());
            hit.ShowDamagePopup(transform());
            StartRoutine(KnockedBack(hit.RollKnockback(), hit.KnockbackDirection()));
            if (Character* user = Credited(hit.user)) user->increaseHitCombo();
            if (hp <= 0) {
                // Death stops this fighter's routines; this one still runs to its end in this same step.
                Die(hit.KnockbackDirection(), false);
                break;
            }
        }
        co_await engine::WaitSeconds(hit.hitValues.damageHitDelay);
    }
    if (Character* user = Credited(hit.user)) user->increaseSp(kSpPerHitObject);
    StartRoutine(Stun(hit.RollStun()));
    isDamage = false;
}

void Character::Block() {
    if (isGuard || isBarrier || isProcessed) return;
    chState(State::BLOCK, true);
    playSound(blockSound, false);
    BattleArena::Current().Shake(kBlockShake, kBlockShakeMagnitude);
}

void Character::Dodge() {
    if (isGuard || isProcessed) return;
    chState(State::DODGE, true);
    playSound(dodgeSound, false);
}

void Character::Damage(bool forced) {
    if ((!isGuard || forced) && !isProcessed) chState(State::DAMAGE, forced);
}

void Character::DieCompleted(engine::SpriteAnimator& /*animator*/, const std::string& /*clip*/) {
    if (engine::Rigidbody* rb = Body()) rb->SetVelocity({0, 0});
    if (!isPlayer() && !playerMode) Pool::Recycle(&gameObject());
}

bool Character::IsBursting() const {
    if (continuousHit > 0 && isProcessed) return true;
    for (std::string_view step : kPendingSteps)
        if (IsInvoking(step)) return true;
    return false;
}

void Character::EndBurst() {
    if (!isAlive_ || !IsBursting()) return;
    continuousHit = 0;
    ActionStop();
}

void Character::ActionStop() {
    isIdle = false;
    ChargeStop();
    GuardStop();
    isForward = false;
    isBackward = false;
    DashStop();
    EscapeStop();
    isDamage = false;
    isProcessed = false;
    attackCombo = 0;
    // No blow of a burst or a skill spawns after the stop (a time-up or a result), and the routines that
    // carry a clash or a dash no longer move the fighter.
    for (std::string_view step : kPendingSteps) CancelInvoke(step);
    if (!skillRoutines.empty()) {
        StopSkillRoutines();
        // What the cut routine would have put back at its end.
        const Setting& form = CurrentSetting();
        showEffect(form.effect);
        stopEffect(form.dashEffect);
        stopEffect(skillBeginEffect);
        stopEffect(skillTriggeredEffect);
    }
    if (!isKnockedBack) {
        speedVX = 0;
        chState(isGrounded ? State::IDLE : State::FALL, false);
    }
    animationReset();
    chState(State::IDLE, true);
}

}  // namespace game
