/*
 * Hands the concrete shop, inventory and information components to the engine's one
 * ComponentRegistry, with one Register call per type. ShopItem and LevelShopItem are not in the
 * list: they leave Refresh and ListenedEvents pure virtual, so no object of either can be made,
 * and the entries derived from them are registered instead.
 */
#include "game/shop/register.h"

#include "engine/core/component_type.h"
#include "game/shop/character_base.h"
#include "game/shop/character_shop.h"
#include "game/shop/character_shop_item.h"
#include "game/shop/consumable_info.h"
#include "game/shop/consumable_inventory.h"
#include "game/shop/consumable_shop.h"
#include "game/shop/consumable_shop_item.h"
#include "game/shop/equipment_info.h"
#include "game/shop/equipment_inventory.h"
#include "game/shop/equipment_inventory_item.h"
#include "game/shop/equipment_shop.h"
#include "game/shop/equipment_shop_item.h"
#include "game/shop/equipment_upgrade_shop.h"
#include "game/shop/equipment_upgrade_shop_item.h"
#include "game/shop/skill_shop.h"
#include "game/shop/skill_shop_item.h"
#include "game/shop/status_shop.h"
#include "game/shop/status_shop_item.h"

namespace game {

// Register needs the full type, so a new component takes both its include above and a line here.
// ConsumableInventoryItem comes in through another consumable header.
void RegisterShopComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<EquipmentInventoryItem>();
    r.Register<EquipmentInventory>();
    r.Register<EquipmentInfo>();
    r.Register<CharacterBase>();
    r.Register<EquipmentShop>();
    r.Register<EquipmentShopItem>();
    r.Register<EquipmentUpgradeShop>();
    r.Register<EquipmentUpgradeShopItem>();
    r.Register<CharacterShopItem>();
    r.Register<CharacterShop>();
    r.Register<ConsumableShop>();
    r.Register<ConsumableShopItem>();
    r.Register<ConsumableInventory>();
    r.Register<ConsumableInventoryItem>();
    r.Register<ConsumableInfo>();
    r.Register<StatusShop>();
    r.Register<StatusShopItem>();
    r.Register<SkillShop>();
    r.Register<SkillShopItem>();
}

}  // namespace game
