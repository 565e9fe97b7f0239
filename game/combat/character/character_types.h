/*
 * Holds the tunable values of one form of a fighter as plain members with defaults, and passes
 * them by name to a visitor. The fighter keeps a list of these records and reads the one of its
 * present form through CurrentSetting(), so raising or lowering the form swaps the whole set of
 * values. A transformation touches two records: cost, start effect, sound and both delays come
 * from the form being left, while clip library, lasting effect and duration come from the form
 * entered. A new setting needs both a member and a line in Fields, or visitors never see it and it
 * keeps its default.
 */
#pragma once
// The authored records of a fighter: the status bonus of a form and the settings of one form.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/render/particle_effect.h"
#include "game/data/bonus_status.h"
#include "game/data/types.h"

namespace engine {
// A forward declaration is enough to name the type inside a Ref; code that uses the object itself
// includes engine/core/game_object.h.
class GameObject;
}

namespace game {

// The authored settings of one form of a fighter (entry 0 the base form, then each transformation).
struct CharacterSetting {
    // The initialisers are part of the data: a member that no visitor or other code writes keeps
    // the value given here, so changing a default changes each record that leaves the value out.
    bool showSetting = false;
    // Clip library the animator switches to when the form comes up. An empty name keeps the
    // library already shown, and FigureReach skips such a form when it measures the figure.
    std::string animLib;
    // Lasting effect of the form, shown when the form is entered. TransformMode hides it as soon
    // as the transformation starts, before the next form's effect is shown on completion;
    // TransformBack hides it on the way down.
    engine::Ref<engine::GameObject> effect;
    // Time until TransformBack is invoked; zero or less schedules nothing and the form stays. It
    // is read again on each step down: with durations 0, 10 and 5 for forms 0, 1 and 2, form 2
    // falls to 1 after 5, form 1 falls to 0 after 10 more, and there it ends. A transformation by
    // skill takes its first duration from the skill level instead.
    float duration = 0;
    bool autoTransform = false;
    float autoTransformHpRate = 10;
    // Transform Mode
    int transformRequireSp = 0;
    // Played at the start of a transformation out of this form, because TransformMode reads the
    // record before the form number goes up.
    engine::Ref<engine::ParticleEffect> transformEffect;
    // Goes through playSound, which returns at once on an empty name and so leaves a sound already
    // playing, or fading out, as it is.
    std::string transformSound;
    // Cool-down before the next unforced transformation, counted from the end of this one on the
    // aliveTime clock. Finishing at 30 with a delay of 20 gives 50, and TransformMode still
    // refuses at exactly 50. The same value is sent with reloadStarted for the player's transform
    // button.
    float transformDelay = 20;
    // Pause before other actions are accepted after the transformation, added to aliveTime to give
    // actionDelayTime. The form that was left supplies it, not the new one.
    float transformActionDelay = 1;
    // Bonus Status: entry i belongs to StatusType value i
    std::vector<BonusStatus> bonusStatus;
    float minNextActionTime = 0.5f;
    float maxNextActionTime = 1.5f;
    bool showRangedAction = false;
    int rangedActionRange = 0;
    std::vector<int> rangedActionChance;
    bool showMeleeAction = false;
    int meleeActionRange = 0;
    std::vector<int> meleeActionChance;
    // Idle
    float idleDuration = 1;
    // Charge
    float chargeDuration = 1;
    engine::Ref<engine::ParticleEffect> chargeEffect;
    // Guard
    float guardDuration = 1;
    engine::Ref<engine::ParticleEffect> guardEffect;
    // Forward
    float forwardMaxDuration = 2.5f;
    // Backward
    float backwardMaxDuration = 2.5f;
    float backwardMinRange = 250;
    float backwardMaxRange = 500;
    // Dash
    float dashMoveDelay = 0.1f;
    float dashActionDelay = 0.1f;
    float dashSpeedMultiple = 2;
    engine::Ref<engine::ParticleEffect> dashEffect;
    // Escape
    float escapeMoveDelay = 0.1f;
    float escapeActionDelay = 0.1f;
    float escapeMinRange = 300;
    float escapeMaxRange = 600;
    float escapeSpeedMultiple = 2;
    engine::Ref<engine::ParticleEffect> escapeEffect;
    // Blink
    float blinkMoveDelay = 1;
    float blinkActionDelay = 0.1f;
    float blinkMinRange = 250;
    float blinkMaxRange = 500;
    // Teleported
    float teleportedMoveDelay = 1;
    float teleportedActionDelay = 0.1f;
    float teleportedMinRange = 250;
    float teleportedMaxRange = 750;
    // Jump
    float jumpDelay = 0.1f;
    float jumpActionDelay = 0.1f;
    float jumpForce = 500;
    int jumpMax = 1;
    // Attack
    float attackDelay = 0.1f;
    float attackActionDelay = 0.1f;
    engine::TemplateRef attackTemplate;
    std::string attackSound;
    bool attackComboMode = false;
    int attackMaxCombo = 0;
    engine::TemplateRef attackComboTemplate;
    std::string attackComboSound;
    engine::TemplateRef attackComboFinalTemplate;
    std::string attackComboFinalSound;
    // Continuous Attack
    float continuousAttackDelay = 10;
    float continuousAttackActionDelay = 1;
    float continuousAttackHitDelay = 0.1f;
    bool continuousAttackRandomHit = false;
    int continuousAttackHit = 3;
    int continuousAttackMinHit = 3;
    int continuousAttackMaxHit = 5;
    // Fire
    float fireDelay = 0.1f;
    float fireActionDelay = 0.1f;
    engine::TemplateRef fireTemplate;
    std::string fireSound;
    bool fireRequireSp = false;
    int fireRequireSpValue = 0;
    // Continuous Fire
    float continuousFireDelay = 10;
    float continuousFireActionDelay = 1;
    float continuousFireHitDelay = 0.1f;
    bool continuousFireRandomHit = false;
    int continuousFireHit = 3;
    int continuousFireMinHit = 3;
    int continuousFireMaxHit = 5;
    int continuousFireRequireSpValue = 0;
    // Fire Bullet
    float fireSpecialDelay = 0.1f;
    float fireSpecialActionDelay = 0.1f;
    engine::TemplateRef fireSpecialTemplate;
    std::string fireSpecialSound;
    // Skills
    SkillId skill1Name{};
    int skill1Lv = 1;
    engine::Ref<engine::ParticleEffect> skill1BeginEffect;
    engine::Ref<engine::ParticleEffect> skill1TriggeredEffect;
    // The empty braces value-initialise the id, so a slot nobody filled in starts from a defined
    // value.
    SkillId skill2Name{};
    int skill2Lv = 1;
    engine::Ref<engine::ParticleEffect> skill2BeginEffect;
    engine::Ref<engine::ParticleEffect> skill2TriggeredEffect;
    SkillId skill3Name{};
    int skill3Lv = 1;
    engine::Ref<engine::ParticleEffect> skill3BeginEffect;
    engine::Ref<engine::ParticleEffect> skill3TriggeredEffect;
    SkillId skillUltimateName{};
    int skillUltimateLv = 1;
    engine::Ref<engine::ParticleEffect> skillUltimateBeginEffect;
    engine::Ref<engine::ParticleEffect> skillUltimateTriggeredEffect;

    // Calls the visitor once per member, in declaration order, with a key and the member by
    // reference. One list can therefore serve a visitor that reads as well as one that writes. The
    // visitor must accept each member type used here: bool, int, float, string, SkillId, lists,
    // Ref and TemplateRef. The method is not const, so a const record cannot be visited.
    template <class V>
    void Fields(V& v) {
        // The key is a separate string that the compiler does not tie to the member. Renaming the
        // member leaves the key as it was, while changing the string changes the name under which
        // visitors see the value.
        v("showSetting", showSetting);
        v("animLib", animLib);
        // The visitor gets the Ref itself, not the object behind it, so an unset reference can be
        // visited too.
        v("effect", effect);
        v("duration", duration);
        v("autoTransform", autoTransform);
        v("autoTransformHpRate", autoTransformHpRate);
        v("transformRequireSp", transformRequireSp);
        v("transformEffect", transformEffect);
        v("transformSound", transformSound);
        v("transformDelay", transformDelay);
        v("transformActionDelay", transformActionDelay);
        // The list is passed whole, and its order carries meaning because the index selects the
        // StatusType; a visitor that sorts it or drops entries would move bonuses to other
        // statuses.
        v("bonusStatus", bonusStatus);
        v("minNextActionTime", minNextActionTime);
        v("maxNextActionTime", maxNextActionTime);
        v("showRangedAction", showRangedAction);
        v("rangedActionRange", rangedActionRange);
        v("rangedActionChance", rangedActionChance);
        v("showMeleeAction", showMeleeAction);
        v("meleeActionRange", meleeActionRange);
        v("meleeActionChance", meleeActionChance);
        v("idleDuration", idleDuration);
        v("chargeDuration", chargeDuration);
        v("chargeEffect", chargeEffect);
        v("guardDuration", guardDuration);
        v("guardEffect", guardEffect);
        v("forwardMaxDuration", forwardMaxDuration);
        v("backwardMaxDuration", backwardMaxDuration);
        v("backwardMinRange", backwardMinRange);
        v("backwardMaxRange", backwardMaxRange);
        v("dashMoveDelay", dashMoveDelay);
        v("dashActionDelay", dashActionDelay);
        v("dashSpeedMultiple", dashSpeedMultiple);
        v("dashEffect", dashEffect);
        v("escapeMoveDelay", escapeMoveDelay);
        v("escapeActionDelay", escapeActionDelay);
        v("escapeMinRange", escapeMinRange);
        v("escapeMaxRange", escapeMaxRange);
        v("escapeSpeedMultiple", escapeSpeedMultiple);
        v("escapeEffect", escapeEffect);
        v("blinkMoveDelay", blinkMoveDelay);
        v("blinkActionDelay", blinkActionDelay);
        v("blinkMinRange", blinkMinRange);
        v("blinkMaxRange", blinkMaxRange);
        v("teleportedMoveDelay", teleportedMoveDelay);
        v("teleportedActionDelay", teleportedActionDelay);
        v("teleportedMinRange", teleportedMinRange);
        v("teleportedMaxRange", teleportedMaxRange);
        v("jumpDelay", jumpDelay);
        v("jumpActionDelay", jumpActionDelay);
        v("jumpForce", jumpForce);
        v("jumpMax", jumpMax);
        v("attackDelay", attackDelay);
        v("attackActionDelay", attackActionDelay);
        v("attackTemplate", attackTemplate);
        v("attackSound", attackSound);
        v("attackComboMode", attackComboMode);
        v("attackMaxCombo", attackMaxCombo);
        v("attackComboTemplate", attackComboTemplate);
        v("attackComboSound", attackComboSound);
        v("attackComboFinalTemplate", attackComboFinalTemplate);
        v("attackComboFinalSound", attackComboFinalSound);
        v("continuousAttackDelay", continuousAttackDelay);
        v("continuousAttackActionDelay", continuousAttackActionDelay);
        v("continuousAttackHitDelay", continuousAttackHitDelay);
        v("continuousAttackRandomHit", continuousAttackRandomHit);
        v("continuousAttackHit", continuousAttackHit);
        v("continuousAttackMinHit", continuousAttackMinHit);
        v("continuousAttackMaxHit", continuousAttackMaxHit);
        v("fireDelay", fireDelay);
        v("fireActionDelay", fireActionDelay);
        v("fireTemplate", fireTemplate);
        v("fireSound", fireSound);
        v("fireRequireSp", fireRequireSp);
        v("fireRequireSpValue", fireRequireSpValue);
        v("continuousFireDelay", continuousFireDelay);
        v("continuousFireActionDelay", continuousFireActionDelay);
        v("continuousFireHitDelay", continuousFireHitDelay);
        v("continuousFireRandomHit", continuousFireRandomHit);
        v("continuousFireHit", continuousFireHit);
        v("continuousFireMinHit", continuousFireMinHit);
        v("continuousFireMaxHit", continuousFireMaxHit);
        v("continuousFireRequireSpValue", continuousFireRequireSpValue);
        v("fireSpecialDelay", fireSpecialDelay);
        v("fireSpecialActionDelay", fireSpecialActionDelay);
        v("fireSpecialTemplate", fireSpecialTemplate);
        v("fireSpecialSound", fireSpecialSound);
        // Skill slots are flattened into four keys each instead of nested records, so another slot
        // needs its own four members and four calls.
        v("skill1Name", skill1Name);
        v("skill1Lv", skill1Lv);
        v("skill1BeginEffect", skill1BeginEffect);
        v("skill1TriggeredEffect", skill1TriggeredEffect);
        v("skill2Name", skill2Name);
        v("skill2Lv", skill2Lv);
        v("skill2BeginEffect", skill2BeginEffect);
        v("skill2TriggeredEffect", skill2TriggeredEffect);
        v("skill3Name", skill3Name);
        v("skill3Lv", skill3Lv);
        v("skill3BeginEffect", skill3BeginEffect);
        v("skill3TriggeredEffect", skill3TriggeredEffect);
        v("skillUltimateName", skillUltimateName);
        v("skillUltimateLv", skillUltimateLv);
        v("skillUltimateBeginEffect", skillUltimateBeginEffect);
        v("skillUltimateTriggeredEffect", skillUltimateTriggeredEffect);
    }
};

}  // namespace game
