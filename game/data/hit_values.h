#pragma once
// The values a blow carries from its source to the hit routine: how much of the damage each hit deals,
// how often it hits, its critical rolls, its knock-back and its stun. A skill level authors them, a hit
// object keeps them (authored in its template, overwritten by the skill that launches it) and a hit
// takes them in its snapshot; each of those copies the whole record in one assignment.
//
// The fields are visited flat into the owner's field list, so the data files keep their keys.

namespace game {

// The critical rolls of a blow. A fighter's own attacks and shots take them from its status.
struct HitCriticals {
    int criticalDamage = 150;   // percent of the damage a critical deals
    int criticalRate = 0;       // percent chance of a critical
    int superCriticalRate = 0;  // percent chance that a critical is a super critical

    template <class V>
    void Fields(V& v) {
        v("criticalDamage", criticalDamage);
        v("criticalRate", criticalRate);
        v("superCriticalRate", superCriticalRate);
    }
};

struct HitValues : HitCriticals {
    int damageRate = 100;  // percent of the damage each hit deals
    int damageHit = 1;     // hits dealt to each target
    float damageHitDelay = 0.1f;
    float knockbackRange = 0;
    int knockbackRate = 0;  // percent chance of the knock-back
    float stunDuration = 0;
    int stunRate = 0;  // percent chance of the stun

    // The critical part alone, so that a fighter's status can replace it in one assignment.
    HitCriticals& criticals() { return *this; }

    template <class V>
    void Fields(V& v) {
        v("damageRate", damageRate);
        v("damageHit", damageHit);
        v("damageHitDelay", damageHitDelay);
        HitCriticals::Fields(v);
        v("knockbackRange", knockbackRange);
        v("knockbackRate", knockbackRate);
        v("stunDuration", stunDuration);
        v("stunRate", stunRate);
    }
};

}  // namespace game
