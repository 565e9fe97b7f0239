// Transformation into the next form and back. The transform action starts a transformation that ends
// in TransformModeCompleted (the form's cool-down and duration); the transform skill ends in
// Skill_TransformModeCompleted (the skill's cool-down, the level's duration). TransformBack lowers the
// form by one and, when the lower form is timed too, schedules the next step down.
#include "engine/core/game_object.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"

namespace game {

namespace {

using State = Character::State;

// The animator shows the form's clips (a form without its own library keeps the current one).
void ShowFormClips(Character& c) {
    const std::string& lib = c.CurrentSetting().animLib;
    if (c.animator && !lib.empty()) c.animator->SetLibrary(lib);
}

}  // namespace

void Character::TransformMode() {
    TransformMode(false);
}

void Character::TransformMode(bool forced) {
    if (!forced && aliveTime <= transformModeDelayTime) return;
    if (isMaxTransform()) return;
    const Setting& form = CurrentSetting();
    if (!forced && !isSpEnough(form.transformRequireSp)) return;
    if (!ignoreSp) decreaseSp(form.transformRequireSp);
    isProcessed = true;
    isTransform = true;
    CancelInvoke("TransformBack");
    if (animator)
        animator->SetClipCompletedCallback(
            [this](engine::SpriteAnimator&, const std::string&) { TransformModeCompleted(); });
    chState(State::TRANSFORM, true);
    hideEffect(form.effect);
    playEffect(form.transformEffect);
    playSound(form.transformSound);
    if (isPlayer()) BattleArena::Current().PlayerAction(ActionType::TransformMode);
    if (panelMode == PanelKind::Player) buttonProcessed.Emit(ActionButton::Transform);
}

void Character::TransformModeCompleted() {
    // The delays of the form that is left apply.
    const float transformDelay = CurrentSetting().transformDelay;
    const float transformActionDelay = CurrentSetting().transformActionDelay;
    mode += 1;
    setModeStatus();
    maxHp = getStatus(StatusType::MaxHp);
    ShowFormClips(*this);
    showEffect(CurrentSetting().effect);
    animationReset();
    transformModeDelayTime = aliveTime + transformDelay;
    actionDelayTime = aliveTime + transformActionDelay;
    isProcessed = false;
    isTransform = false;
    if (panelMode == PanelKind::Player) {
        changed.Emit(Change::Form);
        reloadStarted.Emit(ActionButton::Transform, transformDelay);
    }
    if (CurrentSetting().duration > 0) Invoke("TransformBack", CurrentSetting().duration);
}

void Character::Skill_TransformModeCompleted() {
    mode += 1;
    setModeStatus();
    maxHp = getStatus(StatusType::MaxHp);
    ShowFormClips(*this);
    showEffect(CurrentSetting().effect);
    playEffect(skillTriggeredEffect);
    const SkillSettings::SkillDic* s = RunningSkill();
    const SkillSettings::SkillLevel* l = RunningSkillLevel();
    if (s) playSound(s->triggeredSound);
    const float transformDuration = l ? l->transformDuration : 0.f;
    skillComplete();
    isTransform = false;
    if (panelMode == PanelKind::Player) changed.Emit(Change::Form);
    if (transformDuration > 0) Invoke("TransformBack", transformDuration);
}

void Character::TransformBack() {
    if (mode == 0) return;
    ChargeStop();
    hideEffect(CurrentSetting().effect);
    mode -= 1;
    setModeStatus();
    maxHp = getStatus(StatusType::MaxHp);
    ShowFormClips(*this);
    chState(State::TRANSFORM_BACK, false);
    showEffect(CurrentSetting().effect);
    playEffect(transformBackEffect);
    if (panelMode == PanelKind::Player) changed.Emit(Change::Form);
    if (CurrentSetting().duration > 0) Invoke("TransformBack", CurrentSetting().duration);
}

}  // namespace game
