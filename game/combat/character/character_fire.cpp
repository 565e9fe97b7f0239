// The ranged attacks of a fighter: one shot, a burst of half-strength shots, and the special shot (the
// bullet a consumable chose for the player's hero, the form's special projectile for everyone else).
// Shots spawn at the clip's event frame through the shared spawn step of the melee attacks.
#include <algorithm>

#include "game/combat/authored_range.h"
#include "game/combat/character/character.h"
#include "game/combat/character/character_burst.h"
#include "game/combat/fire.h"

namespace game {

namespace {

// The SP charge of fire and continuous fire: refused (false) when the form charges SP and there is too
// little; an accepted charge takes the cost unless SP is ignored.
bool ChargeSp(Character& c, int cost) {
    if (!c.CurrentSetting().fireRequireSp) return true;
    if (c.sp < cost && !c.ignoreSp) return false;
    if (!c.ignoreSp) c.sp = std::max(c.sp - cost, 0);
    return true;
}

}  // namespace

void Character::Fire() {
    if (aliveTime <= fireDelayTime) return;
    if (!ChargeSp(*this, CurrentSetting().fireRequireSpValue)) return;
    if (animator) {
        animator->SetClipEventCallback(
            [this](engine::SpriteAnimator&, const std::string&, int) { FireTriggered(); });
        animator->SetClipCompletedCallback(
            [this](engine::SpriteAnimator&, const std::string&) { FireCompleted(); });
    }
    chState(State::FIRE, true);
    playSound(CurrentSetting().fireSound, false);
}

void Character::FireTriggered() {
    SpawnFire(CurrentSetting().fireTemplate, getStatus(StatusType::Attack),
              StatusCriticals(SuperCritical::Never));
}

void Character::FireCompleted() {
    animationReset();
    fireDelayTime = aliveTime + CurrentSetting().fireDelay;
    actionDelayTime = aliveTime + CurrentSetting().fireActionDelay;
}

void Character::ContinuousFire() {
    if (aliveTime <= continuousFireDelayTime) return;
    const Setting& form = CurrentSetting();
    if (!ChargeSp(*this, form.continuousFireRequireSpValue)) return;
    isProcessed = true;
    const int count = form.continuousFireRandomHit
                          ? AuthoredRangeInclusive(form.continuousFireMinHit, form.continuousFireMaxHit)
                          : form.continuousFireHit;
    continuousHit = std::max(count, 1);  // a count below 1 still fires one shot, so the burst can end
    ContinuousFireProcessed();
}

void Character::ContinuousFireProcessed() {
    if (continuousHit == 0) return;
    const bool last = continuousHit <= 1;
    continuousHit = last ? 0 : continuousHit - 1;
    character_burst::SetCallbacks<&Character::ContinuousFireTriggered, &Character::ContinuousFireCompleted>(
        *this, last, "ContinuousFireProcessed");
    chState(State::IDLE, true);
    chState(State::FIRE, true);  // through IDLE, so the clip starts again from its first frame
    playSound(CurrentSetting().fireSound, true);
}

void Character::ContinuousFireTriggered() {
    SpawnFire(CurrentSetting().fireTemplate, HalfDamage(getStatus(StatusType::Attack)),
              StatusCriticals(SuperCritical::Never));
    Invoke("ContinuousFireProcessed", CurrentSetting().continuousFireHitDelay);
}

void Character::ContinuousFireCompleted() {
    animationReset();
    const Setting& form = CurrentSetting();
    continuousFireDelayTime = aliveTime + form.continuousFireDelay;
    actionDelayTime = aliveTime + form.continuousFireActionDelay;
    isProcessed = false;
}

namespace {
// The player's hero under manual control fires the chosen bullet and is not held by the cool-down.
bool FiresBullet(const Character& c) {
    return c.isPlayer() && c.controlMode == Character::ControlSource::Manual;
}
}  // namespace

void Character::FireSpecial() {
    if (aliveTime <= fireSpecialDelayTime && !FiresBullet(*this)) return;
    if (animator) {
        animator->SetClipEventCallback(
            [this](engine::SpriteAnimator&, const std::string&, int) { FireSpecialTriggered(); });
        animator->SetClipCompletedCallback(
            [this](engine::SpriteAnimator&, const std::string&) { FireSpecialCompleted(); });
    }
    chState(State::FIRE, true);
    playSound(CurrentSetting().fireSpecialSound, false);
}

void Character::FireSpecialTriggered() {
    // Without a chosen bullet the hero's special shot spawns nothing (the spawn step logs it once).
    const engine::TemplateRef& hitObject =
        FiresBullet(*this) ? bulletTemplate : CurrentSetting().fireSpecialTemplate;
    SpawnFire(hitObject, getStatus(StatusType::Attack), StatusCriticals(SuperCritical::Never));
    bulletTemplate = engine::TemplateRef{};
}

void Character::FireSpecialCompleted() {
    animationReset();
    fireSpecialDelayTime = aliveTime + CurrentSetting().fireSpecialDelay;
    actionDelayTime = aliveTime + CurrentSetting().fireSpecialActionDelay;
}

}  // namespace game
