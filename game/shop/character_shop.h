#pragma once
// CharacterShop: the hero shop's list, one entry per hero of the roster in roster order, built once
// when the shop is created and never rebuilt. The entries stand in a scroll area along one axis (the
// area keeps the figures of entries scrolled wholly out of it from moving).
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/shop/character_shop_item.h"

namespace game {

class CharacterShop : public engine::Behaviour<CharacterShop> {
  public:
    static constexpr std::string_view kTypeName = "CharacterShop";

    // The scroll axis: a horizontal row or a vertical column.
    ENGINE_NESTED_ENUM(ShopAxes, XAxis = 0, YAxis = 1)

    template <class V>
    void Fields(V& v) {
        v("itemPrefab", itemPrefab);
        v("shopArea", shopArea);
        v("shopAxes", shopAxes);
        v("displayWidth", displayWidth);
        v("displayHeight", displayHeight);
        v("displayItemWidth", displayItemWidth);
        v("displayItemHeight", displayItemHeight);
        v("displayItemSpace", displayItemSpace);
    }

    engine::TemplateRef itemPrefab;  // a template whose root holds a CharacterShopItem
    engine::Ref<engine::UiScrollArea> shopArea;
    ShopAxes shopAxes = ShopAxes::XAxis;
    float displayWidth = 0;   // visible length of the area along x
    float displayHeight = 0;  // and along y
    float displayItemWidth = 0;
    float displayItemHeight = 0;
    float displayItemSpace = 10;  // gap before the first entry and between entries

    // Run time: the area's content, its world position when the list was built, and the offset of the
    // next entry from it.
    engine::Ref<engine::Transform> content;
    engine::Vec3 contentOrigin;
    engine::Vec3 cursor;

    // The entries made, in roster order.
    const std::vector<engine::Ref<CharacterShopItem>>& Items() const { return items_; }

    void Awake() override;

  private:
    void BuildList();

    std::vector<engine::Ref<CharacterShopItem>> items_;
};

}  // namespace game
