#include "game/shop/skill_shop.h"

#include "engine/core/enum.h"
#include "game/data/types.h"
#include "game/shop/skill_shop_item.h"
#include "game/ui/widgets/list_filler.h"

namespace game {

void SkillShop::BuildList() {
    ListFiller fill(shopArea.Get(),
                    ListLayout::Line(shopAxes, displayItemWidth, displayItemHeight, displayItemSpace),
                    "SkillShop");
    content = fill.Content();
    contentOrigin = fill.ContentOrigin();
    cursor = fill.Cursor();
    for (int slot = 0; slot < static_cast<int>(engine::EnumCount<SkillSlot>()); ++slot) {
        if (auto* item = fill.Spawn<SkillShopItem>(itemPrefab)) item->Setup(slot);
        cursor = fill.Cursor();
    }
    fill.Finish(shopAxes == engine::UiAxis::Vertical ? displayHeight : displayWidth);
}

}  // namespace game
