#include "game/shop/equipment_upgrade_shop.h"

#include "game/data/game_data.h"
#include "game/data/settings/equipment_settings.h"
#include "game/shop/equipment_upgrade_shop_item.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/list_filler.h"
#include "game/ui/widgets/list_layout.h"

namespace game {

void EquipmentUpgradeShop::OnEnable() {
    Scene::AddListener<&EquipmentUpgradeShop::RefreshList>(SceneEvent::UpdatePlayerCharacter, *this);
    Scene::AddListener<&EquipmentUpgradeShop::RefreshList>(SceneEvent::UpdateCharacter, *this);
    RefreshList();
}

void EquipmentUpgradeShop::OnDisable() {
    Scene::RemoveListener<&EquipmentUpgradeShop::RefreshList>(SceneEvent::UpdatePlayerCharacter, *this);
    Scene::RemoveListener<&EquipmentUpgradeShop::RefreshList>(SceneEvent::UpdateCharacter, *this);
}

void EquipmentUpgradeShop::RefreshList() {
    ListFiller fill(shopArea.Get(),
                    ListLayout::Line(shopAxes, displayItemWidth, displayItemHeight, displayItemSpace),
                    kTypeName);
    content = fill.Content();
    contentOrigin = fill.ContentOrigin();
    cursor = fill.Cursor();
    const int wearSlots = static_cast<int>(EquipmentSettings::EquipmentSlotType().size());
    for (int slot = 0; slot < wearSlots; ++slot) {
        const int worn = GameData::FindEquippedItem(slot, -1);
        if (worn < 0) continue;
        if (auto* item = fill.Spawn<EquipmentUpgradeShopItem>(itemPrefab)) item->Setup(worn);
        cursor = fill.Cursor();
    }
    fill.Finish(shopAxes == engine::UiAxis::Vertical ? displayHeight : displayWidth);
}

}  // namespace game
