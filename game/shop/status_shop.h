#pragma once
// StatusShop: the status shop's scrolling list, one entry per stat the settings let the player
// upgrade, in stat order, with no gap for a stat left out. It builds its entries once, when it is
// created; they follow a change of hero by themselves.
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/shop/shop_list.h"

namespace game {

// itemPrefab: a template whose root holds a StatusShopItem.
class StatusShop : public engine::Behaviour<StatusShop, ShopList<>> {
  public:
    static constexpr std::string_view kTypeName = "StatusShop";
    StatusShop() { shopAxes = engine::UiAxis::Horizontal; }
    template <class V>
    void Fields(V& v) {
        ListFields(v);
    }

    void Awake() override;
};

}  // namespace game
