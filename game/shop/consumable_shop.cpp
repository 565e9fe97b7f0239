#include "game/shop/consumable_shop.h"

#include "game/shop/consumable_entry.h"
#include "game/shop/consumable_shop_item.h"
#include "game/ui/widgets/list_filler.h"
#include "game/ui/widgets/list_layout.h"

namespace game {

std::vector<int> ConsumableShop::Offers() const {
    std::vector<int> offers;
    for (int id = 0; id < static_cast<int>(engine::EnumCount<ConsumableId>()); ++id) {
        const ConsumableSettings::ConsumableDic* entry = ConsumableEntry(id);
        if (!entry || !entry->sellInShop) continue;
        if (!displayAllType && entry->type != displayType) continue;
        offers.push_back(id);
    }
    return offers;
}

void ConsumableShop::Awake() {
    BuildList();
}

void ConsumableShop::BuildList() {
    ListFiller fill(shopArea.Get(),
                    ListLayout::Line(shopAxes, displayItemWidth, displayItemHeight, displayItemSpace),
                    kTypeName);
    content = fill.Content();
    contentOrigin = fill.ContentOrigin();
    cursor = fill.Cursor();
    for (int id : Offers()) {
        if (auto* item = fill.Spawn<ConsumableShopItem>(itemPrefab)) item->Setup(id);
        cursor = fill.Cursor();
    }
    fill.Finish(shopAxes == engine::UiAxis::Vertical ? displayHeight : displayWidth);
}

}  // namespace game
