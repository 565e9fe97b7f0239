#pragma once
// EquipmentInventory: a vertically scrolling grid of the owned pieces that no hero wears, optionally
// narrowed to one rarity and one kind, the piece that entered the inventory (or was last taken off)
// earliest first. While enabled it rebuilds itself whenever equipment changes anywhere in the scene.
// Each cell is a copy of itemPrefab; its view mode decides what a tap on it opens, so one scene can
// hold a grid to manage the pieces and another to sell them.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/platform/date_time.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/types.h"

namespace game {

class EquipmentInventory : public engine::Behaviour<EquipmentInventory> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentInventory";
    template <class V>
    void Fields(V& v) {
        v("itemPrefab", itemPrefab);
        v("inventoryArea", inventoryArea);
        v("displayAllRarity", displayAllRarity);
        v("displayRarity", displayRarity);
        v("displayAllType", displayAllType);
        v("displayType", displayType);
        v("displayColumn", displayColumn);
        v("displayWidth", displayWidth);
        v("displayHeight", displayHeight);
        v("displayItemWidth", displayItemWidth);
        v("displayItemHeight", displayItemHeight);
        v("displayItemSpace", displayItemSpace);
    }
    static void Methods(engine::MethodTable<EquipmentInventory>& m) {
        m.Add<&EquipmentInventory::RefreshInventory>("RefreshInventory");
    }

    // One listed piece (the record's name and its index field keep their historical spelling, as the
    // saved scenes and tools know them).
    struct EquipmetInventory {
        int invetoryId = 0;  // index of the piece's entry in GameData::equipments
        engine::DateTime updateTime;
    };

    engine::TemplateRef itemPrefab;  // a template whose root holds an EquipmentInventoryItem
    engine::Ref<engine::UiScrollArea> inventoryArea;
    bool displayAllRarity = false;
    EquipmentRarity displayRarity = EquipmentRarity::Common;
    bool displayAllType = false;
    EquipmentSlotType displayType = EquipmentSlotType::Armor;
    int displayColumn = 1;
    float displayWidth = 0;  // the visible width; the grid does not use it
    float displayHeight = 0;
    float displayItemWidth = 0;
    float displayItemHeight = 0;
    float displayItemSpace = 10;

    // Run time: the scroll area's content, its world position at the last rebuild, the offset from it
    // of the next cell's centre, and the pieces the last rebuild listed, in their order.
    engine::Ref<engine::Transform> content;
    engine::Vec3 contentOrigin;
    engine::Vec3 cursor;
    std::vector<EquipmetInventory> entries;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Rebuilds the grid from the saved inventory: the old cells go (fixed decoration stays), the listed
    // pieces are sorted by time and a cell is made for each.
    void RefreshInventory();

    // Negative when a is earlier than b, 0 when equal, positive when later.
    static int CompareByUpdateTime(const EquipmetInventory& a, const EquipmetInventory& b);

  private:
    // Whether the inventory entry at that index is shown by this grid's filters.
    bool Lists(int inventoryIndex) const;
};

}  // namespace game
