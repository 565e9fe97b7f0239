// A purchase and an upgrade killed part-way through the frame's commit: the store file, reopened, holds
// the whole action (the wallet paid and the piece stored) or none of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "crash_cut.h"
#include "engine/platform/random.h"
#include "equipment_shop_fixture.h"
#include "game/shop/equipment_shop_item.h"
#include "game/shop/equipment_upgrade_shop_item.h"

namespace equipment_shop_test {
namespace {

using game::EquipmentShopItem;
using game::EquipmentUpgradeShopItem;

constexpr int kCoins = 1000;
// The rows each action's commit writes: a purchase the coins, the slot's piece and its time stamp; an
// upgrade the coins and the slot's level.
constexpr int kPurchaseRows = 3;
constexpr int kUpgradeRows = 2;

class EquipmentShopCrashTest : public EquipmentShopTest {
  protected:
    void SetUp() override {
        EquipmentShopTest::SetUp();
        GameData::coin = kCoins;
        Wear(3, 0, 0, 0, 2);  // piece 0 worn by the hero at level 2
        GameData::playerCharacter = 0;
        equipment().upgradeRate.assign(10, {100, false, 0});
    }
    void TearDown() override {
        Store().Reset();
        EquipmentShopTest::TearDown();
    }
    // Writes the starting save to a new file, then runs the action in a child process on that file,
    // cut once the frame's commit has written `killAtRow` rows (0: before the commit begins).
    void RunAndKill(int killAtRow, const std::function<void()>& action) {
        Store().Reset();
        file.Remove();
        ASSERT_TRUE(Store().OpenFile(file));
        GameData::SavePlayer();
        GameData::SaveEquipment();
        Store().CommitFrame();
        Store().Reset();  // the child opens the file on its own connection
        test_support::CutCommit(file, killAtRow, action);
    }

    test_support::StoreFile file{"equipment_shop_crash.db"};
};

TEST_F(EquipmentShopCrashTest, ACutPurchaseIsStoredWholeOrNotAtAll) {
    EquipmentShopItem& offer = CopyOf<EquipmentShopItem>("equipment_shop_item");
    offer.Setup(0);  // 100 coins
    const std::string piece = SlotKey(0, "_EquipmentId");
    const std::string stamp = SlotKey(0, "_UpdateTime");
    // Killed before the commit, after each of its rows, and never (one past its last row).
    for (int killAt = 0; killAt <= kPurchaseRows + 1; ++killAt) {
        SCOPED_TRACE("killed at row " + std::to_string(killAt));
        RunAndKill(killAt, [&] { offer.OnBuy(); });
        engine::KeyValueStore reopened;
        ASSERT_TRUE(reopened.OpenFile(file));
        const bool paid = reopened.GetInt("KVR_Player_Coin") == kCoins - 100;
        if (paid) {
            EXPECT_EQ(reopened.GetInt(piece), 0);
            EXPECT_EQ(reopened.GetString(stamp), std::to_string(kNow.ToBinary()));
        } else {
            EXPECT_EQ(reopened.GetInt("KVR_Player_Coin"), kCoins);
            EXPECT_EQ(reopened.GetInt(piece), -1);
        }
        EXPECT_EQ(paid, killAt > kPurchaseRows) << "every cut commit leaves the purchase out";
    }
}

TEST_F(EquipmentShopCrashTest, ACutUpgradeIsStoredWholeOrNotAtAll) {
    EquipmentUpgradeShopItem& item = CopyOf<EquipmentUpgradeShopItem>("equipment_upgrade_shop_item");
    item.Setup(3);
    const int price = item.price;
    ASSERT_GT(price, 0);
    for (int killAt = 0; killAt <= kUpgradeRows + 1; ++killAt) {
        SCOPED_TRACE("killed at row " + std::to_string(killAt));
        RunAndKill(killAt, [&] {
            engine::Random::Instance().Script({0});
            item.OnUpgrade();
        });
        engine::KeyValueStore reopened;
        ASSERT_TRUE(reopened.OpenFile(file));
        const bool paid = reopened.GetInt("KVR_Player_Coin") == kCoins - price;
        EXPECT_EQ(reopened.GetInt(SlotKey(3, "_UpgradeLevel")), paid ? 3 : 2);
        if (!paid) {
            EXPECT_EQ(reopened.GetInt("KVR_Player_Coin"), kCoins);
        }
        EXPECT_EQ(paid, killAt > kUpgradeRows) << "every cut commit leaves the upgrade out";
    }
}

}  // namespace
}  // namespace equipment_shop_test
