// Creation, enabling, putting away and the player's set-up of a fighter.
#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/clip_library.h"
#include "game/combat/character/character.h"

namespace game {

namespace {
// A status array of the wrong length is replaced by zeros of the right one.
void FixStatusLength(std::vector<int>& values) {
    if (values.size() != Character::kStatusCount) values.assign(Character::kStatusCount, 0);
}
}  // namespace

void Character::Methods(engine::MethodTable<Character>& m) {
    m.Add<&Character::EnableCharacter>("EnableCharacter");
    m.Add<&Character::SummondDie>("SummondDie");
    m.Add<&Character::TransformBack>("TransformBack");
    m.Add<&Character::ContinuousAttackProcessed>("ContinuousAttackProcessed");
    m.Add<&Character::ContinuousFireProcessed>("ContinuousFireProcessed");
    m.Add<&Character::Skill_ContinuousAttackProcessed>("Skill_ContinuousAttackProcessed");
    m.Add<&Character::Skill_FocusAttackProcessed>("Skill_FocusAttackProcessed");
    m.Add<&Character::Skill_SummonProcessed>("Skill_SummonProcessed");
}

void Character::InitCharacter() {
    gameObject().SetLayer("Characters");
    FixStatusLength(baseStatus);
    FixStatusLength(equipmentStatus);
    FixStatusLength(buffStatus);
    FixStatusLength(modeStatus);
    FixStatusLength(summonStatus);
    if (setting.empty()) {
        // A fighter without forms cannot play; it gets one default form so the battle goes on.
        engine::Log().error("Character {}: no forms in setting, using a default form", gameObject().name());
        setting.emplace_back();
    }
    if (playerMode) {
        referPlayerStatusLevel = false;
        referPlayerEquipment = false;
        referPlayerSkillLevel = false;
    } else if (panelMode == PanelKind::Player) {
        panelMode = PanelKind::None;
    }
    if (referPlayerStatusLevel) baseStatus = GameData::StatusValues(baseStatus, -1);
    if (referPlayerEquipment) equipmentStatus = GameData::EquipmentStatBonus(baseStatus, -1);
    FixStatusLength(baseStatus);
    FixStatusLength(equipmentStatus);
    body_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    setTag();
}

void Character::Preload() {
    // Damage popups rise over the fighter as its children for their second on screen: a fighter in the
    // middle of a large wave takes many hits in that second (about 45 in a crowd of 200).
    constexpr size_t kShownOverFighter = 64;
    transform().ReserveChildren(transform().children().size() + kShownOverFighter);
    // One buff of each id runs at a time: room for all of them, so a buff picked up mid-fight adds no
    // memory.
    buffs.reserve(engine::EnumCount<BuffId>());
    // A stage adds its bonus drops (a few) to an enemy the first time it appears.
    constexpr size_t kBonusDropRoom = 4;
    drops.reserve(drops.size() + kBonusDropRoom);
    // Every form's clips are read now, and the animator makes room for their names: a fighter's first
    // transformation mid-fight reads no file and allocates nothing.
    engine::SpriteAnimator* a = animator.Get();
    for (const Setting& form : setting) {
        if (form.animLib.empty()) continue;
        if (a)
            a->PrepareLibrary(form.animLib);  // reads the library too
        else
            engine::ClipLibraries::Instance().Find(form.animLib);
    }
}

void Character::EnableCharacter() {
    isAlive_ = true;
    if (animator && !CurrentSetting().animLib.empty()) animator->SetLibrary(CurrentSetting().animLib);
    animationReset();
    skillReset();
    setDirection(0);
    if (customEffect) customEffect->SetActive(true);
    if (auto& aura = CurrentSetting().effect) aura->SetActive(true);
    playMusic();
    chState(State::IDLE, false);
    setActionChance();
    setModeStatus();
    maxHp = getStatus(StatusType::MaxHp);
    setHpRate(100);
    maxSp = getStatus(StatusType::MaxSp);
    setSpRate(0);
    setPanel();
    nextActionTime = 0.1f;
}

void Character::DisableCharacter() {
    // Its named calls (a rebirth's enable, a summon's end, the way back from a form, the steps of a
    // running action) would otherwise wake or change the fighter while it waits in the pool.
    CancelInvoke();
    characterMode = CharacterKind::Normal;
    for (bool* flag :
         {&isUsePlayerPanel, &isUseBossPanel, &isUseMiniPanel, &isAlive_,    &isLock,     &isStop,
          &animationWait,    &isDamage,       &isProcessed,    &isIdle,      &isCharge,   &isGuard,
          &isTransform,      &isForward,      &isBackward,     &isDash,      &isEscape,   &isKnockedBack,
          &isStun,           &isWallFront,    &isWallBack,     &isCharFront, &isCharBack, &isBarrier,
          &isGrounded,       &isTouched})
        *flag = false;
    resetBuffStatus();
    resetModeStatus();
    resetSummonStatus();
    hitCombo = 0;
    speedVX = 0;
    soundRoutine = engine::RoutineHandle{};
    aliveTime = 0;
    mode = 0;
    attackCombo = 0;
    bulletTemplate = engine::TemplateRef{};
    continuousHit = 0;
    for (float* moment : {&actionDelayTime, &moveDelayTime, &nextActionTime, &consumableActionTime,
                          &jumpDelayTime, &attackDelayTime, &fireDelayTime, &fireSpecialDelayTime,
                          &skill1DelayTime, &skill2DelayTime, &skill3DelayTime, &ultimateDelayTime,
                          &transformModeDelayTime, &continuousAttackDelayTime, &continuousFireDelayTime})
        *moment = 0;
    buffs.clear();
    summoned.clear();
}

void Character::SetPlayer(ControlSource control) {
    characterMode = CharacterKind::Player;
    controlMode = autoPlayer ? ControlSource::AI : control;
    panelMode = PanelKind::Player;
    setDirection(0);
    gameObject().SetLayer("Player");
    baseStatus = GameData::HeroBaseStats(-1);
    equipmentStatus = GameData::HeroEquipmentStats(-1);
    FixStatusLength(baseStatus);
    FixStatusLength(equipmentStatus);
    setModeStatus();
    maxHp = getStatus(StatusType::MaxHp);
    setHpRate(100);
    maxSp = getStatus(StatusType::MaxSp);
    setSpRate(100);  // the player's hero starts with full spirit, every other fighter with none
    setPanel();
}

void Character::setTag() {
    switch (characterTag) {
        case Side::Alliance:
            gameObject().SetTag("Alliance");
            targetTag = "Enemy";
            break;
        case Side::Enemy:
            gameObject().SetTag("Enemy");
            targetTag = "Alliance";
            break;
    }
}

void Character::setActionChance() {
    for (Setting& form : setting) {
        form.rangedActionRange = 0;
        for (int w : form.rangedActionChance) form.rangedActionRange += w;
        form.meleeActionRange = 0;
        for (int w : form.meleeActionChance) form.meleeActionRange += w;
    }
}

void Character::skillReset() {
    skillState = State::IDLE;
    skillId = 0;
    skillLv = 0;
    skillBeginEffect.Reset();
    skillTriggeredEffect.Reset();
}

}  // namespace game
