#include "game/combat/fire.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/random.h"
#include "game/combat/battle_arena.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/percent_roll.h"
#include "game/data/settings/level_settings.h"
#include "game/pool/pool.h"
#include "game/ui/widgets/popup.h"

namespace game {

namespace {

constexpr int kEffectRange = 25;
constexpr float kPopupRise = 75;
constexpr float kSuperCriticalKnockback = 250;
constexpr float kSuperCriticalStun = 2.5f;
constexpr float kSuperCriticalShake = 0.5f;
constexpr float kSuperCriticalShakeStrength = 20;
constexpr float kReturnMargin = 0.1f;

// ceil(a / b) for b > 0, exact for whole numbers of either sign.
int64_t CeilDiv(int64_t a, int64_t b) {
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// A percent roll on a real number from 0 to 100.
bool RealPercentRoll(int rate) {
    return engine::Random::Instance().Range(0.f, 100.f) < static_cast<float>(rate);
}

// The base before the random spread: damage scaled by damage / (2 x defense), clamped to 0.1 to 1,
// rounded up. Whole-number arithmetic, so that a ratio like 0.1 never rounds 30 up to 4.
int64_t BaseDamage(int64_t damage, int64_t defense) {
    if (defense <= 0) return damage;  // no defence: ratio 1
    const int64_t twice = 2 * defense;
    if (damage >= twice) return damage;                    // ratio clamped to 1
    if (10 * damage <= twice) return CeilDiv(damage, 10);  // ratio clamped to 0.1
    return CeilDiv(damage * damage, twice);
}

// Critical and super critical rolls; the super critical raises the knock-back and the stun of the holder.
template <class H>
int64_t RollCriticals(H& h, int64_t d) {
    HitValues& values = h.hitValues;
    h.isCritical = RealPercentRoll(values.criticalRate);
    if (!h.isCritical) return d;  // a super critical from an earlier hit of the flight stays
    d = CeilDiv(d * values.criticalDamage, 100);
    h.isSuperCritical = RealPercentRoll(values.superCriticalRate);
    if (h.isSuperCritical) {
        d *= 2;
        values.knockbackRange += kSuperCriticalKnockback;
        values.stunDuration = kSuperCriticalStun;
    }
    return d;
}

// The damage of one hit, shared by the hit object and its snapshot (they hold the same named values).
template <class H>
int ComputeDamageOf(H& h, int defense, bool guarding) {
    int64_t d = BaseDamage(h.damage, defense);
    d = static_cast<int64_t>(
        std::ceil(engine::Random::Instance().Range(static_cast<float>(d) * 0.9f, static_cast<float>(d))));
    d = CeilDiv(d * h.hitValues.damageRate, 100);
    d = RollCriticals(h, d);
    if (guarding && !h.isIgnoreGuard && !h.isSuperCritical) d = CeilDiv(d, 10);
    h.lastDamage = static_cast<int>(std::clamp<int64_t>(d, 1, INT32_MAX));
    return h.lastDamage;
}

float RollChance(int rate, float value) {
    return PercentRoll(rate) ? value : 0.f;
}

engine::GameObject* EffectFor(engine::GameObject* hit, engine::GameObject* critical,
                              engine::GameObject* super, bool isCritical, bool isSuperCritical) {
    if (isSuperCritical) return super;
    return isCritical ? critical : hit;
}

void SpawnEffect(engine::Transform& at, engine::GameObject* effect, bool isSuperCritical) {
    // An unset effect template places nothing and draws no position.
    if (effect)
        Pool::Spawn(effect, BattleArena::Current().EffectParent(), Fire::RandomPointNear(at, kEffectRange),
                    at.rotation());
    if (isSuperCritical) {
        BattleArena::Current().Shake(kSuperCriticalShake, kSuperCriticalShakeStrength);
        BattleArena::Current().Vibrate();
    }
}

// A popup copy over the transform, or nullptr when damage texts are off or there is no popup template.
engine::GameObject* SpawnPopup(engine::Transform& at, engine::GameObject* popup) {
    if (!popup || !LevelSettings::ShowDamage()) return nullptr;
    return Pool::Spawn(popup, &at, at.position() + engine::Vec3{0, kPopupRise, 0}, at.rotation());
}

void ShowDamageOn(engine::Transform& at, engine::GameObject* popup, int lastDamage, bool critical,
                  bool super) {
    engine::GameObject* copy = SpawnPopup(at, popup);
    if (auto* text = copy ? copy->GetComponent<Popup>() : nullptr)
        text->ShowDamage(GameData::ShortNumberText(lastDamage, true), critical, super);
}

void ShowTextOn(engine::Transform& at, engine::GameObject* popup, std::string_view text) {
    engine::GameObject* copy = SpawnPopup(at, popup);
    if (auto* line = copy ? copy->GetComponent<Popup>() : nullptr) line->ShowStatus(std::string(text));
}

// Calls f(live, kept) for each authored value of the fire and its kept template value.
template <class A, class B, class F>
void EachAuthored(A& live, B& kept, F f) {
    f(live.attackLevel, kept.attackLevel);
    f(live.isExplosion, kept.isExplosion);
    f(live.isPierceAttack, kept.isPierceAttack);
    f(live.isIgnoreClash, kept.isIgnoreClash);
    f(live.isIgnoreGuard, kept.isIgnoreGuard);
    f(live.isIgnoreDodge, kept.isIgnoreDodge);
    f(live.hitValues, kept.hitValues);
    f(live.duration, kept.duration);
    f(live.speed, kept.speed);
}

bool IsFireTag(const std::string& tag) {
    return tag == "FireAlliance" || tag == "FireEnemy";
}

}  // namespace

// --- FireHit ---

int FireHit::ComputeDamage(int defense, bool guarding) {
    return ComputeDamageOf(*this, defense, guarding);
}
float FireHit::RollKnockback() {
    return RollChance(hitValues.knockbackRate, hitValues.knockbackRange);
}
float FireHit::RollStun() {
    return RollChance(hitValues.stunRate, hitValues.stunDuration);
}
void FireHit::SpawnHitEffect(engine::Transform& at) const {
    SpawnEffect(at, EffectFor(hitExp, criticalExp, superCriticalExp, isCritical, isSuperCritical),
                isSuperCritical);
}
void FireHit::ShowDamagePopup(engine::Transform& at) const {
    ShowDamageOn(at, damagePopup, lastDamage, isCritical, isSuperCritical);
}
void FireHit::ShowTextPopup(engine::Transform& at, std::string_view text) const {
    ShowTextOn(at, damagePopup, text);
}

// --- Fire ---

void Fire::Init() {
    auto* audio = GetComponent<engine::AudioSource>();
    baseVolume = audio ? audio->volume : 0.f;
    EachAuthored(*this, templateValues, [](const auto& live, auto& kept) { kept = live; });
    direction = 0;
    user.Reset();
    damage = lastDamage = 0;
    elapsed = velocityX = 0;
    ClearHitTargets();
    isCritical = isSuperCritical = false;
    SetFlying(false);
}

void Fire::OnDisable() {
    // A stale return would recycle this copy again after it has been reused.
    CancelInvoke("ReturnToPool");
    clashedWith_.Reset();
    ResetToTemplate();
}

void Fire::ResetToTemplate() {
    EachAuthored(*this, templateValues, [](auto& live, const auto& kept) { live = kept; });
    direction = 0;
    user.Reset();
    damage = lastDamage = 0;
    elapsed = velocityX = 0;
    ClearHitTargets();
    isCritical = isSuperCritical = false;
}

void Fire::SetFlying(bool flying) {
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(flying);
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(flying);
}

void Fire::Launch(float n, float force) {
    velocityX = speed * n;
    direction = n;
    transform().SetLocalScale({n, 1, 1});
    SetFlying(true);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetSimulated(true);  // a reused copy comes back from a finished flight
        body->SetVelocity({velocityX, body->velocity().y});
        body->AddForce({0, force});
    }
    RestartAnimation();
    PlaySound();
}

void Fire::FixedUpdate() {
    elapsed += engine::Time::FixedDeltaTime();
    if (elapsed >= duration) Finish(true);
}

void Fire::Finish(bool expired) {
    if ((isPierceAttack && !expired) || IsInvoking("ReturnToPool")) return;
    SetFlying(false);
    // The stopped shot waits for its return out of the physics step: its body takes no more steps.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetVelocity({0, 0});
        body->SetSimulated(false);
    }
    Invoke("ReturnToPool",
           hitValues.damageHitDelay * static_cast<float>(hitValues.damageHit) + kReturnMargin);
}

void Fire::ReturnToPool() {
    Pool::Recycle(&gameObject());
}

void Fire::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (!IsFireTag(tag) || tag == gameObject().tag()) return;
    Fire* opponent = other.GetComponent<Fire>();
    if (!opponent) {
        SpawnHitEffect(transform());
        return;
    }
    // Both sides settle the clash in the first handler: once one of them leaves the world the physics
    // no longer reports the contact to the other.
    if (opponent->clashedWith_.Get() == this) return;
    clashedWith_ = opponent;
    opponent->clashedWith_ = this;
    const bool selfRemoved = LosesTo(*opponent);
    const bool opponentRemoved = opponent->LosesTo(*this);
    SpawnHitEffect(transform());
    opponent->SpawnHitEffect(opponent->transform());
    if (selfRemoved) Pool::Recycle(&gameObject());
    if (opponentRemoved) Pool::Recycle(&opponent->gameObject());
}

bool Fire::LosesTo(const Fire& opponent) const {
    return opponent.attackLevel >= attackLevel && !isIgnoreClash;
}

bool Fire::HasHit(int target) const {
    return std::find(hitTargets.begin(), hitTargets.end(), target) != hitTargets.end();
}

void Fire::AddHitTarget(int target) {
    hitTargets.push_back(target);
}

int Fire::ComputeDamage(int defense, bool guarding) {
    return ComputeDamageOf(*this, defense, guarding);
}

bool Fire::RollCritical() {
    isCritical = RealPercentRoll(hitValues.criticalRate);
    return isCritical;
}

bool Fire::RollSuperCritical() {
    isSuperCritical = RealPercentRoll(hitValues.superCriticalRate);
    return isSuperCritical;
}

float Fire::RollKnockback() {
    return RollChance(hitValues.knockbackRate, hitValues.knockbackRange);
}

float Fire::RollStun() {
    return RollChance(hitValues.stunRate, hitValues.stunDuration);
}

void Fire::SpawnHitEffect(engine::Transform& at) {
    Snapshot().SpawnHitEffect(at);
}

void Fire::ShowDamagePopup(engine::Transform& at) {
    ShowDamageOn(at, damagePopup.Get(), lastDamage, isCritical, isSuperCritical);
}

void Fire::ShowTextPopup(engine::Transform& at, std::string_view text) {
    ShowTextOn(at, damagePopup.Get(), text);
}

void Fire::RestartAnimation() {
    if (animator) animator->Restart();
}

void Fire::PlaySound() {
    auto* audio = GetComponent<engine::AudioSource>();
    if (!audio || audio->clip.empty()) return;
    audio->SetVolume(GameData::volumeSound > 0 ? baseVolume : 0.f);
    audio->Play();
}

FireHit Fire::Snapshot() const {
    FireHit h;
    h.damage = damage;
    h.hitValues = hitValues;
    h.isExplosion = isExplosion;
    h.isIgnoreGuard = isIgnoreGuard;
    h.direction = direction;
    h.lastDamage = lastDamage;
    h.isCritical = isCritical;
    h.isSuperCritical = isSuperCritical;
    h.hitExp = hitExp.Get();
    h.criticalExp = criticalExp.Get();
    h.superCriticalExp = superCriticalExp.Get();
    h.damagePopup = damagePopup.Get();
    h.user = user;
    return h;
}

engine::Vec3 Fire::RandomPointNear(const engine::Transform& at, int range) {
    const engine::Vec3 p = at.position();
    const float dx = static_cast<float>(engine::Random::Instance().Range(-range, range));
    const float dy = static_cast<float>(engine::Random::Instance().Range(-range, range));
    return {p.x + dx, p.y + dy, 0};
}

}  // namespace game
