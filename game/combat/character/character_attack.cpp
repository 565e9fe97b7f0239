// The melee attacks of a fighter: a blow that chains into a combo, and a burst of half-strength blows.
// A blow spawns its hit object at the clip's event frame and ends when the clip ends; the spawn step
// here is shared with the ranged attacks.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/combat/authored_range.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/combat/character/character_burst.h"
#include "game/combat/fire.h"
#include "game/pool/pool.h"

namespace game {

namespace {

constexpr float kComboWindow = 1;  // seconds after an attack clip's end in which the combo goes on

enum class Blow { Plain, Combo, Final };

// Final is tested before Combo, and a form without attackComboMode yields Plain for every count.
// With attackMaxCombo 3, counts 1, 2 and 3 give Plain, Combo and Final; with attackMaxCombo 1 the
// first blow is already Final.
Blow BlowOf(const Character::Setting& form, int attackCombo) {
    if (form.attackComboMode && attackCombo == form.attackMaxCombo) return Blow::Final;
    if (form.attackComboMode && attackCombo + 1 == form.attackMaxCombo) return Blow::Combo;
    return Blow::Plain;
}

}  // namespace

// Returns the launched hit object, or nullptr when the template, the attack point or the Fire
// component is missing. The attack callers ignore the result, so a failed spawn costs the blow its
// hit but the clip still runs to its end.
game::Fire* Character::SpawnFire(const engine::TemplateRef& hitObject, int damage,
                                 const HitCriticals& criticals) {
    engine::GameObject* original = hitObject.Get();
    engine::Transform* at = attackPoint.Get();
    if (!original || !at || !original->GetComponent<game::Fire>()) {
        // The key holds the hit object's name, so a blow repeated with the same broken template
        // logs one line, while another template still gets its own.
        engine::LogOnce(spdlog::level::err, "Character: missing hit object " + hitObject.name,
                        "Character " + gameObject().name() + ": hit object '" + hitObject.name +
                            "' or its attack point is missing");
        return nullptr;
    }
    engine::GameObject* copy =
        Pool::Spawn(original, BattleArena::Current().FireParent(), at->position(), at->rotation());
    auto* fire = copy ? copy->GetComponent<game::Fire>() : nullptr;
    if (!fire) return nullptr;
    // Damage, criticals, tag and user go onto the copy before Launch, so the shot starts with this
    // fighter's values and not with what the pooled copy held.
    fire->damage = damage;
    fire->hitValues.criticals() = criticals;
    copy->SetTag(characterTag == Side::Alliance ? "FireAlliance" : "FireEnemy");
    fire->user = this;
    fire->Launch(direction, 0);
    return fire;
}

void Character::Attack() {
    // The comparison is strict: an attackDelayTime of 10.3 still refuses the blow at exactly 10.3.
    if (aliveTime <= attackDelayTime) return;
    if (!isCharFront && isCharBack) flip(-direction);
    if (animator) {
        // Both callbacks are replaced before chState starts the clip; otherwise its event frame
        // could still run the step of an earlier action.
        animator->SetClipEventCallback(
            [this](engine::SpriteAnimator&, const std::string&, int) { AttackTriggered(); });
        animator->SetClipCompletedCallback(
            [this](engine::SpriteAnimator&, const std::string&) { AttackCompleted(); });
    }
    // The count must be settled before BlowOf reads it. Past the window it restarts at 1; inside
    // the window it goes on, and after a final blow it goes from 0 to 1.
    attackCombo = aliveTime > attackComboTime ? 1 : attackCombo + 1;
    const Setting& form = CurrentSetting();
    switch (BlowOf(form, attackCombo)) {
        case Blow::Final:
            chState(State::ATK_COMBO_FINAL, true);
            playSound(form.attackComboFinalSound, false);
            break;
        case Blow::Combo:
            chState(State::ATK_COMBO, true);
            playSound(form.attackComboSound, false);
            break;
        case Blow::Plain:
            chState(State::ATK, true);
            playSound(form.attackSound, false);
            break;
    }
    if (isPlayer()) BattleArena::Current().PlayerAction(ActionType::Attack);
}

void Character::AttackTriggered() {
    const Setting& form = CurrentSetting();
    // The blow is worked out again from attackCombo and not remembered from Attack, so the count
    // has to stay unchanged between the clip's start and its event frame.
    const Blow blow = BlowOf(form, attackCombo);
    const engine::TemplateRef& hitObject = blow == Blow::Final   ? form.attackComboFinalTemplate
                                           : blow == Blow::Combo ? form.attackComboTemplate
                                                                 : form.attackTemplate;
    SpawnFire(hitObject, getStatus(StatusType::Attack), StatusCriticals(SuperCritical::Rolled));
    // Cleared after the template was chosen, so the next blow inside the window opens a new chain
    // at 1.
    if (blow == Blow::Final) attackCombo = 0;
}

void Character::AttackCompleted() {
    animationReset();
    const Setting& form = CurrentSetting();
    // Counted from the clip's end: ending at 10, the chain goes on up to 11. With an attackDelay
    // of 1 or more, the next blow is let through after the window has closed, so such a form does
    // not chain.
    attackComboTime = aliveTime + kComboWindow;
    attackDelayTime = aliveTime + form.attackDelay;
    actionDelayTime = aliveTime + form.attackActionDelay;
}

void Character::ContinuousAttack() {
    if (aliveTime <= continuousAttackDelayTime) return;
    const Setting& form = CurrentSetting();
    // Stays set across the pauses between blows and keeps UseConsumable out;
    // ContinuousAttackCompleted clears it, or Stun and Die when they cut the burst short.
    isProcessed = true;
    const int count = form.continuousAttackRandomHit
                          ? AuthoredRangeInclusive(form.continuousAttackMinHit, form.continuousAttackMaxHit)
                          : form.continuousAttackHit;
    continuousHit = std::max(count, 1);  // a count below 1 still plays one blow, so the burst can end
    ContinuousAttackProcessed();
}

void Character::ContinuousAttackProcessed() {
    // The last blow's event frame schedules one more call as well; it finds 0 here and ends
    // without starting a clip.
    if (continuousHit == 0) return;
    const bool last = continuousHit <= 1;
    // Lowered before the clip starts. A burst of 3 enters with 3, 2 and 1, leaves 2, 1 and 0, and
    // has last set for the third blow.
    continuousHit = last ? 0 : continuousHit - 1;
    // The name must equal the one given to Invoke in ContinuousAttackTriggered, because the
    // clip-end callback asks IsInvoking for it, and Stun cancels the burst by the same name.
    character_burst::SetCallbacks<&Character::ContinuousAttackTriggered,
                                  &Character::ContinuousAttackCompleted>(*this, last,
                                                                         "ContinuousAttackProcessed");
    chState(State::IDLE, true);
    chState(State::ATK, true);  // through IDLE, so the clip starts again from its first frame
    playSound(CurrentSetting().attackSound, true);
}

void Character::ContinuousAttackTriggered() {
    SpawnFire(CurrentSetting().attackTemplate, HalfDamage(getStatus(StatusType::Attack)),
              StatusCriticals(SuperCritical::Never));
    // The delay runs from the event frame, not from the clip's end, so a short delay starts the
    // next blow before this clip has finished.
    Invoke("ContinuousAttackProcessed", CurrentSetting().continuousAttackHitDelay);
}

void Character::ContinuousAttackCompleted() {
    animationReset();
    const Setting& form = CurrentSetting();
    continuousAttackDelayTime = aliveTime + form.continuousAttackDelay;
    actionDelayTime = aliveTime + form.continuousAttackActionDelay;
    // Releases the fighter once both cool-downs are set.
    isProcessed = false;
}

}  // namespace game
