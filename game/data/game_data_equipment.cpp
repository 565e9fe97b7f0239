// Equipment slots and upgrade rolls: items into and out of inventory slots, wearing on the selected
// hero, free-slot queries, and the upgrade and level-loss rolls. Callers save the equipment area.
#include <cstdint>

#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/percent_roll.h"
#include "game/data/settings/equipment_settings.h"

namespace game {

using data_checks::At;

namespace {

// The pointer leads into the equipments vector itself, so writes through it change the saved state
// in memory, and it holds only until that vector is resized. Null means the index is out of range.
GameData::EquipmentData* InventoryRecord(int slot) {
    return At(GameData::equipments, slot, "inventory slot");
}

// Resets the three wearing fields together, because FindEquippedItem matches on all of them. The
// item, its level and isBlank stay as they are, so the piece remains in its inventory slot.
void EndWearing(GameData::EquipmentData& record) {
    record.isEquip = false;
    record.equipSlot = -1;
    record.characterId = -1;
}

}  // namespace

// Each check comes before the first write, so a refused call leaves the record as it was.
void GameData::PutEquipmentInSlot(int inventorySlot, int equipmentId) {
    auto* record = InventoryRecord(inventorySlot);  // a full inventory passes -1: nothing is written
    if (!record) return;
    if (!At(EquipmentSettings::Id(), equipmentId, "equipment")) return;
    if (!record->isBlank) {
        engine::LogOnce(spdlog::level::warn,
                        "DATA : inventory slot " + std::to_string(inventorySlot) + " already holds an item");
        return;
    }
    record->isBlank = false;
    EndWearing(*record);
    record->equipmentId = equipmentId;
    record->upgradeLevel = 0;
    record->updateTime = engine::Clock::Instance().Now();
}

// updateTime keeps its old moment here; PutEquipmentInSlot sets it again when the slot is next
// filled.
void GameData::ClearInventorySlot(int inventorySlot) {
    auto* record = InventoryRecord(inventorySlot);
    if (!record) return;
    record->isBlank = true;
    EndWearing(*record);
    record->equipmentId = -1;
    record->upgradeLevel = 0;
}

// Checks neither the item's kind nor whether the wear slot is taken; PutOnEquipment settles both
// before it calls. An item already worn is simply moved to the new slot and wearer.
void GameData::EquipItem(int wearSlot, int inventorySlot) {
    if (wearSlot < 0 || wearSlot >= EquipmentSettings::EquipmentSlot()) return;
    auto* record = InventoryRecord(inventorySlot);
    if (!record) return;
    if (record->isBlank) {
        // Wearing nothing would store a worn slot without an item.
        engine::LogOnce(spdlog::level::warn, "DATA : inventory slot " + std::to_string(inventorySlot) +
                                                 " is blank and cannot be worn");
        return;
    }
    record->isEquip = true;
    record->equipSlot = wearSlot;
    record->characterId = playerCharacter;
}

void GameData::UnequipSlot(int wearSlot) {
    if (wearSlot < 0 || wearSlot >= EquipmentSettings::EquipmentSlot()) return;
    // The -1 limits the search to the selected hero, so another hero's item in the same wear slot
    // stays on.
    const int slot = FindEquippedItem(wearSlot, -1);
    if (slot < 0) return;
    auto& record = equipments[static_cast<size_t>(slot)];
    EndWearing(record);
    record.updateTime = engine::Clock::Instance().Now();
}

bool GameData::PutOnEquipment(int inventorySlot) {
    const auto* record = InventoryRecord(inventorySlot);
    if (!record || record->isBlank || record->isEquip) return false;
    const auto* piece = At(EquipmentSettings::Id(), record->equipmentId, "equipment");
    if (!piece) return false;
    const EquipmentSlotType kind = piece->type;
    // Must come before the full test: a kind without wear slots also counts as full, and the call
    // would then report true with nothing put on.
    if (FirstSlotOfType(kind) < 0) return false;  // no wear slot takes the kind
    if (IsSlotTypeFull(kind)) UnequipSlot(FirstSlotOfType(kind));
    // The free slot is looked up after the removal. With wear slots 2 and 3 of this kind both
    // taken, slot 2 is emptied, found free and filled. The removed item needs no blank slot, as it
    // never left its own.
    EquipItem(FreeSlotOfType(kind), inventorySlot);
    return true;
}

int GameData::FindEquippedItem(int wearSlot, int hero) {
    // A record worn in a slot the settings no longer have is not worn anywhere.
    if (!At(EquipmentSettings::EquipmentSlotType(), wearSlot, "wear slot")) return -1;
    if (hero == -1) hero = playerCharacter;
    for (size_t i = 0; i < equipments.size(); ++i) {
        const auto& record = equipments[i];
        if (!record.isBlank && record.isEquip && record.equipSlot == wearSlot && record.characterId == hero)
            return static_cast<int>(i);
    }
    return -1;
}

// The position in the settings table is the wear slot number.
int GameData::FirstSlotOfType(EquipmentSlotType type) {
    const auto& types = EquipmentSettings::EquipmentSlotType();
    for (size_t e = 0; e < types.size(); ++e)
        if (types[e] == type) return static_cast<int>(e);
    return -1;
}

int GameData::FreeSlotOfType(EquipmentSlotType type) {
    const auto& types = EquipmentSettings::EquipmentSlotType();
    for (size_t e = 0; e < types.size(); ++e)
        if (types[e] == type && FindEquippedItem(static_cast<int>(e), -1) < 0) return static_cast<int>(e);
    return -1;
}

bool GameData::IsSlotTypeFull(EquipmentSlotType type) {
    return FreeSlotOfType(type) == -1;
}

int GameData::FirstFreeInventorySlot() {
    for (size_t i = 0; i < equipments.size(); ++i)
        if (equipments[i].isBlank) return static_cast<int>(i);
    return -1;
}

int GameData::CountFreeInventorySlots() {
    int count = 0;
    for (const auto& record : equipments)
        if (record.isBlank) ++count;
    return count;
}

// An inventory without any records counts as full too.
bool GameData::IsInventoryFull() {
    return FirstFreeInventorySlot() == -1;
}

bool GameData::TryUpgradeEquipment(int inventorySlot) {
    auto* record = InventoryRecord(inventorySlot);
    if (!record) return false;
    // The row is picked by the current level, so the table's length caps upgrades: with 10 rows,
    // levels 0 to 9 can roll, and level 10 finds no row and returns false.
    const auto* rate = At(EquipmentSettings::UpgradeRate(), record->upgradeLevel, "upgrade rate of level");
    if (!rate) return false;
    if (!PercentRoll(rate->rate)) return false;
    ++record->upgradeLevel;
    return true;
}

// Makes its own roll and does not know how the upgrade went, so call it only after
// TryUpgradeEquipment has failed. At level 3, row 3 decides, and a loss leaves level 2; level 0 is
// turned away before any roll.
bool GameData::TryDowngradeEquipment(int inventorySlot) {
    auto* record = InventoryRecord(inventorySlot);
    if (!record || record->upgradeLevel <= 0) return false;
    const auto* rate = At(EquipmentSettings::UpgradeRate(), record->upgradeLevel, "upgrade rate of level");
    if (!rate || !rate->punish) return false;
    if (!PercentRoll(rate->punishRate)) return false;
    --record->upgradeLevel;
    return true;
}

}  // namespace game
