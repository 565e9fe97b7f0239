// Inventory slots, wearing on the selected hero, free-slot queries and the upgrade rolls.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "formulas_fixture.h"

namespace formulas_test {
namespace {

using game::EquipmentSlotType;

// The time the fake wall clock is set to. Records start at kEarlier instead, so a call that stamps
// the current time can be told from one that leaves the time alone.
const engine::DateTime kStart = engine::DateTime::FromParts(2024, 5, 6, 12, 0, 0);
const engine::DateTime kEarlier = engine::DateTime::FromParts(2020, 1, 1, 0, 0, 0);

// Sets up three wear slots, five pieces of equipment, four blank inventory records and hero 1 as
// the selected hero. Time stands still until a test advances the monotonic clock, so every
// expected update time is kStart plus the seconds advanced.
class EquipmentSlotsTest : public FormulasTest {
  protected:
    void SetUp() override {
        FormulasTest::SetUp();
        auto wall = std::make_shared<engine::FakeWallClock>(kStart);
        // Kept in a member so that the tests can advance it. The wall clock is never touched
        // again: the current time moves with this clock.
        mono = std::make_shared<engine::FakeMonotonicClock>();
        engine::Clock::SetInstance(std::make_unique<engine::Clock>(wall, mono));
        // Wear slots: 0 Armor, 1 Accessory, 2 Accessory.
        equipment().equipmentSlot = 3;
        // The position in this list is the wear slot number used throughout the tests.
        equipment().equipmentSlotType = {EquipmentSlotType::Armor, EquipmentSlotType::Accessory,
                                         EquipmentSlotType::Accessory};
        // Five copies of one piece, and Item gives them the armour type. Tests that need rings or
        // gloves change the type themselves.
        equipment().equipment.assign(5, Item(game::StatusType::MaxHp, 10));
        BlankInventory(4);
        GameData::playerCharacter = 1;
        // Comes after BlankInventory, because it overwrites the times of the records made there.
        for (auto& record : GameData::equipments) record.updateTime = kEarlier;
    }

    static GameData::EquipmentData& Slot(int i) { return GameData::equipments.at(static_cast<size_t>(i)); }
    // Checks the fields that say what a record holds and who wears it. The upgrade level and the
    // time are left to the caller, since clearing a slot must reset the first and keep the second.
    static void ExpectBlank(int i) {
        SCOPED_TRACE(testing::Message() << "slot " << i);
        const auto& r = Slot(i);
        EXPECT_TRUE(r.isBlank);
        EXPECT_FALSE(r.isEquip);
        EXPECT_EQ(r.equipmentId, -1);
        EXPECT_EQ(r.equipSlot, -1);
        EXPECT_EQ(r.characterId, -1);
    }

    std::shared_ptr<engine::FakeMonotonicClock> mono;
};

TEST_F(EquipmentSlotsTest, PutHoldsTheNewItemUnupgraded) {
    // Moves the clock away from kStart, so the expected stamp proves that the time is read when
    // the item is put in.
    mono->Advance(30);
    GameData::PutEquipmentInSlot(2, 4);
    const auto& r = Slot(2);
    EXPECT_FALSE(r.isBlank);
    EXPECT_FALSE(r.isEquip);
    EXPECT_EQ(r.equipmentId, 4);
    EXPECT_EQ(r.equipSlot, -1);
    EXPECT_EQ(r.characterId, -1);
    EXPECT_EQ(r.upgradeLevel, 0);
    EXPECT_EQ(r.updateTime, kStart.AddSeconds(30));
}

TEST_F(EquipmentSlotsTest, PutRefusesASlotThatHoldsAnItem) {
    engine::LogCapture log;
    // The arguments of Wear are the inventory slot, the equipment id, the hero, the wear slot and,
    // optionally, the upgrade level.
    Wear(2, 3, 1, 0, 7);
    GameData::PutEquipmentInSlot(1, 2);
    // The first item was stamped at kStart. After this step an accepted second put would show in
    // the time as well as in the id.
    mono->Advance(30);
    GameData::PutEquipmentInSlot(2, 4);  // worn
    GameData::PutEquipmentInSlot(1, 4);  // held
    EXPECT_EQ(Slot(2).equipmentId, 3);
    EXPECT_TRUE(Slot(2).isEquip);
    EXPECT_EQ(Slot(2).upgradeLevel, 7);
    EXPECT_EQ(Slot(1).equipmentId, 2);
    EXPECT_EQ(Slot(1).updateTime, kStart);
    EXPECT_TRUE(log.Contains("DATA : inventory slot 2 already holds an item"));
}

// Wear slots: 0 Armor, 1 and 2 Accessory. Pieces 0 and 1 are armour, 2 to 4 accessories, 5 a glove.
TEST_F(EquipmentSlotsTest, PutOnFillsAFreeSlotOrSwapsTheFirstOfItsKind) {
    for (int id : {2, 3, 4})
        equipment().equipment[static_cast<size_t>(id)].type = EquipmentSlotType::Accessory;
    // A sixth piece of a type that the wear slot list does not name, so it can be held but has no
    // place to be worn.
    equipment().equipment.push_back(Item(game::StatusType::MaxHp, 10));
    equipment().equipment.back().type = EquipmentSlotType::Glove;
    GameData::equipments.resize(6, GameData::equipments.back());
    const struct {
        const char* name;
        std::vector<int> worn;  // inventory slots worn before, in wear slots 0, 1, 2 (-1 none)
        int putOn;              // the inventory slot put on
        bool expected;
        std::vector<int> wornAfter;
        int takenOff;    // the inventory slot that went back to the inventory, -1 for none
        // Has a default so that just the row about a blank slot needs to name one.
        int blank = -1;  // an inventory slot left blank
    } cases[] = {
        {"armour into the free armour slot", {-1, -1, -1}, 0, true, {0, -1, -1}, -1},
        {"ring into the first free ring slot", {-1, -1, -1}, 3, true, {-1, 3, -1}, -1},
        {"second ring into the second slot", {-1, 3, -1}, 4, true, {-1, 3, 4}, -1},
        {"armour swaps the worn armour", {0, -1, -1}, 1, true, {1, -1, -1}, 0},
        {"ring swaps the first of two worn rings", {-1, 3, 4}, 2, true, {-1, 2, 4}, 3},
        {"a glove has no wear slot", {-1, -1, -1}, 5, false, {-1, -1, -1}, -1},
        {"a blank slot wears nothing", {-1, -1, -1}, 4, false, {-1, -1, -1}, -1, 4},
        {"a worn piece is not put on twice", {0, -1, -1}, 0, false, {0, -1, -1}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from blank records, so nothing worn in one row carries over to the next.
        BlankInventory(6);
        for (int slot = 0; slot < 6; ++slot) {
            // Piece n goes into inventory slot n, so one number in the table names both the slot
            // and the piece.
            if (slot != c.blank) GameData::PutEquipmentInSlot(slot, slot);
        }
        for (int wear = 0; wear < 3; ++wear)
            if (c.worn[static_cast<size_t>(wear)] >= 0)
                GameData::EquipItem(wear, c.worn[static_cast<size_t>(wear)]);
        // Separates the times of the preparation from the time of the call under test. Without it
        // a piece taken off would get the stamp it already had.
        mono->Advance(10);
        // A copy, not a reference: the times are compared with it after the call has changed the
        // records.
        const auto before = GameData::equipments;
        EXPECT_EQ(GameData::PutOnEquipment(c.putOn), c.expected);
        for (int wear = 0; wear < 3; ++wear)
            EXPECT_EQ(GameData::FindEquippedItem(wear, -1), c.wornAfter[static_cast<size_t>(wear)])
                << "wear slot " << wear;
        for (int slot = 0; slot < 6; ++slot) {
            const bool movedBack = slot == c.takenOff;
            // Expects equal times for every slot but the one taken off. In the armour swap, slot 0
            // gets the new time while slot 1, just put on, keeps its own. A takenOff of -1 matches
            // no slot, so then all six times must stay.
            EXPECT_EQ(Slot(slot).updateTime == before[static_cast<size_t>(slot)].updateTime, !movedBack)
                << "slot " << slot << ": only a piece taken off gets the current time";
        }
    }
}

// FirstFreeInventorySlot gives -1 when nothing is free, and callers may pass that straight on to
// PutEquipmentInSlot. The put must refuse it, as well as index 4, which is one past the end, and
// must neither grow the list nor touch a record.
TEST_F(EquipmentSlotsTest, FullInventoryNeverWritesAtMinusOne) {
    engine::LogCapture log;
    for (int i = 0; i < 4; ++i) GameData::PutEquipmentInSlot(i, i);
    EXPECT_EQ(GameData::FirstFreeInventorySlot(), -1);
    EXPECT_EQ(GameData::CountFreeInventorySlots(), 0);
    EXPECT_TRUE(GameData::IsInventoryFull());

    const auto before = GameData::equipments;
    GameData::PutEquipmentInSlot(GameData::FirstFreeInventorySlot(), 1);
    GameData::PutEquipmentInSlot(4, 1);
    GameData::PutEquipmentInSlot(0, 99);  // no such equipment: the slot keeps its item
    // An assertion, because the loop below indexes the records by the old size.
    ASSERT_EQ(GameData::equipments.size(), 4u);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(GameData::equipments[i].equipmentId, before[i].equipmentId);
        EXPECT_EQ(GameData::equipments[i].updateTime, before[i].updateTime);
    }
    EXPECT_TRUE(log.Contains("DATA : inventory slot -1"));
}

TEST_F(EquipmentSlotsTest, FreeInventoryQueries) {
    EXPECT_EQ(GameData::FirstFreeInventorySlot(), 0);
    EXPECT_EQ(GameData::CountFreeInventorySlots(), 4);
    GameData::PutEquipmentInSlot(0, 1);
    GameData::PutEquipmentInSlot(2, 1);
    // Slots 0 and 2 are taken, leaving 1 and 3: the first free slot is the lowest index, and two
    // are free.
    EXPECT_EQ(GameData::FirstFreeInventorySlot(), 1);
    EXPECT_EQ(GameData::CountFreeInventorySlots(), 2);
    EXPECT_FALSE(GameData::IsInventoryFull());
    // An inventory without any slot has no room either, so it counts as full although it holds
    // nothing.
    GameData::equipments.clear();  // no inventory at all
    EXPECT_EQ(GameData::FirstFreeInventorySlot(), -1);
    EXPECT_TRUE(GameData::IsInventoryFull());
}

TEST_F(EquipmentSlotsTest, ClearEndsWearingAndKeepsTheTime) {
    Wear(1, 2, 1, 0, 3);
    // Sets a time that differs from the clock's, so a stamp made by the clearing would show.
    Slot(1).updateTime = kEarlier;
    GameData::ClearInventorySlot(1);
    ExpectBlank(1);
    EXPECT_EQ(Slot(1).upgradeLevel, 0);
    EXPECT_EQ(Slot(1).updateTime, kEarlier);
    // Neither index exists in an inventory of four. There is no result to compare: the calls just
    // have to return without touching memory outside the list.
    GameData::ClearInventorySlot(-2);  // nothing to clear
    GameData::ClearInventorySlot(4);
}

// Putting on keeps the time of the record, and taking off stamps the current one: 10 + 5 = 15
// seconds after the start. The item itself stays in its inventory slot through both steps; what
// changes is the wear slot and the hero.
TEST_F(EquipmentSlotsTest, EquipAndUnequip) {
    GameData::PutEquipmentInSlot(3, 2);
    const auto put = Slot(3).updateTime;
    mono->Advance(10);
    GameData::EquipItem(1, 3);
    EXPECT_TRUE(Slot(3).isEquip);
    EXPECT_EQ(Slot(3).equipSlot, 1);
    EXPECT_EQ(Slot(3).characterId, 1);
    EXPECT_EQ(Slot(3).updateTime, put);
    // Hero -1 means the selected hero, here 1, so this and the next line must agree, while hero 2
    // wears nothing.
    EXPECT_EQ(GameData::FindEquippedItem(1, -1), 3);
    EXPECT_EQ(GameData::FindEquippedItem(1, 1), 3);
    EXPECT_EQ(GameData::FindEquippedItem(1, 2), -1);

    mono->Advance(5);
    GameData::UnequipSlot(1);
    EXPECT_FALSE(Slot(3).isEquip);
    EXPECT_FALSE(Slot(3).isBlank);
    EXPECT_EQ(Slot(3).equipSlot, -1);
    EXPECT_EQ(Slot(3).characterId, -1);
    EXPECT_EQ(Slot(3).equipmentId, 2);
    EXPECT_EQ(Slot(3).updateTime, kStart.AddSeconds(15));
}

TEST_F(EquipmentSlotsTest, WearSlotsOutOfRangeChangeNothing) {
    // Slot 0 holds a piece that is not worn, so a wrongly accepted wear slot would show on it.
    // Slot 1 is worn and must survive the calls that take off from other slots.
    GameData::PutEquipmentInSlot(0, 2);
    Wear(1, 2, 1, 0);
    const auto before = GameData::equipments;
    GameData::EquipItem(-1, 0);  // what FreeSlotOfType gives for a type without a free slot
    GameData::EquipItem(3, 0);
    GameData::EquipItem(0, 9);  // no such inventory slot
    GameData::UnequipSlot(-1);
    GameData::UnequipSlot(3);
    GameData::UnequipSlot(2);  // the hero wears nothing there
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GameData::equipments[i].isEquip, before[i].isEquip);
        EXPECT_EQ(GameData::equipments[i].equipSlot, before[i].equipSlot);
        EXPECT_EQ(GameData::equipments[i].characterId, before[i].characterId);
        EXPECT_EQ(GameData::equipments[i].updateTime, before[i].updateTime);
    }
}

// A blank record must not become worn, since it would then occupy the armour slot without giving
// the hero anything. The slot therefore has to stay free afterwards.
TEST_F(EquipmentSlotsTest, EquippingABlankRecordWearsNothing) {
    engine::LogCapture log;
    GameData::EquipItem(0, 2);
    ExpectBlank(2);
    EXPECT_EQ(GameData::FindEquippedItem(0, -1), -1);
    EXPECT_EQ(GameData::FreeSlotOfType(EquipmentSlotType::Armor), 0);
    EXPECT_TRUE(log.Contains("DATA : inventory slot 2 is blank"));
}

TEST_F(EquipmentSlotsTest, FindEquippedItemTakesTheLowerIndexAndIgnoresBlankRecords) {
    // The higher index is worn first, so the expected 1 shows that the index decides and not the
    // order of wearing.
    Wear(3, 1, 1, 2);
    Wear(1, 2, 1, 2);
    EXPECT_EQ(GameData::FindEquippedItem(2, -1), 1);
    // A blank record that still names a wear slot (broken save) is not worn.
    auto& broken = Slot(0);
    // Index 0 comes before the worn record at index 1, so it would win the search if blank records
    // were not passed over.
    broken.isEquip = true;
    broken.equipSlot = 2;
    broken.characterId = 1;
    EXPECT_EQ(GameData::FindEquippedItem(2, -1), 1);
}

// FirstSlotOfType looks at the type list alone, while FreeSlotOfType also passes over the slots
// the selected hero already uses. IsSlotTypeFull agrees with the latter: it is true when no free
// slot is found, even for a type that has no slot at all.
TEST_F(EquipmentSlotsTest, SlotTypeQueries) {
    EXPECT_EQ(GameData::FirstSlotOfType(EquipmentSlotType::Accessory), 1);
    EXPECT_EQ(GameData::FirstSlotOfType(EquipmentSlotType::Glove), -1);
    EXPECT_EQ(GameData::FreeSlotOfType(EquipmentSlotType::Accessory), 1);

    Wear(0, 1, 2, 1);  // another hero's ring does not take the selected hero's slot
    EXPECT_EQ(GameData::FreeSlotOfType(EquipmentSlotType::Accessory), 1);
    Wear(1, 1, 1, 1);
    EXPECT_EQ(GameData::FreeSlotOfType(EquipmentSlotType::Accessory), 2);
    EXPECT_FALSE(GameData::IsSlotTypeFull(EquipmentSlotType::Accessory));
    Wear(2, 1, 1, 2);
    EXPECT_EQ(GameData::FreeSlotOfType(EquipmentSlotType::Accessory), -1);
    EXPECT_TRUE(GameData::IsSlotTypeFull(EquipmentSlotType::Accessory));
    EXPECT_TRUE(GameData::IsSlotTypeFull(EquipmentSlotType::Glove));  // no slot of the type at all
    EXPECT_FALSE(GameData::IsSlotTypeFull(EquipmentSlotType::Armor));
}

// The slot-type list is the slot count, whatever equipmentSlot says: a list longer than the count wears
// and counts every listed slot, and a shorter one has no slot past its end.
TEST_F(EquipmentSlotsTest, TheSlotTypeListIsTheSlotCount) {
    using game::EquipmentSettings;
    // The stats are indexed by status number. Each worn piece adds 10 here, so the sum tells how
    // many pieces were counted.
    const auto maxHp = static_cast<size_t>(game::StatusType::MaxHp);
    equipment().equipment[1].type = EquipmentSlotType::Accessory;
    equipment().equipmentSlot = 1;  // the list names three slots
    EXPECT_EQ(EquipmentSettings::EquipmentSlot(), 3);
    GameData::PutEquipmentInSlot(0, 1);
    GameData::PutEquipmentInSlot(1, 1);
    ASSERT_TRUE(GameData::PutOnEquipment(0));
    ASSERT_TRUE(GameData::PutOnEquipment(1));
    EXPECT_EQ(GameData::FindEquippedItem(1, -1), 0);
    EXPECT_EQ(GameData::FindEquippedItem(2, -1), 1);
    EXPECT_EQ(GameData::HeroEquipmentStats(-1)[maxHp], 20) << "both rings count";

    // The count now exceeds the list. The ring in wear slot 2 has lost its slot, so just the one
    // in wear slot 1 counts and the sum falls from 20 to 10.
    equipment().equipmentSlot = 5;  // the list names two slots
    equipment().equipmentSlotType = {EquipmentSlotType::Armor, EquipmentSlotType::Accessory};
    EXPECT_EQ(EquipmentSettings::EquipmentSlot(), 2);
    engine::LogCapture log;
    EXPECT_EQ(GameData::FindEquippedItem(2, -1), -1)
        << "a record worn in a slot the list lacks is worn nowhere";
    EXPECT_TRUE(log.Contains("DATA : wear slot 2 is outside its table of 2"));
    EXPECT_EQ(GameData::HeroEquipmentStats(-1)[maxHp], 10);
    GameData::PutEquipmentInSlot(2, 0);
    // Wear slot 3 is below the count of 5 but past the two listed types, so the piece must stay
    // unworn.
    GameData::EquipItem(3, 2);
    EXPECT_FALSE(Slot(2).isEquip);
    ASSERT_TRUE(GameData::PutOnEquipment(2));
    EXPECT_EQ(Slot(2).equipSlot, 0);
}

// Puts one unupgraded piece in inventory slot 0 and seeds the shared random generator, so a test
// can predict the rolls with a generator of its own that has the same seed.
class UpgradeRollTest : public EquipmentSlotsTest {
  protected:
    void SetUp() override {
        EquipmentSlotsTest::SetUp();
        GameData::PutEquipmentInSlot(0, 1);
        engine::Random::Instance().Seed(1234);
    }
    void TearDown() override {
        // The generator is shared by the whole process. Seeding it again keeps the draws made here
        // from affecting the tests that run later.
        engine::Random::Instance().Seed(std::mt19937::default_seed);
        EquipmentSlotsTest::TearDown();
    }
    void Rates(int rate, bool punish, int punishRate) {
        // Overwrites the entries that exist and adds none, so a test has to size the table before
        // calling this.
        for (auto& entry : equipment().upgradeRate) entry = {rate, punish, punishRate};
    }
};

TEST_F(UpgradeRollTest, RollsFollowTheSeededDrawsAndTheRateOfTheCurrentLevel) {
    // Level n upgrades with rate 10 x (n + 1) percent; the draws are those of the same seed.
    auto& rates = equipment().upgradeRate;
    // Ten entries cover levels 0 to 9, the last with a rate of 10 x 10 = 100 percent.
    rates.resize(10);
    for (int n = 0; n < 10; ++n) rates[static_cast<size_t>(n)] = {10 * (n + 1), false, 0};
    // Takes one draw for each attempt. The two generators stay in step only if TryUpgradeEquipment
    // also takes one draw per roll, so an extra or missing draw there can make the results differ.
    engine::Random expected(1234);
    int level = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        SCOPED_TRACE(attempt);
        const int rate = 10 * (level + 1);
        // Level 10 has no rate entry, so there is nothing left to roll. Going on would take draws
        // from the local generator that the game does not take.
        if (level >= 10) break;
        const bool success = expected.Range(0, 100) < rate;
        EXPECT_EQ(GameData::TryUpgradeEquipment(0), success);
        if (success) ++level;
        EXPECT_EQ(Slot(0).upgradeLevel, level);
    }
    // Makes sure at least one roll succeeded; a run of failures alone would not show the rate
    // following the level.
    EXPECT_GT(level, 0);
}

TEST_F(UpgradeRollTest, SureAndImpossibleRates) {
    // Entries for levels 0, 1 and 2, so the piece still has a rate after the two sure upgrades.
    equipment().upgradeRate.resize(3);
    Rates(100, false, 0);
    EXPECT_TRUE(GameData::TryUpgradeEquipment(0));
    EXPECT_TRUE(GameData::TryUpgradeEquipment(0));
    EXPECT_EQ(Slot(0).upgradeLevel, 2);
    Rates(0, true, 100);
    // A failed upgrade costs no level by itself, even with a punish rate of 100. The loss is a
    // separate roll that the caller makes with TryDowngradeEquipment.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(GameData::TryUpgradeEquipment(0));
    EXPECT_EQ(Slot(0).upgradeLevel, 2);
    EXPECT_TRUE(GameData::TryDowngradeEquipment(0));
    EXPECT_TRUE(GameData::TryDowngradeEquipment(0));
    EXPECT_EQ(Slot(0).upgradeLevel, 0);
    EXPECT_FALSE(GameData::TryDowngradeEquipment(0));  // level 0 never loses a level
    EXPECT_EQ(Slot(0).upgradeLevel, 0);
}

TEST_F(UpgradeRollTest, LossNeedsPunishAndFollowsTheSeededDraw) {
    equipment().upgradeRate.resize(3);
    Slot(0).upgradeLevel = 2;
    // Without the punish flag even a loss rate of 100 must take no level.
    Rates(0, false, 100);
    EXPECT_FALSE(GameData::TryDowngradeEquipment(0));
    EXPECT_EQ(Slot(0).upgradeLevel, 2);

    Rates(0, true, 50);
    // Starts from the first number of the seed, so the comparison relies on the refused downgrade
    // above having taken no draw.
    engine::Random expected(1234);
    const bool lost = expected.Range(0, 100) < 50;
    EXPECT_EQ(GameData::TryDowngradeEquipment(0), lost);
    EXPECT_EQ(Slot(0).upgradeLevel, lost ? 1 : 2);
}

TEST_F(UpgradeRollTest, LevelsWithoutARateEntryNeverRoll) {
    engine::LogCapture log;
    // The single entry is for level 0 and would make both rolls sure to succeed. A lookup that
    // fell back to the last entry would therefore change the level of the piece at level 1.
    equipment().upgradeRate = {{100, true, 100}};
    Slot(0).upgradeLevel = 1;  // at the top of a one-level table
    EXPECT_FALSE(GameData::TryUpgradeEquipment(0));
    EXPECT_FALSE(GameData::TryDowngradeEquipment(0));
    EXPECT_EQ(Slot(0).upgradeLevel, 1);
    // Neither index is in the inventory of four, so both calls must report failure instead of
    // reading a record outside it.
    EXPECT_FALSE(GameData::TryUpgradeEquipment(-3));
    EXPECT_FALSE(GameData::TryDowngradeEquipment(4));
    EXPECT_TRUE(log.Contains("DATA : upgrade rate of level 1"));
}

}  // namespace
}  // namespace formulas_test
