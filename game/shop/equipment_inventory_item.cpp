/*
 * Fills a cell from one inventory entry and acts on that entry when the cell is pressed. Setup
 * copies the piece's data and remembers both the inventory index and the equipmentId; OnView and
 * OnEquip compare that pair with the live inventory through ShowsCurrentPiece before they do
 * anything. The cell does not listen for changes, so its texts stay as Setup wrote them until
 * Setup runs again.
 */
#include "game/shop/equipment_inventory_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/equipment_settings.h"
#include "game/shop/equipment_info.h"
#include "game/shop/shop_item.h"
#include "game/ui/scene/scene.h"

namespace game {

void EquipmentInventoryItem::Setup(int inventoryIndex) {
    const auto& inventory = GameData::equipments;
    // Both range checks come before the first assignment, so a failed call never leaves the cell
    // half filled with a new piece.
    if (inventoryIndex < 0 || inventoryIndex >= static_cast<int>(inventory.size())) {
        engine::LogOnce(spdlog::level::warn,
                        "EquipmentInventoryItem: no inventory entry " + std::to_string(inventoryIndex));
        return;
    }
    const GameData::EquipmentData& entry = inventory[static_cast<size_t>(inventoryIndex)];
    const auto& table = EquipmentSettings::Id();
    if (entry.equipmentId < 0 || entry.equipmentId >= static_cast<int>(table.size())) {
        engine::LogOnce(spdlog::level::warn,
                        "EquipmentInventoryItem: no equipment " + std::to_string(entry.equipmentId));
        return;
    }
    inventoryId = inventoryIndex;
    equipmentId = entry.equipmentId;
    const EquipmentSettings::EquipmentDic& piece = table[static_cast<size_t>(equipmentId)];
    names = piece.name;
    iconName = piece.iconName;
    rarity = piece.rarity;
    type = piece.type;
    // The level belongs to the owned copy and comes from the inventory entry, while name, icon,
    // rarity and type come from the shared settings table.
    upgradeLevel = entry.upgradeLevel;

    if (titleText) titleText->SetText(names);
    if (descText) descText->SetText(GameData::EquipmentStatAtLevelText(equipmentId, upgradeLevel));
    if (typeText) typeText->SetText(std::string(engine::EnumName(type)));
    const engine::Color rarityColor = EquipmentSettings::RarityColor(rarity);
    // Reads upgradeLevel, so it has to follow the assignment above.
    ShowUpgradeLevel(rarityColor);
    if (rarityBg) rarityBg->color = rarityColor;
    ShopItem::ShowEntryIcon(equipmentIcon.Get(), iconName, "Default", 5);
    isReady = true;
}

bool EquipmentInventoryItem::ShowsCurrentPiece() const {
    if (!isReady) return false;
    // The index is checked again on each press because the inventory can have changed since Setup.
    if (inventoryId < 0 || inventoryId >= static_cast<int>(GameData::equipments.size())) return false;
    const GameData::EquipmentData& entry = GameData::equipments[static_cast<size_t>(inventoryId)];
    return !entry.isBlank && entry.equipmentId == equipmentId;
}

void EquipmentInventoryItem::OnView() {
    if (!ShowsCurrentPiece()) return;
    switch (viewMode) {
        case EquipmentItemViewMode::Manage:
            EquipmentInfo::ShowManage(inventoryId);
            break;
        case EquipmentItemViewMode::Sell:
            EquipmentInfo::ShowSell(inventoryId);
            break;
    }
}

void EquipmentInventoryItem::OnEquip() {
    if (!ShowsCurrentPiece()) return;
    if (!GameData::PutOnEquipment(inventoryId)) return;  // no wear slot takes the kind, or already worn
    // Reached only when the piece was really put on, so a refused press neither saves nor raises
    // events.
    GameData::SaveEquipment();
    // The grids rebuild first, so the hero displays and the tour see the finished change.
    Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    // EquipmentUpgradeShop also listens to this event and lists the worn pieces anew.
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
    Scene::TriggerEvent(SceneEvent::EquipEquipment);
}

void EquipmentInventoryItem::ShowUpgradeLevel(engine::Color rarityColor) {
    // The text and its background are switched as a pair; if either is missing, the other is left
    // untouched. Level 0 hides both, and level 3 shows " +3".
    if (!levelText || !upgradeBg) return;
    const bool upgraded = upgradeLevel >= 1;
    levelText->gameObject().SetActive(upgraded);
    upgradeBg->gameObject().SetActive(upgraded);
    if (!upgraded) return;
    upgradeBg->color = rarityColor;
    levelText->SetText(" +" + std::to_string(upgradeLevel));
}

}  // namespace game
