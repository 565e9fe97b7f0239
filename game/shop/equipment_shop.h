#pragma once
// EquipmentShop: the scrolling list of the main scene that sells equipment. When its object is created
// it places one EquipmentShopItem per piece on sale that passes its rarity and kind filters, in
// EquipmentId order, and never rebuilds: offers keep their place whatever the player owns.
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

class EquipmentShop : public engine::Behaviour<EquipmentShop> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentShop";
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
        v("displayAllRarity", displayAllRarity);
        v("displayRarity", displayRarity);
        v("displayAllType", displayAllType);
        v("displayType", displayType);
    }

    engine::TemplateRef itemPrefab;  // a template whose root holds an EquipmentShopItem
    engine::Ref<engine::UiScrollArea> shopArea;
    engine::UiAxis shopAxes = engine::UiAxis::Vertical;
    float displayWidth = 0;  // visible size of the list
    float displayHeight = 0;
    float displayItemWidth = 0;  // size of one offer
    float displayItemHeight = 0;
    float displayItemSpace = 10;   // gap around offers
    bool displayAllRarity = true;  // else only displayRarity
    EquipmentRarity displayRarity = EquipmentRarity::Common;
    bool displayAllType = true;  // else only displayType
    EquipmentSlotType displayType = EquipmentSlotType::Armor;

    // Run time: the scroll area's content, its world position when the list was built, and the offset
    // from it at which the next offer goes.
    engine::Ref<engine::Transform> content;
    engine::Vec3 contentOrigin;
    engine::Vec3 cursor;

    // The pieces offered, in EquipmentId order.
    std::vector<int> Offers() const;

    void Awake() override;

  private:
    void BuildList();
};

}  // namespace game
