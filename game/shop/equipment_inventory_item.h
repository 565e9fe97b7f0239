#pragma once
// EquipmentInventoryItem: one cell that shows an owned equipment piece of the saved inventory: its
// icon, name, stat text, kind and upgrade level, tinted by its rarity. The inventory grid and the hero
// stat panel spawn cells from a template and fill each with Setup. A tap on the cell opens the
// equipment information for the piece (to manage or to sell it, by viewMode); the cell's equip button,
// where its template has one, puts the piece on the chosen hero.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"

namespace game {

class EquipmentInventoryItem : public engine::Behaviour<EquipmentInventoryItem> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentInventoryItem";

    // What a tap on the cell opens the equipment information for.
    ENGINE_NESTED_ENUM(EquipmentItemViewMode, Manage = 0, Sell = 1)

    template <class V>
    void Fields(V& v) {
        v("viewMode", viewMode);
        v("equipmentIcon", equipmentIcon);
        v("titleText", titleText);
        v("descText", descText);
        v("typeText", typeText);
        v("levelText", levelText);
        v("rarityBg", rarityBg);
        v("upgradeBg", upgradeBg);
    }
    static void Methods(engine::MethodTable<EquipmentInventoryItem>& m) {
        m.Add<&EquipmentInventoryItem::OnView>("OnView");
        m.Add<&EquipmentInventoryItem::OnEquip>("OnEquip");
    }

    EquipmentItemViewMode viewMode = EquipmentItemViewMode::Manage;
    engine::Ref<engine::SpriteRenderer> equipmentIcon;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> typeText;
    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::SpriteRenderer> rarityBg;
    engine::Ref<engine::SpriteRenderer> upgradeBg;

    int inventoryId = 0;
    int equipmentId = 0;
    std::string names = "???";
    std::string iconName;
    EquipmentRarity rarity = EquipmentRarity::Common;
    EquipmentSlotType type = EquipmentSlotType::Armor;
    int upgradeLevel = 0;
    bool isReady = false;

    // Fills the cell for the inventory entry at that index; an index or piece that does not exist
    // leaves the cell as it was (not ready) and logs once.
    void Setup(int inventoryIndex);

    // Opens the equipment information for this entry, in the mode of viewMode.
    void OnView();
    // Puts the piece on the chosen hero (taking off the first piece of its kind when every slot of the
    // kind is taken), saves the inventory and announces the change. A piece no wear slot takes
    // changes nothing.
    void OnEquip();

  private:
    // Whether the cell is set up and its inventory entry still holds the piece it shows (a sale or a
    // rebuild elsewhere may have changed the entry since).
    bool ShowsCurrentPiece() const;
    void ShowUpgradeLevel(engine::Color rarityColor);
};

}  // namespace game
