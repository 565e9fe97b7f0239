#include "game/shop/equipment_upgrade_shop_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/equipment_settings.h"
#include "game/shop/equipment_info.h"
#include "game/ui/scene/scene.h"

namespace game {

namespace {

// The inventory record of a slot, or nullptr (logged once) outside the inventory.
const GameData::EquipmentData* Record(int slot) {
    return data_checks::At(GameData::equipments, slot, "inventory slot");
}

}  // namespace

void EquipmentUpgradeShopItem::Setup(int inventoryIndex) {
    const GameData::EquipmentData* record = Record(inventoryIndex);
    if (!record) return;
    const auto* piece =
        data_checks::At(EquipmentSettings::Id(), record->isBlank ? -1 : record->equipmentId, "equipment");
    if (!piece) return;
    inventoryId = inventoryIndex;
    equipmentId = record->equipmentId;
    names = piece->name;
    iconName = piece->iconName;
    rarity = piece->rarity;
    maxLevel = EquipmentSettings::MaxUpgradeLevel();
    priceType = EquipmentSettings::UpgradePriceType();

    if (titleText) titleText->SetText(names);
    if (rarityBg) rarityBg->color = EquipmentSettings::RarityColor(rarity);
    ShopItem::ShowEntryIcon(equipmentIcon.Get(), iconName, "Default", 5);
    MarkReady();
}

ShopItem::Events EquipmentUpgradeShopItem::ListenedEvents() const {
    return {Scene::CurrencyEvent(static_cast<int>(priceType))};
}

bool EquipmentUpgradeShopItem::HoldsShownPiece() const {
    const auto& inventory = GameData::equipments;
    if (inventoryId < 0 || inventoryId >= static_cast<int>(inventory.size())) return false;
    const GameData::EquipmentData& record = inventory[static_cast<size_t>(inventoryId)];
    return !record.isBlank && record.equipmentId == equipmentId;
}

void EquipmentUpgradeShopItem::Refresh() {
    HideAll({upgradeButton.Get(), disableButton.Get(), maxLevelButton.Get(), ObjectOf(moneyIcon),
             ObjectOf(priceText), ObjectOf(levelText), ObjectOf(upgradeBg)});
    if (!HoldsShownPiece()) return;  // the slot changed under the item: it offers nothing
    upgradeLevel = GameData::equipments[static_cast<size_t>(inventoryId)].upgradeLevel;
    price = GameData::EquipmentUpgradePrice(equipmentId, upgradeLevel);
    if (descText) descText->SetText(GameData::EquipmentStatAtLevelText(equipmentId, upgradeLevel));
    if (upgradeLevel >= 1) {
        if (upgradeBg) upgradeBg->color = EquipmentSettings::RarityColor(rarity);
        Show(ObjectOf(upgradeBg));
        if (levelText) levelText->SetText(" +" + std::to_string(upgradeLevel));
        Show(ObjectOf(levelText));
    }
    if (upgradeLevel >= maxLevel) {
        Show(maxLevelButton.Get());
        return;
    }
    ShowPrice(upgradeButton.Get(), disableButton.Get(), moneyIcon.Get(), priceText.Get(), priceType, price);
}

void EquipmentUpgradeShopItem::ShowMoneyIcon() {
    ShopItem::ShowMoneyIcon(moneyIcon.Get(), priceType);
}

void EquipmentUpgradeShopItem::OnView() {
    if (!isReady) return;
    EquipmentInfo::ShowUpgrade(inventoryId);
}

const char* EquipmentUpgradeShopItem::TryUpgrade() const {
    if (GameData::TryUpgradeEquipment(inventoryId)) return kSuccessText;
    if (GameData::TryDowngradeEquipment(inventoryId)) return kPunishText;
    return kFailText;
}

void EquipmentUpgradeShopItem::OnUpgrade() {
    // The slot must still hold the piece at the level that was shown, so the price paid is the one on
    // screen.
    if (!isReady || !HoldsShownPiece()) return;
    const int level = GameData::equipments[static_cast<size_t>(inventoryId)].upgradeLevel;
    if (level != upgradeLevel) return;
    if (!CanAfford(priceType, price)) return;
    if (level >= maxLevel) return;
    // The wallet and the inventory are saved in the same frame, so the store commits them together.
    GameData::SpendCurrency(priceType, price);
    GameData::SavePlayer();
    Scene::ShowNotice(TryUpgrade(), kNoticeSeconds);
    GameData::SaveEquipment();
    // UpdateCharacter rebuilds the shop's list, this item included (it goes at the end of the frame).
    Scene::TriggerEvent(Scene::CurrencyEvent(static_cast<int>(priceType)));
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
    EquipmentInfo::ShowUpgrade(inventoryId);
}

}  // namespace game
