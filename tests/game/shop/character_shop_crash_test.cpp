// A hero purchase killed part-way through the frame's commit: the store file, reopened, holds the whole
// purchase (the price taken, the hero owned, announced, counted and chosen) or none of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "character_shop_fixture.h"
#include "crash_cut.h"
#include "engine/platform/key_value_store.h"
#include "store_rows.h"

namespace {

using game::CharacterShopItem;
using game::GameData;
using shop_test::Key;
using shop_test::kUnlockCounter;
using U = game::UnlockCondition;
using C = game::CurrencyType;

constexpr int kHero = 1;
constexpr int kWallet = 3000, kPrice = 1250;

class CharacterShopCrashTest : public shop_test::CharacterShopTest {
  protected:
    void TearDown() override {
        engine::KeyValueStore::Instance().Reset();
        CharacterShopTest::TearDown();
    }

    // A saved game with coins in hand, closed; a copy of it to start every run from.
    void SaveStart() {
        auto& store = engine::KeyValueStore::Instance();
        ASSERT_TRUE(store.OpenFile(file));
        GameData::Load();
        ASSERT_GT(GameData::characters.size(), static_cast<size_t>(kHero));
        GameData::playerCharacter = 0;
        GameData::coin = kWallet;
        GameData::SavePlayer();
        store.CommitFrame();
        store.Reset();
        std::filesystem::copy_file(file, backup, std::filesystem::copy_options::overwrite_existing);
    }

    // Buys the hero in a child process, cut once the commit has written `killAtRow` rows (0: before the
    // frame's commit begins; a number past the last row: not cut at all).
    void BuyAndKill(CharacterShopItem& item, int killAtRow) {
        file.Remove();
        std::filesystem::copy_file(backup, file);
        test_support::CutCommit(file, killAtRow, [&] { item.OnBuy(); });
    }

    test_support::StoreFile file{"hero_shop_crash.db"}, backup{"hero_shop_crash_start.db"};
};

TEST_F(CharacterShopCrashTest, TheReopenedStoreHoldsTheWholePurchaseOrNoneOfIt) {
    SaveStart();
    Sell(kHero, {U::Buy, 0, C::Coin, kPrice});
    CharacterShopItem& item = Entry(kHero);
    ASSERT_EQ(Controls(item), "buy icon price");
    const test_support::StoreRows start = test_support::ReadStoreRows(backup);
    const std::set<std::string> purchase = {
        "KVR_Player_Coin", "KVR_Player_Character", Key("KVR_Character", kHero, "_Unlock"),
        Key("KVR_Character", kHero, "_Alert"), Key("KVR_Stat", kUnlockCounter, "_Value")};

    for (int killAt : {0, 1, 2, 4, 1000}) {
        SCOPED_TRACE("killed at row " + std::to_string(killAt));
        BuyAndKill(item, killAt);
        {
            engine::KeyValueStore reopened;  // reopening rolls back what a killed commit left behind
            ASSERT_TRUE(reopened.OpenFile(file));
        }
        const test_support::StoreRows rows = test_support::ReadStoreRows(file);
        const std::set<std::string> changed = test_support::ChangedKeys(start, rows);
        const bool whole = changed == purchase;
        EXPECT_TRUE(whole || changed.empty()) << "a part of the purchase was stored";
        if (whole) {
            EXPECT_EQ(test_support::StoredLiteral(rows, "KVR_Player_Coin"), std::to_string(kWallet - kPrice));
            EXPECT_EQ(test_support::StoredLiteral(rows, "KVR_Player_Character"), std::to_string(kHero));
            EXPECT_EQ(test_support::StoredLiteral(rows, Key("KVR_Stat", kUnlockCounter, "_Value")), "1");
        }
        if (killAt <= 1) {
            EXPECT_TRUE(changed.empty()) << "killed before the commit ended";
        }
        if (killAt == 1000) {
            EXPECT_TRUE(whole) << "never killed";
        }
    }
}

}  // namespace
