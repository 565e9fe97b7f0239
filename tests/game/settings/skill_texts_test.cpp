// The hit count and damage figures that the skill texts show.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/data/settings/skill_settings.h"

namespace game {
namespace {

// Each row sets all the hit fields at once, so a text built from the wrong field gives a different
// figure in most rows. The kind passed in picks the field, and kinds that are neither continuous
// nor focus attacks show 1.
TEST(SkillHitCountText, ByTheKindTheCallerAsksFor) {
    struct Case {
        bool random;
        int minHit, maxHit, hit, focusHit;
        SkillType kind;
        const char* expected;
    };
    // With the random flag a continuous attack shows its range, so 3 and 5 give "3-5". Without it
    // the fixed count is shown. A focus attack shows focusHit, here 4, even though hit is 7.
    const Case cases[] = {
        {true, 3, 5, 5, 1, SkillType::ContinuousAttack, "3-5"},
        {false, 3, 5, 5, 1, SkillType::ContinuousAttack, "5"},
        {false, 3, 5, 7, 4, SkillType::FocusAttack, "4"},
        {true, 3, 5, 7, 4, SkillType::FocusAttack,
         "4"},  // the random flag belongs to continuous attacks only
        {true, 3, 5, 7, 4, SkillType::Buff, "1"},
        {false, 3, 5, 7, 4, SkillType::NormalAttack, "1"},
        {false, 3, 5, 7, 4, SkillType::TransformMode, "1"},
    };
    for (const auto& c : cases) {
        SkillSettings::SkillDic s;
        s.continuousAttackRandomHit = c.random;
        s.continuousAttackMinHit = c.minHit;
        s.continuousAttackMaxHit = c.maxHit;
        s.continuousAttackHit = c.hit;
        s.focusAttackHit = c.focusHit;
        // The skill's own kind does not matter, only the argument.
        s.type = SkillType::Summon;
        EXPECT_EQ(s.HitCountText(c.kind), c.expected) << engine::EnumName(c.kind);
    }
}

TEST(SkillDamageText, RateTimesHitsOfTheLevel) {
    SkillSettings::SkillDic s;
    s.level.resize(3);
    s.level[2].hitValues.damageRate = 150;
    s.level[2].hitValues.damageHit = 3;
    // 150 per hit times 3 hits gives 450.
    EXPECT_EQ(s.DamageText(2), "450");
    // Level 0 was only resized into being, so 100 is what the default hit values yield.
    EXPECT_EQ(s.DamageText(0), "100");
}

// With two levels the valid indexes are 0 and 1, so 2 is the first one past the end. The message
// is logged once per missing level: two calls for 2 leave one line, and -1 gets its own.
TEST(SkillDamageText, LevelOutsideTheTableGivesZeroAndLogsOnce) {
    SkillSettings::SkillDic s;
    s.name = "Test Skill Without Levels";
    s.level.resize(2);
    engine::LogCapture log;
    EXPECT_EQ(s.DamageText(2), "0");
    EXPECT_EQ(s.DamageText(2), "0");
    EXPECT_EQ(s.DamageText(-1), "0");
    EXPECT_EQ(log.Count("has no level 2"), 1u);
    EXPECT_EQ(log.Count("has no level -1"), 1u);
}

// 2,000,000,000 times 3 is beyond the 2,147,483,647 a 32-bit int can hold, so the product has to
// be formed in a wider type.
TEST(SkillDamageText, LargeFiguresDoNotOverflow) {
    SkillSettings::SkillDic s;
    s.level.resize(1);
    s.level[0].hitValues.damageRate = 2000000000;
    s.level[0].hitValues.damageHit = 3;
    EXPECT_EQ(s.DamageText(0), "6000000000");
}

}  // namespace
}  // namespace game
