#pragma once
// SkillShop: the skill shop's scrolling list, one entry per skill slot of the chosen hero (the three
// skills and the ultimate), in slot order. It builds its entries once, when it is created; they follow
// a change of hero by themselves.
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/shop/shop_list.h"

namespace game {

// itemPrefab: a template whose root holds a SkillShopItem.
class SkillShop : public engine::Behaviour<SkillShop, ShopList<>> {
  public:
    static constexpr std::string_view kTypeName = "SkillShop";
    SkillShop() { shopAxes = engine::UiAxis::Horizontal; }
    template <class V>
    void Fields(V& v) {
        ListFields(v);
    }

    void Awake() override;
};

}  // namespace game
