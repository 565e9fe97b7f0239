#pragma once
// FillLine: builds a scrolling list whose entries run in one line, a row or a column. Every list of the
// menus that lays its entries out along one axis (the shops, the reward panels) keeps its own fields,
// named as its scene file names them, and builds through this one routine: the list filler empties the
// content (its "Fix" children stay), one copy of the entry template is placed per index, in order, and
// the area is sized for the entries made.
//
//   FillLine<SkillShopItem>(shopArea.Get(), ListAxis(), sizes, itemPrefab, Type().name,
//                           {content, contentOrigin, cursor}, offers,
//                           [](SkillShopItem& item, int offer) { item.Setup(offer); });
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/ui/widgets/list_filler.h"
#include "game/ui/widgets/list_layout.h"

namespace game {

// The sizes a line list reads from its scene file.
struct LineSizes {
    float displayWidth = 0;   // visible length of the area along x
    float displayHeight = 0;  // and along y
    float itemWidth = 0;      // size of one entry
    float itemHeight = 0;
    float itemSpace = 10;  // gap before the first entry and between entries
};

// The run-time fields of a line list: the area's content, its world position at the last build, and the
// offset from it of the next entry's centre. While an entry is set up, cursor is its own place.
struct LineRun {
    engine::Ref<engine::Transform>& content;
    engine::Vec3& contentOrigin;
    engine::Vec3& cursor;
};

// The direction of a list's axis field: engine::UiAxis itself, or an enum of the list's own whose values
// are named XAxis (a row) and YAxis (a column).
template <class Axes>
engine::UiAxis LineAxis(Axes axes) {
    if constexpr (std::is_same_v<Axes, engine::UiAxis>)
        return axes;
    else
        return axes == Axes::YAxis ? engine::UiAxis::Vertical : engine::UiAxis::Horizontal;
}

// Places one entry per index of `indices` (any range of ints) and calls setup(entry, index) on each copy
// made; then sizes the area.
template <class Item, class Indices, class SetupFn>
void FillLine(engine::UiScrollArea* area, engine::UiAxis axis, const LineSizes& sizes,
              const engine::TemplateRef& prefab, std::string_view owner, LineRun run, const Indices& indices,
              SetupFn setup) {
    ListFiller fill(area, ListLayout::Line(axis, sizes.itemWidth, sizes.itemHeight, sizes.itemSpace), owner);
    run.content = fill.Content();
    run.contentOrigin = fill.ContentOrigin();
    run.cursor = fill.Cursor();
    for (int index : indices) {
        if (Item* item = fill.template Spawn<Item>(prefab)) setup(*item, index);
        run.cursor = fill.Cursor();
    }
    fill.Finish(axis == engine::UiAxis::Vertical ? sizes.displayHeight : sizes.displayWidth);
}

}  // namespace game
