/*
 * Turns the saved amounts into the visible grid. Becoming active or hearing UpdateConsumable leads
 * to RefreshList, which puts each id through IsShown and hands those that pass to a newly spawned
 * entry's Setup. The entry keeps its id, and a tap passes that id on to ConsumableInfo.
 */
#include "game/shop/consumable_inventory.h"

#include <string>

#include "engine/core/enum.h"
#include "game/shop/consumable_entry.h"
#include "game/shop/consumable_info.h"
#include "game/shop/shop_item.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/list_filler.h"
#include "game/ui/widgets/list_layout.h"

namespace game {

void ConsumableInventory::Awake() {
    if (engine::UiScrollArea* area = inventoryArea.Get()) {
        area->SetVisibleLength(displayHeight);
        area->axis = engine::UiAxis::Vertical;
    }
}

void ConsumableInventory::OnEnable() {
    Scene::AddListener<&ConsumableInventory::RefreshList>(SceneEvent::UpdateConsumable, *this);
    // Events raised while the grid was inactive were not heard, so the rebuild here catches up
    // with them.
    RefreshList();
}

void ConsumableInventory::OnDisable() {
    Scene::RemoveListener<&ConsumableInventory::RefreshList>(SceneEvent::UpdateConsumable, *this);
}

bool ConsumableInventory::IsShown(int consumableId) const {
    // Tested first, so an id without units is turned away before its settings are looked up.
    if (HeldConsumable(consumableId) < 1) return false;
    const ConsumableSettings::ConsumableDic* entry = ConsumableEntry(consumableId);
    return entry && (displayAllType || entry->type == displayType);
}

void ConsumableInventory::RefreshList() {
    ListFiller fill(inventoryArea.Get(),
                    ListLayout::Grid(displayColumn, displayItemWidth, displayItemHeight, displayItemSpace),
                    kTypeName);
    content = fill.Content();
    contentOrigin = fill.ContentOrigin();
    cursor = fill.Cursor();
    for (int id = 0; id < static_cast<int>(GameData::consumables.size()); ++id) {
        if (!IsShown(id)) continue;
        if (auto* item = fill.Spawn<ConsumableInventoryItem>(itemPrefab)) item->Setup(id);
        // Moves on only after a spawn, so a filtered id leaves no gap: with ids 0 and 2 shown, 2
        // takes the second place.
        cursor = fill.Cursor();
    }
    fill.Finish(displayHeight);
}

void ConsumableInventoryItem::Setup(int id) {
    const ConsumableSettings::ConsumableDic* entry = ConsumableEntry(id);
    if (!entry) return;
    consumableId = id;
    names = entry->name;
    description = entry->description;
    iconName = entry->iconName;
    consumableType = entry->type;
    amount = HeldConsumable(id);

    if (titleText) titleText->SetText(names);
    if (descText) descText->SetText(description);
    if (typeText) typeText->SetText(engine::EnumName(consumableType));
    if (amountText) amountText->SetText("x" + std::to_string(amount));
    ShopItem::ShowEntryIcon(consumableIcon.Get(), iconName, kIconSortingLayer, kIconOrder);
    // Set last: an entry whose id had no settings returned above, and OnView ignores its taps.
    isReady = true;
}

void ConsumableInventoryItem::OnView() {
    if (!isReady) return;
    ConsumableInfo::Show(consumableId);
}

}  // namespace game
