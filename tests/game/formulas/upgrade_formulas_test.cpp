// The growth rules of status values, status and skill prices, equipment upgrade prices and equipment
// base stats, one table row per case.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "formulas_fixture.h"

namespace formulas_test {
namespace {

using game::UpgradeFormulaType;

// Drives five GameData growth functions from one table of cases. A row names the function through
// Member and carries the rule, the level and the expected result; Run writes the row into the
// settings table that function reads and makes the call. EveryKindOfEveryMember resets the status
// and skill tables before each row, because Run edits status 2 in place and appends a skill. The
// remaining tests skip the table and set up entries directly, for short custom tables, unknown
// indexes and huge levels. The settings are global, so they must be complete before the call.
enum class Member { StatusValue, StatusPrice, SkillPrice, EquipmentPrice, EquipmentStat };

// Adds the same amount at each step: 100 with step 10 at status level 5 takes four steps and gives
// 140.
constexpr auto Fix = UpgradeFormulaType::Fix;
// Takes the percentage of the current value and rounds each step up, so it compounds: 100 at 10 %
// runs 100, 110, 121, 134, where the last step is 12.1 rounded up to 13.
constexpr auto Rate = UpgradeFormulaType::Rate;
// Takes the percentage of the starting value, so the steps are equal. One step is rounded up
// before it is repeated: 15 % of 50 is 7.5, taken as 8, and four steps give 50 + 4 x 8 = 82, not
// 80.
constexpr auto FromBase = UpgradeFormulaType::RateFromBase;
// The table is read differently by each member. Status values add elements from index 1 and
// equipment stats add them from index 0, while the prices pick the single element at the level.
// With {0, 5, 7, 9}, a status value of 100 at level 3 becomes 100 + 5 + 7 = 112.
constexpr auto Custom = UpgradeFormulaType::Custom;
// A kind the tables may hold although no rule has that number.
constexpr auto Above3 = static_cast<UpgradeFormulaType>(4);

// Rows are filled by position, so a new field belongs at the end with a default; placed earlier,
// it would shift the values of existing rows. A row that needs a late field must also spell out
// the ones before it.
struct Case {
    const char* name;
    Member member;
    UpgradeFormulaType kind;
    int start;  // base value, base price, priceBuy or baseStatusValue
    int value;  // step or percent
    std::vector<int> custom;
    // Status and skill levels count from 1, so level 1 takes no step. Equipment levels count from
    // 0, so level 2 takes two steps: 1000 + 2 x 200 = 1400.
    int level;
    int expected;
    // A Custom price is 0 once the level reaches this maximum: with {0, 50, 80, 120} and a maximum
    // of 4, level 2 costs 80 and level 4 costs 0.
    int maxLevel = 10;  // status or skill levels of a class; MaxUpgradeLevel for equipment
    bool classMode = false;
    // Counts when classMode is on. Each earlier class runs through all its levels and the last one
    // stops at level: base 100, step 5, ten levels, class 2 and level 3 give 100 + 9 x 5 + 2 x 5 =
    // 155. Class level 0 runs no class and leaves the base.
    int classLevel = 1;
    // The limits act on status values and not on prices: a status price of 300 stays 300 under a
    // maximum of 150. If the minimum is above the maximum, the maximum wins, so limits of 60 and
    // 40 give 40.
    int minStatus = 0;
    int maxStatus = 1'000'000;
    bool commonBasePrice = false;  // equipment price starts from UpgradeBasePrice = start
};

// clang-format off
const std::vector<Case> kCases = {
    // Status value: class-staged, (level - 1) steps, clamped.
    {"value Fix level 5", Member::StatusValue, Fix, 100, 10, {}, 5, 140},
    {"value Fix level 1 takes no step", Member::StatusValue, Fix, 100, 10, {}, 1, 100},
    {"value Fix level 0 takes no step", Member::StatusValue, Fix, 100, 10, {}, 0, 100},
    {"value Rate level 1", Member::StatusValue, Rate, 100, 10, {}, 1, 100},
    {"value Rate level 2", Member::StatusValue, Rate, 100, 10, {}, 2, 110},
    {"value Rate level 3", Member::StatusValue, Rate, 100, 10, {}, 3, 121},
    {"value Rate level 4", Member::StatusValue, Rate, 100, 10, {}, 4, 134},
    {"value Rate rounds 10% of 101 up", Member::StatusValue, Rate, 101, 10, {}, 2, 112},
    {"value RateFromBase 15% of 100 is exactly 15", Member::StatusValue, FromBase, 100, 15, {}, 3, 130},
    {"value Custom adds from element 1", Member::StatusValue, Custom, 100, 0, {0, 5, 7, 9}, 3, 112},
    {"value Custom short table adds what it has", Member::StatusValue, Custom, 100, 0, {0, 5}, 4, 105},
    {"value above 3 keeps the base", Member::StatusValue, Above3, 100, 10, {}, 5, 100},
    {"value two classes of Fix", Member::StatusValue, Fix, 100, 5, {}, 3, 155, 10, true, 2},
    {"value class mode off ignores the class level", Member::StatusValue, Fix, 100, 5, {}, 3, 110, 10, false, 2},
    {"value RateFromBase restarts its base each class", Member::StatusValue, FromBase, 100, 10, {}, 3, 144, 3, true,
     2},
    {"value Custom restarts at element 1 each class", Member::StatusValue, Custom, 100, 0, {0, 5, 7, 9}, 2, 117, 3,
     true, 2},
    {"value class level 0 runs no class", Member::StatusValue, Fix, 100, 5, {}, 3, 100, 10, true, 0},
    {"value above maxStatus is lowered", Member::StatusValue, Fix, 100, 10, {}, 5, 120, 10, false, 1, 0, 120},
    {"value below minStatus is raised", Member::StatusValue, Fix, 5, 0, {}, 1, 10, 10, false, 1, 10, 999},
    {"value min above max gives max", Member::StatusValue, Fix, 50, 0, {}, 1, 40, 10, false, 1, 60, 40},
    {"value Fix base 50 step 5 level 1", Member::StatusValue, Fix, 50, 5, {}, 1, 50},
    {"value Fix base 50 step 5 level 4", Member::StatusValue, Fix, 50, 5, {}, 4, 65},
    {"value Fix base 50 step 5 level 4 capped at 60", Member::StatusValue, Fix, 50, 5, {}, 4, 60, 10, false, 1, 0, 60},
    {"value saturates at the 32-bit range", Member::StatusValue, Fix, 100, INT_MAX, {}, INT_MAX, INT_MAX, 10, false,
     1, 0, INT_MAX},
    // ceil(-1,000,000 x -1,000,000 / 100) is capped at INT_MAX before it is added to -1,000,000.
    {"value Rate step is capped before it is added", Member::StatusValue, Rate, -1'000'000, -1'000'000, {}, 2,
     INT_MAX - 1'000'000, 10, false, 1, INT_MIN, INT_MAX},

    // Status price: the same classes, not clamped; Custom picks the element at the level.
    {"status price Fix", Member::StatusPrice, Fix, 100, 20, {}, 3, 140},
    {"status price Rate level 1", Member::StatusPrice, Rate, 100, 10, {}, 1, 100},
    {"status price Rate level 2", Member::StatusPrice, Rate, 100, 10, {}, 2, 110},
    {"status price Rate level 3", Member::StatusPrice, Rate, 100, 10, {}, 3, 121},
    {"status price Rate level 4", Member::StatusPrice, Rate, 100, 10, {}, 4, 134},
    {"status price RateFromBase", Member::StatusPrice, FromBase, 100, 15, {}, 3, 130},
    {"status price Custom below max", Member::StatusPrice, Custom, 100, 0, {0, 50, 80, 120}, 2, 80, 4},
    {"status price Custom at max is 0", Member::StatusPrice, Custom, 100, 0, {0, 50, 80, 120}, 4, 0, 4},
    {"status price Custom ignores classes", Member::StatusPrice, Custom, 100, 0, {0, 50, 80, 120}, 2, 80, 4, true, 3},
    {"status price Custom short table is 0", Member::StatusPrice, Custom, 100, 0, {0, 50}, 3, 0, 4},
    {"status price above 3 keeps the base price", Member::StatusPrice, Above3, 100, 20, {}, 3, 100},
    {"status price is not clamped", Member::StatusPrice, Fix, 100, 100, {}, 3, 300, 10, false, 1, 0, 150},
    {"status price two classes", Member::StatusPrice, Fix, 100, 5, {}, 3, 155, 10, true, 2},

    // Skill price: the skill's own maxLevel bounds its classes and its Custom table.
    {"skill price Fix", Member::SkillPrice, Fix, 200, 50, {}, 3, 300},
    {"skill price Rate", Member::SkillPrice, Rate, 100, 10, {}, 4, 134},
    {"skill price Rate level 1", Member::SkillPrice, Rate, 100, 10, {}, 1, 100},
    {"skill price Rate level 2", Member::SkillPrice, Rate, 100, 10, {}, 2, 110},
    {"skill price Rate level 3", Member::SkillPrice, Rate, 100, 10, {}, 3, 121},
    {"skill price RateFromBase", Member::SkillPrice, FromBase, 100, 15, {}, 3, 130},
    {"skill price Custom", Member::SkillPrice, Custom, 0, 0, {0, 40, 60}, 2, 60, 3},
    {"skill price Custom at max is 0", Member::SkillPrice, Custom, 0, 0, {0, 40, 60}, 3, 0, 3},
    {"skill price above 3", Member::SkillPrice, Above3, 100, 10, {}, 4, 100},
    {"skill price classes run its maxLevel", Member::SkillPrice, Fix, 100, 10, {}, 2, 150, 5, true, 2},

    // Equipment upgrade price: level steps from priceBuy (or the common base price).
    {"equipment price Fix level 2", Member::EquipmentPrice, Fix, 1000, 200, {}, 2, 1400},
    {"equipment price Fix level 0", Member::EquipmentPrice, Fix, 1000, 200, {}, 0, 1000},
    {"equipment price Fix negative level", Member::EquipmentPrice, Fix, 1000, 200, {}, -1, 1000},
    {"equipment price Rate level 2", Member::EquipmentPrice, Rate, 1000, 10, {}, 2, 1210},
    {"equipment price Rate level 0", Member::EquipmentPrice, Rate, 1000, 10, {}, 0, 1000},
    {"equipment price RateFromBase level 2", Member::EquipmentPrice, FromBase, 1000, 10, {}, 2, 1200},
    {"equipment price Custom level 0", Member::EquipmentPrice, Custom, 1000, 0, {500, 700, 900}, 0, 500, 3},
    {"equipment price Custom level 1", Member::EquipmentPrice, Custom, 1000, 0, {500, 700, 900}, 1, 700, 3},
    {"equipment price Custom at max is 0", Member::EquipmentPrice, Custom, 1000, 0, {500, 700, 900}, 3, 0, 3},
    {"equipment price above 3 is 0", Member::EquipmentPrice, Above3, 1000, 200, {}, 2, 0},
    {"equipment price common base Fix", Member::EquipmentPrice, Fix, 50, 15, {}, 4, 110, 10, false, 1, 0, 0, true},
    {"equipment price common base Rate", Member::EquipmentPrice, Rate, 50, 15, {}, 4, 90, 10, false, 1, 0, 0, true},
    // 15 % of 50 is 7.5: the step is rounded up, so 50, 58, 67, 78, 90 (truncation would give 57).
    {"equipment price common base Rate level 1", Member::EquipmentPrice, Rate, 50, 15, {}, 1, 58, 10, false, 1, 0, 0,
     true},
    {"equipment price common base Rate level 2", Member::EquipmentPrice, Rate, 50, 15, {}, 2, 67, 10, false, 1, 0, 0,
     true},
    {"equipment price common base Rate level 3", Member::EquipmentPrice, Rate, 50, 15, {}, 3, 78, 10, false, 1, 0, 0,
     true},
    {"equipment price common base RateFromBase", Member::EquipmentPrice, FromBase, 50, 15, {}, 4, 82, 10, false, 1,
     0, 0, true},
    {"equipment price common base level 0", Member::EquipmentPrice, Rate, 50, 15, {}, 0, 50, 10, false, 1, 0, 0,
     true},
    {"equipment price Fix saturates", Member::EquipmentPrice, Fix, 1000, INT_MAX, {}, INT_MAX, INT_MAX},
    {"equipment price Rate saturates", Member::EquipmentPrice, Rate, 1000, 100, {}, INT_MAX, INT_MAX},
    {"equipment price Rate step is capped before it is added", Member::EquipmentPrice, Rate, -1'000'000, -1'000'000,
     {}, 1, INT_MAX - 1'000'000},

    // Equipment base stat: level steps from baseStatusValue; Custom adds from element 0.
    {"equipment stat Fix level 0", Member::EquipmentStat, Fix, 50, 4, {}, 0, 50},
    {"equipment stat Fix level 3", Member::EquipmentStat, Fix, 50, 4, {}, 3, 62},
    {"equipment stat Rate level 2", Member::EquipmentStat, Rate, 50, 10, {}, 2, 61},
    {"equipment stat RateFromBase level 2", Member::EquipmentStat, FromBase, 50, 10, {}, 2, 60},
    {"equipment stat RateFromBase 15% of 100", Member::EquipmentStat, FromBase, 100, 15, {}, 2, 130},
    {"equipment stat Custom level 2", Member::EquipmentStat, Custom, 50, 0, {3, 4, 5}, 2, 57},
    {"equipment stat Custom level 0", Member::EquipmentStat, Custom, 50, 0, {3, 4, 5}, 0, 50},
    {"equipment stat Custom short table", Member::EquipmentStat, Custom, 50, 0, {3, 4}, 5, 57},
    {"equipment stat RateFromBase saturates", Member::EquipmentStat, FromBase, 2'000'000'000, INT_MAX, {}, INT_MAX, INT_MAX},
    {"equipment stat above 3 keeps the base", Member::EquipmentStat, Above3, 50, 4, {}, 3, 50},
    {"equipment stat Fix 15 a level from 50", Member::EquipmentStat, Fix, 50, 15, {}, 4, 110},
    {"equipment stat Rate 15% a level from 50", Member::EquipmentStat, Rate, 50, 15, {}, 4, 90},
    {"equipment stat Rate 15% level 0", Member::EquipmentStat, Rate, 50, 15, {}, 0, 50},
    {"equipment stat Rate 15% level 1", Member::EquipmentStat, Rate, 50, 15, {}, 1, 58},
    {"equipment stat Rate 15% level 2", Member::EquipmentStat, Rate, 50, 15, {}, 2, 67},
    {"equipment stat Rate 15% level 3", Member::EquipmentStat, Rate, 50, 15, {}, 3, 78},
    {"equipment stat RateFromBase 15% of 50 a level", Member::EquipmentStat, FromBase, 50, 15, {}, 4, 82},
};
// clang-format on

class UpgradeFormulaTable : public FormulasTest {
  protected:
    // Turns one row into settings and returns what the chosen function gives. Equipment entries
    // are replaced on each call, but the status entry is edited in place and a skill is appended,
    // so the caller must reset those two tables between rows.
    int Run(const Case& c) {
        // Written for every row, so a row with classes does not leave the mode on for the next
        // one.
        characters().classModeEnable = c.classMode;
        switch (c.member) {
            case Member::StatusValue:
            case Member::StatusPrice: {
                auto& entry = status().status[2];
                entry.maxLevel = c.maxLevel;
                entry.minStatus = c.minStatus;
                entry.maxStatus = c.maxStatus;
                // The value and price rules receive the same data, which lets one block serve both
                // members; the return below decides which rule is exercised.
                entry.formulaStatusType = entry.formulaPriceType = c.kind;
                entry.formulaStatusValue = entry.formulaPriceValue = c.value;
                entry.customStatus = entry.customPrice = c.custom;
                entry.basePrice = c.start;
                // The value function gets its base as an argument, while the price function has to
                // find it in basePrice.
                return c.member == Member::StatusValue
                           ? GameData::StatusValueAtLevel(2, c.start, c.level, c.classLevel)
                           : GameData::StatusUpgradePrice(2, c.level, c.classLevel);
            }
            case Member::SkillPrice: {
                // The call below asks for skill 0, which is this entry only if the table was empty
                // before.
                auto& entry = skills().skill.emplace_back();
                entry.maxLevel = c.maxLevel;
                entry.formulaPriceType = c.kind;
                entry.formulaPriceValue = c.value;
                entry.customPrice = c.custom;
                entry.basePrice = c.start;
                return GameData::SkillUpgradePrice(0, c.level, c.classLevel);
            }
            case Member::EquipmentPrice: {
                auto& settings = equipment();
                auto item = Item(game::StatusType::Attack, 0);
                // The base that must not be used gets a different number. With a common base of 50
                // and a fixed step of 15, level 4 has to cost 110; starting from 777 would give
                // 837.
                item.priceBuy = c.commonBasePrice ? 777 : c.start;
                settings.equipment = {item};
                settings.upgradeUseCustomBasePrice = c.commonBasePrice;
                // The reverse of the line above: without the common base, 555 is the wrong start.
                // Base 1000 with step 200 at level 2 must cost 1400 and not 955.
                settings.upgradeBasePrice = c.commonBasePrice ? c.start : 555;
                settings.upgradeFormulaPriceType = c.kind;
                settings.upgradeFormulaPriceValue = c.value;
                settings.upgradeCustomPrice = c.custom;
                settings.maxUpgradeLevel = c.maxLevel;
                return GameData::EquipmentUpgradePrice(0, c.level);
            }
            case Member::EquipmentStat: {
                auto& settings = equipment();
                // Defense is used so that the item's rule sits at a different index from the
                // Attack rule set below.
                settings.equipment = {Item(game::StatusType::Defense, c.start)};
                // Only the rule of the item's own base status applies.
                settings.upgradeBonus[static_cast<int>(game::StatusType::Attack)].formulaBonusType = Fix;
                // A large step makes a mix-up obvious: base 50 with step 4 at level 3 must give
                // 62, while the Attack rule would give 3050.
                settings.upgradeBonus[static_cast<int>(game::StatusType::Attack)].formulaBonusValue = 1000;
                // A reference is needed, since the three writes below have to land in the
                // installed table and not in a copy.
                auto& rule = settings.upgradeBonus[static_cast<int>(game::StatusType::Defense)];
                rule.formulaBonusType = c.kind;
                rule.formulaBonusValue = c.value;
                rule.customBonus = c.custom;
                return GameData::EquipmentStatAtLevel(0, c.level);
            }
        }
        // Reached only if a Member has no case above. No row expects this number, so such a row
        // fails instead of passing by chance.
        return -12345;
    }
};

// One test covers the whole table. EXPECT_EQ lets the loop go on after a mismatch, and the trace
// prints the name of the row that failed.
TEST_F(UpgradeFormulaTable, EveryKindOfEveryMember) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Brings back the plain limits and rules, so nothing written to status 2 by one row
        // reaches the next.
        status().status = PlainStatuses();
        // Without this the new skill would land behind the old ones, and Run, which asks for skill
        // 0, would keep pricing the first row's skill.
        skills().skill.clear();
        EXPECT_EQ(Run(c), c.expected);
    }
}

TEST_F(UpgradeFormulaTable, ShortCustomTableIsLoggedOnceAndNeverRead) {
    engine::LogCapture log;
    auto& entry = status().status[4];
    entry.formulaStatusType = Custom;
    // Level 6 takes five steps and wants elements 1 to 5. Only element 1 exists, so the value is
    // 10 + 1 = 11 and the missing elements add nothing.
    entry.customStatus = {0, 1};
    EXPECT_EQ(GameData::StatusValueAtLevel(4, 10, 6, 1), 11);
    // The repeated call must give the same value without a second log line, as the count below
    // requires.
    EXPECT_EQ(GameData::StatusValueAtLevel(4, 10, 6, 1), 11);
    EXPECT_EQ(log.Count("status value custom table has no element 5"), 1u);
}

TEST_F(UpgradeFormulaTable, UnknownEntriesGiveSafeDefaults) {
    engine::LogCapture log;
    // An unknown status has no rule or limits to apply, so the base passed in comes back
    // unchanged. The price and equipment functions get no base from the caller and return 0.
    EXPECT_EQ(GameData::StatusValueAtLevel(57, 70, 3, 1), 70);
    EXPECT_EQ(GameData::StatusValueAtLevel(-1, 70, 3, 1), 70);
    EXPECT_EQ(GameData::StatusUpgradePrice(40, 3, 1), 0);
    EXPECT_EQ(GameData::SkillUpgradePrice(93, 3, 1), 0);  // empty skill table
    EXPECT_EQ(GameData::EquipmentUpgradePrice(0, 1), 0);  // empty equipment table
    EXPECT_EQ(GameData::EquipmentStatAtLevel(-1, 1), 0);
    EXPECT_TRUE(log.Contains("DATA : status 57"));
    EXPECT_TRUE(log.Contains("DATA : skill 93"));

    // An item whose base status has no growth rule keeps its base value.
    equipment().upgradeBonus.clear();
    // The item itself is valid here and just its rule is missing, so its base of 40 is returned
    // and not the 0 of an unknown item.
    equipment().equipment = {Item(game::StatusType::MaxHp, 40)};
    EXPECT_EQ(GameData::EquipmentStatAtLevel(0, 3), 40);
}

TEST_F(UpgradeFormulaTable, HugeSavedLevelsFinishAndSaturate) {
    // A corrupted level must neither hang the shop nor wrap around.
    auto& entry = status().status[0];
    // One percent of 1 is rounded up to a step of 1, so the value climbs from the start and must
    // end at INT_MAX.
    entry.formulaStatusType = Rate;
    entry.formulaStatusValue = 1;
    entry.maxStatus = INT_MAX;
    EXPECT_EQ(GameData::StatusValueAtLevel(0, 1, INT_MAX, 1), INT_MAX);
    // Steps are a constant 500, and 1000 + 500 x (INT_MAX - 1) is far beyond 32 bits, so the price
    // has to stop at INT_MAX.
    entry.formulaPriceType = FromBase;
    entry.formulaPriceValue = 50;
    entry.basePrice = 1000;
    EXPECT_EQ(GameData::StatusUpgradePrice(0, INT_MAX, 1), INT_MAX);

    // A percent below -100 swings the value about without settling: runs up to a million steps give
    // exactly what stepping gives, and a huge level from a corrupted save is cut off with one log line.
    entry.formulaStatusValue = -300;
    // With the earlier minimum of 0, the negative half of the swing would be raised to 0 and could
    // not be compared.
    entry.minStatus = INT_MIN;
    // Holds the expected value for each level, starting with level 1 at index 0, hence the level -
    // 1 in the lookup. The 64-bit type keeps the multiplication by 300 from overflowing.
    std::vector<int64_t> walked{1};
    for (int i = 0; i < 12'000; ++i) {
        int64_t v = walked.back();
        int64_t step = -((v * 300) / 100);  // exact: 300 % of a whole number is whole
        walked.push_back(
            std::clamp<int64_t>(v + std::clamp<int64_t>(step, INT_MIN, INT_MAX), INT_MIN, INT_MAX));
    }
    // The levels land on both sides of the swing: 4,000 is an odd number of steps and gives a
    // negative value, the other two are even and give positive ones. All lie within the 12,001
    // values walked.
    for (int level : {4'000, 5'003, 11'999})
        EXPECT_EQ(GameData::StatusValueAtLevel(0, 1, level, 1), walked[level - 1]) << "level " << level;
    // Capture starts after the comparisons, so the count covers just the two calls below.
    engine::LogCapture log;
    // The result is ignored because the walk is cut off before the requested level; what matters
    // is that the call returns and that two calls log one line.
    GameData::StatusValueAtLevel(0, 1, INT_MAX, 1);
    GameData::StatusValueAtLevel(0, 1, INT_MAX, 1);
    EXPECT_EQ(log.Count("steps; stopping at"), 1u);
}

}  // namespace
}  // namespace formulas_test
