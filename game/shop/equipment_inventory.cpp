/*
 * Turns the saved equipment array into a sorted grid of cells. RefreshInventory filters
 * GameData::equipments through Lists, sorts small index-and-time records instead of the saved
 * entries, and hands each index to a cell's Setup, so indexes stay valid for the cells. Enabling
 * subscribes it to UpdateEquipment and disabling unsubscribes it, and each rebuild starts from the
 * global data.
 */
#include "game/shop/equipment_inventory.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/equipment_settings.h"
#include "game/shop/equipment_inventory_item.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/list_filler.h"
#include "game/ui/widgets/list_layout.h"

namespace game {

void EquipmentInventory::Awake() {
    engine::UiScrollArea* area = inventoryArea.Get();
    if (!area) {
        engine::LogOnce(spdlog::level::warn, "EquipmentInventory: no inventoryArea; the grid shows nothing");
        return;
    }
    area->SetVisibleLength(displayHeight);
    area->axis = engine::UiAxis::Vertical;
}

void EquipmentInventory::OnEnable() {
    Scene::AddListener<&EquipmentInventory::RefreshInventory>(SceneEvent::UpdateEquipment, *this);
    // Changes made while the grid was disabled raised no call here, so it rebuilds at once on
    // being enabled.
    RefreshInventory();
}

void EquipmentInventory::OnDisable() {
    Scene::RemoveListener<&EquipmentInventory::RefreshInventory>(SceneEvent::UpdateEquipment, *this);
}

int EquipmentInventory::CompareByUpdateTime(const EquipmetInventory& a, const EquipmetInventory& b) {
    const auto order = a.updateTime <=> b.updateTime;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// The index must already be in range, as it is in RefreshInventory's loop. A blank or worn entry
// is rejected before its equipmentId is looked at, so it logs nothing. Both filters must pass:
// with displayAllType set and displayAllRarity clear, a piece needs displayRarity but may be of
// any type.
bool EquipmentInventory::Lists(int inventoryIndex) const {
    const GameData::EquipmentData& entry = GameData::equipments[static_cast<size_t>(inventoryIndex)];
    if (entry.isBlank || entry.isEquip) return false;
    const auto& table = EquipmentSettings::Id();
    if (entry.equipmentId < 0 || entry.equipmentId >= static_cast<int>(table.size())) {
        engine::LogOnce(spdlog::level::warn, "EquipmentInventory: inventory entry " +
                                                 std::to_string(inventoryIndex) + " holds no known piece");
        return false;
    }
    const EquipmentSettings::EquipmentDic& piece = table[static_cast<size_t>(entry.equipmentId)];
    return (displayAllRarity || piece.rarity == displayRarity) &&
           (displayAllType || piece.type == displayType);
}

void EquipmentInventory::RefreshInventory() {
    const ListLayout layout =
        ListLayout::Grid(displayColumn, displayItemWidth, displayItemHeight, displayItemSpace);
    ListFiller fill(inventoryArea.Get(), layout, "EquipmentInventory");
    content = fill.Content();
    contentOrigin = fill.ContentOrigin();

    // Cleared first because the vector outlives each rebuild; otherwise pieces from the previous
    // pass would be listed again.
    entries.clear();
    for (size_t i = 0; i < GameData::equipments.size(); ++i)
        if (Lists(static_cast<int>(i)))
            entries.push_back({static_cast<int>(i), GameData::equipments[i].updateTime});
    // Pieces of one time keep their inventory order, so a rebuild never shuffles them.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const EquipmetInventory& a, const EquipmetInventory& b) { return CompareByUpdateTime(a, b) < 0; });

    for (const EquipmetInventory& entry : entries)
        if (auto* cell = fill.Spawn<EquipmentInventoryItem>(itemPrefab)) cell->Setup(entry.invetoryId);
    cursor = fill.Cursor();
    // A part-filled last row still takes a row: the next cell would start the row below it.
    const int columns = std::max(displayColumn, 1);
    // With 3 columns, 7 cells leave a remainder of 1, so the cursor drops one more row; 6 cells,
    // or none, leave it where the filler put it.
    if (fill.Count() % columns != 0) cursor.y -= displayItemHeight + displayItemSpace;
    fill.Finish(displayHeight);
}

}  // namespace game
