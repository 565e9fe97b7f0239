// A hero's status values from its levels, the bonus of worn equipment, the ratings, and the in-memory
// level raises.
#include <climits>
#include <vector>

#include "engine/core/log.h"
#include "formulas_fixture.h"

namespace formulas_test {
namespace {

using game::StatusType;
using game::ValueUnit;

// Checks GameData's hero functions against results worked out by hand, using a three-hero roster
// and small settings tables. A hero's equipment is found through a chain: an inventory record
// names the hero, the wear slot and an equipment id, and that id indexes the equipment table.
// HeroStatsTest therefore prepares hero values, wear slots and blank records, and the tests fill
// the chain with AttackGlove and Wear. RatingTest adds two rated statuses to the same setup.
// Roster, inventory and settings are shared global state, so a test must finish arranging them
// before it calls the function it checks.
constexpr int kAttack = static_cast<int>(StatusType::Attack);
constexpr int kDefense = static_cast<int>(StatusType::Defense);
constexpr int kCritRate = static_cast<int>(StatusType::CriticalRate);

class HeroStatsTest : public FormulasTest {
  protected:
    // The base SetUp has to run first, because it gives the status and upgrade bonus tables the
    // eleven entries that are indexed here and in the tests.
    void SetUp() override {
        FormulasTest::SetUp();
        // Hero 1 starts with Attack 200 and Defense 40; Attack grows 10 a level.
        auto& heroes = characters().character;
        heroes.resize(3);
        heroes[1].baseStatus[kAttack] = 200;
        heroes[1].baseStatus[kDefense] = 40;
        // The growth kind stays at its default, which has to act as a fixed step: level 4 is
        // expected to give 200 + 3 x 10 = 230.
        status().status[kAttack].formulaStatusValue = 10;
        // Wear slots 0 and 1 exist, so a record worn in slot 5 must not count.
        equipment().equipmentSlot = 2;
        equipment().equipmentSlotType = {game::EquipmentSlotType::Glove, game::EquipmentSlotType::Armor};
        // Wear writes to an existing record through at(), which throws past the end, so the
        // records must be there before a test uses them.
        BlankInventory(4);
    }

    // An Attack glove: base status Attack 50 and one bonus on Attack.
    void AttackGlove(ValueUnit bonusType, int bonusValue) {
        // The whole equipment table is replaced by this one item, so its equipment id is 0 in the
        // Wear calls.
        auto item = Item(StatusType::Attack, 50);
        item.bonusStatus[kAttack] = {bonusType, bonusValue};
        equipment().equipment = {item};
    }
};

TEST_F(HeroStatsTest, StatusValuesFollowTheSavedLevels) {
    // Level 1 is the starting point, so level 4 adds three steps. Defense stays at level 1 and
    // keeps its base of 40.
    GameData::characters[1].statusLevel[kAttack] = 4;
    const auto values = GameData::HeroBaseStats(1);
    ASSERT_EQ(values.size(), 11u);
    EXPECT_EQ(values[kAttack], 230);
    EXPECT_EQ(values[kDefense], 40);
    EXPECT_EQ(values[0], 0);
}

TEST_F(HeroStatsTest, MinusOneMeansTheSelectedHero) {
    // Hero 1 is selected because it has base values and wears the glove; a -1 that resolved to
    // another hero would give different numbers.
    GameData::playerCharacter = 1;
    GameData::characters[1].statusLevel[kAttack] = 3;
    AttackGlove(ValueUnit::Percent, 10);
    Wear(2, 0, 1, 0);
    EXPECT_EQ(GameData::HeroBaseStats(-1), GameData::HeroBaseStats(1));
    EXPECT_EQ(GameData::HeroEquipmentStats(-1), GameData::HeroEquipmentStats(1));
    EXPECT_EQ(GameData::HeroTotalRating(-1), GameData::HeroTotalRating(1));
    EXPECT_EQ(GameData::StatusValues({1, 2, 3}, -1), GameData::StatusValues({1, 2, 3}, 1));
}

TEST_F(HeroStatsTest, EquipmentBonus) {
    struct Case {
        const char* name;
        ValueUnit bonusType;
        int bonusValue;
        int maxStatus;
        int expectedAttack;
    };
    const Case cases[] = {
        // flat 50, then 10 % of (200 + 50) rounded up
        {"percent bonus applies to value plus flat", ValueUnit::Percent, 10, 1'000'000, 75},
        {"unit bonus adds to the flat amount", ValueUnit::Unit, 10, 1'000'000, 60},
        {"percent rounds up", ValueUnit::Percent, 1, 1'000'000, 53},
        {"bonus above the status maximum is lowered", ValueUnit::Percent, 10, 70, 70},
        {"a value type other than Unit and Percent adds nothing", static_cast<ValueUnit>(5), 10, 1'000'000,
         50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The maximum must be written for each case, or the 70 of the fourth case would also limit
        // the fifth.
        status().status[kAttack].maxStatus = c.maxStatus;
        AttackGlove(c.bonusType, c.bonusValue);
        BlankInventory(4);
        Wear(3, 0, 1, 0);
        // The input has four values with Attack at index 2, yet the result must still cover all
        // eleven statuses.
        const auto bonus = GameData::EquipmentStatBonus({0, 0, 200, 0}, 1);
        ASSERT_EQ(bonus.size(), 11u);
        EXPECT_EQ(bonus[kAttack], c.expectedAttack);
        EXPECT_EQ(bonus[kDefense], 0);
    }
}

TEST_F(HeroStatsTest, APercentBonusStepIsCappedBeforeItIsAdded) {
    // With the fixture's maximum of 1,000,000 the result would be lowered and the capped step
    // could not be seen.
    status().status[kAttack].maxStatus = INT_MAX;
    auto item = Item(StatusType::Attack, -1'000'000);
    // The uncapped step is 10,000,000,000. Adding it first and capping afterwards would give
    // INT_MAX, so the expected INT_MAX - 1,000,000 tells the two orders apart.
    item.bonusStatus[kAttack] = {ValueUnit::Percent, -1'000'000};
    equipment().equipment = {item};
    Wear(0, 0, 1, 0);
    // flat -1,000,000 plus ceil(-1,000,000 x -1,000,000 / 100), that step capped at INT_MAX first
    EXPECT_EQ(GameData::EquipmentStatBonus(std::vector<int>(11, 0), 1)[kAttack], INT_MAX - 1'000'000);
}

TEST_F(HeroStatsTest, OnlyWhatTheHeroWearsInItsSlotsCounts) {
    AttackGlove(ValueUnit::Unit, 0);
    // A fixed 5 per upgrade level. The records worn at upgrade level 0 get nothing from it; the
    // last one, at level 2, does.
    equipment().upgradeBonus[kAttack] = {game::UpgradeFormulaType::Fix, 5, {}, false};
    EXPECT_EQ(GameData::HeroEquipmentStats(1), std::vector<int>(11, 0));  // wears nothing

    Wear(0, 0, 2, 0);  // another hero's
    auto& held = GameData::equipments[1];
    held.isBlank = false;
    held.equipmentId = 0;  // held, not worn
    Wear(2, 0, 1, 5);      // a wear slot the settings do not have
    EXPECT_EQ(GameData::HeroEquipmentStats(1)[kAttack], 0);

    // Wear slot 1 is the last one the settings have. The three earlier records are still in the
    // inventory, so 60 also shows that they add nothing.
    Wear(3, 0, 1, 1, 2);  // upgraded twice: 50 + 2 x 5
    EXPECT_EQ(GameData::HeroEquipmentStats(1)[kAttack], 60);
}

TEST_F(HeroStatsTest, BrokenWornRecordsAreSkipped) {
    engine::LogCapture log;
    auto item = Item(StatusType::Attack, 50);
    item.bonusStatus.clear();  // a piece without its bonus table still gives its base status
    equipment().equipment = {item};
    // The broken record comes before the good one, so the 50 below shows that the scan goes on
    // after skipping it.
    Wear(0, 77, 1, 0);  // no such equipment
    Wear(1, 0, 1, 1);
    EXPECT_EQ(GameData::HeroEquipmentStats(1)[kAttack], 50);
    EXPECT_TRUE(log.Contains("DATA : worn equipment 77"));
    EXPECT_TRUE(log.Contains("has no bonus of status 0"));
}

// Two statuses are rated, so a rating is the sum of two shares divided by 2 and scaled to ten
// million. Defense gets a large value to expose an unrated status that slips into the sum or the
// count.
class RatingTest : public HeroStatsTest {
  protected:
    void SetUp() override {
        HeroStatsTest::SetUp();
        auto& statuses = status().status;
        statuses[kAttack].upgradeStatus = true;
        statuses[kAttack].maxStatus = 400;
        statuses[kCritRate].upgradeStatus = true;
        statuses[kCritRate].valueType = ValueUnit::Percent;
        statuses[kCritRate].maxStatus = 100;
        characters().character[1].baseStatus[kCritRate] = 100;
        // Defense is not rated, whatever its value.
        characters().character[1].baseStatus[kDefense] = 999;
    }
};

TEST_F(RatingTest, UnitAndPercentShares) {
    // (200 / 400 + 100 / 100 / 100) / 2 x ten million
    EXPECT_EQ(GameData::HeroStatRating(1), 2'550'000);
}

TEST_F(RatingTest, TotalRatingAddsTheEquipment) {
    AttackGlove(ValueUnit::Unit, 0);
    Wear(0, 0, 1, 0);
    // Attack 200 + 50 of equipment: (250 / 400 + 0.01) / 2
    EXPECT_EQ(GameData::HeroTotalRating(1), 3'175'000);
    // The same worn glove must leave this rating alone, since it is built from the hero's own
    // values.
    EXPECT_EQ(GameData::HeroStatRating(1), 2'550'000);
}

TEST_F(RatingTest, AStatusOfAnotherValueTypeCountsWithShareZero) {
    // The status still counts in the divisor: 0.5 / 2 gives 2,500,000, while leaving it out would
    // give 5,000,000.
    status().status[kCritRate].valueType = static_cast<ValueUnit>(2);
    EXPECT_EQ(GameData::HeroStatRating(1), 2'500'000);
}

TEST_F(RatingTest, NoRatedStatusGivesZeroInsteadOfDividingByZero) {
    for (auto& entry : status().status) entry.upgradeStatus = false;
    EXPECT_EQ(GameData::HeroStatRating(1), 0);
    EXPECT_EQ(GameData::HeroTotalRating(1), 0);
    status().status.clear();  // an empty table too
    EXPECT_EQ(GameData::HeroStatRating(1), 0);
}

TEST_F(RatingTest, ARatedStatusWithoutMaximumHasShareZero) {
    // Attack's share would otherwise need a division by zero. It becomes 0 and Attack still counts
    // as one of the two rated statuses.
    status().status[kAttack].maxStatus = 0;
    EXPECT_EQ(GameData::HeroStatRating(1), 50'000);  // 0.01 / 2
}

TEST_F(HeroStatsTest, UnknownHeroesGiveZerosAndChangeNothing) {
    engine::LogCapture log;
    // The fixture's roster holds heroes 0 to 2, so both 9 and 42 miss it.
    GameData::playerCharacter = 9;  // a selected hero the roster lacks
    EXPECT_EQ(GameData::HeroBaseStats(-1), std::vector<int>(11, 0));
    EXPECT_EQ(GameData::HeroTotalRating(42), 0);
    GameData::RaiseStatusLevel(kAttack);
    GameData::RaiseSkillLevel(0, 42);
    GameData::UnlockHero(-1);  // -1 is not the selected hero here
    // An unknown hero reads as skill level 1, the same as a hero who was never raised.
    EXPECT_EQ(GameData::SkillLevel(0, 42), 1);
    for (const auto& hero : GameData::characters) {
        EXPECT_FALSE(hero.isUnlock);
        EXPECT_EQ(hero.statusLevel[kAttack], 1);
    }
    EXPECT_TRUE(log.Contains("DATA : hero record 9"));
}

TEST_F(HeroStatsTest, RaisesAndUnlocksChangeOnlyMemoryOfTheirHero) {
    GameData::playerCharacter = 2;
    GameData::RaiseStatusLevel(kDefense);
    GameData::RaiseStatusLevel(kDefense);
    // Valid indexes are 0 to 10, so 11 is the first one past the end.
    GameData::RaiseStatusLevel(11);  // not a status
    EXPECT_EQ(GameData::characters[2].statusLevel[kDefense], 3);
    EXPECT_EQ(GameData::characters[1].statusLevel[kDefense], 1);

    GameData::RaiseSkillLevel(3, 1);
    // Here -1 raises selected hero 2, which is why slot 1 of hero 1 is still 1 in the full
    // comparison below.
    GameData::RaiseSkillLevel(1, -1);
    GameData::RaiseSkillLevel(4, 1);  // not a slot
    EXPECT_EQ(GameData::SkillLevel(3, 1), 2);
    EXPECT_EQ(GameData::SkillLevel(1, 2), 2);
    EXPECT_EQ(GameData::SkillLevel(1, -1), 2);
    // Comparing the whole vector also shows that the call for slot 4 did not make it longer.
    EXPECT_EQ(GameData::characters[1].skillLevel, (std::vector<int>{1, 1, 1, 2}));

    GameData::UnlockHero(1);
    EXPECT_TRUE(GameData::characters[1].isUnlock);
    EXPECT_FALSE(GameData::characters[2].isUnlock);
}

// Form 0 of hero 1 has skills 4 to 7, form 1 has 8 to 11; no other hero or form exists.
bool TwoForms(int hero, int form, GameData::FormSkills& out) {
    // Returning false leaves out untouched, so the caller must go by the result and not by what
    // out holds.
    if (hero != 1 || form < 0 || form > 1) return false;
    // Form 1 starts at 4 + 4 x 1 = 8, so its slot 3 holds skill 11. No skill is 0, which keeps the
    // value for nothing found distinct.
    const int first = 4 + 4 * form;
    out = {static_cast<game::SkillId>(first), static_cast<game::SkillId>(first + 1),
           static_cast<game::SkillId>(first + 2), static_cast<game::SkillId>(first + 3)};
    return true;
}

TEST_F(HeroStatsTest, SkillInSlotReadsTheForm) {
    // The reader is a global hook; the fixture's TearDown installs the game's own again, so the
    // test may leave it replaced.
    GameData::formSkillsReader = TwoForms;
    GameData::playerCharacter = 1;
    const struct {
        int slot, form, hero, expected;
    } cases[] = {
        {0, 0, 1, 4},   // form 0
        {1, 0, 1, 5},   // form 0
        {2, 0, 1, 6},   // form 0
        {3, 0, 1, 7},   // form 0
        {3, 1, 1, 11},  // form 1
        {0, 1, -1, 8},  // the selected hero
        {4, 0, 1, 0},   // not a slot
        {-1, 0, 1, 0},  // not a slot
        {0, 2, 1, 0},   // no such form
        {0, 0, 2, 0},   // a hero whose template names no form
        {0, 0, 7, 0},   // not a hero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " form " << c.form << " hero " << c.hero);
        EXPECT_EQ(static_cast<int>(GameData::SkillInSlot(c.slot, c.form, c.hero)), c.expected);
    }
    // Slot 3 of form 0 gave 7 in the table above, so the 0 here comes from having no reader.
    GameData::formSkillsReader = nullptr;
    EXPECT_EQ(static_cast<int>(GameData::SkillInSlot(3, 0, 1)), 0);
}

}  // namespace
}  // namespace formulas_test
