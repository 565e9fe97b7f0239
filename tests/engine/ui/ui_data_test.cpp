// The toolkit's components read from the object-tree data format, as scenes write them.
#include <nlohmann/json.hpp>

#include "engine/assets/object_tree.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_scroll_area.h"
#include "engine/ui/ui_toggle.h"
#include "ui_fixture.h"

namespace {

using ui_test::UiFixture;
using UiData = UiFixture;

// The JSON becomes live objects in three steps: Read builds the tree and gathers references in
// pending, ResolveRefs ties them to their objects, and AdoptInto puts the tree into the running
// scene. The checks then look at what the components did with their fields, not just at the values
// stored.
TEST_F(UiData, ComponentsLoadTheirFieldsByNameWithoutReports) {
    nlohmann::json data = nlohmann::json::parse(R"({
      "name": "Menu", "layer": "UI", "children": [
        {"name": "Dialog", "layer": "UI", "components": [
          {"type": "UiAnimation",
           "show": {"move": {"enabled": true, "place": "UpperLeft", "time": 0.4, "delay": 0.1, "ease": "OutBack"},
                    "fade": {"enabled": true, "alpha": 0.2}, "useGameTime": true},
           "hide": {"scale": {"enabled": true, "scale": [0.5, 0.5, 1], "ease": "InBack"},
                    "pulse": {"enabled": true, "count": 2, "scale": 1.3}}}]},
        {"name": "Tabs", "components": [
          {"type": "UiToggleGroup", "toggles": [{"ref": "Tabs/A"}, {"ref": "Tabs/B"}], "selectedIndex": 1}],
         "children": [
          {"name": "A", "layer": "UI", "components": [{"type": "UiItem", "size": [60, 30], "center": [5, 0]},
                                                     {"type": "UiToggle", "onState": {"ref": "Tabs/A/On"}}],
           "children": [{"name": "On"}]},
          {"name": "B", "layer": "UI", "components": [{"type": "UiItem"}, {"type": "UiToggle"}]}]},
        {"name": "Bar", "components": [{"type": "UiProgressBar", "value": 3, "fill": {"ref": "Bar/Fill"}}],
         "children": [{"name": "Fill"}]},
        {"name": "List", "components": [
          {"type": "UiScrollArea", "content": {"ref": "List/Content"}, "axis": "Vertical",
           "contentLength": 900, "visibleLength": 300, "position": 0.5}],
         "children": [{"name": "Content"}]}]})");
    // ctx holds pointers to report and pending, so both must outlive every call that takes it.
    engine::LoadReport report;
    std::vector<engine::PendingRef> pending;
    engine::ReadContext ctx{"menu.json", &report, &pending};
    engine::ObjectTree tree;
    tree.Read(data, nullptr, ctx, "");
    // References are paths from below the root, such as Tabs/A/On, and may name objects that come
    // later in the text, so they are resolved once the whole tree has been read.
    tree.ResolveRefs(pending, ctx, false);
    tree.AdoptInto(engine.scene());
    for (const auto& line : report.Lines()) ADD_FAILURE() << line;

    auto* anim = engine.scene().Find("Dialog")->GetComponent<engine::UiAnimation>();
    EXPECT_EQ(anim->show.move.place, engine::UiPlace::UpperLeft);
    // In the data, delay and ease sit beside place, but in code they land in the nested timing
    // member.
    EXPECT_FLOAT_EQ(anim->show.move.timing.delay, 0.1f);
    EXPECT_EQ(anim->show.move.timing.ease, engine::UiEase::OutBack);
    EXPECT_TRUE(anim->show.useGameTime);
    EXPECT_EQ(anim->hide.pulse.count, 2);
    EXPECT_EQ(anim->hide.scale.scale, (engine::Vec3{0.5f, 0.5f, 1}));

    auto* group = engine.scene().Find("Tabs")->GetComponent<engine::UiToggleGroup>();
    ASSERT_EQ(group->toggles.size(), 2u);
    // selectedIndex 1 picks the second toggle, so B is on and A is off without any touch.
    EXPECT_EQ(group->SelectedIndex(), 1);
    EXPECT_FALSE(group->toggles[0]->IsOn());
    EXPECT_TRUE(group->toggles[1]->IsOn());
    // The second argument makes Find look at inactive objects too; a plain search would miss the
    // hidden look.
    EXPECT_FALSE(engine.scene().Find("On", true)->activeSelf()) << "tab A's on look is hidden";

    // The data asks for 3, and the bar holds it at its upper limit of 1.
    EXPECT_EQ(engine.scene().Find("Bar")->GetComponent<engine::UiProgressBar>()->Value(), 1);
    auto* list = engine.scene().Find("List")->GetComponent<engine::UiScrollArea>();
    EXPECT_EQ(list->axis, engine::UiAxis::Vertical);
    // The scroll range is 900 - 300 = 600, and position 0.5 moves the content half of it, 300 up.
    EXPECT_FLOAT_EQ(engine.scene().Find("Content")->transform().localPosition().y, 300);
}

}  // namespace
