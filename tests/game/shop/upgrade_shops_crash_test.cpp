// A status or skill upgrade killed part-way through its frame's commit: the store file, reopened, holds
// the payment and the new level together, or neither.
#include <gtest/gtest.h>

#include <string>

#include "crash_cut.h"
#include "engine/platform/key_value_store.h"
#include "game/shop/skill_shop.h"
#include "game/shop/skill_shop_item.h"
#include "game/shop/status_shop.h"
#include "game/shop/status_shop_item.h"
#include "upgrade_shop_fixture.h"

namespace {

using game::GameData;

// Sets up a price for one stat and one skill, buys one upgrade in a child process that is cut off
// during its commit, then opens the same file in a fresh store and reads three rows back. Payment,
// level and upgrade counter must all be from before the purchase or all from after it.
class UpgradeCrashTest : public upgrade_shop_test::UpgradeShopTest {
  protected:
    void SetUp() override {
        UpgradeShopTest::SetUp();
        auto& stat = status().status[0];
        stat.upgradeStatus = true;
        stat.basePrice = 300;
        skills().skill.resize(1);
        skills().skill[0].maxLevel = 5;
        skills().skill[0].basePrice = 700;
        // Six elements make indexes 0 to 5 valid, so the maximum level 5 can itself be used as an
        // index.
        skills().skill[0].level.resize(6);
    }
    // In a child process: a save with 1,000 coins, then the upgrade, killed once the commit has written
    // `killAtRow` rows (0: before the commit begins).
    template <class Shop, class Item>
    void UpgradeAndKill(const char* prefix, int killAtRow) {
        Item* entry = nullptr;
        // The upgrade captures `entry` by reference and needs the setup lambda, passed last, to
        // have filled it first.
        test_support::CutCommit(
            file, killAtRow, [&] { entry->OnUpgrade(); },
            [&] {
                GameData::coin = 1000;
                GameData::SavePlayer();
                GameData::SaveHeroes();
                GameData::SaveStats();
                // Commits the starting values on their own, so a cut upgrade has 1000 coins, level
                // 1 and counter 0 to fall back to.
                engine::KeyValueStore::Instance().CommitFrame();
                MakeShop<Shop>(prefix);
                entry = Entries<Item>().empty() ? nullptr : Entries<Item>()[0];
                return entry != nullptr;
            });
    }

    test_support::StoreFile file{"upgrade_crash.db"};
};

TEST_F(UpgradeCrashTest, TheReopenedStoreHoldsThePaymentAndTheLevelTogetherOrNeither) {
    struct Case {
        const char* name;
        void (UpgradeCrashTest::*run)(const char*, int);
        const char* prefix;
        const char* levelKey;
        int price;
        int counter;  // the upgrade counter after it
    };
    const Case cases[] = {
        {"status", &UpgradeCrashTest::UpgradeAndKill<game::StatusShop, game::StatusShopItem>,
         "status_shop_item", "KVR_Character0_Status0Level", 300, 1},
        {"skill", &UpgradeCrashTest::UpgradeAndKill<game::SkillShop, game::SkillShopItem>, "skill_shop_item",
         "KVR_Character0_Skill0Level", 700, 0},
    };
    for (const Case& k : cases) {
        for (int killAt : {0, 1, 2, 3, 10, 40, 1000}) {
            SCOPED_TRACE(std::string(k.name) + " killed at row " + std::to_string(killAt));
            // Each round starts without a file, or the level bought in the previous round would
            // carry over.
            file.Remove();
            (this->*k.run)(k.prefix, killAt);
            engine::KeyValueStore reopened;
            ASSERT_TRUE(reopened.OpenFile(file));
            // A missing row reads as -1, which fits neither outcome below and fails the check.
            const int coin = reopened.GetInt("KVR_Player_Coin", -1);
            const int level = reopened.GetInt(k.levelKey, -1);
            const int counter = reopened.GetInt("KVR_Stat5_Value", -1);
            // For the status case this is 700 coins, level 2 and counter 1; 700 coins with level 1
            // would match neither outcome.
            const bool whole = coin == 1000 - k.price && level == 2 && counter == k.counter;
            const bool none = coin == 1000 && level == 1 && counter == 0;
            EXPECT_TRUE(whole || none) << "coin " << coin << ", level " << level << ", counter " << counter;
            if (killAt == 0) {
                EXPECT_TRUE(none);
            }
            // With a cut set as far out as row 1000, the upgrade has to be stored in full.
            if (killAt == 1000) {
                EXPECT_TRUE(whole);
            }
        }
    }
}

}  // namespace
