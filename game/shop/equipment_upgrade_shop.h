#pragma once
// EquipmentUpgradeShop: the scrolling list of the main scene that offers the pieces the chosen hero
// wears for upgrading, one item per wear slot that holds a piece, in slot order. It builds the list when
// enabled and again, while enabled, whenever another hero is chosen or the hero's pieces change.
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/shop/shop_list.h"

namespace game {

// itemPrefab: a template whose root holds an EquipmentUpgradeShopItem.
class EquipmentUpgradeShop : public engine::Behaviour<EquipmentUpgradeShop, ShopList<>> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentUpgradeShop";
    EquipmentUpgradeShop() { shopAxes = engine::UiAxis::Vertical; }
    template <class V>
    void Fields(V& v) {
        ListFields(v);
    }
    static void Methods(engine::MethodTable<EquipmentUpgradeShop>& m) {
        m.Add<&EquipmentUpgradeShop::RefreshList>("RefreshList");
    }

    // Destroys the items and places one per wear slot in which the chosen hero wears a piece.
    void RefreshList();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
