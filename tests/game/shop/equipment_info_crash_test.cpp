// A sale and an upgrade through the equipment information panel, killed while the frame's commit is
// being written: the reopened store holds the whole action (money and piece) or none of it.
#include <gtest/gtest.h>

#include <functional>

#include <string>

#include "crash_cut.h"
#include "engine/platform/random.h"
#include "equipment_info_fixture.h"

namespace equipment_info_test {
namespace {

constexpr int kSlot = 2;
constexpr int kCoin = 40;
constexpr int kLevel = 1;
constexpr int kNeverKilled = 100000;

class EquipmentInfoCrashTest : public EquipmentInfoTest {
  protected:
    // In a child process: stores the starting state (the piece in its slot, startCoin in the wallet), opens
    // the panel on the piece, presses the button and is cut once the commit has written `killAtRow` rows
    // (0: before the commit begins).
    // The press goes through std::invoke: g++ 12 with the sanitizers misreads a member-function-pointer
    // call written as (panel->*press)() on a fixture member.
    void ActAndKill(int killAtRow, int startCoin, void (*open)(int), void (EquipmentInfo::*press)()) {
        test_support::CutCommit(
            file, killAtRow, [&] { std::invoke(press, *panel); },
            [&] {
                GameData::coin = startCoin;
                Own(kSlot, kArmor, kLevel);
                GameData::SavePlayer();
                GameData::SaveEquipment();
                engine::KeyValueStore::Instance().CommitFrame();
                open(kSlot);
                if (!panel->isReady) return false;
                engine::Random::Instance().Script({0});  // the upgrade succeeds
                return true;
            });
    }

    test_support::StoreFile file{"equipment_info_crash.db"};
};

TEST_F(EquipmentInfoCrashTest, AKilledSaleOrUpgradeIsStoredWholeOrNotAtAll) {
    const int upgradePrice = kArmorPrice + kLevel * kUpgradeStep;
    const struct {
        const char* name;
        void (*open)(int);
        void (EquipmentInfo::*press)();
        int coinAfter;
        int pieceAfter;
        int levelAfter;
        int startCoin;
    } actions[] = {
        {"sale", &EquipmentInfo::ShowSell, &EquipmentInfo::OnSell, kCoin + kArmorSell, -1, 0, kCoin},
        {"upgrade", &EquipmentInfo::ShowUpgrade, &EquipmentInfo::OnUpgrade, kCoin, kArmor, kLevel + 1,
         kCoin + upgradePrice},
    };
    for (const auto& action : actions) {
        for (int killAt : {0, 1, 2, kNeverKilled}) {
            SCOPED_TRACE(std::string(action.name) + ", killed at row " + std::to_string(killAt));
            file.Remove();
            ActAndKill(killAt, action.startCoin, action.open, action.press);

            engine::KeyValueStore reopened;
            ASSERT_TRUE(reopened.OpenFile(file));
            const std::string slot = "KVR_Equipment" + std::to_string(kSlot);
            const int coin = reopened.GetInt("KVR_Player_Coin", -1);
            const int piece = reopened.GetInt(slot + "_EquipmentId", -9);
            const int level = reopened.GetInt(slot + "_UpgradeLevel", -9);
            const bool whole =
                coin == action.coinAfter && piece == action.pieceAfter && level == action.levelAfter;
            const bool none = coin == action.startCoin && piece == kArmor && level == kLevel;
            EXPECT_TRUE(whole || none) << "coin " << coin << ", piece " << piece << ", level " << level;
            EXPECT_EQ(whole, killAt == kNeverKilled);
        }
    }
}

}  // namespace
}  // namespace equipment_info_test
