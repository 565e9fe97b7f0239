#pragma once
// EquipmentUpgradeShop: the scrolling list of the main scene that offers the pieces the chosen hero
// wears for upgrading, one item per wear slot that holds a piece, in slot order. It builds the list when
// enabled and again, while enabled, whenever another hero is chosen or the hero's pieces change.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_area.h"

namespace game {

class EquipmentUpgradeShop : public engine::Behaviour<EquipmentUpgradeShop> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentUpgradeShop";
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
    static void Methods(engine::MethodTable<EquipmentUpgradeShop>& m) {
        m.Add<&EquipmentUpgradeShop::RefreshList>("RefreshList");
    }

    engine::TemplateRef itemPrefab;  // a template whose root holds an EquipmentUpgradeShopItem
    engine::Ref<engine::UiScrollArea> shopArea;
    engine::UiAxis shopAxes = engine::UiAxis::Vertical;
    float displayWidth = 0;  // visible size of the list
    float displayHeight = 0;
    float displayItemWidth = 0;  // size of one item
    float displayItemHeight = 0;
    float displayItemSpace = 10;  // gap around items

    // Run time: the scroll area's content, its world position at the last build, and the offset from it
    // at which the next item goes.
    engine::Ref<engine::Transform> content;
    engine::Vec3 contentOrigin;
    engine::Vec3 cursor;

    // Destroys the items and places one per wear slot in which the chosen hero wears a piece.
    void RefreshList();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
