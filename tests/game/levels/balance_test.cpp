// The balance simulation: the rules the stage tables keep, checked on a short campaign through story
// sub-stages 1-1 to 1-3 with a fixed seed; the shopping policy on a new save; and the rule checks and
// figures of a report on reports made up to sit on each rule's edge.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "balance_report.h"
#include "engine/platform/key_value_store.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/status_settings.h"
#include "test_world.h"

namespace game {
namespace {

using balance::StageRef;
using balance::StageReport;

// Eight runs of each of the first three sub-stages, once with the hero played by its own AI (Auto mode)
// and once by the keyboard player, who strikes without pause. With the 95% margin a first stage passes
// with 6 wins of 8, a later one with 1.
constexpr int kRuns = 8;
constexpr uint32_t kSeed = 1;

class BalanceTest : public ::testing::TestWithParam<balance::Player> {};

TEST_P(BalanceTest, TheFirstStorySubStagesKeepTheRulesWithTheStartHero) {
    const std::vector<StageRef> stages = {
        {GameMode::StoryMode, 1, 1}, {GameMode::StoryMode, 1, 2}, {GameMode::StoryMode, 1, 3}};
    const auto folder =
        std::filesystem::temp_directory_path() / ("brawl-balance-test-" + std::to_string(getpid()));
    const std::vector<StageReport> reports =
        balance::RunCampaign(stages, {.runs = kRuns, .seed = kSeed, .player = GetParam(), .folder = folder});
    ASSERT_EQ(reports.size(), stages.size());
    SCOPED_TRACE(balance::ReportTable(reports));
    EXPECT_EQ(balance::BrokenRules(reports, balance::kMarginZ), std::vector<std::string>{});
    for (const StageReport& report : reports) {
        SCOPED_TRACE(balance::StageName(report.where));
        ASSERT_TRUE(report.reached);
        EXPECT_EQ(report.runs, kRuns);
        EXPECT_EQ(report.wins + report.timeUps + report.deaths, report.runs) << "every run ends one way";
        for (float seconds : report.winSeconds) EXPECT_GT(seconds, 1.0f);
    }
    // A first clear pays, and the way on carries the won run's wallet to the next stop's shopping.
    EXPECT_GT(reports[0].MeanCoins(), 0);
    EXPECT_GT(reports[1].player.bought.coinsSpent + reports[1].player.coins, reports[0].player.coins);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(Character::autoPlayer) << "Auto mode ends with the battle";
}

INSTANTIATE_TEST_SUITE_P(Players, BalanceTest,
                         ::testing::Values(balance::Player::Auto, balance::Player::Keyboard),
                         [](const ::testing::TestParamInfo<balance::Player>& info) {
                             return std::string(info.param == balance::Player::Auto ? "Auto" : "Keyboard");
                         });

struct BalanceShopperTest : testing_support::TestWorld {
    BalanceShopperTest() {
        engine::KeyValueStore::Instance().Reset();
        testing::ResetGameData();
        GameData::Load();
    }
    ~BalanceShopperTest() override {
        testing::ResetGameData();
        engine::KeyValueStore::Instance().Reset();
    }
};

TEST_F(BalanceShopperTest, BuysTheBestAffordablePieceForEachSlotThenTheCheapestStatuses) {
    // 1000 coins: the five wear slots take the best piece unlocked at the start (180 each), 100 is left.
    GameData::coin = 1000;
    const balance::Purchases bought = balance::GoShopping();
    EXPECT_EQ(bought.pieces, 5);
    EXPECT_EQ(balance::WornPieces(), "Cotton Shirt, Cotton Glove, Cotton Boots, Old Ring, Old Ring");
    for (int slot = 0; slot < EquipmentSettings::EquipmentSlot(); ++slot) {
        const int held = GameData::FindEquippedItem(slot, -1);
        ASSERT_GE(held, 0) << "slot " << slot;
        EXPECT_EQ(EquipmentSettings::Id()[GameData::equipments[held].equipmentId].rarity,
                  EquipmentRarity::Uncommon);
    }
    // What was left went on statuses, until none is affordable; the wallet fell by exactly what was paid.
    EXPECT_EQ(GameData::coin, 1000 - bought.coinsSpent);
    EXPECT_GE(bought.coinsSpent, 5 * 180);
    const auto& hero = GameData::characters[static_cast<size_t>(GameData::playerCharacter)];
    const int classLevel = CharacterSettings::Id()[static_cast<size_t>(GameData::playerCharacter)].classLevel;
    for (size_t type = 0; type < StatusSettings::Id().size(); ++type) {
        if (!StatusSettings::Id()[type].upgradeStatus) continue;
        EXPECT_GT(GameData::StatusUpgradePrice(static_cast<int>(type), hero.statusLevel[type], classLevel),
                  GameData::coin)
            << "status " << type << " was still affordable";
    }
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("KVR_Player_Coin"), GameData::coin)
        << "the wallet is saved";
}

TEST_F(BalanceShopperTest, KeepsABetterPieceAndBuysNothingItCannotPayFor) {
    // Wearing the uncommon shirt with coins for a common one only: the shirt stays and nothing is bought.
    GameData::PutEquipmentInSlot(0, 1);
    ASSERT_TRUE(GameData::PutOnEquipment(0));
    GameData::coin = 99;
    const balance::Purchases bought = balance::GoShopping();
    EXPECT_EQ(bought.pieces, 0);
    EXPECT_EQ(bought.coinsSpent, 0);
    EXPECT_EQ(GameData::coin, 99);
    EXPECT_EQ(balance::WornPieces(), "Cotton Shirt, -, -, -, -");
    EXPECT_EQ(GameData::equipments[0].equipmentId, 1);
}

StageReport Report(StageRef where, int runs, int wins, int timeUps, std::vector<float> winSeconds = {}) {
    StageReport report;
    report.where = where;
    report.reached = true;
    report.runs = runs;
    report.wins = wins;
    report.timeUps = timeUps;
    report.deaths = runs - wins - timeUps;
    report.winSeconds = std::move(winSeconds);
    return report;
}

TEST(BalanceRulesTest, EachRuleBreaksJustPastItsEdge) {
    const StageRef first{GameMode::StoryMode, 1, 5}, sixth{GameMode::StoryMode, 1, 6};
    const StageRef later{GameMode::StoryMode, 2, 1}, challenge{GameMode::ChallengeMode, 1, 1};
    StageReport unreached;
    unreached.where = later;
    struct Case {
        const char* what;
        StageReport report;
        std::vector<std::string> broken;
    };
    const std::vector<Case> cases = {
        {"a first stage at 90%", Report(first, 10, 9, 0), {}},
        {"a first stage at 89%",
         Report(first, 100, 89, 5),
         {"1-5: win rate 89% is below 90% for a first stage"}},
        {"1-6 is not a first stage", Report(sixth, 100, 89, 5), {}},
        {"a later stage at 30%", Report(later, 10, 3, 3), {}},
        {"a later stage at 29%", Report(later, 100, 29, 0), {"2-1: win rate 29% is below 30%"}},
        {"a challenge stage at 29%", Report(challenge, 100, 29, 0), {"C1-1: win rate 29% is below 30%"}},
        {"time-ups one more than wins", Report(later, 10, 4, 5), {"2-1: 5 time-ups outnumber 4 wins"}},
        {"both",
         Report(later, 10, 2, 3),
         {"2-1: win rate 20% is below 30%", "2-1: 3 time-ups outnumber 2 wins"}},
        {"not reached", unreached, {"2-1: not reached (an earlier sub-stage was never won)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(balance::BrokenRules({c.report}), c.broken) << c.what;
}

TEST(BalanceRulesTest, AFewRunsGetAMarginManyRunsNone) {
    struct Case {
        StageRef where;
        int runs, wins;
        bool brokenWithMargin, brokenWithout;
    };
    const StageRef first{GameMode::StoryMode, 1, 3}, later{GameMode::StoryMode, 3, 3};
    const std::vector<Case> cases = {
        {first, 8, 6, false, true},   {first, 8, 5, true, true},     {first, 100, 86, false, true},
        {first, 100, 85, true, true}, {first, 10, 10, false, false}, {later, 8, 1, false, true},
        {later, 8, 0, true, true},    {later, 100, 23, false, true}, {later, 100, 22, true, true},
    };
    for (const Case& c : cases) {
        const std::vector<StageReport> report = {Report(c.where, c.runs, c.wins, 0)};
        EXPECT_EQ(!balance::BrokenRules(report, balance::kMarginZ).empty(), c.brokenWithMargin)
            << balance::StageName(c.where) << " " << c.wins << "/" << c.runs;
        EXPECT_EQ(!balance::BrokenRules(report).empty(), c.brokenWithout)
            << balance::StageName(c.where) << " " << c.wins << "/" << c.runs;
    }
}

TEST(BalanceRulesTest, FiguresOfAReport) {
    const StageReport even = Report({GameMode::StoryMode, 1, 1}, 5, 4, 1, {50.5f, 40, 61, 45});
    EXPECT_DOUBLE_EQ(even.WinRate(), 0.8);
    EXPECT_DOUBLE_EQ(even.MedianWinSeconds(), 47.75);  // the mean of the middle two, not either of them
    EXPECT_DOUBLE_EQ(even.MeanWinSeconds(), 49.125);
    EXPECT_DOUBLE_EQ(Report({}, 3, 3, 0, {9, 2, 7}).MedianWinSeconds(), 7);
    EXPECT_DOUBLE_EQ(Report({}, 0, 0, 0).WinRate(), 0);

    // Only a stage that is both won more often and faster than the one before plays easier.
    const std::vector<StageReport> way = {Report({GameMode::StoryMode, 1, 1}, 10, 8, 0, {60, 60}),
                                          Report({GameMode::StoryMode, 1, 2}, 10, 9, 0, {50}),
                                          Report({GameMode::StoryMode, 1, 3}, 10, 10, 0, {70}),
                                          Report({GameMode::StoryMode, 1, 4}, 10, 5, 0, {20})};
    EXPECT_EQ(balance::EasierThanBefore(way), std::vector<std::string>{"1-2 after 1-1"});
}

}  // namespace
}  // namespace game
