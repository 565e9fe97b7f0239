// The reward panels' list: entries packed along the panel's axis under a moved area, refused indices
// leaving no gap, and the area sized for what was made.
#include "game/rewards/reward_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "test_world.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::UiAxis;
using game::RewardAxes;

// An entry that remembers the index it was set up with and where the list stood then.
struct Entry : engine::Behaviour<Entry> {
    static constexpr std::string_view kTypeName = "RewardListTestEntry";
    template <class V>
    void Fields(V&) {}
    // Stays -1 if the setup callback did not run for this entry.
    int index = -1;
    engine::Vec3 cursorAtSetup;
};

// A minimal panel that makes the list's build step callable with a chosen set of refused indices.
struct Panel : engine::Behaviour<Panel, game::RewardList> {
    static constexpr std::string_view kTypeName = "RewardListTestPanel";
    template <class V>
    void Fields(V& v) {
        HeadFields(v, "displayArea", "displayAxes");
        SizeFields(v);
    }
    // Indices in `refused` fail the accept callback, so no entry is made or set up for them. The
    // setup callback gets the index counted over all candidates, not the entry's place among those
    // made.
    void BuildShowing(int count, const std::vector<int>& refused) {
        Build<Entry>(
            count, [&](int i) { return std::find(refused.begin(), refused.end(), i) == refused.end(); },
            [this](Entry& entry, int i) {
                entry.index = i;
                entry.cursorAtSetup = cursor;
            });
    }
};

// Sets up an area of 500 by 300 and items of 200 by 100, which with the list's gap of 10 give the
// positions expected below.
class RewardListTest : public testing_support::TestWorld {
  protected:
    RewardListTest() {
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<GameObject>("Item"));
        tree->objects.back()->AddComponent<Entry>();
        // The tree owns its objects through `objects`; `roots` holds plain pointers to them, so
        // the object must be stored before its root is added.
        tree->roots.push_back(tree->objects.back().get());
        engine::TemplateLibrary::Instance().Add("reward_list_item", std::move(tree));

        GameObject& areaObject = engine.scene().CreateObject("Area");
        // The area stands away from the origin, so entries placed in world coordinates instead of
        // relative to it would miss their expected positions.
        areaObject.transform().SetPosition({30, -20, 0});
        area = &areaObject.AddComponent<engine::UiScrollArea>();
        GameObject& contentObject = engine.scene().CreateObject("Content");
        contentObject.transform().SetParent(&areaObject.transform(), false);
        area->content = &contentObject.transform();

        panel = &engine.scene().CreateObject("Panel").AddComponent<Panel>();
        panel->itemPrefab.name = "reward_list_item";
        panel->area = area;
        panel->displayWidth = 500;
        panel->displayHeight = 300;
        panel->displayItemWidth = 200;
        panel->displayItemHeight = 100;
    }
    // Follows the order of the content's children. A child without an Entry yields a null, which
    // the column test checks before use.
    std::vector<Entry*> Entries() const {
        std::vector<Entry*> out;
        for (Transform* child : area->content->children())
            out.push_back(child->gameObject().GetComponent<Entry>());
        return out;
    }

    engine::UiScrollArea* area = nullptr;
    Panel* panel = nullptr;
};

TEST_F(RewardListTest, AColumnPacksTheAcceptedEntriesDownwardsAndSizesTheArea) {
    panel->axes = RewardAxes::YAxis;
    panel->BuildShowing(4, {1});  // index 1 refused, in the middle
    const std::vector<Entry*> made = Entries();
    ASSERT_EQ(made.size(), 3u);
    const int indices[] = {0, 2, 3};
    // The first centre lies at -(10 + 100 / 2) = -60 and each further one 100 + 10 lower. Index 2
    // takes the place right after index 0, as a refused index does not move the cursor.
    const float offsetsY[] = {-60, -170, -280};
    for (size_t i = 0; i < made.size(); ++i) {
        ASSERT_NE(made[i], nullptr);
        EXPECT_EQ(made[i]->index, indices[i]);
        const engine::Vec3 at = made[i]->transform().position();
        EXPECT_FLOAT_EQ(at.x, 30 + 110) << i;
        EXPECT_FLOAT_EQ(at.y, -20 + offsetsY[i]) << i;
        EXPECT_FLOAT_EQ(made[i]->cursorAtSetup.y, offsetsY[i]) << "the cursor is the entry's own place";
    }
    // One leading gap and three steps: 10 + 3 * 110 = 340. The visible length is the panel's
    // height here and its width in a row.
    EXPECT_FLOAT_EQ(area->ContentLength(), 340);
    EXPECT_FLOAT_EQ(area->VisibleLength(), 300);
    EXPECT_EQ(area->axis, UiAxis::Vertical);
    EXPECT_FLOAT_EQ(panel->cursor.y, -390) << "the cursor waits at the next entry's place";
}

TEST_F(RewardListTest, ARowRunsRightwardsAndAnEmptyListIsOneGapLong) {
    panel->axes = RewardAxes::XAxis;
    panel->BuildShowing(2, {});
    const std::vector<Entry*> made = Entries();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FLOAT_EQ(made[0]->transform().position().x, 30 + 110);
    // A row steps by width plus gap, 200 + 10, so the second centre is at 110 + 210 = 320 and the
    // length is 10 + 2 * 210 = 430.
    EXPECT_FLOAT_EQ(made[1]->transform().position().x, 30 + 320);
    EXPECT_FLOAT_EQ(made[1]->transform().position().y, -20 - 60);
    EXPECT_FLOAT_EQ(area->ContentLength(), 430);
    EXPECT_FLOAT_EQ(area->VisibleLength(), 500);
    EXPECT_EQ(area->axis, UiAxis::Horizontal);

    // Building again on the same panel must also clear the two entries of the row; with all three
    // refused, just the leading gap is left.
    panel->BuildShowing(3, {0, 1, 2});
    EXPECT_TRUE(Entries().empty());
    EXPECT_FLOAT_EQ(area->ContentLength(), 10);
}

}  // namespace
