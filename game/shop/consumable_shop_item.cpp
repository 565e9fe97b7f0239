/*
 * Runs one shop offer from settings to purchase. Setup copies the settings entry, Refresh turns
 * the live amount, lock and wallet into one visible state, and OnBuy tests the same conditions
 * again before it pays. The events OnBuy raises at its end are the ones ListenedEvents names.
 */
#include "game/shop/consumable_shop_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/data/game_data.h"
#include "game/data/settings/item_listing.h"
#include "game/shop/consumable_entry.h"
#include "game/shop/consumable_info.h"
#include "game/ui/scene/scene.h"

namespace game {

void ConsumableShopItem::Setup(int id) {
    const ConsumableSettings::ConsumableDic* entry = ConsumableEntry(id);
    if (!entry) return;
    consumableId = id;
    names = entry->name;
    description = entry->description;
    iconName = entry->iconName;
    unlockType = entry->unlockType;
    stageValue = entry->stageValue;
    priceType = entry->priceType;
    price = entry->priceBuy;
    maxAmount = entry->maxAmount;

    if (titleText) titleText->SetText(names);
    if (descText) descText->SetText(description);
    ShopItem::ShowEntryIcon(consumableIcon.Get(), iconName, kIconSortingLayer, kIconOrder);
    // Comes after the price, lock and limit are copied, because OnBuy relies on them as soon as
    // the offer is ready.
    MarkReady();
}

ShopItem::Events ConsumableShopItem::ListenedEvents() const {
    // priceType comes from the settings, so this names the right currency only after Setup; before
    // that it is the default, Coin.
    return {Scene::CurrencyEvent(static_cast<int>(priceType)), SceneEvent::UpdateConsumable};
}

bool ConsumableShopItem::IsLocked() const {
    return ItemListing::IsLocked(unlockType, stageValue, GameData::storyStage);
}

void ConsumableShopItem::Refresh() {
    const int held = HeldConsumable(consumableId);
    // With a limit of 10, 9 held can still be bought and 10 is full; a limit of 0 is full even
    // with none held.
    isFull = held >= maxAmount;
    HideAll({buyButton.Get(), disableButton.Get(), lockButton.Get(), fullButton.Get(), ObjectOf(moneyIcon),
             ObjectOf(priceText), ObjectOf(requireText)});
    if (amountText) amountText->SetText(std::to_string(held) + "/" + std::to_string(maxAmount));
    if (isFull) {
        Show(fullButton.Get());
        return;
    }
    if (IsLocked()) {
        ShowLock(lockButton.Get(), requireText.Get(), "");
        return;
    }
    ShowPrice(buyButton.Get(), disableButton.Get(), moneyIcon.Get(), priceText.Get(), priceType, price);
}

void ConsumableShopItem::ShowMoneyIcon() {
    ShopItem::ShowMoneyIcon(moneyIcon.Get(), priceType);
}

void ConsumableShopItem::OnView() {
    if (!isReady) return;
    ConsumableInfo::Show(consumableId);
}

void ConsumableShopItem::OnBuy() {
    // Each test repeats what showed the buy control, so a press that outran a redraw buys nothing.
    if (!isReady || IsLocked()) return;
    if (!CanAfford(priceType, price)) return;
    // Reads the amount afresh, since isFull dates from the last Refresh.
    if (HeldConsumable(consumableId) >= maxAmount) return;
    // The wallet and the amounts are saved in the same frame, so the store commits them together.
    GameData::SpendCurrency(priceType, price);
    GameData::SavePlayer();
    GameData::AddConsumable(consumableId);
    GameData::SaveConsumables();
    Scene::ShowNotice(kBuyCompleteText, kNoticeSeconds);
    // Both events follow the two saves, so listeners that redraw read the new wallet and the new
    // amount.
    Scene::TriggerEvent(Scene::CurrencyEvent(static_cast<int>(priceType)));
    Scene::TriggerEvent(SceneEvent::UpdateConsumable);
}

}  // namespace game
