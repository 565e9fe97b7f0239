#pragma once
// EquipmentShop: the scrolling list of the main scene that sells equipment. When its object is created
// it places one EquipmentShopItem per piece on sale that passes its rarity and kind filters, in
// EquipmentId order, and never rebuilds: offers keep their place whatever the player owns.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/data/types.h"
#include "game/shop/shop_list.h"

namespace game {

// itemPrefab: a template whose root holds an EquipmentShopItem.
class EquipmentShop : public engine::Behaviour<EquipmentShop, ShopList<>> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentShop";
    EquipmentShop() { shopAxes = engine::UiAxis::Vertical; }
    template <class V>
    void Fields(V& v) {
        ListFields(v);
        v("displayAllRarity", displayAllRarity);
        v("displayRarity", displayRarity);
        v("displayAllType", displayAllType);
        v("displayType", displayType);
    }

    bool displayAllRarity = true;  // else only displayRarity
    EquipmentRarity displayRarity = EquipmentRarity::Common;
    bool displayAllType = true;  // else only displayType
    EquipmentSlotType displayType = EquipmentSlotType::Armor;

    // The pieces offered, in EquipmentId order.
    std::vector<int> Offers() const;

    void Awake() override;
};

}  // namespace game
