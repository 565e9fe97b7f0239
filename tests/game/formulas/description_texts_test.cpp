// The texts of equipment stats, hero stats and skill effects, one table row per format.
#include <string>
#include <vector>

#include "formulas_fixture.h"

namespace formulas_test {
namespace {

using game::SkillType;
using game::StatusType;
using game::ValueUnit;

constexpr auto kHp = StatusType::MaxHp;
constexpr auto kAttack = StatusType::Attack;
constexpr auto kCritRate = StatusType::CriticalRate;
constexpr auto kMoveSpeed = StatusType::MoveSpeed;

// Gives short names to the four statuses the tables use. The other statuses keep the names of the
// base fixture, which is why a bonus line below can expect S1 for status 1.
class DescriptionTextsTest : public FormulasTest {
  protected:
    void SetUp() override {
        FormulasTest::SetUp();
        auto& statuses = status().status;
        statuses[static_cast<int>(kHp)].shortName = "HP";
        statuses[static_cast<int>(kAttack)].shortName = "ATK";
        statuses[static_cast<int>(kCritRate)].shortName = "CRT";
        statuses[static_cast<int>(kCritRate)].valueType = ValueUnit::Percent;
        statuses[static_cast<int>(kMoveSpeed)].shortName = "SPD";
        statuses[static_cast<int>(kMoveSpeed)].valueType = static_cast<ValueUnit>(2);
    }
};

TEST_F(DescriptionTextsTest, EquipmentStatTexts) {
    auto& settings = equipment();
    // The ids in the table are positions in this list: 0 is HP, 1 the critical rate, 2 the move
    // speed, 3 the attack. Id 9 is past its end and must give empty texts.
    settings.equipment = {Item(kHp, 1500), Item(kCritRate, 12), Item(kMoveSpeed, 7), Item(kAttack, 50)};
    // Fix adds the same amount at each level: 50 + 3 x 4 = 62 at level 3.
    settings.upgradeBonus[static_cast<int>(kAttack)] = {game::UpgradeFormulaType::Fix, 4, {}, false};
    // Rate compounds: 1500 x 1.1 x 1.1 = 1815 at level 2, where adding 10% of the base twice would
    // give 1800.
    settings.upgradeBonus[static_cast<int>(kHp)] = {game::UpgradeFormulaType::Rate, 10, {}, false};
    // clang-format off
    const struct {
        int id, level;
        std::string base, atLevel;
    } cases[] = {
        {0, 0, "HP +1,500", "HP +1,500"},
        {0, 2, "HP +1,500", "HP +1,815"},
        {1, 0, "CRT +12%", "CRT +12%"},
        {2, 0, "SPD +???", "SPD +???"},
        {3, 3, "ATK +50", "ATK +62"},
        {9, 0, "", ""},  // no such equipment
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "equipment " << c.id << " level " << c.level);
        EXPECT_EQ(GameData::EquipmentBaseStatText(c.id), c.base);
        EXPECT_EQ(GameData::EquipmentStatAtLevelText(c.id, c.level), c.atLevel);
    }
}

TEST_F(DescriptionTextsTest, EquipmentBonusLines) {
    using Bonus = game::EquipmentSettings::BonusStatus;
    // The piece's own stat of HP 1 appears in none of the expected texts, since the bonus text
    // lists the bonus table alone.
    auto item = Item(kHp, 1);
    // clang-format off
    const struct {
        const char* name;
        // A bonus belongs to the status whose number is its position in the list. In the first
        // row, entry 0 is zero and gets no line, entry 1 becomes S1 and entry 2 becomes ATK.
        // Entries below 1 are skipped without shifting the later ones.
        std::vector<Bonus> bonuses;
        std::string expected;
    } cases[] = {
        {"zero, unit and percent", {{ValueUnit::Unit, 0}, {ValueUnit::Unit, 5}, {ValueUnit::Percent, 10}},
         "- S1 +5\n- ATK +10%\n"},
        {"grouped digits", {{ValueUnit::Unit, 2500}}, "- HP +2,500\n"},
        {"no bonus of 1 or more", {{ValueUnit::Unit, 0}, {ValueUnit::Percent, -3}}, ""},
        {"other value types are left out", {{static_cast<ValueUnit>(2), 9}, {ValueUnit::Unit, 1}}, "- S1 +1\n"},
        {"no bonus table", {}, ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        item.bonusStatus = c.bonuses;
        // The list is replaced for each row, so the piece under test keeps id 0.
        equipment().equipment = {item};
        EXPECT_EQ(GameData::EquipmentBonusText(0), c.expected);
    }
}

TEST_F(DescriptionTextsTest, HeroStatusTexts) {
    characters().character.resize(2);
    // Taken after the resize, which may move the elements and would leave an earlier reference
    // dangling.
    auto& base = characters().character[1].baseStatus;
    // The hero text shortens 1500 to 1.5k, while the equipment texts write the same number as
    // 1,500.
    base[static_cast<int>(kHp)] = 1500;
    base[static_cast<int>(kCritRate)] = 5;
    base[static_cast<int>(kMoveSpeed)] = 300;
    // The value of one raise. Level 1 is the unraised level, so level 6 counts five raises, not
    // six.
    status().status[static_cast<int>(kCritRate)].formulaStatusValue = 2;
    GameData::characters[1].statusLevel[static_cast<int>(kCritRate)] = 6;  // 5 + 5 x 2
    // Hero -1 in the table stands for the selected hero, so its row must read the same as the row
    // of hero 1.
    GameData::playerCharacter = 1;
    // clang-format off
    const struct {
        StatusType status;
        int hero;
        std::string expected;
    } cases[] = {
        {kHp, 1, "HP 1.5k"},
        {kHp, -1, "HP 1.5k"},
        {kCritRate, 1, "CRT 15%"},
        {kMoveSpeed, 1, "SPD ???"},
        {kAttack, 1, "ATK 0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << static_cast<int>(c.status) << " hero " << c.hero);
        EXPECT_EQ(GameData::StatusValueText(static_cast<int>(c.status), c.hero), c.expected);
    }
}

// The status decides the suffix, the digits are grouped in threes and the minus sign stays in
// front. A status number outside the table still prints the plain number.
TEST_F(DescriptionTextsTest, StatusNumbers) {
    EXPECT_EQ(GameData::StatusNumberText(1234567, static_cast<int>(kHp)), "1,234,567");
    EXPECT_EQ(GameData::StatusNumberText(15, static_cast<int>(kCritRate)), "15%");
    EXPECT_EQ(GameData::StatusNumberText(-1200, static_cast<int>(kAttack)), "-1,200");
    EXPECT_EQ(GameData::StatusNumberText(7, 40), "7");  // no such status
}

TEST_F(DescriptionTextsTest, SkillEffects) {
    auto& buff = buffs().buff.emplace_back();
    // Three entries make 0, 1 and 2 valid buff levels. The rows use 1 and 2 for the two durations,
    // and 3 for a level past the end, which gives an empty text.
    buff.level.resize(3);
    buff.level[1].bonusDuration = 2.5f;
    // A third has no exact decimal form, so this row pins the printed precision to seven digits.
    buff.level[2].bonusDuration = 1.0f / 3.0f;

    // The damage texts show the rate times the hits, such as 150 x 3 = 450%. Rows of other types
    // pass 100 and 1, which their texts do not use.
    struct Case {
        const char* name;
        SkillType type;
        int damageRate = 100;
        int damageHit = 1;
        int buffLevel = 0;
        std::string expected;
    };
    // clang-format off
    const Case cases[] = {
        {"normal attack", SkillType::NormalAttack, 150, 3, 0, "Dmg : 450%"},
        {"blink attack", SkillType::BlinkAttack, 120, 1, 0, "Dmg : 120%"},
        {"clash attack", SkillType::ClashAttack, 80, 2, 0, "Dmg : 160%"},
        {"dash attack", SkillType::DashAttack, 300, 1, 0, "Dmg : 300%"},
        {"continuous attack with random hits", SkillType::ContinuousAttack, 40, 3, 0, "Dmg : 120% x (3-5) Times"},
        {"focus attack", SkillType::FocusAttack, 50, 4, 0, "Dmg : 200% x (4) Times"},
        {"buff", SkillType::Buff, 100, 1, 1, "Buff duration : 2.5Sec."},
        {"buff with a long fraction", SkillType::Buff, 100, 1, 2, "Buff duration : 0.3333333Sec."},
        {"buff level the buff lacks", SkillType::Buff, 100, 1, 3, ""},
        {"summon", SkillType::Summon, 100, 1, 0, "Summon maxhp : 500 / Duration : 10Sec."},
        {"transform", SkillType::TransformMode, 100, 1, 0, "Transform duration : 15Sec."},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& skill = skills().skill.emplace_back();
        skill.type = c.type;
        skill.buff = game::BuffId::Regeneration;
        // The random-hit and focus fields are set on skills of every type, so each row also checks
        // that the text uses just the fields of its own type. With the random flag on, the hit
        // count is the range from the minimum to the maximum, here 3-5.
        skill.continuousAttackRandomHit = true;
        skill.continuousAttackMinHit = 3;
        skill.continuousAttackMaxHit = 5;
        skill.focusAttackHit = 4;
        skill.level.resize(2);  // levels are numbered from 1
        auto& level = skill.level[1];
        level.hitValues.damageRate = c.damageRate;
        level.hitValues.damageHit = c.damageHit;
        level.buffLevel = c.buffLevel;
        level.summonMaxHp = 500;
        level.summonDuration = 10;
        // Skills pile up in the list from row to row, so the id is that of the last one added.
        const int id = static_cast<int>(skills().skill.size()) - 1;
        EXPECT_EQ(GameData::SkillEffectText(id, 1), c.expected);
        EXPECT_EQ(GameData::SkillEffectText(id, 2), "");  // a level the skill lacks
    }
    EXPECT_EQ(GameData::SkillEffectText(-1, 1), "");
}

// Without the random flag the text shows continuousAttackHit as the count. Id 0 names the skill
// added here, so the fixture has to start each test with an empty skill list.
TEST_F(DescriptionTextsTest, ContinuousAttackWithAFixedHitCount) {
    auto& skill = skills().skill.emplace_back();
    skill.type = SkillType::ContinuousAttack;
    skill.continuousAttackHit = 5;
    skill.level = {{}, {}};
    skill.level[1].hitValues.damageRate = 30;
    EXPECT_EQ(GameData::SkillEffectText(0, 1), "Dmg : 30% x (5) Times");
}

}  // namespace
}  // namespace formulas_test
