#include "game/shop/character_shop.h"

#include "engine/core/enum.h"
#include "game/data/types.h"
#include "game/ui/widgets/list_filler.h"
#include "game/ui/widgets/list_layout.h"

namespace game {

void CharacterShop::Awake() {
    BuildList();
}

void CharacterShop::BuildList() {
    const bool vertical = shopAxes == ShopAxes::YAxis;
    const engine::UiAxis axis = vertical ? engine::UiAxis::Vertical : engine::UiAxis::Horizontal;
    ListFiller fill(shopArea.Get(),
                    ListLayout::Line(axis, displayItemWidth, displayItemHeight, displayItemSpace),
                    "CharacterShop");
    if (!fill.HasContent()) return;
    content = fill.Content();
    contentOrigin = fill.ContentOrigin();
    const int heroes = static_cast<int>(engine::EnumCount<CharacterId>());
    items_.clear();
    items_.reserve(static_cast<size_t>(heroes));
    for (int hero = 0; hero < heroes; ++hero) {
        cursor = fill.Cursor();
        CharacterShopItem* item = fill.Spawn<CharacterShopItem>(itemPrefab);
        if (!item) continue;  // a missing template is logged by the filler
        items_.emplace_back(item);
        item->Setup(hero);
    }
    cursor = fill.Cursor();
    fill.Finish(vertical ? displayHeight : displayWidth);
}

}  // namespace game
