#pragma once
// ConsumableShop: the scrolling list of the main scene that sells consumables. When its object is
// created it places one ConsumableShopItem per consumable on sale that passes its kind filter, in
// ConsumableId order, and never rebuilds: a locked, full or too dear offer keeps its place and shows
// that state.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/types.h"

namespace game {

class ConsumableShop : public engine::Behaviour<ConsumableShop> {
  public:
    static constexpr std::string_view kTypeName = "ConsumableShop";
    template <class V>
    void Fields(V& v) {
        v("itemPrefab", itemPrefab);
        v("shopArea", shopArea);
        v("shopAxes", shopAxes);
        v("displayAllType", displayAllType);
        v("displayType", displayType);
        v("displayWidth", displayWidth);
        v("displayHeight", displayHeight);
        v("displayItemWidth", displayItemWidth);
        v("displayItemHeight", displayItemHeight);
        v("displayItemSpace", displayItemSpace);
    }

    engine::TemplateRef itemPrefab;  // a template whose root holds a ConsumableShopItem
    engine::Ref<engine::UiScrollArea> shopArea;
    engine::UiAxis shopAxes = engine::UiAxis::Vertical;
    bool displayAllType = true;  // else only displayType
    FireKind displayType = FireKind::Bullet;
    float displayWidth = 0;  // visible size of the list
    float displayHeight = 0;
    float displayItemWidth = 0;  // size of one offer
    float displayItemHeight = 0;
    float displayItemSpace = 10;  // gap around offers

    // Run time: the scroll area's content, its world position when the list was built, and the offset
    // from it at which the next offer goes.
    engine::Ref<engine::Transform> content;
    engine::Vec3 contentOrigin;
    engine::Vec3 cursor;

    // The consumables offered, in ConsumableId order.
    std::vector<int> Offers() const;

    void Awake() override;

  private:
    void BuildList();
};

}  // namespace game
