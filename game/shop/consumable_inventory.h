#pragma once
// ConsumableInventory: the scrolling grid of the consumables the player holds, one entry per
// consumable with at least one unit, in ConsumableId order, optionally of one kind only. It rebuilds
// from scratch whenever it becomes active and on every UpdateConsumable while it is; entries are never
// updated in place.
//
// ConsumableInventoryItem: one entry of the grid: the consumable's name, description, kind, the units
// held when the grid was rebuilt ("x3") and its icon. A tap opens the consumable's information.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/types.h"

namespace game {

class ConsumableInventory : public engine::Behaviour<ConsumableInventory> {
  public:
    static constexpr std::string_view kTypeName = "ConsumableInventory";
    template <class V>
    void Fields(V& v) {
        v("itemPrefab", itemPrefab);
        v("inventoryArea", inventoryArea);
        v("displayAllType", displayAllType);
        v("displayType", displayType);
        v("displayColumn", displayColumn);
        v("displayHeight", displayHeight);
        v("displayItemWidth", displayItemWidth);
        v("displayItemHeight", displayItemHeight);
        v("displayItemSpace", displayItemSpace);
    }

    engine::TemplateRef itemPrefab;  // a template whose root holds a ConsumableInventoryItem
    engine::Ref<engine::UiScrollArea> inventoryArea;
    bool displayAllType = true;  // else only displayType
    FireKind displayType = FireKind::Bullet;
    int displayColumn = 1;  // entries per row
    float displayHeight = 0;
    float displayItemWidth = 0;  // size of one entry
    float displayItemHeight = 0;
    float displayItemSpace = 10;  // gap before the first row and column and between entries

    // Run time: the area's content, its world position at the latest rebuild, and the offset from it of
    // the next entry.
    engine::Ref<engine::Transform> content;
    engine::Vec3 contentOrigin;
    engine::Vec3 cursor;

    // Rebuilds the grid from the saved amounts.
    void RefreshList();
    // Whether a consumable has an entry: held, and of the kind shown.
    bool IsShown(int consumableId) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class ConsumableInventoryItem : public engine::Behaviour<ConsumableInventoryItem> {
  public:
    static constexpr std::string_view kTypeName = "ConsumableInventoryItem";
    template <class V>
    void Fields(V& v) {
        v("consumableIcon", consumableIcon);
        v("titleText", titleText);
        v("descText", descText);
        v("typeText", typeText);
        v("amountText", amountText);
    }
    static void Methods(engine::MethodTable<ConsumableInventoryItem>& m) {
        m.Add<&ConsumableInventoryItem::OnView>("OnView");
    }

    // The icon's place in the drawing order once it shows the consumable's own sprite.
    static constexpr const char* kIconSortingLayer = "Default";
    static constexpr int kIconOrder = 5;

    engine::Ref<engine::SpriteRenderer> consumableIcon;
    engine::Ref<engine::TextMesh> titleText;  // each text may be absent
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> typeText;
    engine::Ref<engine::TextMesh> amountText;

    int consumableId = 0;
    std::string names = "???";
    std::string description;
    std::string iconName;
    FireKind consumableType = FireKind::Bullet;
    int amount = 0;  // units held when the entry was set up
    bool isReady = false;

    // Fills the entry for one consumable; an id outside the settings leaves it as it was (not ready)
    // and logs once.
    void Setup(int id);
    // Opens the consumable's information.
    void OnView();
};

}  // namespace game
