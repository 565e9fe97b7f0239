// The pooled list: row layout, reuse of rows across refills, and lists described in data.
#include "engine/ui/ui_list.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/component_type.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "ui_fixture.h"

namespace {

using engine::GameObject;
using engine::UiList;

// Builds lists by hand and refills them with named records, so that a test can tell by a row's
// name which record it shows and by its pointer whether the object was reused.
struct UiListTest : ui_test::UiFixture {
    // A list with its own content object and a row pattern (an inactive child of the content).
    UiList& MakeList(engine::UiAxis axis = engine::UiAxis::Vertical) {
        GameObject& root = engine.scene().CreateObject("List");
        GameObject& content = engine.scene().CreateObject("Content", &root.transform());
        // The offset from the root keeps local and world positions apart, so a row placed in the
        // wrong space shows up in the checks.
        content.transform().SetLocalPosition({50, 20, 0});
        GameObject& pattern = engine.scene().CreateObject("Row", &content.transform());
        engine.scene().CreateObject("Label", &pattern.transform());
        // The pattern must stay hidden, since it sits among the rows; the list activates the
        // copies it makes.
        pattern.SetActive(false);
        auto& list = root.AddComponent<UiList>();
        list.axis = axis;
        list.content = engine::Ref<engine::Transform>(content.transform());
        list.rowObject = engine::Ref<GameObject>(pattern);
        return list;
    }

    // Refills with records named by strings; each row takes its record's name.
    void Refill(UiList& list, const std::vector<std::string>& records) {
        // Cleared on every call, so fills holds the indices of the last refill only, in the order
        // they were filled.
        fills.clear();
        list.Refill(static_cast<int>(records.size()), [&](GameObject& row, int i) {
            row.SetName(records[static_cast<size_t>(i)]);
            fills.push_back(i);
        });
    }
    // Gathers the visible rows in order; RowCount leaves out the hidden ones kept in the pool.
    // Comparing two such lists shows whether the same objects came back.
    std::vector<GameObject*> Shown(const UiList& list) {
        std::vector<GameObject*> rows;
        for (int i = 0; i < list.RowCount(); ++i) rows.push_back(list.Row(i));
        return rows;
    }

    std::vector<int> fills;
};

// Each step is the row size plus the spacing, 80.25 + 10.25 = 90.5. Vertical lists grow downwards,
// so their step is negative and the first row is on top.
TEST_F(UiListTest, RowsAreLaidOutFromTheContentOriginAlongTheAxis) {
    struct Case {
        engine::UiAxis axis;
        engine::Vec3 step;  // row i sits at i × step
    };
    for (const Case& c :
         {Case{engine::UiAxis::Horizontal, {90.5f, 0, 0}}, Case{engine::UiAxis::Vertical, {0, -90.5f, 0}}}) {
        SCOPED_TRACE(EnumName(c.axis));
        UiList& list = MakeList(c.axis);
        list.rowSize = 80.25f;
        list.spacing = 10.25f;
        Refill(list, {"a", "b", "c"});
        ASSERT_EQ(list.RowCount(), 3);
        for (int i = 0; i < 3; ++i) {
            GameObject* row = list.Row(i);
            EXPECT_EQ(row->transform().parent(), list.content.Get());
            EXPECT_TRUE(row->activeInHierarchy());
            engine::Vec3 expected = c.step * static_cast<float>(i);
            EXPECT_FLOAT_EQ(row->transform().localPosition().x, expected.x) << i;
            EXPECT_FLOAT_EQ(row->transform().localPosition().y, expected.y) << i;
        }
        EXPECT_FLOAT_EQ(list.Row(1)->transform().position().x, 50 + c.step.x);  // moves with the content
        // Spacing counts only between rows, so three rows have two gaps: 240.75 + 20.5 = 261.25.
        EXPECT_FLOAT_EQ(list.ContentLength(), 3 * 80.25f + 2 * 10.25f);
        EXPECT_EQ(list.Row(3), nullptr);
        EXPECT_EQ(list.Row(-1), nullptr);
        list.gameObject().Destroy();
        // The frame completes the destruction, so the next axis starts without the old list in the
        // scene.
        Frame();
    }
}

// Goes from three rows to one and then to four. Shrinking hides the surplus rows, and growing
// brings them back in their old order before anything new is made, so only the fourth row is a new
// object.
TEST_F(UiListTest, RefillsReuseTheSameRowObjects) {
    UiList& list = MakeList();
    EXPECT_EQ(list.content->childCount(), 1);
    Refill(list, {"a", "b", "c"});
    std::vector<GameObject*> first = Shown(list);
    EXPECT_FALSE(list.rowObject->activeSelf()) << "the pattern is not a row";
    EXPECT_EQ(first[2]->name(), "c");
    ASSERT_NE(first[2]->transform().Find("Label"), nullptr) << "rows copy the pattern's children";

    Refill(list, {"x"});
    // Destruction waits for the end of a frame, so one is run here; rows that had been destroyed
    // instead of hidden would be gone by the checks below.
    Frame();
    EXPECT_EQ(Shown(list), std::vector<GameObject*>{first[0]});
    EXPECT_EQ(fills, std::vector<int>{0});
    EXPECT_EQ(first[0]->name(), "x");
    for (int i : {1, 2}) {
        engine::Ref<GameObject> kept(first[static_cast<size_t>(i)]);
        ASSERT_TRUE(kept) << "surplus rows are kept";
        EXPECT_FALSE(kept->activeSelf());
    }
    EXPECT_FLOAT_EQ(list.ContentLength(), 100);

    Refill(list, {"p", "q", "r", "s"});
    std::vector<GameObject*> second = Shown(list);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(std::vector<GameObject*>(second.begin(), second.begin() + 3), first);
    EXPECT_EQ(fills, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(second[1]->name(), "q");
    EXPECT_TRUE(second[2]->activeSelf());
    // With the default sizes one row takes 100 and no gap is added, so the row at index 3 sits at
    // -300.
    EXPECT_FLOAT_EQ(second[3]->transform().localPosition().y, -300);
    EXPECT_EQ(list.PooledCount(), 4);
    EXPECT_EQ(list.content->childCount(), 5);  // the pattern and four rows, none re-made
}

TEST_F(UiListTest, ZeroRecordsShowNoRowsAndKeepThePool) {
    UiList& list = MakeList();
    Refill(list, {});
    EXPECT_EQ(list.PooledCount(), 0) << "nothing is made before it is needed";
    Refill(list, {"a", "b"});
    // A negative count is treated as zero. The second round also starts with all rows already
    // hidden, so repeating an empty refill must change nothing.
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        list.Refill(count, [&](GameObject&, int) { ADD_FAILURE() << "no row to fill"; });
        EXPECT_EQ(list.RowCount(), 0);
        EXPECT_EQ(list.ContentLength(), 0);
        EXPECT_EQ(list.PooledCount(), 2);
        // The pattern and the two hidden rows are still children of the content.
        EXPECT_EQ(list.content->childCount(), 3);
        EXPECT_EQ(engine.scene().Find("a"), nullptr) << "hidden";
        EXPECT_NE(engine.scene().Find("a", true), nullptr) << "kept";
    }
}

// The pool may hold a row that other code has destroyed. The next refill has to notice it, make a
// new one in its place and keep the living row; a pool of 2 shows that the dead entry did not stay
// behind.
TEST_F(UiListTest, ARowDestroyedElsewhereIsMadeAgain) {
    UiList& list = MakeList();
    Refill(list, {"a", "b"});
    GameObject* kept = list.Row(0);
    list.Row(1)->Destroy();
    Frame();
    Refill(list, {"c", "d"});
    EXPECT_EQ(list.Row(0), kept);
    ASSERT_NE(list.Row(1), nullptr);
    EXPECT_EQ(list.Row(1)->name(), "d");
    EXPECT_EQ(list.PooledCount(), 2);
}

// MakeList has also set a row pattern, but a named template goes first and the list does not fall
// back to the pattern. Two refills give one log line, so a list refilled often does not flood the
// log.
TEST_F(UiListTest, AMissingTemplateShowsNoRowsAndIsLoggedOnce) {
    UiList& list = MakeList();
    list.rowTemplate.name = "NoSuchListRowTest";  // set in code: data with an unknown name is refused at load
    engine::LogCapture capture;
    Refill(list, {"a"});
    Refill(list, {"a", "b"});
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(capture.Count("no row template"), 1u);
}

// A list in a scene file over a template asset, feeding a scroll area its content length.
TEST_F(UiListTest, SceneListOverATemplateAssetFillsItsScrollArea) {
    engine::ComponentRegistry::Instance().Register<ui_test::Target>();
    engine::LoadReport report;
    std::vector<engine::PendingRef> pending;
    engine::ReadContext rowCtx{"ListRowTest.json", &report, &pending};
    auto rowTree = std::make_unique<engine::ObjectTree>();
    rowTree->Read(nlohmann::json::parse(R"({
        "name": "ListRowTest", "layer": "UI",
        "components": [{"type": "UiItem", "size": [300, 60], "onClick": {"operation": "Hit"}},
                       {"type": "UiTargetTest"}],
        "children": [{"name": "Icon", "position": [-120, 0]}]})"),
                  nullptr, rowCtx, "");
    rowTree->ResolveRefs(pending, rowCtx, false);
    // The library takes ownership of the tree. This has to come before the scene is read, because
    // the list's template name is checked at load.
    engine::TemplateLibrary::Instance().Add("ListRowTest", std::move(rowTree));

    engine::ReadContext ctx{"shop.json", &report, &pending};
    engine::ObjectTree scene;
    scene.Read(nlohmann::json::parse(R"({
        "name": "Shop", "layer": "UI", "position": [640, 600], "components": [
          {"type": "UiList", "rowTemplate": "ListRowTest", "content": {"ref": "Content"},
           "axis": "Vertical", "rowSize": 60, "spacing": 12},
          {"type": "UiScrollArea", "content": {"ref": "Content"}, "axis": "Vertical", "visibleLength": 200}],
        "children": [{"name": "Content", "layer": "UI"}]})"),
               nullptr, ctx, "");
    scene.ResolveRefs(pending, ctx, false);
    scene.AdoptInto(engine.scene());
    for (const auto& line : report.Lines()) ADD_FAILURE() << line;

    GameObject* shop = engine.scene().Find("Shop");
    ASSERT_NE(shop, nullptr);
    auto* list = shop->GetComponent<UiList>();
    auto* area = shop->GetComponent<engine::UiScrollArea>();
    Refill(*list, {"sword", "shield", "bow", "helmet"});
    // The list does not pass its length on by itself here; the caller hands it over after each
    // refill. Four rows make 4 × 60 + 3 × 12 = 276, which leaves 76 to scroll past the visible
    // 200.
    area->SetContentLength(list->ContentLength());
    EXPECT_FLOAT_EQ(area->ScrollRange(), 4 * 60 + 3 * 12 - 200);

    // Row 2 sits two rows down the content; a tap on it runs its own copy of the bound operation.
    GameObject* bow = list->Row(2);
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->name(), "bow");
    EXPECT_FLOAT_EQ(bow->transform().position().y, 600 - 2 * 72);
    ASSERT_NE(bow->transform().Find("Icon"), nullptr);
    // The row step is 60 + 12 = 72, so row 2 is centred at y 456 and covers 426..486. Row 1 begins
    // at 498, so the tap can reach only row 2.
    input.FingerDown(1, {640, 600 - 2 * 72});
    input.FingerUp(1, {640, 600 - 2 * 72});
    Frame();
    EXPECT_EQ(bow->GetComponent<ui_test::Target>()->hits, 1);
    EXPECT_EQ(list->Row(1)->GetComponent<ui_test::Target>()->hits, 0);
    // The library is shared by the whole process, so the template is removed to keep it out of
    // later tests.
    engine::TemplateLibrary::Instance().Clear();
}

}  // namespace
