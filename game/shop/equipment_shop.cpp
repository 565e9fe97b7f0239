#include "game/shop/equipment_shop.h"

#include "game/data/settings/equipment_settings.h"
#include "game/shop/equipment_shop_item.h"
#include "game/ui/widgets/list_filler.h"
#include "game/ui/widgets/list_layout.h"

namespace game {

std::vector<int> EquipmentShop::Offers() const {
    std::vector<int> offers;
    const auto& pieces = EquipmentSettings::Id();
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
    BuildList();
}

void EquipmentShop::BuildList() {
    ListFiller fill(shopArea.Get(),
                    ListLayout::Line(shopAxes, displayItemWidth, displayItemHeight, displayItemSpace),
                    kTypeName);
    content = fill.Content();
    contentOrigin = fill.ContentOrigin();
    cursor = fill.Cursor();
    for (int id : Offers()) {
        if (auto* item = fill.Spawn<EquipmentShopItem>(itemPrefab)) item->Setup(id);
        cursor = fill.Cursor();
    }
    fill.Finish(shopAxes == engine::UiAxis::Vertical ? displayHeight : displayWidth);
}

}  // namespace game
