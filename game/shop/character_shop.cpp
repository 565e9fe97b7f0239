#include "game/shop/character_shop.h"

#include <algorithm>

#include "engine/core/enum.h"
#include "engine/render/clip_area.h"
#include "game/data/types.h"
#include "game/ui/widgets/list_filler.h"
#include "game/ui/widgets/list_layout.h"

namespace game {

namespace {

// Whether any part of an entry of the given size, centred on its transform, lies inside what the clip
// areas above it leave visible (no clip area: everything is visible).
bool PartlyVisible(const engine::Transform& entry, engine::Vec2 size) {
    engine::ClipRect clip;
    if (!engine::ClipArea::ClipOf(entry, clip)) return true;
    const engine::Vec2 a = entry.TransformPoint({-size.x * 0.5f, -size.y * 0.5f});
    const engine::Vec2 b = entry.TransformPoint({size.x * 0.5f, size.y * 0.5f});
    const engine::Vec2 min{std::min(a.x, b.x), std::min(a.y, b.y)};
    const engine::Vec2 max{std::max(a.x, b.x), std::max(a.y, b.y)};
    return min.x < clip.max.x && max.x > clip.min.x && min.y < clip.max.y && max.y > clip.min.y;
}

}  // namespace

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

void CharacterShop::LateUpdate() {
    PauseHiddenFigures();
}

void CharacterShop::PauseHiddenFigures() {
    const engine::Vec2 size{displayItemWidth, displayItemHeight};
    for (const engine::Ref<CharacterShopItem>& ref : items_)
        if (CharacterShopItem* item = ref.Get()) item->AnimateFigure(PartlyVisible(item->transform(), size));
}

}  // namespace game
