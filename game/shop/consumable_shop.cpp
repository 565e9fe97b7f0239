/*
 * Chooses the consumables on sale once, in Awake, and has Build pair each chosen id with a list
 * item's Setup.
 */
#include "game/shop/consumable_shop.h"

#include "game/shop/consumable_entry.h"
#include "game/shop/consumable_shop_item.h"

namespace game {

std::vector<int> ConsumableShop::Offers() const {
    std::vector<int> offers;
    for (int id = 0; id < static_cast<int>(engine::EnumCount<ConsumableId>()); ++id) {
        const ConsumableSettings::ConsumableDic* entry = ConsumableEntry(id);
        // An id without a settings entry is passed over, so it costs only its own offer.
        if (!entry || !entry->sellInShop) continue;
        if (!displayAllType && entry->type != displayType) continue;
        offers.push_back(id);
    }
    return offers;
}

void ConsumableShop::Awake() {
    Build<ConsumableShopItem>(Offers(), [](ConsumableShopItem& item, int id) { item.Setup(id); });
}

}  // namespace game
