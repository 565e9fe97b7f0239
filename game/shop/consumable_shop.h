#pragma once
// ConsumableShop: the scrolling list of the main scene that sells consumables. When its object is
// created it places one ConsumableShopItem per consumable on sale that passes its kind filter, in
// ConsumableId order, and never rebuilds: a locked, full or too dear offer keeps its place and shows
// that state.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/data/types.h"
#include "game/shop/shop_list.h"

namespace game {

// itemPrefab: a template whose root holds a ConsumableShopItem.
class ConsumableShop : public engine::Behaviour<ConsumableShop, ShopList<>> {
  public:
    static constexpr std::string_view kTypeName = "ConsumableShop";
    ConsumableShop() { shopAxes = engine::UiAxis::Vertical; }
    template <class V>
    void Fields(V& v) {
        ListFields(v);
        v("displayAllType", displayAllType);
        v("displayType", displayType);
    }

    bool displayAllType = true;  // else only displayType
    FireKind displayType = FireKind::Bullet;

    // The consumables offered, in ConsumableId order.
    std::vector<int> Offers() const;

    void Awake() override;
};

}  // namespace game
