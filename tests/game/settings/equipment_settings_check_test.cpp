// The equipment settings' check: each broken rule of the shipped table is one line, and the equipment
// reads (texts, stats, prices, upgrade rolls, worn bonuses) go on with the broken table.
#include <gtest/gtest.h>

#include "broken_settings.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/equipment_settings.h"

namespace settings_check_test {
namespace {

using game::GameData;
using E = game::EquipmentSettings;
using game::UpgradeFormulaType;

// Inventory slot 0 holds a piece at an upgrade level, worn by the selected hero in wear slot 0 or held.
void Hold(int equipmentId, int upgradeLevel, bool worn = false) {
    GameData::equipments[0] = {false, worn, worn ? 0 : -1, equipmentId, worn ? 0 : -1, upgradeLevel, {}};
}

// Every equipment read of the data layer over every piece and level the table names, and one beyond
// each end: none may crash whichever rule is broken.
void ReadEveryEquipmentRead() {
    const int pieces = static_cast<int>(E::Id().size());
    const int levels = E::MaxUpgradeLevel();
    for (int id = -1; id <= pieces; ++id) {
        GameData::EquipmentBaseStatText(id);
        GameData::EquipmentBonusText(id);
        for (int level = -1; level <= levels + 1; ++level) {
            GameData::EquipmentStatAtLevelText(id, level);
            GameData::EquipmentUpgradePrice(id, level);
        }
    }
    for (int level = -1; level <= levels + 1; ++level) {
        Hold(0, level, true);
        GameData::TryUpgradeEquipment(0);
        Hold(0, level, true);
        GameData::TryDowngradeEquipment(0);
        GameData::HeroEquipmentStats(0);
        GameData::HeroTotalRating(0);
    }
}

int Level() {
    return GameData::equipments[0].upgradeLevel;
}

TEST(EquipmentSettingsCheck, EachBrokenRuleIsOneLineAndTheReadsGoOn) {
    const std::vector<BrokenCase<E>> cases = {
        {"equipment holds 195; 196 expected", [](E& e) { e.equipment.pop_back(); },
         [] {
             EXPECT_EQ(GameData::EquipmentStatAtLevel(195, 0), 0);
             EXPECT_EQ(GameData::EquipmentBaseStatText(195), "");
             EXPECT_EQ(GameData::EquipmentStatAtLevel(0, 0), E::Id()[0].baseStatusValue);
         }},
        {"equipment 5 bonusStatus holds 10; 11 expected", [](E& e) { e.equipment[5].bonusStatus.pop_back(); },
         [] {
             Hold(5, 0, true);
             const auto bonus = GameData::HeroEquipmentStats(0);
             ASSERT_EQ(bonus.size(), 11u);
             EXPECT_GE(bonus[static_cast<size_t>(E::Id()[5].baseStatusType)],
                       GameData::EquipmentStatAtLevel(5, 0));
         }},
        {"upgradeBonus holds 0; 11 expected", [](E& e) { e.upgradeBonus.clear(); },
         [] { EXPECT_EQ(GameData::EquipmentStatAtLevel(0, 5), E::Id()[0].baseStatusValue) << "no growth"; }},
        {"upgradeBonus 4 customBonus holds 5 for 10 levels",
         [](E& e) {
             e.upgradeBonus[4].customBonus.resize(5);
             e.equipment[0].baseStatusType = game::StatusType::CriticalDamage;  // a piece that grows by it
         },
         [] {
             int sum = 0;
             for (int step : E::UpgradeBonus()[4].customBonus) sum += step;
             EXPECT_EQ(GameData::EquipmentStatAtLevel(0, 10), E::Id()[0].baseStatusValue + sum);
         }},
        {"upgradeRate holds 9 for 10 levels", [](E& e) { e.upgradeRate.pop_back(); },
         [] {
             Hold(0, 9);
             EXPECT_FALSE(GameData::TryUpgradeEquipment(0));
             EXPECT_EQ(Level(), 9);
             Hold(0, 0);
             EXPECT_TRUE(GameData::TryUpgradeEquipment(0)) << "level 0 always succeeds";
         }},
        {"upgradeRate 3 rate is 120; a chance lies within 0-100", [](E& e) { e.upgradeRate[3].rate = 120; },
         [] {
             Hold(0, 3);
             EXPECT_TRUE(GameData::TryUpgradeEquipment(0));
             EXPECT_EQ(Level(), 4);
         }},
        {"upgradeRate 7 punishRate is -5; a chance lies within 0-100",
         [](E& e) { e.upgradeRate[7].punishRate = -5; },
         [] {
             Hold(0, 7);
             EXPECT_FALSE(GameData::TryDowngradeEquipment(0));
             EXPECT_EQ(Level(), 7);
         }},
        {"upgradeCustomPrice holds 4 for 10 levels",
         [](E& e) {
             e.upgradeFormulaPriceType = UpgradeFormulaType::Custom;  // the table is read
             e.upgradeCustomPrice.resize(4);
         },
         [] {
             EXPECT_EQ(GameData::EquipmentUpgradePrice(0, 3), E::UpgradeCustomPrice()[3]);
             EXPECT_EQ(GameData::EquipmentUpgradePrice(0, 4), 0);
         }},
        {"equipmentRarityColor holds 4; 5 expected", [](E& e) { e.equipmentRarityColor.pop_back(); },
         [] {
             EXPECT_EQ(game::data_checks::At(E::EquipmentRarityColor(), 4, "rarity colour"), nullptr);
             EXPECT_NE(game::data_checks::At(E::EquipmentRarityColor(), 3, "rarity colour"), nullptr);
         }},
        {"equipmentDropIconName holds 3; 4 expected", [](E& e) { e.equipmentDropIconName.pop_back(); },
         [] { EXPECT_EQ(game::data_checks::At(E::EquipmentDropIconName(), 3, "drop icon"), nullptr); }},
        {"equipment 7 priceBuy is -1; a price is never negative", [](E& e) { e.equipment[7].priceBuy = -1; }},
        {"equipment 8 priceSell is -3; a price is never negative",
         [](E& e) { e.equipment[8].priceSell = -3; }},
        {"upgradeBasePrice is -10; a price is never negative", [](E& e) { e.upgradeBasePrice = -10; },
         [] {
             EXPECT_EQ(GameData::EquipmentUpgradePrice(0, 0), E::Id()[0].priceBuy)
                 << "pieces start from their own";
         }},
        {"upgradeCustomPrice 2 is -1; a price is never negative", [](E& e) { e.upgradeCustomPrice[2] = -1; }},
    };
    ExpectEachBrokenRuleReported(cases, ReadEveryEquipmentRead);
}

TEST(EquipmentSettingsCheck, WhatNoReaderNeedsIsNotRequired) {
    E e = E::Instance();
    e.upgradeFormulaPriceType = UpgradeFormulaType::Rate;  // the custom price table is not read
    e.upgradeCustomPrice.clear();
    e.upgradeBonus[0].formulaBonusType = UpgradeFormulaType::Fix;  // nor a custom bonus of a Fix rule
    e.upgradeBonus[0].customBonus.clear();
    e.upgradeRate.resize(12, e.upgradeRate.back());  // rates beyond the top level are never read
    e.equipmentSlot = 2;                             // the slot-type list counts the slots
    engine::LogCapture log;
    EXPECT_EQ(e.Check(), 0u);
    EXPECT_TRUE(DataLines(log).empty());
}

}  // namespace
}  // namespace settings_check_test
