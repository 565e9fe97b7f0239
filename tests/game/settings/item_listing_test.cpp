// A consumable and an equipment piece read and write their shared listing under the same keys, and each
// keeps its own default price.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/json_data.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"

namespace game {
namespace {

// Checks that consumables and equipment pieces, which both derive from the same listing type,
// store it identically in JSON. A sample listing is put into one entry of each kind, written out,
// compared key by key, and read back into both kinds. A listing field added later has to be added
// to the key list, the sample and the field comparison, or these tests won't notice it.
const char* const kListingKeys[] = {"iconName",   "dropIconName", "name",      "description", "sellInShop",
                                    "unlockType", "stageValue",   "priceType", "priceBuy"};

// The price of 250 differs from both kinds' defaults, 0 and 100, so a price lost in reading can't
// pass for a kept one.
ItemListing SampleListing() {
    ItemListing listing;
    listing.iconName = "icon_7";
    listing.dropIconName = "drop_7";
    listing.name = "Iron Gloves";
    listing.description = "Sturdy.";
    listing.sellInShop = true;
    listing.unlockType = UnlockCondition::Beat;
    listing.stageValue = 3;
    listing.priceType = CurrencyType::Ruby;
    listing.priceBuy = 250;
    return listing;
}

// Reads into a default-constructed entry, so a key absent from the data leaves that field's
// default in place. It also expects an empty load report, which means that missing keys must not
// be reported as problems.
template <class T>
T Read(const nlohmann::json& data) {
    T out;
    engine::LoadReport report;
    engine::ReadContext ctx{"test", &report, nullptr};
    engine::ReadValue(data, out, ctx, "entry");
    EXPECT_EQ(report.Count(), 0u);
    return out;
}

void ExpectSameListing(const ItemListing& a, const ItemListing& b) {
    EXPECT_EQ(a.iconName, b.iconName);
    EXPECT_EQ(a.dropIconName, b.dropIconName);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.sellInShop, b.sellInShop);
    EXPECT_EQ(a.unlockType, b.unlockType);
    EXPECT_EQ(a.stageValue, b.stageValue);
    EXPECT_EQ(a.priceType, b.priceType);
    EXPECT_EQ(a.priceBuy, b.priceBuy);
}

TEST(ItemListingTest, BothEntriesWriteTheListingUnderTheSameKeysAndReadEachOthers) {
    ConsumableSettings::ConsumableDic kit;
    // The cast to a reference assigns just the listing part of the entry; the fields of its own
    // kind keep their defaults.
    static_cast<ItemListing&>(kit) = SampleListing();
    EquipmentSettings::EquipmentDic piece;
    static_cast<ItemListing&>(piece) = SampleListing();
    const nlohmann::json kitData = engine::WriteValue(kit);
    const nlohmann::json pieceData = engine::WriteValue(piece);
    for (const char* key : kListingKeys) {
        // Checked first and fatally, because indexing a const JSON object with a missing key is
        // undefined.
        ASSERT_TRUE(kitData.contains(key)) << key;
        EXPECT_EQ(kitData[key], pieceData[key]) << key;
    }
    // Fixed values as well, since two entries that were wrong in the same way would still match.
    // The enum is stored by its name, not its number.
    EXPECT_EQ(kitData["priceBuy"], 250);
    EXPECT_EQ(kitData["unlockType"], "Beat");

    // Holds the nine shared keys and nothing else, so both kinds must load from a listing without
    // their own fields.
    nlohmann::json listingOnly;
    for (const char* key : kListingKeys) listingOnly[key] = kitData[key];
    ExpectSameListing(Read<ConsumableSettings::ConsumableDic>(listingOnly), SampleListing());
    ExpectSameListing(Read<EquipmentSettings::EquipmentDic>(listingOnly), SampleListing());
}

TEST(ItemListingTest, AnEntryWithoutAPriceKeepsItsKindsDefault) {
    const nlohmann::json nameOnly = {{"name", "Plain"}};
    EXPECT_EQ(Read<ConsumableSettings::ConsumableDic>(nameOnly).priceBuy, 0);
    EXPECT_EQ(Read<EquipmentSettings::EquipmentDic>(nameOnly).priceBuy, 100);
}

}  // namespace
}  // namespace game
