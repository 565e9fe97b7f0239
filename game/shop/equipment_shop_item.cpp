/*
 * Presents one piece for sale and carries out its purchase. Setup copies the settings and then
 * marks the item ready; Refresh picks the visible controls from the lock state and the price.
 * OnBuy makes its checks before it changes anything, then updates and saves the wallet and the
 * inventory, and raises its events last so that listeners read the finished state.
 */
#include "game/shop/equipment_shop_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/item_listing.h"
#include "game/shop/equipment_info.h"
#include "game/ui/scene/scene.h"

namespace game {

void EquipmentShopItem::Setup(int pieceId) {
    const auto* piece = data_checks::At(EquipmentSettings::Id(), pieceId, "equipment");
    if (!piece) return;
    equipmentId = pieceId;
    names = piece->name;
    iconName = piece->iconName;
    rarity = piece->rarity;
    unlockType = piece->unlockType;
    stageValue = piece->stageValue;
    priceType = piece->priceType;
    price = piece->priceBuy;

    if (titleText) titleText->SetText(names);
    if (descText) descText->SetText(GameData::EquipmentBaseStatText(equipmentId));
    if (rarityBg) rarityBg->color = EquipmentSettings::RarityColor(rarity);
    ShopItem::ShowEntryIcon(equipmentIcon.Get(), iconName, "Default", 5);
    // Comes last, once the price and lock fields that Refresh and ListenedEvents read have been
    // filled.
    MarkReady();
}

ShopItem::Events EquipmentShopItem::ListenedEvents() const {
    // Depends on priceType, which holds its default until Setup has run.
    return {Scene::CurrencyEvent(static_cast<int>(priceType))};
}

bool EquipmentShopItem::IsLocked() const {
    return ItemListing::IsLocked(unlockType, stageValue, GameData::storyStage);
}

void EquipmentShopItem::Refresh() {
    // Hiding everything first means a control from an earlier state cannot stay visible beside the
    // new one.
    HideAll({buyButton.Get(), disableButton.Get(), lockButton.Get(), ObjectOf(moneyIcon), ObjectOf(priceText),
             ObjectOf(requireText)});
    if (IsLocked()) {
        // The lock wins over the price: a locked piece shows no price, even when the player could
        // pay it.
        ShowLock(lockButton.Get(), requireText.Get(), "");
        return;
    }
    ShowPrice(buyButton.Get(), disableButton.Get(), moneyIcon.Get(), priceText.Get(), priceType, price);
}

void EquipmentShopItem::ShowMoneyIcon() {
    ShopItem::ShowMoneyIcon(moneyIcon.Get(), priceType);
}

void EquipmentShopItem::OnView() {
    if (!isReady) return;
    EquipmentInfo::ShowBuy(equipmentId);
}

void EquipmentShopItem::OnBuy() {
    // Each test repeats what showed the buy control, so a press that outran a redraw buys nothing.
    if (!isReady || IsLocked()) return;
    if (!CanAfford(priceType, price)) return;
    // Tested before any currency is spent, so a full inventory costs nothing and a free slot
    // exists for the new piece below.
    if (GameData::IsInventoryFull()) {
        Scene::ShowNotice(kInventoryFullText, kNoticeSeconds);
        return;
    }
    // The wallet and the inventory are saved in the same frame, so the store commits them together.
    GameData::SpendCurrency(priceType, price);
    GameData::SavePlayer();
    GameData::PutEquipmentInSlot(GameData::FirstFreeInventorySlot(), equipmentId);
    GameData::SaveEquipment();
    Scene::ShowNotice(kBuyCompleteText, kNoticeSeconds);
    Scene::TriggerEvent(Scene::CurrencyEvent(static_cast<int>(priceType)));
    Scene::TriggerEvent(SceneEvent::UpdateEquipment);
}

}  // namespace game
