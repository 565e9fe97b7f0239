/*
 * Offers the slot numbers from 0 up to the SkillSlot count, handing each entry its slot through
 * Setup.
 */
#include "game/shop/skill_shop.h"

#include <vector>

#include "engine/core/enum.h"
#include "game/data/types.h"
#include "game/shop/skill_shop_item.h"

namespace game {

void SkillShop::Awake() {
    std::vector<int> slots;
    for (int slot = 0; slot < static_cast<int>(engine::EnumCount<SkillSlot>()); ++slot) slots.push_back(slot);
    Build<SkillShopItem>(slots, [](SkillShopItem& item, int slot) { item.Setup(slot); });
}

}  // namespace game
