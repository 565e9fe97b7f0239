#pragma once
// CharacterShop: the hero shop's list, one entry per hero of the roster in roster order, built once
// when the shop is created and never rebuilt. The entries stand in a scroll area along one axis (the
// area keeps the figures of entries scrolled wholly out of it from moving).
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "game/shop/character_shop_item.h"
#include "game/shop/shop_list.h"

namespace game {

// The hero shop's scroll axis: a horizontal row or a vertical column.
ENGINE_ENUM(CharacterShopAxes, XAxis = 0, YAxis = 1)

// itemPrefab: a template whose root holds a CharacterShopItem.
class CharacterShop : public engine::Behaviour<CharacterShop, ShopList<CharacterShopAxes>> {
  public:
    static constexpr std::string_view kTypeName = "CharacterShop";
    using ShopAxes = CharacterShopAxes;
    CharacterShop() { shopAxes = ShopAxes::XAxis; }

    template <class V>
    void Fields(V& v) {
        ListFields(v);
    }

    // The entries made, in roster order.
    const std::vector<engine::Ref<CharacterShopItem>>& Items() const { return items_; }

    void Awake() override;

  private:
    std::vector<engine::Ref<CharacterShopItem>> items_;
};

}  // namespace game
