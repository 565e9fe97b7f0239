// Filling a scroll area: entries at the layout's places under a moved content, old entries gone but the
// fixed decoration, and the area sized for what was made.
#include "game/ui/widgets/list_filler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "test_world.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::UiAxis;
using engine::UiScrollArea;
using game::ListFiller;
using game::ListLayout;

// Builds a one-object entry template in code and a scroll area with an empty content, so the tests
// depend on no shipped list.
class ListFillerTest : public testing_support::TestWorld {
  protected:
    ListFillerTest() {
        // The tree owns the cell through `objects`, while `roots` only points at it. That pointer
        // stays valid when the tree is moved into the library, since the cell itself does not
        // move.
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<GameObject>("Cell"));
        tree->roots.push_back(tree->objects.back().get());
        engine::TemplateLibrary::Instance().Add("list_filler_cell", std::move(tree));
        cell.name = "list_filler_cell";

        GameObject& areaObject = engine.scene().CreateObject("Area");
        // Away from the origin, so an entry placed at its bare layout offset, without the
        // content's position, would fail the grid test.
        areaObject.transform().SetPosition({100, 50, 0});
        area = &areaObject.AddComponent<UiScrollArea>();
        GameObject& contentObject = engine.scene().CreateObject("Content");
        contentObject.transform().SetParent(&areaObject.transform(), false);
        area->content = &contentObject.transform();
        content = &contentObject.transform();
    }
    std::vector<GameObject*> Children() const {
        std::vector<GameObject*> out;
        for (Transform* child : content->children()) out.push_back(&child->gameObject());
        return out;
    }
    // The tag decides the child's fate in a rebuild: kFixedTag keeps it, an empty tag does not.
    GameObject& AddChild(const std::string& name, const std::string& tag) {
        GameObject& child = engine.scene().CreateObject(name);
        child.SetTag(tag);
        child.transform().SetParent(content, false);
        return child;
    }

    engine::TemplateRef cell;
    UiScrollArea* area = nullptr;
    Transform* content = nullptr;
};

// Cells are 25 by 15 with a gap of 4, so columns are 29 apart and rows 19. Entry 0 has its centre
// at (4 + 12.5, -(4 + 7.5)) = (16.5, -11.5), which is (116.5, 38.5) in the world.
TEST_F(ListFillerTest, PlacesAGridUnderTheContentAndSizesTheArea) {
    ListFiller fill(area, ListLayout::Grid(3, 25, 15, 4), "Test");
    ASSERT_TRUE(fill.HasContent());
    std::vector<GameObject*> made;
    for (int i = 0; i < 4; ++i) made.push_back(fill.Spawn(cell));
    fill.Finish(200);
    ASSERT_EQ(Children().size(), 4u);
    // Entry 3 starts the second row; the content sits at the area's world position (100, 50).
    const engine::Vec3 expected[] = {
        {116.5f, 38.5f, 0}, {145.5f, 38.5f, 0}, {174.5f, 38.5f, 0}, {116.5f, 19.5f, 0}};
    for (size_t i = 0; i < made.size(); ++i) {
        ASSERT_NE(made[i], nullptr);
        EXPECT_FLOAT_EQ(made[i]->transform().position().x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(made[i]->transform().position().y, expected[i].y) << i;
    }
    // One leading gap plus 19 for each row: 4 + 2 x 19 = 42.
    EXPECT_FLOAT_EQ(area->ContentLength(), 42);  // two rows, the second part-filled
    EXPECT_FLOAT_EQ(area->VisibleLength(), 200);
    EXPECT_EQ(area->axis, UiAxis::Vertical);
}

// Fills the same content twice. By the end both the untagged child and the first filler's cell
// must be gone, and the tagged frame must still be there.
TEST_F(ListFillerTest, ARebuildKeepsOnlyTheFixedChildren) {
    GameObject& fixed = AddChild("Frame", ListFiller::kFixedTag);
    AddChild("Old", "");
    {
        // The inner scope ends the first filler before the second is made, as in two separate
        // rebuilds of a list.
        ListFiller fill(area, ListLayout::Line(UiAxis::Horizontal, 10, 10, 2), "Test");
        fill.Spawn(cell);
        fill.Finish(50);
    }
    ListFiller again(area, ListLayout::Line(UiAxis::Horizontal, 10, 10, 2), "Test");
    again.Finish(50);
    const auto children = Children();
    // Read without running a frame, so removed entries must already be out of the content's child
    // list. The fatal check also guards children[0].
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0], &fixed);
    EXPECT_FLOAT_EQ(area->ContentLength(), 2);  // no entries: one gap
    EXPECT_EQ(area->axis, UiAxis::Horizontal);
}

TEST_F(ListFillerTest, MissingContentOrTemplateMakesNothing) {
    // Created before either filler, so it catches the messages of both.
    engine::LogCapture log;
    area->content = nullptr;
    ListFiller none(area, ListLayout::Grid(2, 10, 10, 2), "Test");
    EXPECT_FALSE(none.HasContent());
    EXPECT_EQ(none.Spawn(cell), nullptr);
    // With the content back, the second filler can fail only for its template, which keeps the two
    // causes apart.
    area->content = content;
    ListFiller fill(area, ListLayout::Grid(2, 10, 10, 2), "Test");
    engine::TemplateRef missing;
    missing.name = "no_such_cell";
    EXPECT_EQ(fill.Spawn(missing), nullptr);
    // A failed Spawn must not count as an entry, or the content length would include a cell that
    // is not there.
    EXPECT_EQ(fill.Count(), 0);
    EXPECT_TRUE(Children().empty());
    // The prefix is the label given to the filler's constructor, which tells a reader of the log
    // whose list failed.
    EXPECT_TRUE(log.Contains("Test: the list area has no content to fill"));
    EXPECT_TRUE(log.Contains("Test: entry template 'no_such_cell' not found"));
}

}  // namespace
