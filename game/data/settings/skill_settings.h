/*
 * Holds the skill table in one shared settings instance and gives readers access to it through Id.
 * Data enters through the nested Fields methods: the asset passes a visitor to its skill list,
 * each skill passes its own members, and each level does the same. The pairs of key and member in
 * those methods are the link between data names and code. Check judges the finished table, and the
 * two text methods turn an entry's numbers into display strings.
 */
#pragma once
// The skill table: one entry per SkillId, in id order, each with its numbers per skill level.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/settings_asset.h"
#include "engine/core/template_ref.h"
#include "game/data/hit_values.h"
#include "game/data/types.h"

namespace game {

// The struct passes itself to its base as a template argument, which lets the base work with this
// type's own name and Fields without virtual calls.
struct SkillSettings : engine::SettingsAsset<SkillSettings> {
    // Check also puts this name into its warnings, as in "DATA : SkillSettings skill 3 basePrice
    // is -5; a price is never negative".
    static constexpr std::string_view SettingsAssetName = "SkillSettings";

    // Where a blink attack lands: by distance, in front of the target or behind it.
    ENGINE_NESTED_ENUM(TargetArea, Range, FrontTarget, BacksideTarget)

    struct SkillLevel {
        // DamageText multiplies damageRate by damageHit from here, so a change to either number
        // also changes the shown damage.
        HitValues hitValues;  // what the skill's hit object carries
        float duration = 0.5f;
        float speed = 100;
        int buffLevel = 0;
        int summonAmount = 1;
        float summonDelay = 0.1f;
        float summonDuration = 30;
        int summonMaxHp = 1000;
        int summonAttackBonus = 0;
        int summonDefenseBonus = 0;
        float transformDuration = 15;
        float skillDelay = 0.1f;
        float actionDelay = 0.1f;

        // A template, so that one list of fields serves every visitor type that can be called with
        // a name and a member. A new member must be added here too, or no visitor will see it.
        template <class V>
        void Fields(V& v) {
            // Called directly instead of through a key, so the hit values sit at the same depth as
            // duration and speed. Their names must therefore differ from the keys below.
            hitValues.Fields(v);
            v("duration", duration);
            v("speed", speed);
            v("buffLevel", buffLevel);
            v("summonAmount", summonAmount);
            v("summonDelay", summonDelay);
            v("summonDuration", summonDuration);
            v("summonMaxHp", summonMaxHp);
            v("summonAttackBonus", summonAttackBonus);
            v("summonDefenseBonus", summonDefenseBonus);
            v("transformDuration", transformDuration);
            v("skillDelay", skillDelay);
            v("actionDelay", actionDelay);
        }
    };

    struct SkillDic {
        std::string iconName;
        std::string name = "???";
        std::string description = "???";
        int requireSp = 0;
        CostType upgradeType = CostType::Money;
        CurrencyType priceType = CurrencyType::Coin;
        // Custom is the one value that makes Check compare the length of customPrice with
        // maxLevel.
        UpgradeFormulaType formulaPriceType = UpgradeFormulaType::Fix;
        int basePrice = 0;
        int formulaPriceValue = 0;
        // Under Custom with maxLevel 5, Check reports a list of 4 and accepts 5 or more. Negative
        // entries are reported under any formula.
        std::vector<int> customPrice;
        // HitCountText does not read this member; it takes the kind as an argument, so the caller
        // decides which kind the text is for.
        SkillType type = SkillType::NormalAttack;
        TargetArea blinkTypes = TargetArea::Range;
        bool blinkBack = false;
        float blinkRange = 250;
        float clashRange = 250;
        float clashSpeed = 1000;
        engine::Vec2 continuousRandomPoint;
        // Chooses which of the next three numbers HitCountText shows: the minimum and maximum when
        // true, the fixed count when false.
        bool continuousAttackRandomHit = false;
        int continuousAttackHit = 5;
        int continuousAttackMinHit = 3;
        int continuousAttackMaxHit = 5;
        float continuousAttackHitDelay = 0.1f;
        bool dashLockTarget = false;
        float dashRange = 250;
        float dashSpeed = 1000;
        bool focusLockTarget = false;
        engine::Vec2 focusOffset;
        engine::Vec2 focusRandomPoint;
        // Shown by HitCountText for FocusAttack only; the continuous kinds have their own counts
        // above.
        int focusAttackHit = 1;
        float focusAttackHitDelay = 0.1f;
        BuffId buff = BuffId::Regeneration;
        engine::TemplateRef summonTemplate;
        engine::Vec2 summonOffset;
        bool summonReferUserStatus = false;
        bool shakeEffect = false;
        float shakeDuration = 0;
        float shakeRichter = 0;
        std::string beginSound;           // clip name
        std::string triggeredSound;       // clip name
        engine::TemplateRef templateRef;  // "template" in data: the skill's hit object or projectile
        int attackLevel = 1;
        bool isExplosion = false;
        bool isPierceAttack = false;
        bool isIgnoreClash = false;
        bool isIgnoreGuard = false;
        bool isIgnoreDodge = false;
        bool showMoreOption = false;
        // At 0 or below, Check asks for no custom prices at all, even under the Custom formula.
        int maxLevel = 1;
        int sizeLevel = 2;
        // DamageText uses the number as the index without subtracting 1, so level 3 reads level[3]
        // and the table needs at least four entries for it.
        std::vector<SkillLevel> level;  // indexed by the skill level number (levels start at 1)

        // The hit count as the skill texts show it: "3-5" for a random 3 to 5 hits, "1" for single-hit kinds.
        std::string HitCountText(SkillType kind) const;
        // damageRate x damageHit of one level as plain digits; "0" (logged once) for a level the table lacks.
        std::string DamageText(int levelIndex) const;

        template <class V>
        void Fields(V& v) {
            v("iconName", iconName);
            v("name", name);
            v("description", description);
            v("requireSp", requireSp);
            v("upgradeType", upgradeType);
            v("priceType", priceType);
            v("formulaPriceType", formulaPriceType);
            v("basePrice", basePrice);
            v("formulaPriceValue", formulaPriceValue);
            v("customPrice", customPrice);
            v("type", type);
            v("blinkTypes", blinkTypes);
            v("blinkBack", blinkBack);
            v("blinkRange", blinkRange);
            v("clashRange", clashRange);
            v("clashSpeed", clashSpeed);
            v("continuousRandomPoint", continuousRandomPoint);
            v("continuousAttackRandomHit", continuousAttackRandomHit);
            v("continuousAttackHit", continuousAttackHit);
            v("continuousAttackMinHit", continuousAttackMinHit);
            v("continuousAttackMaxHit", continuousAttackMaxHit);
            v("continuousAttackHitDelay", continuousAttackHitDelay);
            v("dashLockTarget", dashLockTarget);
            v("dashRange", dashRange);
            v("dashSpeed", dashSpeed);
            v("focusLockTarget", focusLockTarget);
            v("focusOffset", focusOffset);
            v("focusRandomPoint", focusRandomPoint);
            v("focusAttackHit", focusAttackHit);
            v("focusAttackHitDelay", focusAttackHitDelay);
            v("buff", buff);
            v("summonTemplate", summonTemplate);
            v("summonOffset", summonOffset);
            v("summonReferUserStatus", summonReferUserStatus);
            v("shakeEffect", shakeEffect);
            v("shakeDuration", shakeDuration);
            v("shakeRichter", shakeRichter);
            v("beginSound", beginSound);
            v("triggeredSound", triggeredSound);
            // The key differs from the member because template is a reserved word in C++ and
            // cannot name a member. Renaming the key would cut the link to the data.
            v("template", templateRef);
            v("attackLevel", attackLevel);
            v("isExplosion", isExplosion);
            v("isPierceAttack", isPierceAttack);
            v("isIgnoreClash", isIgnoreClash);
            v("isIgnoreGuard", isIgnoreGuard);
            v("isIgnoreDodge", isIgnoreDodge);
            v("showMoreOption", showMoreOption);
            v("maxLevel", maxLevel);
            v("sizeLevel", sizeLevel);
            // Each element has its own Fields, where the per-level numbers are listed.
            v("level", level);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("skill", skill);
    }

    // The position in this list is the skill's identity: inserting or reordering entries shifts
    // which SkillId they belong to. It is empty until data is read.
    std::vector<SkillDic> skill;

    // Run once after the file is read: one "DATA :" line per broken rule (custom price tables covering every
    // level, no negative price). Returns their number.
    size_t Check() const;

    // Returns the table itself by const reference, so nothing is copied and readers cannot change
    // it this way. Indexing the vector with [] does no range check, so the caller must keep the id
    // below its size.
    static const std::vector<SkillDic>& Id() { return Instance().skill; }
};

}  // namespace game
