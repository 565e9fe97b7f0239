// Entry centres and content lengths of rows, columns, grids and tile rows.
#include "game/ui/widgets/list_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::UiAxis;
using engine::Vec3;
using game::ListLayout;

struct Case {
    const char* name;
    ListLayout layout;
    std::vector<Vec3> centres;                   // of entries 0, 1, ...
    std::vector<std::pair<int, float>> lengths;  // entries, content length
};

TEST(ListLayoutTest, EntriesAndContentLengthFollowTheInsetRule) {
    const Case cases[] = {
        // Three entries of height 100 with a gap of 10 down a column: -60, -170, -280 and 340.
        {"column",
         ListLayout::Line(UiAxis::Vertical, 40, 100, 10),
         {{30, -60, 0}, {30, -170, 0}, {30, -280, 0}},
         {{0, 10}, {1, 120}, {3, 340}}},
        {"row",
         ListLayout::Line(UiAxis::Horizontal, 100, 40, 10),
         {{60, -30, 0}, {170, -30, 0}, {280, -30, 0}},
         {{0, 10}, {3, 340}}},
        // Odd sizes: the half entry has a fraction.
        {"row of odd sizes",
         ListLayout::Line(UiAxis::Horizontal, 25, 15, 4),
         {{16.5f, -11.5f, 0}, {45.5f, -11.5f, 0}},
         {{0, 4}, {2, 62}}},
        // Three columns: the fourth entry starts the second row; a part-filled last row still counts.
        {"grid",
         ListLayout::Grid(3, 25, 15, 4),
         {{16.5f, -11.5f, 0},
          {45.5f, -11.5f, 0},
          {74.5f, -11.5f, 0},
          {16.5f, -30.5f, 0},
          {45.5f, -30.5f, 0},
          {74.5f, -30.5f, 0},
          {16.5f, -49.5f, 0}},
         {{0, 4}, {1, 23}, {3, 23}, {4, 42}, {6, 42}, {7, 61}}},
        {"grid of no columns",
         ListLayout::Grid(0, 100, 100, 10),
         {{60, -60, 0}, {60, -170, 0}},
         {{0, 10}, {2, 230}}},
        {"tile row", ListLayout::TileRow(80, 5), {{0, 0, 0}, {85, 0, 0}, {170, 0, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.centres.size(); ++i) {
            const Vec3 at = c.layout.EntryOffset(static_cast<int>(i));
            EXPECT_FLOAT_EQ(at.x, c.centres[i].x) << "entry " << i;
            EXPECT_FLOAT_EQ(at.y, c.centres[i].y) << "entry " << i;
            EXPECT_FLOAT_EQ(at.z, 0) << "entry " << i;
        }
        for (const auto& [count, length] : c.lengths)
            EXPECT_FLOAT_EQ(c.layout.ContentLength(count), length) << count << " entries";
    }
}

TEST(ListLayoutTest, RowsScrollSidewaysColumnsAndGridsDownwards) {
    EXPECT_EQ(ListLayout::Line(UiAxis::Horizontal, 1, 1, 1).Axis(), UiAxis::Horizontal);
    EXPECT_EQ(ListLayout::Line(UiAxis::Vertical, 1, 1, 1).Axis(), UiAxis::Vertical);
    EXPECT_EQ(ListLayout::Grid(4, 1, 1, 1).Axis(), UiAxis::Vertical);
}

}  // namespace
