#pragma once
// ListLayout: where the entries of a list or grid sit and how long their content is. A scrolling list
// counts from the top-left corner of its content: the first entry's centre lies half an entry and one
// gap in from it (w/2 + s, -(h/2 + s)), and each next entry one entry and one gap further on, rightwards
// along a row, downwards down a column. A grid fills its columns left to right, then starts the row
// below; a part-filled last row still counts as a row. The content's length is the entries and a gap
// before each plus the gap after the last: n(size + s) + s along the axis, which is s for no entries.
//
// A tile row (the reward rows) has no inset: its first centre is the origin and the next ones follow
// one width and one gap to the right.
#include "engine/core/math.h"
#include "engine/ui/ui_scroll_area.h"

namespace game {

class ListLayout {
  public:
    // One row (Horizontal) or one column (Vertical) of a scrolling list.
    static ListLayout Line(engine::UiAxis axis, float itemWidth, float itemHeight, float itemSpace);
    // A grid of `columns` entries per row that scrolls downwards; fewer than one column counts as one.
    static ListLayout Grid(int columns, float itemWidth, float itemHeight, float itemSpace);
    // A row of tiles whose first centre is the origin.
    static ListLayout TileRow(float itemWidth, float itemSpace);

    // The centre of entry `index` (from 0), relative to the content's origin.
    engine::Vec3 EntryOffset(int index) const;
    // The content's length along the scroll axis for `count` entries.
    float ContentLength(int count) const;
    // The direction the content scrolls in.
    engine::UiAxis Axis() const {
        return columns_ == 0 ? engine::UiAxis::Horizontal : engine::UiAxis::Vertical;
    }

  private:
    ListLayout(float itemWidth, float itemHeight, float itemSpace, int columns, bool inset)
        : itemWidth_(itemWidth),
          itemHeight_(itemHeight),
          itemSpace_(itemSpace),
          columns_(columns),
          inset_(inset) {}

    float itemWidth_;
    float itemHeight_;
    float itemSpace_;
    int columns_;  // entries per row; 0 for one row that never wraps
    bool inset_;   // the first centre half an entry and a gap in from the origin, else on it
};

}  // namespace game
