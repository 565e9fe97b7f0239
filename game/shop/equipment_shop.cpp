/*
 * Selects the pieces on sale that match the filters and builds one item for each, once, in Awake.
 */
#include "game/shop/equipment_shop.h"

#include "game/data/settings/equipment_settings.h"
#include "game/shop/equipment_shop_item.h"

namespace game {

std::vector<int> EquipmentShop::Offers() const {
    std::vector<int> offers;
    const auto& pieces = EquipmentSettings::Id();
    // The position in the settings table is the piece's id, so walking it in order yields sorted
    // ids that Setup can look up directly.
    for (size_t id = 0; id < pieces.size(); ++id) {
        const EquipmentSettings::EquipmentDic& piece = pieces[id];
        if (!piece.sellInShop) continue;
        if (!displayAllRarity && piece.rarity != displayRarity) continue;
        if (!displayAllType && piece.type != displayType) continue;
        offers.push_back(static_cast<int>(id));
    }
    return offers;
}

void EquipmentShop::Awake() {
    Build<EquipmentShopItem>(Offers(), [](EquipmentShopItem& item, int id) { item.Setup(id); });
}

}  // namespace game
