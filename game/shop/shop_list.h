#pragma once
// ShopList: the base of every shop's scrolling list. It holds the list's fields, which each shop's
// field list names through ListFields, and builds the list: one entry per offer, laid out along the
// shop's axis by the line list routine, which also sizes the area. Each shop chooses its own offers and sets
// each entry up.
//
//   class SkillShop : public engine::Behaviour<SkillShop, ShopList<>> {
//       template <class V> void Fields(V& v) { ListFields(v); }
//       void Awake() override {
//           Build<SkillShopItem>(slots, [](SkillShopItem& item, int slot) { item.Setup(slot); });
//       }
//   };
//
// Axes is the type of the shop's axis field: engine::UiAxis, or an enum of its own whose values are
// named XAxis (a row) and YAxis (a column).
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/ui/widgets/line_list.h"

namespace game {

template <class Axes = engine::UiAxis>
class ShopList : public engine::Component {
  public:
    engine::TemplateRef itemPrefab;  // a template whose root holds the shop's entry
    engine::Ref<engine::UiScrollArea> shopArea;
    Axes shopAxes{};             // each shop sets its own default in its constructor
    float displayWidth = 0;      // visible length of the area along x
    float displayHeight = 0;     // and along y
    float displayItemWidth = 0;  // size of one entry
    float displayItemHeight = 0;
    float displayItemSpace = 10;  // gap before the first entry and between entries

    // Run time: the area's content, its world position at the last build, and the offset from it of
    // the next entry's centre.
    engine::Ref<engine::Transform> content;
    engine::Vec3 contentOrigin;
    engine::Vec3 cursor;

    // The direction the list runs in.
    engine::UiAxis ListAxis() const { return LineAxis(shopAxes); }

  protected:
    // The fields every shop list reads from its scene file; each shop's Fields calls it.
    template <class V>
    void ListFields(V& v) {
        v("itemPrefab", itemPrefab);
        v("shopArea", shopArea);
        v("shopAxes", shopAxes);
        v("displayWidth", displayWidth);
        v("displayHeight", displayHeight);
        v("displayItemWidth", displayItemWidth);
        v("displayItemHeight", displayItemHeight);
        v("displayItemSpace", displayItemSpace);
    }

    // Empties the content (its "Fix" children stay) and places one copy of itemPrefab per offer, in
    // order, calling setup(entry, offer) on each copy made; then sizes the area. While an entry is set
    // up, cursor is its own place.
    template <class Item, class SetupFn>
    void Build(const std::vector<int>& offers, SetupFn setup) {
        const LineSizes sizes{displayWidth, displayHeight, displayItemWidth, displayItemHeight,
                              displayItemSpace};
        FillLine<Item>(shopArea.Get(), ListAxis(), sizes, itemPrefab, Type().name,
                       {content, contentOrigin, cursor}, offers, setup);
    }
};

}  // namespace game
