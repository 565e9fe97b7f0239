/*
 * Collects the inventory indexes of the worn pieces and builds an upgrade item for each. Both
 * subscribed events lead to the same full rebuild, so no item is patched in place.
 */
#include "game/shop/equipment_upgrade_shop.h"

#include <vector>

#include "game/data/game_data.h"
#include "game/data/settings/equipment_settings.h"
#include "game/shop/equipment_upgrade_shop_item.h"
#include "game/ui/scene/scene.h"

namespace game {

void EquipmentUpgradeShop::OnEnable() {
    Scene::AddListener<&EquipmentUpgradeShop::RefreshList>(SceneEvent::UpdatePlayerCharacter, *this);
    Scene::AddListener<&EquipmentUpgradeShop::RefreshList>(SceneEvent::UpdateCharacter, *this);
    // Builds at once, since events raised while the list was disabled did not reach it.
    RefreshList();
}

void EquipmentUpgradeShop::OnDisable() {
    Scene::RemoveListener<&EquipmentUpgradeShop::RefreshList>(SceneEvent::UpdatePlayerCharacter, *this);
    Scene::RemoveListener<&EquipmentUpgradeShop::RefreshList>(SceneEvent::UpdateCharacter, *this);
}

void EquipmentUpgradeShop::RefreshList() {
    std::vector<int> worn;
    const int wearSlots = static_cast<int>(EquipmentSettings::EquipmentSlotType().size());
    for (int slot = 0; slot < wearSlots; ++slot) {
        const int piece = GameData::FindEquippedItem(slot, -1);
        // A negative result means the slot is empty, while 0 is a valid inventory index. Results
        // 12, -1 and 5 give the list 12, 5.
        if (piece >= 0) worn.push_back(piece);
    }
    Build<EquipmentUpgradeShopItem>(worn,
                                    [](EquipmentUpgradeShopItem& item, int piece) { item.Setup(piece); });
}

}  // namespace game
