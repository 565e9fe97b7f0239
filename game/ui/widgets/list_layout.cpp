/*
 * Describes each layout by one column count: 0 is a single row that never wraps, 1 a column, more
 * a grid. Placing and measuring both branch on it alone.
 */
#include "game/ui/widgets/list_layout.h"

#include <algorithm>

namespace game {

ListLayout ListLayout::Line(engine::UiAxis axis, float itemWidth, float itemHeight, float itemSpace) {
    return {itemWidth, itemHeight, itemSpace, axis == engine::UiAxis::Vertical ? 1 : 0, true};
}

ListLayout ListLayout::Grid(int columns, float itemWidth, float itemHeight, float itemSpace) {
    return {itemWidth, itemHeight, itemSpace, std::max(columns, 1), true};
}

ListLayout ListLayout::TileRow(float itemWidth, float itemSpace) {
    return {itemWidth, 0, itemSpace, 0, false};
}

// With 3 columns, entries of 100 by 80 and a gap of 10, index 4 is column 1, row 1: x = 60 + 110 =
// 170, y = -50 - 90 = -140.
engine::Vec3 ListLayout::EntryOffset(int index) const {
    const int column = columns_ == 0 ? index : index % columns_;
    const int row = columns_ == 0 ? 0 : index / columns_;
    const float firstX = inset_ ? itemWidth_ * 0.5f + itemSpace_ : 0;
    const float firstY = inset_ ? -(itemHeight_ * 0.5f + itemSpace_) : 0;
    return {firstX + static_cast<float>(column) * (itemWidth_ + itemSpace_),
            firstY - static_cast<float>(row) * (itemHeight_ + itemSpace_), 0};
}

float ListLayout::ContentLength(int count) const {
    const int entries = std::max(count, 0);
    if (columns_ == 0) return static_cast<float>(entries) * (itemWidth_ + itemSpace_) + itemSpace_;
    // Rounds up: 7 entries in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (entries + columns_ - 1) / columns_;
    return static_cast<float>(rows) * (itemHeight_ + itemSpace_) + itemSpace_;
}

}  // namespace game
