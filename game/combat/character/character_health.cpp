// Health, spirit and hit combo of a fighter; its buffs, the knock-back and stun reactions, summons,
// death and rebirth.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/combat/character/character_body.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/buff_settings.h"
#include "game/pool/pool.h"

namespace game {

namespace {

using State = Character::State;
constexpr float kMinBuffDuration = 1;
// Upper limit of a push: a fighter held by an obstacle never covers its range, and this time ends
// the loop for it.
constexpr float kKnockBackTime = 1.5f;
constexpr float kKnockBackSpeed = 1000;
constexpr float kDieFlingSpeed = 1000;
constexpr float kDieLiftForce = 50000;
constexpr float kDieShakeTime = 0.5f;
constexpr float kDieShakeMagnitude = 5;

// percent of whole, rounded up; a product that lies a float's rounding away from a whole number is that
// number (33 percent of 100 is 33, never 34).
int RateOf(int whole, float percent) {
    const double exact = static_cast<double>(whole) * static_cast<double>(percent) / 100.0;
    // A percentage held as float is slightly off: 0.1 percent of 1000 comes out a hair above 1,
    // and rounding up alone would make it 2. A real fraction still goes up, so 12.5 percent of 30,
    // 3.75, gives 4.
    const double nearest = std::round(exact);
    const double value = std::fabs(exact - nearest) < 1e-4 ? nearest : std::ceil(exact);
    return data_checks::Clamp32(static_cast<int64_t>(value));
}

int Sum32(int a, int b) {
    // Widened before the addition, so the sum itself cannot overflow int.
    return data_checks::Clamp32(int64_t{a} + b);
}

// The buff record of an id and the level entry, or nullptr (logged once) when either is outside the
// buff table.
const BuffSettings::BuffDic* BuffRecord(BuffId buff) {
    const auto& table = BuffSettings::Id();
    const auto index = static_cast<size_t>(static_cast<int>(buff));
    // A negative id becomes a huge index through the cast and fails this same check.
    if (index < table.size()) return &table[index];
    engine::LogOnce(spdlog::level::warn, "Character: buff " + std::to_string(static_cast<int>(buff)) +
                                             " is not in the buff table of " + std::to_string(table.size()));
    return nullptr;
}
const BuffSettings::BuffLevel* BuffLevelOf(const BuffSettings::BuffDic& record, int level) {
    if (level >= 0 && static_cast<size_t>(level) < record.level.size())
        return &record.level[static_cast<size_t>(level)];
    engine::LogOnce(spdlog::level::warn, "Character: buff " + record.name + " has no level " +
                                             std::to_string(level) + " (it has " +
                                             std::to_string(record.level.size()) + ")");
    return nullptr;
}

}  // namespace

// --- Health and spirit ---

void Character::setHp(int value) {
    // std::clamp needs an upper bound that is not below the lower one, so a negative maximum is
    // raised to 0 first.
    hp = std::clamp(value, 0, std::max(maxHp, 0));
}
void Character::setSp(int value) {
    sp = std::clamp(value, 0, std::max(maxSp, 0));
}
void Character::setHpRate(float percent) {
    setHp(RateOf(maxHp, percent));
}
void Character::setSpRate(float percent) {
    setSp(RateOf(maxSp, percent));
}
void Character::increaseHp(int value) {
    // Holds the upper limit only; the floor of 0 belongs to decreaseHp.
    hp = std::min(Sum32(hp, value), maxHp);
}
void Character::increaseSp(int value) {
    sp = std::min(Sum32(sp, value), maxSp);
}
void Character::increaseHpRate(float percent) {
    increaseHp(RateOf(maxHp, percent));
}
void Character::increaseSpRate(float percent) {
    increaseSp(RateOf(maxSp, percent));
}
void Character::decreaseHp(int value) {
    // Reaching 0 changes just the number; death is a separate call to Die.
    hp = std::max(Sum32(hp, -value), 0);
}
void Character::decreaseSp(int value) {
    sp = std::max(Sum32(sp, -value), 0);
}
// Takes the maximum from the status layers, so those must be up to date first. Without resetHp the
// current hp is left alone, even above a lowered maximum; RefreshMaxima is the variant that trims
// it.
void Character::setMaxHp(bool resetHp, float resetHpRate) {
    maxHp = getStatus(StatusType::MaxHp);
    if (resetHp) setHpRate(resetHpRate);
}
void Character::setMaxSp(bool resetSp, float resetSpRate) {
    maxSp = getStatus(StatusType::MaxSp);
    if (resetSp) setSpRate(resetSpRate);
}

void Character::increaseHitCombo() {
    hitCombo += 1;
    changed.Emit(Change::Combo);
}
void Character::resetCombo() {
    // Remembered before the reset, so listeners hear of a combo that ended and not of a 0 that
    // stayed 0.
    const bool hadCombo = hitCombo != 0;
    hitCombo = 0;
    // While a combo clip plays, AttackTriggered still needs attackCombo to find the blow at the
    // event frame; clearing it here would turn that blow into a plain one.
    if (state != State::ATK_COMBO && state != State::ATK_COMBO_FINAL) attackCombo = 0;
    if (hadCombo) changed.Emit(Change::Combo);
}

// --- Buff values ---

namespace {
// The amount of one bonus entry: a Unit value as it is, a Percent of (base + equipment), rounded up.
int BonusAmount(const BonusStatus& bonus, int base, int equipment) {
    if (bonus.bonusType == ValueUnit::Percent)
        return data_checks::PercentStep(int64_t{base} + equipment, bonus.bonusValue);
    return bonus.bonusValue;
}
}  // namespace

void Character::setBuffStatus(const std::vector<BonusStatus>& bonus) {
    for (size_t i = 0; i < kStatusCount && i < bonus.size(); ++i)
        buffStatus[i] = BonusAmount(bonus[i], baseStatus[i], equipmentStatus[i]);
}

// Adds on top of the buffs already running. decreaseBuffStatus works the amount out again instead
// of remembering it, so the two cancel out only while base and equipment stay the same: 10 percent
// of 100 + 50 adds 15 and later takes 15 away.
void Character::increaseBuffStatus(const std::vector<BonusStatus>& bonus) {
    const std::vector<int>& base = characterMode == CharacterKind::Summon ? summonStatus : baseStatus;
    for (size_t i = 0; i < kStatusCount && i < bonus.size(); ++i)
        buffStatus[i] = Sum32(buffStatus[i], BonusAmount(bonus[i], base[i], equipmentStatus[i]));
}

void Character::decreaseBuffStatus(const std::vector<BonusStatus>& bonus) {
    const std::vector<int>& base = characterMode == CharacterKind::Summon ? summonStatus : baseStatus;
    for (size_t i = 0; i < kStatusCount && i < bonus.size(); ++i)
        buffStatus[i] = Sum32(buffStatus[i], -BonusAmount(bonus[i], base[i], equipmentStatus[i]));
}

// The maxima follow a change of the buff values; hp and sp never stay above them.
void Character::RefreshMaxima() {
    maxHp = getStatus(StatusType::MaxHp);
    maxSp = getStatus(StatusType::MaxSp);
    // Trims but never raises: with hp at 110 of 120, a buff ending at a maximum of 100 leaves 100
    // of 100, while a growing maximum adds no hp.
    hp = std::min(hp, maxHp);
    sp = std::min(sp, maxSp);
}

// --- Buffs ---

int Character::getBuffIndex(BuffId buff) const {
    // The position found is good until the next erase from buffs, so code that waits has to look
    // it up again.
    for (size_t i = 0; i < buffs.size(); ++i)
        if (buffs[i].buff == buff) return static_cast<int>(i);
    return -1;
}

void Character::ActivateBuff(BuffId buff, int level) {
    if (!isAlive_ || isLock) return;
    const BuffSettings::BuffDic* record = BuffRecord(buff);
    const BuffSettings::BuffLevel* entry = record ? BuffLevelOf(*record, level) : nullptr;
    if (!entry) return;
    // Healing is done on the spot: it enters neither buffs nor a routine, so there is nothing to
    // stop or take back later.
    if (record->type == BuffEffect::Heal) {
        if (entry->bonusType == ValueUnit::Percent)
            increaseHpRate(static_cast<float>(entry->bonusValue));
        else
            increaseHp(entry->bonusValue);
        Pool::Spawn(record->effect.Get(), &transform(), transform().position(), transform().rotation());
        playSound(record->sound);
        return;
    }
    // One buff of an id runs at a time: a new one replaces it with a fresh duration.
    if (const int running = getBuffIndex(buff); running >= 0) {
        // The routine goes first. It looks its buff up by id when its wait ends, so an old one
        // left running would end the replacement too early. StopBuff then takes the old values
        // back before the new ones are added.
        StopRoutine(buffs[static_cast<size_t>(running)].routine);
        StopBuff(running);
    }
    Buff added;
    added.buff = buff;
    added.level = level;
    // The entry has to exist before the routine starts, because StartBuff looks it up to store the
    // effect it spawned.
    buffs.push_back(added);
    const engine::RoutineHandle routine = StartRoutine(StartBuff(buff, level));
    // Looked up by id again and not taken as the last element, so the handle cannot land in the
    // entry of another buff.
    if (const int index = getBuffIndex(buff); index >= 0) buffs[static_cast<size_t>(index)].routine = routine;
}

engine::Routine Character::StartBuff(BuffId buff, int level) {
    const BuffSettings::BuffDic* record = BuffRecord(buff);
    const BuffSettings::BuffLevel* entry = record ? BuffLevelOf(*record, level) : nullptr;
    if (!entry) co_return;
    // A duration of 0 or less still runs for kMinBuffDuration, one second.
    const float duration = std::max(entry->bonusDuration, kMinBuffDuration);
    if (record->type == BuffEffect::BonusStatus) {
        increaseBuffStatus(entry->bonusStatus);
        RefreshMaxima();
    } else if (record->type == BuffEffect::Barrier) {
        isBarrier = true;
    }
    engine::GameObject* look =
        Pool::Spawn(record->effect.Get(), &transform(), transform().position(), transform().rotation());
    // Kept so that StopBuff and StopAllBuff can give the effect back to the pool.
    if (const int index = getBuffIndex(buff); index >= 0 && look)
        buffs[static_cast<size_t>(index)].effect = engine::Ref<engine::GameObject>(look);
    playSound(record->sound);
    co_await engine::WaitSeconds(duration);
    // Other buffs may have ended during the wait and shifted the positions, hence the fresh
    // lookup. If this buff is already gone, the index is -1 and StopBuff returns.
    StopBuff(getBuffIndex(buff));
}

// Undoes the values, recycles the effect and removes the entry, but does not stop the routine: at
// the normal end it is that routine which calls here, and ActivateBuff stops it beforehand.
void Character::StopBuff(int index) {
    if (index < 0 || static_cast<size_t>(index) >= buffs.size()) return;
    const Buff& running = buffs[static_cast<size_t>(index)];
    if (const BuffSettings::BuffDic* record = BuffRecord(running.buff)) {
        if (record->type == BuffEffect::BonusStatus) {
            if (const BuffSettings::BuffLevel* entry = BuffLevelOf(*record, running.level))
                decreaseBuffStatus(entry->bonusStatus);
            RefreshMaxima();
        } else if (record->type == BuffEffect::Barrier) {
            isBarrier = false;
        }
    }
    if (running.effect) Pool::Recycle(running.effect.Get());
    // Comes last, because running refers into the vector and is no longer valid after the erase.
    buffs.erase(buffs.begin() + index);
}

// Zeroes the whole buff layer instead of taking each bonus back. The routines are not stopped
// here; Die has done that with StopAllRoutines before it calls this.
void Character::StopAllBuff() {
    isBarrier = false;
    resetBuffStatus();
    RefreshMaxima();
    for (const Buff& running : buffs)
        if (running.effect) Pool::Recycle(running.effect.Get());
    buffs.clear();
}

// --- Knock-back and stun ---

engine::Routine Character::KnockedBack(float range, float n) {
    // A second push during the first is dropped, not added.
    if (range <= 0 || isKnockedBack) co_return;
    // Without a given side the fighter is pushed backwards: facing 1 it goes to -1.
    if (n == 0) n = direction == 1 ? -1.f : 1.f;
    Setting& form = CurrentSetting();
    isKnockedBack = true;
    oldPosition = transform().position();
    moveTime = kKnockBackTime;
    isForward = false;
    isBackward = false;
    DashStop();
    EscapeStop();
    hideEffect(form.effect);
    flipEffect(knockedbackEffect);
    playEffect(knockedbackEffect);
    while ((transform().position() - oldPosition).Length() < range && moveTime > 0) {
        moveTime -= engine::Time::FixedDeltaTime();
        // Written anew in every physics step until the range is covered or the time has run out.
        speedVX = n * kKnockBackSpeed;
        co_await engine::WaitFixedStep();
    }
    stopEffect(knockedbackEffect);
    // The form is asked for again, since mode may have changed during the waits.
    showEffect(CurrentSetting().effect);
    moveDelayTime = aliveTime + range * 0.001f;  // a 500-unit knock-back blocks movement for 0.5 s
    // A routine stopped halfway does not get here, which is why Die clears the flag itself.
    isKnockedBack = false;
}

engine::Routine Character::Stun(float duration) {
    // A stun during a stun is dropped and does not lengthen the first.
    if (duration <= 0 || isStun || isTransform || !isAlive_) co_return;
    isStun = true;
    isIdle = false;
    ChargeStop();
    GuardStop();
    isForward = false;
    isBackward = false;
    DashStop();
    EscapeStop();
    // The next blow, shot or skill step may be waiting as a delayed call; left pending, it would
    // start an attack in the middle of the stun.
    for (const char* step :
         {"ContinuousAttackProcessed", "ContinuousFireProcessed", "Skill_ContinuousAttackProcessed",
          "Skill_FocusAttackProcessed", "Skill_SummonProcessed"})
        CancelInvoke(step);
    StopSkillRoutines();
    isDamage = false;
    // The burst's own end, which normally clears this, will not come after the cancelled calls;
    // left set, it would keep UseConsumable refusing after the stun.
    isProcessed = false;
    attackCombo = 0;
    skillComplete();
    flipEffect(stunEffect);
    playEffect(stunEffect);
    animationReset();
    chState(State::IDLE, true);
    co_await engine::WaitSeconds(duration);
    stopEffect(stunEffect);
    showEffect(CurrentSetting().effect);
    isStun = false;
}

void Character::StopSkillRoutines() {
    for (const engine::RoutineHandle& routine : skillRoutines) StopRoutine(routine);
    skillRoutines.clear();
}

// --- Summons ---

void Character::SetSummon(Character* summoner, Side charactertag, float directions, bool referUserStatus,
                          float duration, int maxhp, int attackbonus, int defensebonus) {
    constexpr auto kMaxHp = static_cast<size_t>(StatusType::MaxHp);
    constexpr auto kAttack = static_cast<size_t>(StatusType::Attack);
    constexpr auto kDefense = static_cast<size_t>(StatusType::Defense);
    // Set before any status is worked out, because getStatus and setModeStatus choose summonStatus
    // by this value.
    characterMode = CharacterKind::Summon;
    characterTag = charactertag;
    controlMode = ControlSource::AI;
    setDirection(directions);
    setTag();
    setTarget();
    // maxhp works in two ways. With the summoner's values it is added to the summoner's base, 1000
    // and 200 giving 1200; with the summon's own values a positive maxhp replaces the base, giving
    // 200. The summoner's equipment and buffs are not taken over.
    if (referUserStatus && summoner) {
        summonStatus = summoner->baseStatus;
        // A shorter list is filled with zeros, so the indexing below and in setModeStatus stays in
        // range.
        summonStatus.resize(kStatusCount, 0);
        summonStatus[kMaxHp] = Sum32(summonStatus[kMaxHp], maxhp);
    } else {
        summonStatus = baseStatus;
        if (maxhp > 0) summonStatus[kMaxHp] = maxhp;
    }
    summonStatus[kAttack] = Sum32(summonStatus[kAttack], attackbonus);
    summonStatus[kDefense] = Sum32(summonStatus[kDefense], defensebonus);
    // Runs after summonStatus is complete, as percent bonuses are taken from it, and before the
    // maxima, which include the form's bonus. The summon starts with full health and no spirit.
    setModeStatus();
    setMaxHp(true, 100);
    setMaxSp(true, 0);
    // With a duration of 0 or less no end is scheduled, and the summon stays until it is killed or
    // its summoner's StopAllSummon ends it.
    if (duration > 0) Invoke("SummondDie", duration);
}

void Character::SummondDie() {
    // The pair 0 and true marks an expiry: Die then plays WARP, skips the shake and gives no
    // sideways fling.
    if (isAlive_ && !isLock) Die(0, true);
}

void Character::StopAllSummon() {
    for (const engine::Ref<Character>& summon : summoned)
        if (Character* s = summon.Get()) s->SummondDie();
    summoned.clear();
}

// --- Death and rebirth ---

void Character::Die(float n, bool summonDie) {
    // A second call does nothing, so one death is counted by the arena once and rolls its drops
    // once.
    if (!isAlive_) return;
    isAlive_ = false;
    isLock = true;
    // Cleared by hand, because the routines and clip callbacks that would normally clear them are
    // removed below.
    for (bool* flag : {&isGuard, &isTransform, &isForward, &isBackward, &isDamage, &isProcessed, &isIdle,
                       &isCharge, &isDash, &isEscape, &isKnockedBack, &isStun})
        *flag = false;
    if (animator) {
        // Removed so that the death clip cannot run the event step of the interrupted attack and
        // spawn its hit object.
        animator->SetClipEventCallback(nullptr);
        animator->SetClipCompletedCallback(
            [this](engine::SpriteAnimator& a, const std::string& clip) { DieCompleted(a, clip); });
    }
    const bool summon = characterMode == CharacterKind::Summon;
    chState(n == 0 && summon ? State::WARP : State::DIE, true);
    playSound(dieSound);
    if (n != 0 || !summonDie) BattleArena::Current().Shake(kDieShakeTime, kDieShakeMagnitude);
    // Must follow the choice of state and the shake test, which still need the original 0. A death
    // without a side flings the fighter backwards, while an expiring summon keeps 0.
    if (n == 0 && !summonDie) n = direction == 1 ? -1.f : 1.f;
    pointTarget();
    if (engine::Rigidbody* rb = Body()) {
        rb->SetVelocity({n * kDieFlingSpeed, 0});
        rb->AddForce({0, kDieLiftForce});
    }
    // Delayed calls and routines end before the buffs and summons are cleared, so no buff timer or
    // skill step can wake up later and act on the dead fighter.
    CancelInvoke();
    StopAllRoutines();
    skillRoutines.clear();
    StopAllBuff();
    StopAllSummon();
    hideAllEffect();
    stopAllEffect();
    stopMusic();
    resetPanel();
    // A summon leaves here: it is not reported to the arena and drops nothing.
    if (summon) return;
    if (isPlayer()) {
        BattleArena::Current().PlayerDie();
        return;
    }
    if (characterTag == Side::Enemy)
        BattleArena::Current().EnemyDie();
    else
        BattleArena::Current().AllyDie();
    Drops();
}

void Character::Reborn() {
    if (isAlive_) return;
    // The fighter comes back in its first form, whichever one it died in.
    mode = 0;
    if (panelMode == PanelKind::Player) {
        const std::pair<ActionButton, float> reloads[] = {
            {ActionButton::Skill1, skill1DelayTime},           {ActionButton::Skill2, skill2DelayTime},
            {ActionButton::Skill3, skill3DelayTime},           {ActionButton::Ultimate, ultimateDelayTime},
            {ActionButton::Transform, transformModeDelayTime},
        };
        // Sends the time left and not the moment: a skill ready at 30 reports 6 when aliveTime is
        // 24. The value is 0 or negative for a skill that is ready already.
        for (const auto& [button, moment] : reloads) reloadStarted.Emit(button, moment - aliveTime);
    }
    playEffect(reviveEffect);
    playSound(reviveSound);
    // isAlive_ is not set here, so during this second Die, Stun and ActivateBuff still treat the
    // fighter as dead.
    Invoke("EnableCharacter", 1);
}

}  // namespace game
