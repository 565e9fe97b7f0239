// The equipment roster: 196 pieces named kind + tier + piece + rarity, and a table whose values rise with
// tier and rarity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/settings/equipment_settings.h"

namespace game {
namespace {

// Builds the expected equipment roster from a small table of tiers, pieces and rarities, then
// holds the equipment ids and the shipped settings table against it. The position in the roster is
// the id, so the order in which pieces are generated matters as much as their names. The later
// tests reuse the roster's tier, kind and rarity numbers to check single entries and to compare
// pieces with each other.
struct Tier {
    const char* number;
    int rarities;
    const char* pieces[4];
};

// The roster as the shop catalogue lists it: per tier the rarities it comes in and the four pieces.
const Tier kTiers[] = {
    {"01", 2, {"Cotton_Shirt", "Cotton_Glove", "Cotton_Boots", "Old_Ring"}},
    {"02", 2, {"Novice_Suit", "Novice_Glove", "Novice_Boots", "Chain_Necklace"}},
    {"03", 3, {"Training_Suit", "Training_Glove", "Training_Boots", "Gold_Ring"}},
    {"04", 3, {"Adventurer_Suit", "Adventurer_Glove", "Adventurer_Boots", "Charm_Necklace"}},
    {"05", 3, {"Glorious_Suit", "Glorious_Glove", "Glorious_Boots", "Scarlet_Ring"}},
    {"06", 3, {"Blue_Suit", "Blue_Glove", "Blue_Boots", "Champion_Necklace"}},
    {"07", 4, {"Light_Robe", "Light_Glove", "Light_Boots", "Hallow_Ring"}},
    {"08", 4, {"Basic_Armor", "Silver_Glove", "Basic_Boots", "Sacrifice_Ring"}},
    {"09", 4, {"Mordakh_Armor", "Warrior_Glove", "Mordakh_Boots", "Satanic_Ring"}},
    {"10", 4, {"Ancient_Armor", "Primitive_Glove", "Brass_Boots", "Angelic_Necklace"}},
    {"11", 4, {"Soldier_Armor", "Soldier_Glove", "Soldier_Boots", "Moonlight_Ring"}},
    {"12", 4, {"Leader_Armor", "Iron_Glove", "Safety_Boots", "Hallow_Necklace"}},
    {"13", 4, {"IronHunter_Armor", "IronHunter_Glove", "IronHunter_Boots", "Power_Ring"}},
    {"14", 4, {"Steel_Armor", "Heavy_Glove", "Steel_Boots", "Glorious_Necklace"}},
};
// Indexed by a piece's kind. The same number is compared with the entry's slot type, so these
// words must stay in the order of that enum.
const char* const kKindWord[] = {"armor", "glove", "boots", "accessory"};
// Indexed by rarity, in the order of the rarity enum. The tiers reach index 3 at most; the fifth
// grade exists only for the four pieces appended at the end of the roster.
const char* const kSuffix[] = {"", "_uncommon", "_rare", "_epic", "_legendaries"};

struct Piece {
    std::string value;
    int tier;
    int kind;
    int rarity;
};

// Rarity varies fastest, then kind, then tier: ids 0 and 1 are the two cotton shirts, 2 and 3 the
// gloves, and the second tier starts at 8.
std::vector<Piece> ExpectedRoster() {
    std::vector<Piece> out;
    for (int t = 0; t < 14; ++t)
        for (int k = 0; k < 4; ++k)
            for (int r = 0; r < kTiers[t].rarities; ++r)
                out.push_back(
                    {std::string(kKindWord[k]) + kTiers[t].number + kTiers[t].pieces[k] + kSuffix[r], t, k,
                     r});
    // The legendary pieces belong to tier "09" (index 8) but come after all the others. Generated
    // along with their tier, they would shift the id of every later piece.
    for (int k = 0; k < 4; ++k)
        out.push_back({std::string(kKindWord[k]) + "09" + kTiers[8].pieces[k] + "_legendaries", 8, k, 4});
    return out;
}

TEST(EquipmentIdNames, AllPiecesInCatalogueOrder) {
    const auto roster = ExpectedRoster();
    // Two tiers of 2 rarities, four of 3 and eight of 4 add up to 48; times four pieces is 192,
    // plus the 4 legendaries makes 196. The asserts stop the test before the loop could index past
    // a shorter list.
    ASSERT_EQ(roster.size(), 196u);
    ASSERT_EQ(engine::EnumCount<EquipmentId>(), 196u);
    for (size_t i = 0; i < roster.size(); ++i)
        EXPECT_EQ(engine::EnumName(static_cast<EquipmentId>(i)), roster[i].value) << "id " << i;
    // Landmarks the other screens and tables rely on.
    EXPECT_EQ(engine::EnumName(static_cast<EquipmentId>(0)), "armor01Cotton_Shirt");
    // Two tiers of 4 pieces in 2 rarities take ids 0-15; the next four tiers, in 3 rarities, take
    // 48 more, so tier 07 starts at 64.
    EXPECT_EQ(engine::EnumName(static_cast<EquipmentId>(16)), "armor03Training_Suit");
    EXPECT_EQ(engine::EnumName(static_cast<EquipmentId>(64)), "armor07Light_Robe");
    EXPECT_EQ(engine::EnumName(static_cast<EquipmentId>(191)), "accessory14Glorious_Necklace_epic");
    EXPECT_EQ(engine::EnumName(static_cast<EquipmentId>(195)), "accessory09Satanic_Ring_legendaries");
}

TEST(ShippedEquipmentSettings, TablesAreAsLongAsTheirReadersIndex) {
    const auto& s = EquipmentSettings::Instance();
    ASSERT_EQ(s.equipment.size(), engine::EnumCount<EquipmentId>());
    EXPECT_EQ(s.upgradeBonus.size(), engine::EnumCount<StatusType>());
    // The step from level L to L + 1 reads entry L, so a top level of 10 needs entries 0-9. Longer
    // tables pass, as the surplus is not read.
    EXPECT_GE(s.upgradeRate.size(), static_cast<size_t>(s.maxUpgradeLevel));
    // The price table counts only under the Custom formula; with another formula it may be shorter
    // or empty. The bonus tables below follow the same rule, each by its own formula type.
    if (s.upgradeFormulaPriceType == UpgradeFormulaType::Custom) {
        EXPECT_GE(s.upgradeCustomPrice.size(), static_cast<size_t>(s.maxUpgradeLevel));
    }
    for (const auto& b : s.upgradeBonus)
        if (b.formulaBonusType == UpgradeFormulaType::Custom) {
            EXPECT_GE(b.customBonus.size(), static_cast<size_t>(s.maxUpgradeLevel));
        }
    EXPECT_EQ(s.equipmentSlotType.size(), static_cast<size_t>(s.equipmentSlot));
    EXPECT_EQ(s.equipmentRarityColor.size(), engine::EnumCount<EquipmentRarity>());
    EXPECT_EQ(s.equipmentDropIconName.size(), engine::EnumCount<EquipmentSlotType>());
    EXPECT_GT(s.inventorySlot, 0);
    for (const auto& r : s.upgradeRate) {
        EXPECT_GE(r.rate, 0);
        EXPECT_LE(r.rate, 100);
        EXPECT_GE(r.punishRate, 0);
        EXPECT_LE(r.punishRate, 100);
    }
    // Every kind of piece fits at least one hero slot.
    for (size_t k = 0; k < engine::EnumCount<EquipmentSlotType>(); ++k) {
        bool found = false;
        for (auto t : s.equipmentSlotType) found = found || t == static_cast<EquipmentSlotType>(k);
        EXPECT_TRUE(found) << "no slot for kind " << k;
    }
}

// Compares entry i with roster piece i, so an entry moved out of id order shows up as a wrong kind
// or rarity.
TEST(ShippedEquipmentSettings, EntriesAgreeWithTheirIds) {
    const auto roster = ExpectedRoster();
    const auto& table = EquipmentSettings::Id();
    ASSERT_EQ(table.size(), roster.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& e = table[i];
        SCOPED_TRACE(roster[i].value);
        EXPECT_EQ(static_cast<int>(e.type), roster[i].kind);
        EXPECT_EQ(static_cast<int>(e.rarity), roster[i].rarity);
        EXPECT_EQ(e.bonusStatus.size(), engine::EnumCount<StatusType>());
        EXPECT_NE(e.name, "???");
        EXPECT_GT(e.baseStatusValue, 0);
        EXPECT_GT(e.priceBuy, 0);
        // Strictly less: buying a piece and selling it back must cost something.
        EXPECT_LT(e.priceSell, e.priceBuy);
        EXPECT_FALSE(e.iconName.empty());
    }
}

// Same kind and rarity: a higher tier is dearer and stronger. Same kind and tier: a rarer piece too.
TEST(ShippedEquipmentSettings, StatsAndPricesRiseByTierAndRarity) {
    const auto roster = ExpectedRoster();
    const auto& table = EquipmentSettings::Id();
    ASSERT_EQ(table.size(), roster.size());
    for (size_t a = 0; a < roster.size(); ++a)
        for (size_t b = 0; b < roster.size(); ++b) {
            if (roster[a].kind != roster[b].kind) continue;
            // Pieces that differ in both tier and rarity are not ranked: an uncommon cotton shirt
            // (id 1) and a plain novice suit (id 8) may be priced either way. As both conditions
            // are strict, each comparable pair is tested once, from its weaker side.
            const bool higherTier = roster[b].rarity == roster[a].rarity && roster[b].tier > roster[a].tier;
            const bool rarer = roster[b].tier == roster[a].tier && roster[b].rarity > roster[a].rarity;
            if (!higherTier && !rarer) continue;
            SCOPED_TRACE(roster[a].value + " < " + roster[b].value);
            EXPECT_LT(table[a].priceBuy, table[b].priceBuy);
            EXPECT_LT(table[a].baseStatusValue, table[b].baseStatusValue);
        }
    // The rarity colours are told apart.
    const auto& colours = EquipmentSettings::EquipmentRarityColor();
    // Starting b at a + 1 visits each pair once and keeps a colour from being compared with
    // itself.
    for (size_t a = 0; a < colours.size(); ++a)
        for (size_t b = a + 1; b < colours.size(); ++b) EXPECT_FALSE(colours[a] == colours[b]);
}

}  // namespace
}  // namespace game
