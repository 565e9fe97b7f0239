// The skill slots of a fighter and the phases every skill shares: the slot actions, the common start
// (cool-down and SP tests, the running-skill fields, the kind, the report and the button), the common
// end (cool-down, button reload, action lock) and the spawn steps of a skill's hit object and summon.
#include <array>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/combat/fire.h"
#include "game/pool/pool.h"

namespace game {

namespace {

using State = Character::State;
using Setting = Character::Setting;

// One skill slot: its cool-down moment, state, skill and effects of the form, HUD button and report.
struct SlotRow {
    SkillSlot slot;
    State state;
    float Character::*delayTime;
    SkillId Setting::*skill;
    engine::Ref<engine::ParticleEffect> Setting::*beginEffect;
    engine::Ref<engine::ParticleEffect> Setting::*triggeredEffect;
    Character::ActionButton button;
    ActionType report;
};

// Indexed by SkillSlot.
constexpr std::array<SlotRow, 4> kSlots = {{
    {SkillSlot::Skill1, State::SKILL1, &Character::skill1DelayTime, &Setting::skill1Name,
     &Setting::skill1BeginEffect, &Setting::skill1TriggeredEffect, Character::ActionButton::Skill1,
     ActionType::Skill1},
    {SkillSlot::Skill2, State::SKILL2, &Character::skill2DelayTime, &Setting::skill2Name,
     &Setting::skill2BeginEffect, &Setting::skill2TriggeredEffect, Character::ActionButton::Skill2,
     ActionType::Skill2},
    {SkillSlot::Skill3, State::SKILL3, &Character::skill3DelayTime, &Setting::skill3Name,
     &Setting::skill3BeginEffect, &Setting::skill3TriggeredEffect, Character::ActionButton::Skill3,
     ActionType::Skill3},
    {SkillSlot::Ultimate, State::ULTIMATE, &Character::ultimateDelayTime, &Setting::skillUltimateName,
     &Setting::skillUltimateBeginEffect, &Setting::skillUltimateTriggeredEffect,
     Character::ActionButton::Ultimate, ActionType::Ultimate},
}};

// The slot whose state a skill runs in; nullptr for IDLE or any other state.
const SlotRow* SlotOf(State state) {
    for (const SlotRow& row : kSlots)
        if (row.state == state) return &row;
    return nullptr;
}

// The skill record of the id and its level entry; both nullptr (logged once) when the tables lack either.
struct SkillEntry {
    const SkillSettings::SkillDic* skill = nullptr;
    const SkillSettings::SkillLevel* level = nullptr;
};
SkillEntry FindSkill(int id, int level) {
    const auto& skills = SkillSettings::Id();
    if (id < 0 || static_cast<size_t>(id) >= skills.size()) {
        engine::LogOnce(spdlog::level::warn,
                        fmt::format("Character: skill {} is not in the skill table", id));
        return {};
    }
    const SkillSettings::SkillDic& skill = skills[static_cast<size_t>(id)];
    if (level < 0 || static_cast<size_t>(level) >= skill.level.size()) {
        engine::LogOnce(spdlog::level::warn,
                        fmt::format("Character: skill {} (\"{}\") has no level {}", id, skill.name, level));
        return {};
    }
    return {&skill, &skill.level[static_cast<size_t>(level)]};
}

// A slot action: nothing while the slot cools down, else the form's skill of the slot at its level.
void RunSlot(Character& c, const SlotRow& row) {
    if (c.aliveTime <= c.*row.delayTime) return;
    const Setting& form = c.CurrentSetting();
    c.Skill(row.state, static_cast<int>(form.*row.skill), c.getSkillLv(row.slot), form.*row.beginEffect,
            form.*row.triggeredEffect);
}

}  // namespace

void Character::Skill1() {
    RunSlot(*this, kSlots[0]);
}
void Character::Skill2() {
    RunSlot(*this, kSlots[1]);
}
void Character::Skill3() {
    RunSlot(*this, kSlots[2]);
}
void Character::Ultimate() {
    RunSlot(*this, kSlots[3]);
}

void Character::Skill(State slotState, int id, int level,
                      const engine::Ref<engine::ParticleEffect>& beginEffect,
                      const engine::Ref<engine::ParticleEffect>& triggeredEffect) {
    if (isProcessed) return;
    const SkillEntry entry = FindSkill(id, level);
    if (!entry.skill) return;
    const SkillSettings::SkillDic& s = *entry.skill;
    if (!isSpEnough(s.requireSp)) return;
    if (isMaxTransform() && s.type == SkillType::TransformMode) return;
    if (!ignoreSp) decreaseSp(s.requireSp);
    isProcessed = true;
    skillState = slotState;
    skillId = id;
    skillLv = level;
    skillBeginEffect = beginEffect;
    skillTriggeredEffect = triggeredEffect;
    skillTriggered = false;
    switch (s.type) {
        case SkillType::NormalAttack:
            Skill_NormalAttack();
            break;
        case SkillType::BlinkAttack:
            Skill_BlinkAttack();
            break;
        case SkillType::ClashAttack:
            Skill_ClashAttack();
            break;
        case SkillType::ContinuousAttack:
            Skill_ContinuousAttack();
            break;
        case SkillType::DashAttack:
            skillRoutines.push_back(StartRoutine(Skill_DashAttack()));
            break;
        case SkillType::FocusAttack:
            Skill_FocusAttack();
            break;
        case SkillType::Buff:
            Skill_Buff();
            break;
        case SkillType::Summon:
            Skill_Summon();
            break;
        case SkillType::TransformMode:
            Skill_TransformMode();
            break;
        default:
            skillComplete();
            break;
    }
    // A kind that gave up at once has completed: it is neither reported nor shown as processed.
    const SlotRow* row = SlotOf(skillState);
    if (!row) return;
    if (isPlayer()) BattleArena::Current().PlayerAction(row->report);
    if (panelMode == PanelKind::Player) buttonProcessed.Emit(row->button);
}

void Character::skillComplete() {
    if (skillState == State::IDLE) return;
    animationReset();
    const SkillSettings::SkillLevel* l = RunningSkillLevel();
    const float skillDelay = l ? l->skillDelay : 0.f;
    const float actionDelay = l ? l->actionDelay : 0.f;
    if (const SlotRow* row = SlotOf(skillState)) {
        this->*row->delayTime = aliveTime + skillDelay;
        if (panelMode == PanelKind::Player) reloadStarted.Emit(row->button, skillDelay);
    }
    actionDelayTime = aliveTime + actionDelay;
    skillReset();
    isProcessed = false;
    skillTriggered = false;
    // The skill is over: no step of a repeating kind may follow it into the next skill.
    CancelInvoke("Skill_ContinuousAttackProcessed");
    CancelInvoke("Skill_FocusAttackProcessed");
    CancelInvoke("Skill_SummonProcessed");
    skillRoutines.clear();
}

const SkillSettings::SkillDic* Character::RunningSkill() const {
    return skillState == State::IDLE ? nullptr : FindSkill(skillId, skillLv).skill;
}
const SkillSettings::SkillLevel* Character::RunningSkillLevel() const {
    return skillState == State::IDLE ? nullptr : FindSkill(skillId, skillLv).level;
}

void Character::skillFire(engine::Transform* parent, engine::Vec3 position, float rotation) {
    const SkillSettings::SkillDic* s = RunningSkill();
    if (!s) return;
    engine::GameObject* original = s->templateRef.Get();
    if (!original) {
        engine::LogOnce(spdlog::level::warn,
                        fmt::format("Character: skill \"{}\" has no hit object template \"{}\"", s->name,
                                    s->templateRef.name));
        return;
    }
    engine::GameObject* copy = Pool::Spawn(original, parent, position, rotation);
    auto* fire = copy ? copy->GetComponent<game::Fire>() : nullptr;
    if (!fire) return;
    fire->damage = getStatus(StatusType::Attack);
    if (const SkillSettings::SkillLevel* l = RunningSkillLevel()) {
        // A skill's critical values come from its level, not from the fighter's status.
        fire->hitValues = l->hitValues;
        fire->duration = l->duration;
        fire->speed = l->speed;
    }
    fire->attackLevel = s->attackLevel;
    fire->isExplosion = s->isExplosion;
    fire->isPierceAttack = s->isPierceAttack;
    fire->isIgnoreClash = s->isIgnoreClash;
    fire->isIgnoreGuard = s->isIgnoreGuard;
    fire->isIgnoreDodge = s->isIgnoreDodge;
    copy->SetTag(characterTag == Side::Alliance ? "FireAlliance" : "FireEnemy");
    fire->user = this;
    fire->Launch(direction, 0);
    if (s->shakeEffect) BattleArena::Current().Shake(s->shakeDuration, s->shakeRichter);
}

void Character::skillSummon(engine::Transform* parent, engine::Vec3 position, float rotation) {
    const SkillSettings::SkillDic* s = RunningSkill();
    const SkillSettings::SkillLevel* l = RunningSkillLevel();
    if (!s || !l) return;
    engine::GameObject* original = s->summonTemplate.Get();
    Character* fighter = original ? original->GetComponent<Character>() : nullptr;
    if (!fighter) {
        engine::LogOnce(spdlog::level::warn,
                        fmt::format("Character: skill \"{}\" has no summon template \"{}\"", s->name,
                                    s->summonTemplate.name));
        return;
    }
    Character* summon = Pool::Spawn(fighter, parent, position, rotation);
    if (!summon) return;
    summon->SetSummon(this, characterTag, direction, s->summonReferUserStatus, l->summonDuration,
                      l->summonMaxHp, l->summonAttackBonus, l->summonDefenseBonus);
    summoned.emplace_back(summon);
    if (s->shakeEffect) BattleArena::Current().Shake(s->shakeDuration, s->shakeRichter);
}

}  // namespace game
