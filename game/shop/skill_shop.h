#pragma once
// SkillShop: the skill shop's scrolling list, one entry per skill slot of the chosen hero (the three
// skills and the ultimate), in slot order. It builds its entries once, when it is created; they follow
// a change of hero by themselves.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_area.h"

namespace game {

class SkillShop : public engine::Behaviour<SkillShop> {
  public:
    static constexpr std::string_view kTypeName = "SkillShop";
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

    engine::TemplateRef itemPrefab;  // a template whose root holds a SkillShopItem
    engine::Ref<engine::UiScrollArea> shopArea;
    engine::UiAxis shopAxes = engine::UiAxis::Horizontal;  // Horizontal: a row, Vertical: a column
    float displayWidth = 0;                                // visible length of the area along x
    float displayHeight = 0;                               // visible length of the area along y
    float displayItemWidth = 0;
    float displayItemHeight = 0;
    float displayItemSpace = 10;  // before the first entry and between entries

    engine::Ref<engine::Transform> content;  // the area's content, which holds the entries
    engine::Vec3 contentOrigin;              // its world position when the list was built
    engine::Vec3 cursor;                     // from contentOrigin to the next entry's centre

    void Awake() override { BuildList(); }

  private:
    void BuildList();
};

}  // namespace game
