#pragma once
// Small settings tables and save records for the formula, stat, equipment and text tests. Each test
// installs exactly the entries it needs; TearDown drops them so later suites load the shipped files.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/clock.h"
#include "game/data/game_data.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/settings/status_settings.h"
#include "game/game.h"
#include "test_world.h"

namespace formulas_test {

using game::GameData;

constexpr int kStatusCount = 11;

// Eleven statuses named S0..S10, Unit, within 0..1,000,000, growing by nothing and not rated.
inline std::vector<game::StatusSettings::StatusDic> PlainStatuses() {
    std::vector<game::StatusSettings::StatusDic> statuses(kStatusCount);
    for (int s = 0; s < kStatusCount; ++s) {
        statuses[s].shortName = "S" + std::to_string(s);
        statuses[s].minStatus = 0;
        statuses[s].maxStatus = 1'000'000;
        statuses[s].maxLevel = 10;
    }
    return statuses;
}

inline game::EquipmentSettings::EquipmentDic Item(game::StatusType base, int baseValue) {
    game::EquipmentSettings::EquipmentDic item;
    item.baseStatusType = base;
    item.baseStatusValue = baseValue;
    item.bonusStatus.resize(kStatusCount);
    return item;
}

class FormulasTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        // Every table the operations read is installed, so no test depends on the shipped files.
        status().status = PlainStatuses();
        characters().classModeEnable = false;
        equipment().upgradeBonus.resize(kStatusCount);
        skills();
        buffs();
        saved = Saved{GameData::playerCharacter, GameData::characters, GameData::equipments};
        GameData::playerCharacter = 0;
        GameData::characters.assign(3, GameData::CharacterData{});
        for (auto& hero : GameData::characters) {
            hero.statusLevel.assign(kStatusCount, 1);
            hero.skillLevel.assign(4, 1);
        }
        GameData::equipments.clear();
    }

    void TearDown() override {
        GameData::playerCharacter = saved.playerCharacter;
        GameData::characters = saved.characters;
        GameData::equipments = saved.equipments;
        game::InstallFormSkillsReader();  // put the game's reader back for the tests that follow
        game::StatusSettings::Unload();
        game::CharacterSettings::Unload();
        game::EquipmentSettings::Unload();
        game::SkillSettings::Unload();
        game::BuffSettings::Unload();
        engine::Clock::SetInstance(nullptr);
    }

    // Settings installed fresh for this test, to be filled in by it.
    game::StatusSettings& status() { return Install(statusAsset); }
    game::CharacterSettings& characters() { return Install(characterAsset); }
    game::EquipmentSettings& equipment() { return Install(equipmentAsset); }
    game::SkillSettings& skills() { return Install(skillAsset); }
    game::BuffSettings& buffs() { return Install(buffAsset); }

    // Inventory of blank slots.
    static void BlankInventory(int slots) {
        GameData::equipments.assign(static_cast<size_t>(slots), GameData::EquipmentData{});
        for (auto& record : GameData::equipments) {
            record.isBlank = true;
            record.isEquip = false;
            record.characterId = record.equipmentId = record.equipSlot = -1;
        }
    }
    // Makes an inventory record worn by a hero in a wear slot.
    static void Wear(int slot, int equipmentId, int hero, int wearSlot, int upgradeLevel = 0) {
        auto& record = GameData::equipments.at(static_cast<size_t>(slot));
        record.isBlank = false;
        record.isEquip = true;
        record.equipmentId = equipmentId;
        record.characterId = hero;
        record.equipSlot = wearSlot;
        record.upgradeLevel = upgradeLevel;
    }

  private:
    template <class T>
    static T& Install(T*& asset) {
        if (!asset) asset = &T::Override(std::make_unique<T>());
        return *asset;
    }

    struct Saved {
        int playerCharacter = 0;
        std::vector<GameData::CharacterData> characters;
        std::vector<GameData::EquipmentData> equipments;
    } saved;
    game::StatusSettings* statusAsset = nullptr;
    game::CharacterSettings* characterAsset = nullptr;
    game::EquipmentSettings* equipmentAsset = nullptr;
    game::SkillSettings* skillAsset = nullptr;
    game::BuffSettings* buffAsset = nullptr;
};

}  // namespace formulas_test
