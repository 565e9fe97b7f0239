#pragma once
// Character: the component of every fighter (the player's hero, enemies, bosses, allies, summons). One
// class serves all; its kind, side and control source, and the forms in `setting`, make the difference.
// Every field is listed once in Fields(): that list loads templates, clones pooled copies and dumps.
//
// The class is defined across this folder, one file per topic:
//   character_types.h         the authored records of a form (settings, status bonuses)
//   character_tables.h        the lookup of the operation tables (action dispatch, control routines)
//   character_data.cpp        the current form, status values, skill levels, a hero's form skills
//   character_lifecycle.cpp   creation, enabling, putting away, the player's set-up, the named calls
//   character_step.cpp        the physics step: probes, velocity, the control source's routine
//   character_state.cpp       the animation state machine: clips, waits, state changes
//   character_action.cpp      the action and stop-action dispatch and its gates
//   character_attack.cpp      melee attacks
//   character_fire.cpp        ranged attacks
//   character_movement.cpp    facing, movement and targeting
//   character_ai.cpp          the AI's step and its weighted choices
//   character_skills.cpp      the skill slots and the phases every skill shares
//   character_skill_kinds.cpp the nine kinds of skill
//   character_drops.cpp       drops, consumables, effects and sound
//   character_health.cpp      hit points, spirit, combo, buffs, knock-back, stun, summons, death, rebirth
//   character_transform.cpp   transformation and the way back
//   character_hit.cpp         hit handling
//   character_signals.cpp     the signals the HUD follows
// The HUD's binding to these signals is in game/ui/hud/fighter_hud.cpp.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/core/template_ref.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_animator.h"
#include "game/combat/character/character_types.h"
#include "game/data/game_data.h"
#include "game/data/hit_values.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/types.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Fire;
struct FireHit;

class Character : public engine::Behaviour<Character> {
  public:
    static constexpr std::string_view kTypeName = "Character";

    ENGINE_NESTED_ENUM(CharacterKind, Normal = 0, Player = 1, Summon = 2, Support = 3)
    ENGINE_NESTED_ENUM(Side, Alliance = 0, Enemy = 1)
    ENGINE_NESTED_ENUM(ControlSource, AI = 0, Manual = 1)
    ENGINE_NESTED_ENUM(PanelKind, None = 0, Player = 1, Boss = 2, Mini = 3)
    ENGINE_NESTED_ENUM(DropKind, Item = 0, Buff = 1)
    ENGINE_NESTED_ENUM(State, IDLE = 0, FALL = 1, CHARGE = 2, GUARD = 3, MOVE = 4, DASH = 5, BLINK = 6,
                       WARP = 7, JUMP = 8, ATK = 9, ATK_COMBO = 10, ATK_COMBO_FINAL = 11, FIRE = 12,
                       STRIKE = 13, SKILL1 = 14, SKILL2 = 15, SKILL3 = 16, ULTIMATE = 17, TRANSFORM = 18,
                       TRANSFORM_BACK = 19, BLOCK = 20, DODGE = 21, DAMAGE = 22, DIE = 23)

    using BonusStatus = game::BonusStatus;
    using Setting = CharacterSetting;

    // One running buff; the routine handle is run-time only and never part of data.
    struct Buff {
        engine::RoutineHandle routine;
        BuffId buff{};
        int level = 0;
        engine::Ref<engine::GameObject> effect;
        template <class V>
        void Fields(V& v) {
            v("buff", buff);
            v("level", level);
            v("effect", effect);
        }
    };

    // One possible drop on death.
    struct Drop {
        float dropRate = 0;
        DropKind dropType = DropKind::Item;
        RewardType itemType = RewardType::Coin;
        int itemValue = 0;
        BuffId buff{};
        int level = 0;
        EquipmentId equipment{};
        ConsumableId consumable{};
        template <class V>
        void Fields(V& v) {
            v("dropRate", dropRate);
            v("dropType", dropType);
            v("itemType", itemType);
            v("itemValue", itemValue);
            v("buff", buff);
            v("level", level);
            v("equipment", equipment);
            v("consumable", consumable);
        }
    };

    static constexpr size_t kStatusCount = 11;  // one entry per StatusType

    template <class V>
    void Fields(V& v);
    static void Methods(engine::MethodTable<Character>& m);

    // --- Fields, in declaration order ---
    engine::Ref<engine::SpriteAnimator> animator;
    bool showMoreInfo = false;
    bool isAlive_ = false;  // "isAlive" in data; read through isAlive()
    bool isLock = false;
    bool isStop = false;
    bool animationWait = false;
    bool isDamage = false;
    bool isProcessed = false;
    bool isIdle = false;
    bool isCharge = false;
    bool isGuard = false;
    bool isTransform = false;
    bool isForward = false;
    bool isBackward = false;
    bool isDash = false;
    bool isEscape = false;
    bool isKnockedBack = false;
    bool isStun = false;
    bool isBarrier = false;
    bool isGrounded = false;
    bool isTouched = false;
    bool isWallFront = false;
    bool isWallBack = false;
    bool isCharFront = false;
    bool isCharBack = false;
    bool isAddBonus = false;
    bool isUsePlayerPanel = false;
    bool isUseBossPanel = false;
    bool isUseMiniPanel = false;
    // Main Setting
    bool playerMode = false;
    CharacterKind characterMode = CharacterKind::Normal;
    Side characterTag = Side::Alliance;
    ControlSource controlMode = ControlSource::AI;
    PanelKind panelMode = PanelKind::None;
    int bossBarLevel = 1;
    engine::Ref<engine::GameObject> miniBarPanel;  // the object carrying the small bar over the fighter
    bool referPlayerStatusLevel = false;
    bool referPlayerEquipment = false;
    bool referPlayerSkillLevel = false;
    bool ignoreSp = false;
    engine::Ref<engine::Transform> attackPoint;
    engine::Ref<engine::Transform> frontPoint;
    engine::Ref<engine::Transform> backPoint;
    engine::Ref<engine::Transform> bottomPoint;
    std::string themeMusic;
    // Action Setting
    std::vector<ActionType> rangedAiAction;
    std::vector<ActionType> meleeAiAction;
    std::vector<Setting> setting;
    std::vector<int> baseStatus = std::vector<int>(kStatusCount, 0);
    std::vector<int> equipmentStatus = std::vector<int>(kStatusCount, 0);
    std::vector<int> buffStatus = std::vector<int>(kStatusCount, 0);
    std::vector<int> modeStatus = std::vector<int>(kStatusCount, 0);
    std::vector<int> summonStatus = std::vector<int>(kStatusCount, 0);
    int maxHp = 0;
    int hp = 0;
    int maxSp = 0;
    int sp = 0;
    bool reviveBonus = false;
    // Effect Setting
    bool showEffects = false;
    engine::Ref<engine::GameObject> customEffect;
    engine::Ref<engine::ParticleEffect> knockedbackEffect;
    engine::Ref<engine::ParticleEffect> stunEffect;
    engine::Ref<engine::ParticleEffect> reviveEffect;
    engine::Ref<engine::ParticleEffect> transformBackEffect;
    // Sound Setting
    bool showSound = false;
    std::string blockSound, blinkSound, chargeSound, dashSound, dodgeSound, dieSound, guardSound, jumpSound,
        reviveSound;
    // Drop Setting
    bool showDrops = false;
    int sizeDrops = 0;
    std::vector<Drop> drops;
    // Run-time state
    int mode = 0;
    int attackCombo = 0;
    engine::TemplateRef bulletTemplate;
    int continuousHit = 0;
    float direction = 0;
    int hitCombo = 0;
    int jumpCount = 0;
    float moveRange = 0;
    float oldDirection = 0;
    engine::Vec3 oldPosition{};
    float speedVX = 0;
    engine::Ref<Character> target;
    engine::Ref<Character> targetSupport;
    std::string targetTag;
    State skillState = State::IDLE;
    int skillId = 0;
    int skillLv = 0;
    engine::Ref<engine::ParticleEffect> skillBeginEffect;
    engine::Ref<engine::ParticleEffect> skillTriggeredEffect;
    std::vector<Buff> buffs;
    engine::RoutineHandle soundRoutine;  // run-time only, not part of data
    float aliveTime = 0;
    float idleTime = 0;
    float chargeTime = 0;
    float guardTime = 0;
    float moveTime = 0;
    float attackComboTime = 0;
    float actionDelayTime = 0;
    float moveDelayTime = 0;
    float nextActionTime = 0;
    float consumableActionTime = 0;
    float jumpDelayTime = 0;
    float attackDelayTime = 0;
    float fireDelayTime = 0;
    float fireSpecialDelayTime = 0;
    float skill1DelayTime = 0;
    float skill2DelayTime = 0;
    float skill3DelayTime = 0;
    float ultimateDelayTime = 0;
    float transformModeDelayTime = 0;
    float continuousAttackDelayTime = 0;
    float continuousFireDelayTime = 0;
    std::vector<engine::Ref<Character>> summoned;
    State state = State::IDLE;

    // --- Engine hooks ---
    void Awake() override { InitCharacter(); }
    void OnEnable() override { EnableCharacter(); }
    void OnDisable() override { DisableCharacter(); }
    void FixedUpdate() override;
    // Reads the clips of every form and makes room for what the fighter gathers in battle.
    void Preload() override;

    // --- Lifecycle, physics step and state machine ---
    void InitCharacter();
    void EnableCharacter();
    void DisableCharacter();
    void SetPlayer(ControlSource control);
    // Auto mode: while set, SetPlayer hands the player's hero to its own AI (its template's action lists
    // and chances, as a rival's) whatever control is asked for; the hero stays the player's, HUD and all.
    // The tests, the benchmarks and the balance tool turn it on; the game itself never does.
    static inline bool autoPlayer = false;
    void setTag();
    void setModeStatus();
    void setActionChance();
    void setDirection(float n);
    void flip(float n);
    void chState(State next, bool forced = false);
    void animationReset();
    void skillReset();
    void Action(ActionType action);
    void Action(StopActionType action);
    // The dispatch tables and gates behind Action, and the manual step's pick (nullptr: stand or fall).
    using Operation = void (Character::*)();
    static Operation ActionOperation(ActionType action);
    static Operation StopActionOperation(StopActionType action);
    bool ActionAllowed() const;
    bool StopActionAllowed() const;
    Operation SelectManualStep() const;
    void UpdateCharacter();
    // Where the hero the player steers may stand in the running stage: his whole figure inside its
    // edges (false for any other fighter, or without a stage).
    bool StageBand(float& low, float& high);
    void UpdateManual();
    void UpdateTimeData();
    void resetBuffStatus();
    void resetModeStatus();
    void resetSummonStatus();

    // --- Queries and flag setters ---
    bool isAlive() const { return isAlive_; }
    bool isPlayer() const { return characterMode == CharacterKind::Player; }
    int getHp() const { return hp; }
    int getSp() const { return sp; }
    float getHpRatio() const;
    float getSpRatio() const;
    float getDirection() const { return direction; }
    int getHitCombo() const { return hitCombo; }
    int getMode() const { return mode; }
    int getStatus(StatusType type) const;
    // The critical values of the fighter's own hit objects, from its status; a burst's blows and the
    // shots never roll a super critical.
    enum class SuperCritical { Rolled, Never };
    HitCriticals StatusCriticals(SuperCritical super) const;
    int getSkillLv(SkillSlot slot) const;
    bool isSpEnough(int amount) const { return ignoreSp || sp >= amount; }
    bool isMaxTransform() const { return mode >= static_cast<int>(setting.size()) - 1; }
    bool isDelayed(float moment) const { return moment >= aliveTime; }
    bool isReadyAction() const { return aliveTime > nextActionTime; }
    bool isComboTimeup() const { return aliveTime > attackComboTime; }
    void Lock() { isLock = true; }
    void Unlock() { isLock = false; }
    void Stop() { isStop = true; }
    void Run() { isStop = false; }
    void SwitchControlMode(ControlSource control) { controlMode = control; }

    // The current form's settings (a broken template falls back to a default form, logged).
    Setting& CurrentSetting();
    const Setting& CurrentSetting() const;
    // The clip a state plays; empty for a value outside the table.
    static const std::string& ClipOf(State state, bool moveBack, int attackClip);
    static bool StateWaits(State state);
    // The skills of a hero's form as the hero's fighter template names them (for GameData).
    static bool ReadFormSkills(int hero, int form, GameData::FormSkills& out);
    // Each skill of the table that a form names, form by form in slot order (a skill named twice comes
    // twice); ids outside the table are passed over.
    template <class Visit>
    void ForEachFormSkill(Visit&& visit) const {
        const auto& table = SkillSettings::Id();
        for (const Setting& form : setting)
            for (SkillId id : {form.skill1Name, form.skill2Name, form.skill3Name, form.skillUltimateName})
                if (const auto index = static_cast<size_t>(id); index < table.size()) visit(table[index]);
    }

    // --- Movement, AI and targeting ---
    void UpdateAI();
    void Idle();
    void Charge();
    void Guard();
    void Forward();
    void Backward();
    void Dash();
    void Escape();
    void Blink();
    void Teleported();
    void Jump();
    void IdleStop();
    void ChargeStop();
    void GuardStop();
    void ForwardStop();
    void BackwardStop();
    void DashStop();
    void EscapeStop();
    void JumpCompleted();
    void move(float speed, float sign);
    void moveToNear(float speed);
    void moveToFar(float speed);
    void moveToLeft(float speed);
    void moveToRight(float speed);
    void moveForward(float speed);
    void moveBack(float speed);
    void autoFlip();
    void setTarget();
    void resetTarget();
    bool isTargetAlive() const;
    void pointTarget();
    bool isInRange(float range) const;
    bool isInRangeCloser() const;
    bool isInRangeAttack() const;
    bool isInRangeAction() const;
    int randomMeleeAction();
    int randomRangedAction();
    bool isAutoTransform() const;
    void autoTransformMode();
    void BlinkTriggered(engine::SpriteAnimator& animator, const std::string& clip, int frame);
    void BlinkCompleted(engine::SpriteAnimator& animator, const std::string& clip);
    void TeleportedTriggered(engine::SpriteAnimator& animator, const std::string& clip, int frame);
    void TeleportedCompleted(engine::SpriteAnimator& animator, const std::string& clip);
    // --- Attacks, fire, skills ---
    // The handlers ending in Triggered and Completed run from the animator's clip-event and
    // clip-completed callbacks; the Processed steps also run as delayed calls.
    void Attack();
    void AttackTriggered();
    void AttackCompleted();
    void ContinuousAttack();
    void ContinuousAttackProcessed();
    void ContinuousAttackTriggered();
    void ContinuousAttackCompleted();
    void Fire();
    void FireTriggered();
    void FireCompleted();
    void ContinuousFire();
    void ContinuousFireProcessed();
    void ContinuousFireTriggered();
    void ContinuousFireCompleted();
    void FireSpecial();
    void FireSpecialTriggered();
    void FireSpecialCompleted();
    // The shared spawn step of an action's hit object; nullptr when the template is missing or no Fire.
    game::Fire* SpawnFire(const engine::TemplateRef& hitObject, int damage, const HitCriticals& criticals);
    void Skill1();
    void Skill2();
    void Skill3();
    void Ultimate();
    // --- Skills: the shared phases. S is the running skill's record, L its level entry ---
    void Skill(State slotState, int id, int level, const engine::Ref<engine::ParticleEffect>& beginEffect,
               const engine::Ref<engine::ParticleEffect>& triggeredEffect);
    void skillComplete();
    void skillFire(engine::Transform* parent, engine::Vec3 position, float rotation);
    void skillSummon(engine::Transform* parent, engine::Vec3 position, float rotation);
    // The running skill's S and L; nullptr while no skill runs.
    const SkillSettings::SkillDic* RunningSkill() const;
    const SkillSettings::SkillLevel* RunningSkillLevel() const;
    // --- Skills: the nine kinds; Triggered and Completed run from the animator's clip callbacks ---
    void Skill_NormalAttack();
    void Skill_NormalAttackTriggered();
    void Skill_NormalAttackCompleted();
    void Skill_BlinkAttack();
    void Skill_BlinkAttack_BlinkTriggered();
    void Skill_BlinkAttack_BlinkCompleted();
    void Skill_BlinkAttack_AttackTriggered();
    void Skill_BlinkAttack_AttackCompleted();
    void Skill_BlinkAttack_BlinkBackTriggered();
    void Skill_BlinkAttack_BlinkBackCompleted();
    void Skill_ClashAttack();
    void Skill_ClashAttackTriggered();
    engine::Routine Skill_ClashAttackProcessed();
    void Skill_ContinuousAttack();
    void Skill_ContinuousAttackProcessed();
    void Skill_ContinuousAttackTriggered();
    void Skill_ContinuousAttackCompleted();
    engine::Routine Skill_DashAttack();
    void Skill_DashAttackTriggered();
    void Skill_DashAttackCompleted();
    void Skill_FocusAttack();
    void Skill_FocusAttackProcessed();
    void Skill_FocusAttackTriggered();
    void Skill_FocusAttackCompleted();
    void Skill_Buff();
    void Skill_BuffTriggered();
    void Skill_BuffCompleted();
    void Skill_Summon();
    void Skill_SummonProcessed();
    void Skill_SummonTriggered();
    void Skill_SummonCompleted();
    void Skill_TransformMode();
    // True once the running skill's clip reached its event frame (a clip ending before it ends the skill).
    bool skillTriggered = false;
    // --- Drops, consumables, effects and sound ---
    void AddBonusDrops(const std::vector<LevelSettings::Bonus>& bonus);
    void Drops();
    void DropItem(const Drop& drop);
    bool UseConsumable(ConsumableId consumbable);
    void showEffect(const engine::Ref<engine::GameObject>& effect);
    void hideEffect(const engine::Ref<engine::GameObject>& effect);
    void hideAllEffect();
    void playEffect(const engine::Ref<engine::ParticleEffect>& effect);
    void stopEffect(const engine::Ref<engine::ParticleEffect>& effect);
    void flipEffect(const engine::Ref<engine::GameObject>& effect);
    void flipEffect(const engine::Ref<engine::ParticleEffect>& effect);
    void stopAllEffect();
    void playSound(const std::string& sound, bool oneshot = false);
    void stopSound(bool forced);
    engine::Routine smoothStopSound();
    void playMusic();
    void stopMusic();
    // --- Health, spirit, transformation ---
    void TransformMode();
    void TransformMode(bool forced);
    void TransformBack();
    void TransformModeCompleted();
    void Skill_TransformModeCompleted();
    void SummondDie();
    void setHp(int value);
    void setSp(int value);
    void setHpRate(float percent);
    void setSpRate(float percent);
    void increaseHp(int value);
    void increaseSp(int value);
    void increaseHpRate(float percent);
    void increaseSpRate(float percent);
    void decreaseHp(int value);
    void decreaseSp(int value);
    void setMaxHp(bool resetHp, float resetHpRate);
    void setMaxSp(bool resetSp, float resetSpRate);
    void increaseHitCombo();
    void resetCombo();
    void ActivateBuff(BuffId buff, int level);
    engine::Routine StartBuff(BuffId buff, int level);
    void StopBuff(int index);
    int getBuffIndex(BuffId buff) const;
    void setBuffStatus(const std::vector<BonusStatus>& bonus);
    void increaseBuffStatus(const std::vector<BonusStatus>& bonus);
    void decreaseBuffStatus(const std::vector<BonusStatus>& bonus);
    void StopAllBuff();
    engine::Routine KnockedBack(float range, float n);
    engine::Routine Stun(float duration);
    void SetSummon(Character* summoner, Side charactertag, float directions, bool referUserStatus,
                   float duration, int maxhp, int attackbonus, int defensebonus);
    void StopAllSummon();
    void Die(float n, bool summonDie);
    void Reborn();
    // The routines of the running skill that move the fighter or play its effects (the clash and dash
    // routines register here); a stun stops them.
    std::vector<engine::RoutineHandle> skillRoutines;
    // --- Hit handling ---
    void OnTriggerEnter(engine::Collider& other) override;  // the contact handler
    engine::Routine OnHitFire(FireHit hit);
    void Block();
    void Dodge();
    void Damage(bool forced);
    void DieCompleted(engine::SpriteAnimator& animator, const std::string& clip);
    void ActionStop();
    // True while a burst or a repeating skill has blows still to come.
    bool IsBursting() const;
    // Ends a running burst or repeating skill the way the stop-action does; nothing when none runs.
    void EndBurst();
    void AnimationCompleted(engine::SpriteAnimator& animator, const std::string& clip);
    // The id a hit object keeps in its hit list for this fighter.
    int HitTargetId() const;
    // --- What the HUD follows (run-time only, not part of data) ---
    // The values a widget shows; each is raised when it changed (the currencies collected in the battle
    // and the stock of consumables by the pick-up the fighter collected).
    enum class Change { Hp, Sp, Combo, Form, Coin, Diamond, Ruby, Consumables };
    // The skill and transformation buttons of the player's HUD.
    enum class ActionButton { Skill1, Skill2, Skill3, Ultimate, Transform };
    engine::Signal<Change> changed;
    // A skill or the transformation began (its button shows it processed), or its reload began.
    engine::Signal<ActionButton> buttonProcessed;
    engine::Signal<ActionButton, float> reloadStarted;
    // The fighter's physics step has run (the player's buttons follow the hero's state every step).
    engine::Signal<> stepped;
    // The end of the physics step: raises a change of hit points or spirit (or their maxima) since the
    // last step, then `stepped`.
    void RaiseChanges();
    // The HUD's subscriptions while the fighter holds a widget (0: none).
    std::array<int, 4> panelLinks{};

  private:
    // Takes and gives back the widget of the fighter's kind.
    void setPanel();
    void resetPanel();
    // The values last raised.
    int raisedHp_ = 0, raisedMaxHp_ = 0, raisedSp_ = 0, raisedMaxSp_ = 0;
    void Probe();
    void LandAt(float x);
    void RefreshMaxima();
    void StopSkillRoutines();
    // Points the animator's clip-event and clip-completed callbacks at operations (nullptr: unchanged).
    void SetSkillCallbacks(Operation triggered, Operation completed);
    void skillBeginCue();
    void skillTriggeredCue();
    void skillHitAtAttackPoint();
    void turnIfNeeded();
    // One step of a repeating kind: the last one ends the skill at its clip's end.
    void skillRepeatStep(Operation triggered, Operation completed, bool faceTarget);
    void SkillClipEnded();
    // The target when it is alive; a dead one is dropped.
    Character* LiveTarget();
    // The body, resolved once when it is there (character_body.h); FindBody looks it up.
    inline engine::Rigidbody* Body();
    engine::Rigidbody* FindBody();
    engine::Ref<engine::Rigidbody> body_;
    // How far the figure reaches from the fighter's centre in its widest standing, moving or struck pose
    // (found once).
    float FigureReach();
    // The horizontal velocity the player's hero may take this step: none that carries his figure past
    // a stage edge, where the camera stops. Any other fighter keeps the velocity it asked for.
    float HeldInsideStage(float velocityX);
    float figureReach_ = -1;  // not found yet
    // The operations the skill callbacks run, kept here so each callback holds only the fighter and is
    // stored (and copied when it fires) without a heap allocation.
    Operation skillTriggeredOp_ = nullptr;
    Operation skillCompletedOp_ = nullptr;
};

template <class V>
void Character::Fields(V& v) {
    v("animator", animator);
    v("showMoreInfo", showMoreInfo);
    v("isAlive", isAlive_);
    v("isLock", isLock);
    v("isStop", isStop);
    v("animationWait", animationWait);
    v("isDamage", isDamage);
    v("isProcessed", isProcessed);
    v("isIdle", isIdle);
    v("isCharge", isCharge);
    v("isGuard", isGuard);
    v("isTransform", isTransform);
    v("isForward", isForward);
    v("isBackward", isBackward);
    v("isDash", isDash);
    v("isEscape", isEscape);
    v("isKnockedBack", isKnockedBack);
    v("isStun", isStun);
    v("isBarrier", isBarrier);
    v("isGrounded", isGrounded);
    v("isTouched", isTouched);
    v("isWallFront", isWallFront);
    v("isWallBack", isWallBack);
    v("isCharFront", isCharFront);
    v("isCharBack", isCharBack);
    v("isAddBonus", isAddBonus);
    v("isUsePlayerPanel", isUsePlayerPanel);
    v("isUseBossPanel", isUseBossPanel);
    v("isUseMiniPanel", isUseMiniPanel);
    v("playerMode", playerMode);
    v("characterMode", characterMode);
    v("characterTag", characterTag);
    v("controlMode", controlMode);
    v("panelMode", panelMode);
    v("bossBarLevel", bossBarLevel);
    v("miniBarPanel", miniBarPanel);
    v("referPlayerStatusLevel", referPlayerStatusLevel);
    v("referPlayerEquipment", referPlayerEquipment);
    v("referPlayerSkillLevel", referPlayerSkillLevel);
    v("ignoreSp", ignoreSp);
    v("attackPoint", attackPoint);
    v("frontPoint", frontPoint);
    v("backPoint", backPoint);
    v("bottomPoint", bottomPoint);
    v("themeMusic", themeMusic);
    v("rangedAiAction", rangedAiAction);
    v("meleeAiAction", meleeAiAction);
    v("setting", setting);
    v("baseStatus", baseStatus);
    v("equipmentStatus", equipmentStatus);
    v("buffStatus", buffStatus);
    v("modeStatus", modeStatus);
    v("summonStatus", summonStatus);
    v("maxHp", maxHp);
    v("hp", hp);
    v("maxSp", maxSp);
    v("sp", sp);
    v("reviveBonus", reviveBonus);
    v("showEffects", showEffects);
    v("customEffect", customEffect);
    v("knockedbackEffect", knockedbackEffect);
    v("stunEffect", stunEffect);
    v("reviveEffect", reviveEffect);
    v("transformBackEffect", transformBackEffect);
    v("showSound", showSound);
    v("blockSound", blockSound);
    v("blinkSound", blinkSound);
    v("chargeSound", chargeSound);
    v("dashSound", dashSound);
    v("dodgeSound", dodgeSound);
    v("dieSound", dieSound);
    v("guardSound", guardSound);
    v("jumpSound", jumpSound);
    v("reviveSound", reviveSound);
    v("showDrops", showDrops);
    v("sizeDrops", sizeDrops);
    v("drops", drops);
    v("mode", mode);
    v("attackCombo", attackCombo);
    v("bulletTemplate", bulletTemplate);
    v("continuousHit", continuousHit);
    v("direction", direction);
    v("hitCombo", hitCombo);
    v("jumpCount", jumpCount);
    v("moveRange", moveRange);
    v("oldDirection", oldDirection);
    v("oldPosition", oldPosition);
    v("speedVX", speedVX);
    v("target", target);
    v("targetSupport", targetSupport);
    v("targetTag", targetTag);
    v("skillState", skillState);
    v("skillId", skillId);
    v("skillLv", skillLv);
    v("skillBeginEffect", skillBeginEffect);
    v("skillTriggeredEffect", skillTriggeredEffect);
    v("buffs", buffs);
    v("aliveTime", aliveTime);
    v("idleTime", idleTime);
    v("chargeTime", chargeTime);
    v("guardTime", guardTime);
    v("moveTime", moveTime);
    v("attackComboTime", attackComboTime);
    v("actionDelayTime", actionDelayTime);
    v("moveDelayTime", moveDelayTime);
    v("nextActionTime", nextActionTime);
    v("consumableActionTime", consumableActionTime);
    v("jumpDelayTime", jumpDelayTime);
    v("attackDelayTime", attackDelayTime);
    v("fireDelayTime", fireDelayTime);
    v("fireSpecialDelayTime", fireSpecialDelayTime);
    v("skill1DelayTime", skill1DelayTime);
    v("skill2DelayTime", skill2DelayTime);
    v("skill3DelayTime", skill3DelayTime);
    v("ultimateDelayTime", ultimateDelayTime);
    v("transformModeDelayTime", transformModeDelayTime);
    v("continuousAttackDelayTime", continuousAttackDelayTime);
    v("continuousFireDelayTime", continuousFireDelayTime);
    v("summoned", summoned);
    v("state", state);
}

}  // namespace game
