// The check each settings file gets once it is read: the shipped files pass it, a broken rule is one
// "DATA :" line (checked through the file itself and, rule by rule, on copies of the shipped tables),
// and the reads go on with the broken table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "broken_settings.h"
#include "engine/core/asset_paths.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/daily_reward_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/link_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/settings/status_settings.h"
#include "test_world.h"

namespace settings_check_test {
namespace {

namespace fs = std::filesystem;
using game::GameData;
using game::UpgradeFormulaType;

// Tests the rule checks of the settings assets on the shipped files, on a patched file in a
// temporary folder, and on altered copies of the shipped tables. BrokenSettingsFile moves the
// shared asset root to that folder, and ReadPatched writes, unloads and reads again in that order,
// since an asset already loaded is not read a second time. The table tests pair each expected line
// with the change that causes it and, for some, with the values play should then see. The
// ReadEvery functions supply the reads, with ids and levels beyond both ends.
TEST(SettingsCheck, TheShippedFilesPass) {
    engine::LogCapture log;
    game::GameSettings::Instance();
    game::LevelSettings::Instance();
    game::LinkSettings::Instance();
    game::AchievementSettings::Instance();
    game::DailyRewardSettings::Instance();
    game::ActionRewardSettings::Instance();
    game::BuffSettings::Instance();
    // An asset loaded before the capture began writes nothing on Instance, so these five are also
    // checked directly; the result must be 0 whether or not this test was the first to load them.
    EXPECT_EQ(game::CharacterSettings::Instance().Check(), 0u);
    EXPECT_EQ(game::SkillSettings::Instance().Check(), 0u);
    EXPECT_EQ(game::EquipmentSettings::Instance().Check(), 0u);
    EXPECT_EQ(game::ConsumableSettings::Instance().Check(), 0u);
    EXPECT_EQ(game::StatusSettings::Instance().Check(), 0u);
    // Comparing with an empty list, not just a count of 0, makes a failure print the offending
    // lines.
    EXPECT_EQ(DataLines(log), std::vector<std::string>{});
}

// A copy of the shipped Resources folder's file with one field changed, read as the game reads it.
class BrokenSettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // Kept for two uses: ReadPatched takes its source files from here, and TearDown puts the
        // root back.
        shippedRoot = engine::AssetPaths::Root();
        root = testing_support::TempPath("broken_settings");
        fs::create_directories(root / "Resources");
        // This has to come before SetRoot, as the temporary folder has no buff file to load.
        game::BuffSettings::Instance();  // the consumable check looks its buffs up in the shipped table
        engine::AssetPaths::SetRoot(root);
    }
    void TearDown() override {
        // The root moves back before the folder goes, so it never points at a deleted folder.
        engine::AssetPaths::SetRoot(shippedRoot);
        fs::remove_all(root);
    }

    // Writes the shipped file of T with the patch applied, then reads the asset twice: the check's lines.
    template <class T>
    std::vector<std::string> ReadPatched(void (*patch)(nlohmann::json&)) {
        // Source and copy share the name built from SettingsAssetName, so the loader finds the
        // patched file where it expects the shipped one.
        const std::string file = std::string(T::SettingsAssetName) + ".asset";
        nlohmann::json json = nlohmann::json::parse(std::ifstream(shippedRoot / "Resources" / file));
        patch(json);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before Instance reads it.
        std::ofstream(root / "Resources" / file) << json.dump();
        // Without this, Instance would hand back the table already in memory and the patch would
        // go unseen.
        T::Unload();
        engine::LogCapture log;
        T::Instance();
        // The second call must add nothing: a check run on every call would give two lines where
        // the tests expect one.
        T::Instance();
        return DataLines(log);
    }

    fs::path shippedRoot, root;
};

TEST_F(BrokenSettingsFile, IsCheckedOnceAfterItIsRead) {
    using Lines = std::vector<std::string>;
    // Erasing index 4 removes the fifth colour, hence 4 held and 5 expected.
    EXPECT_EQ(
        ReadPatched<game::EquipmentSettings>([](nlohmann::json& j) { j["equipmentRarityColor"].erase(4); }),
        Lines{"DATA : EquipmentSettings equipmentRarityColor holds 4; 5 expected"});
    EXPECT_EQ(game::EquipmentSettings::Id().size(), 196u) << "play goes on with the file as read";
    EXPECT_EQ(
        ReadPatched<game::ConsumableSettings>([](nlohmann::json& j) { j["consumable"][2]["level"] = 9; }),
        Lines{"DATA : ConsumableSettings consumable 2 level 9 is not a level of buff 1 (5 levels)"});
    EXPECT_EQ(ReadPatched<game::StatusSettings>([](nlohmann::json& j) { j["status"][3]["maxStatus"] = 0; }),
              Lines{"DATA : StatusSettings status 3 maxStatus 0 is not above 0"});
    EXPECT_EQ(
        ReadPatched<game::CharacterSettings>([](nlohmann::json& j) { j["character"][1]["priceBuy"] = -5; }),
        Lines{"DATA : CharacterSettings character 1 priceBuy is -5; a price is never negative"});
    EXPECT_EQ(ReadPatched<game::SkillSettings>([](nlohmann::json& j) { j["skill"][0]["basePrice"] = -1; }),
              Lines{"DATA : SkillSettings skill 0 basePrice is -1; a price is never negative"});
}

// What the battle HUD, the shops and the drops read of a consumable: its entry, its buff and the level.
void ReadEveryConsumableRead() {
    using game::data_checks::At;
    const int count = static_cast<int>(game::ConsumableSettings::Id().size());
    // With the 4 shipped consumables the ids run from -1 to 4, one past each end; the count is
    // taken afresh, so a shortened table is overrun by one as well.
    for (int id = -1; id <= count; ++id) {
        const auto* item = At(game::ConsumableSettings::Id(), id, "consumable");
        const auto* buff =
            item ? At(game::BuffSettings::Id(), static_cast<int>(item->buff), "buff") : nullptr;
        // Each lookup depends on the one before it, so a missing item or buff ends the chain here
        // instead of being dereferenced.
        if (buff) At(buff->level, item->level, "buff level");
    }
    // Two icon names are expected, at 0 and 1, so -1 and 2 fall just outside.
    for (int kind = -1; kind <= 2; ++kind)
        At(game::ConsumableSettings::ConsumableDropIconName(), kind, "drop icon");
}

TEST(ConsumableSettingsCheck, EachBrokenRuleIsOneLineAndTheReadsGoOn) {
    using C = game::ConsumableSettings;
    // A consumable's level indexes its buff's level list from 0. With 5 levels the range is 0 to
    // 4, which is why both 5 and -1 are reported.
    const std::vector<BrokenCase<C>> cases = {
        {"consumable holds 3; 4 expected", [](C& c) { c.consumable.pop_back(); }},
        {"consumableDropIconName holds 1; 2 expected", [](C& c) { c.consumableDropIconName.pop_back(); }},
        {"consumable 1 buff 99 is not in BuffSettings (8 buffs)",
         [](C& c) { c.consumable[1].buff = static_cast<game::BuffId>(99); }},
        {"consumable 2 level 5 is not a level of buff 1 (5 levels)", [](C& c) { c.consumable[2].level = 5; }},
        {"consumable 0 level -1 is not a level of buff 1 (5 levels)",
         [](C& c) { c.consumable[0].level = -1; }},
        {"consumable 3 priceBuy is -10; a price is never negative",
         [](C& c) { c.consumable[3].priceBuy = -10; }},
    };
    ExpectEachBrokenRuleReported(cases, ReadEveryConsumableRead);

    // A Bullet consumable fires a projectile: its buff fields are never read.
    C bullet = C::Instance();
    bullet.consumable[1].type = game::FireKind::Bullet;
    // The cases above report this same buff 99 on consumable 1; here the type alone makes the
    // check pass it over.
    bullet.consumable[1].buff = static_cast<game::BuffId>(99);
    EXPECT_EQ(bullet.Check(), 0u);
}

// Every status read of the data layer over every status and level, and one beyond each end.
void ReadEveryStatusRead() {
    const int count = static_cast<int>(game::StatusSettings::Id().size());
    for (int s = -1; s <= count; ++s) {
        for (int level = -1; level <= 22; ++level) {
            // The results are dropped because this function only has to get through the reads; the
            // expected values stand beside the cases below.
            GameData::StatusValueAtLevel(s, 10, level, 1);
            GameData::StatusUpgradePrice(s, level, 1);
        }
        GameData::StatusValueText(s, 0);
        GameData::StatusNumberText(5, s);
    }
    // These reads take a hero id, not a status, so they run once outside the loop.
    GameData::HeroBaseStats(0);
    GameData::HeroStatRating(0);
    GameData::HeroTotalRating(0);
}

TEST(StatusSettingsCheck, EachBrokenRuleIsOneLineAndTheReadsGoOn) {
    using S = game::StatusSettings;
    const std::vector<BrokenCase<S>> cases = {
        {"status holds 10; 11 expected", [](S& s) { s.status.pop_back(); },
         [] {
             // With the last entry gone, ids end at 9. Status 10 has no growth to read, so the
             // base value 70 comes back unchanged at level 3.
             EXPECT_EQ(GameData::StatusValueAtLevel(10, 70, 3, 1), 70);
             // The hero's list keeps its 11 entries even though the table now holds 10.
             EXPECT_EQ(GameData::HeroBaseStats(0).size(), 11u);
         }},
        {"status has no entry with upgradeStatus; one or more expected",
         [](S& s) {
             // Clearing the flag on every entry leaves the rating nothing to count, and it must
             // then be 0.
             for (auto& entry : s.status) entry.upgradeStatus = false;
         },
         [] { EXPECT_EQ(GameData::HeroStatRating(0), 0); }},
        {"status 2 maxStatus 0 is not above 0", [](S& s) { s.status[2].maxStatus = 0; },
         [] {
             // A maximum of 0 holds the value at 0, even from a base of 100.
             EXPECT_EQ(GameData::StatusValueAtLevel(2, 100, 5, 1), 0);
             EXPECT_GT(GameData::HeroStatRating(0), 0) << "the other rated statuses still count";
         }},
        {"status 6 customStatus holds 5 for 10 levels", [](S& s) { s.status[6].customStatus.resize(5); },
         [] {
             const auto& steps = S::Id()[6].customStatus;
             // Five entries end at index 4, so levels 5 to 10 add nothing and level 10 yields the
             // sum of steps 1 to 4, limited by maxStatus.
             const int sum = steps[1] + steps[2] + steps[3] + steps[4];  // entry 0 is never added
             EXPECT_EQ(GameData::StatusValueAtLevel(6, 0, 10, 1), std::min(sum, S::Id()[6].maxStatus));
         }},
        {"status 6 customPrice holds 5 for 10 levels", [](S& s) { s.status[6].customPrice.resize(5); },
         [] {
             // Index 4 is the last entry left and still gives its price; level 7 lies past the end
             // and costs 0.
             EXPECT_EQ(GameData::StatusUpgradePrice(6, 4, 1), S::Id()[6].customPrice[4]);
             EXPECT_EQ(GameData::StatusUpgradePrice(6, 7, 1), 0);
         }},
        {"status 0 basePrice is -100; a price is never negative", [](S& s) { s.status[0].basePrice = -100; }},
        {"status 6 customPrice 3 is -5; a price is never negative",
         [](S& s) { s.status[6].customPrice[3] = -5; }},
    };
    ExpectEachBrokenRuleReported(cases, ReadEveryStatusRead);
}

TEST(HeroAndSkillSettingsCheck, EachBrokenPriceRuleIsOneLine) {
    using H = game::CharacterSettings;
    // The type is spelled out because it can't be deduced from a braced list.
    ExpectEachBrokenRuleReported<H>({{"character 1 priceBuy is -1; a price is never negative",
                                      [](H& h) { h.character[1].priceBuy = -1; }}},
                                    [] { GameData::HeroTotalRating(1); });

    using K = game::SkillSettings;
    const std::vector<BrokenCase<K>> skills = {
        {"skill 3 basePrice is -1; a price is never negative", [](K& k) { k.skill[3].basePrice = -1; }},
        {"skill 2 customPrice 1 is -7; a price is never negative",
         [](K& k) {
             // One line is expected, for the negative entry 1. The length of the list is tested in
             // the next case, which first sets the formula type to Custom.
             k.skill[2].customPrice = {0, -7};
         }},
        {"skill 0 customPrice holds 2 for 5 levels",
         [](K& k) {
             k.skill[0].formulaPriceType = UpgradeFormulaType::Custom;  // the table is read
             k.skill[0].customPrice = {0, 40};
         },
         [] {
             // Entry 1 is present and gives 40, while level 3 is past the two entries and gives 0.
             EXPECT_EQ(GameData::SkillUpgradePrice(0, 1, 1), 40);
             EXPECT_EQ(GameData::SkillUpgradePrice(0, 3, 1), 0);
         }},
    };
    ExpectEachBrokenRuleReported(skills, [] {
        // Skill 0 has 5 levels, so -1 to 6 goes beyond both ends.
        for (int level = -1; level <= 6; ++level) GameData::SkillUpgradePrice(0, level, 1);
    });
}

}  // namespace
}  // namespace settings_check_test
