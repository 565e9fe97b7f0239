// A sale and an upgrade through the equipment information panel, killed while the frame's commit is
// being written: the reopened store holds the whole action (money and piece) or none of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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
    void SetUp() override {
        EquipmentInfoTest::SetUp();
        file = std::filesystem::temp_directory_path() /
               ("equipment_info_crash_" + std::to_string(getpid()) + ".db");
        RemoveFile();
    }
    void TearDown() override {
        RemoveFile();
        EquipmentInfoTest::TearDown();
    }
    void RemoveFile() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    }

    // In a child process: stores the starting state (the piece in its slot, startCoin in the wallet), opens
    // the panel on the piece, presses the button and is killed once the commit has written `killAtRow` rows
    // (0: before the commit begins).
    void ActAndKill(int killAtRow, int startCoin, void (*open)(int), void (EquipmentInfo::*press)()) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto& store = engine::KeyValueStore::Instance();
            store.Reset();
            if (!store.OpenFile(file)) _exit(3);
            GameData::coin = startCoin;
            Own(kSlot, kArmor, kLevel);
            GameData::SavePlayer();
            GameData::SaveEquipment();
            store.CommitFrame();
            open(kSlot);
            if (!panel->isReady) _exit(4);
            engine::Random::Instance().Script({0});  // the upgrade succeeds
            store.SetRowWrittenHook([killAtRow](int rows) {
                if (rows == killAtRow) raise(SIGKILL);
            });
            (panel->*press)();
            if (killAtRow == 0) raise(SIGKILL);
            store.CommitFrame();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }
    }

    std::filesystem::path file;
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
            RemoveFile();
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
