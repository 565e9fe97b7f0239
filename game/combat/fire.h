#pragma once
// Fire: every object that carries damage from one fighter to another (a shot, a special or skill
// projectile, the short invisible hit object of a melee blow). The shooter takes a pooled copy, fills in
// its damage values, side tag and user, and launches it; the fighters of the other side notice it through
// their own contact handling and run their hit routine on a snapshot of its values (FireHit).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/render/sprite_animator.h"
#include "game/data/hit_values.h"
#include "game/data/types.h"

namespace engine {
class Collider;
}

namespace game {

class Character;

// The damage of each blow or shot of a burst: half the attack, rounded up.
inline int HalfDamage(int attack) {
    return attack >= 0 ? (attack + 1) / 2 : -(-attack / 2);
}

// The values of a hit object that a hit routine reads and its rolls change, taken at the hit, so that a
// clash or a return to the pool in the same step cannot change or zero them under the routine.
struct FireHit {
    int damage = 0;
    HitValues hitValues;
    bool isExplosion = false;
    bool isIgnoreGuard = false;
    float direction = 0;
    int lastDamage = 0;
    bool isCritical = false;
    bool isSuperCritical = false;
    // The effect and popup templates (loaded roots; nullptr when unset).
    engine::GameObject* hitExp = nullptr;
    engine::GameObject* criticalExp = nullptr;
    engine::GameObject* superCriticalExp = nullptr;
    engine::GameObject* damagePopup = nullptr;
    engine::Ref<Character> user;

    int ComputeDamage(int defense, bool guarding);
    float RollKnockback();
    float RollStun();
    float KnockbackDirection() const { return isExplosion ? 0.f : direction; }
    bool IsCritical() const { return isCritical; }
    bool IsSuperCritical() const { return isSuperCritical; }
    void SpawnHitEffect(engine::Transform& at) const;
    void ShowDamagePopup(engine::Transform& at) const;
    void ShowTextPopup(engine::Transform& at, std::string_view text) const;
};

class Fire : public engine::Behaviour<Fire> {
  public:
    static constexpr std::string_view kTypeName = "Fire";

    // The authored values (fields 1 to 18), kept at creation and restored on every deactivation.
    struct TemplateValues {
        int attackLevel = 1;
        bool isExplosion = false;
        bool isPierceAttack = false;
        bool isIgnoreClash = false;
        bool isIgnoreGuard = false;
        bool isIgnoreDodge = false;
        HitValues hitValues;
        float duration = 0.5f;
        float speed = 100;
    };

    template <class V>
    void Fields(V& v);
    static void Methods(engine::MethodTable<Fire>& m) { m.Add<&Fire::ReturnToPool>("ReturnToPool"); }

    // --- Fields, in declaration order ---
    ControlMode mode = ControlMode::Manual;  // not consulted by the projectile
    int attackLevel = 1;                     // strength in a clash
    bool isExplosion = false;                // knock-back without direction
    bool isPierceAttack = false;             // a hit does not end the flight
    bool isIgnoreClash = false;
    bool isIgnoreGuard = false;
    bool isIgnoreDodge = false;
    HitValues hitValues;    // damage rate, hits, criticals, knock-back and stun
    float duration = 0.5f;  // flight time, seconds
    float speed = 100;      // world units per second
    engine::Ref<engine::SpriteAnimator> animator;
    engine::TemplateRef hitExp;
    engine::TemplateRef criticalExp;
    engine::TemplateRef superCriticalExp;
    engine::TemplateRef damagePopup;
    engine::Ref<Character> user;
    int damage = 0;
    int lastDamage = 0;
    float elapsed = 0;
    float velocityX = 0;
    float baseVolume = 0;
    float direction = 0;  // 1 right, -1 left
    std::vector<int> hitTargets;
    bool isCritical = false;
    bool isSuperCritical = false;
    TemplateValues templateValues;

    // --- Engine hooks ---
    void Awake() override { Init(); }
    void OnEnable() override { ClearHitTargets(); }
    // Room for the targets one flight hits (a piercing shot passes through a crowd).
    void Preload() override { hitTargets.reserve(kHitTargetsReserved); }
    static constexpr size_t kHitTargetsReserved = 32;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;  // the clash

    // --- Operations ---
    void Init();
    void Launch(float direction, float force);
    void Finish(bool expired);
    void ReturnToPool();
    void ResetToTemplate();
    bool HasHit(int target) const;
    void AddHitTarget(int target);
    void ClearHitTargets() { hitTargets.clear(); }
    int ComputeDamage(int defense, bool guarding);
    bool RollCritical();
    bool RollSuperCritical();
    float RollKnockback();
    float RollStun();
    float KnockbackDirection() const { return isExplosion ? 0.f : direction; }
    bool IsCritical() const { return isCritical; }
    bool IsSuperCritical() const { return isSuperCritical; }
    void SpawnHitEffect(engine::Transform& at);
    void ShowDamagePopup(engine::Transform& at);
    void ShowTextPopup(engine::Transform& at, std::string_view text);
    void RestartAnimation();
    void PlaySound();
    // The values a hit routine works on, taken now.
    FireHit Snapshot() const;
    // A point near the transform: x and y each moved by a whole number in [-range, range), z 0.
    static engine::Vec3 RandomPointNear(const engine::Transform& at, int range);

  private:
    void SetFlying(bool flying);
    // A clash removes this object: the other is at least as strong and this one does not ignore clashes.
    bool LosesTo(const Fire& opponent) const;
    engine::Ref<Fire> clashedWith_;  // the opponent of the clash settled in this flight
};

template <class V>
void Fire::Fields(V& v) {
    v("mode", mode);
    v("attackLevel", attackLevel);
    v("isExplosion", isExplosion);
    v("isPierceAttack", isPierceAttack);
    v("isIgnoreClash", isIgnoreClash);
    v("isIgnoreGuard", isIgnoreGuard);
    v("isIgnoreDodge", isIgnoreDodge);
    hitValues.Fields(v);
    v("duration", duration);
    v("speed", speed);
    v("animator", animator);
    v("hitExp", hitExp);
    v("criticalExp", criticalExp);
    v("superCriticalExp", superCriticalExp);
    v("damagePopup", damagePopup);
    v("user", user);
    v("damage", damage);
    v("lastDamage", lastDamage);
    v("elapsed", elapsed);
    v("velocityX", velocityX);
    v("baseVolume", baseVolume);
    v("direction", direction);
    v("hitTargets", hitTargets);
}

}  // namespace game
