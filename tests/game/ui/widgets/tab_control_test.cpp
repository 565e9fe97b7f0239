// A row of tab buttons in a toggle group, bound to a tab control, with one content object per tab.
#include "game/ui/widgets/tab_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;
using game::TabControl;

// Tab centres lie 200 apart at x = 200, 400 and 600. The items are 100 wide, so they do not
// overlap and a tap hits one tab.
Vec2 TabPoint(int i) {
    return {200.0f + 200.0f * static_cast<float>(i), 600};
}

class TabControlTest : public ui_test::UiFixture {
  protected:
    // Tab buttons along the top, the group and the control on the row, all content active, the group's
    // selection `selected` and the editor's tabIndex `startIndex`. The control starts on the next frame.
    TabControl& Build(int buttons, int contents, int selected, int startIndex) {
        engine::GameObject& row = engine.scene().CreateObject("Tabs");
        group = &row.AddComponent<engine::UiToggleGroup>();
        for (int i = 0; i < buttons; ++i) {
            engine::UiItem& item =
                MakeItem(("Tab" + std::to_string(i)).c_str(), TabPoint(i), {100, 100}, &row.transform());
            // Buttons and pages are both added in index order, so position i in the group stands
            // for page i.
            group->toggles.emplace_back(&item.gameObject().AddComponent<engine::UiToggle>());
        }
        // With no buttons there is nothing to select, and the group then reports -1 as its
        // selected index.
        if (buttons > 0) group->Select(selected);
        // The change event finds its target by this name, so it must match the control's TabChange
        // method for a tap to reach it.
        group->onChange.operation = "TabChange";
        TabControl& control = row.AddComponent<TabControl>();
        control.tabButton = group;
        for (int i = 0; i < contents; ++i) {
            content.push_back(&engine.scene().CreateObject("Page" + std::to_string(i)));
            control.tabContent.emplace_back(content.back());
        }
        control.tabIndex = startIndex;
        return control;
    }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (engine::GameObject* page : content) active.push_back(page->activeSelf());
        return active;
    }
    void Tap(int tab) {
        input.FingerDown(1, TabPoint(tab));
        input.FingerUp(1, TabPoint(tab));
        Frame();
    }

    engine::UiToggleGroup* group = nullptr;
    std::vector<engine::GameObject*> content;
};

TEST_F(TabControlTest, StartShowsOnlyTheSelectedTabAndTakesItsIndex) {
    // The group's selection is 1 and tabIndex is 2, so the result shows that the group wins and
    // the control's own index is overwritten.
    TabControl& control = Build(3, 3, 1, 2);
    Frame();
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(control.tabIndex, 1);
}

TEST_F(TabControlTest, TabChangeShowsTheGroupsSelectionAlone) {
    TabControl& control = Build(3, 3, 0, 0);
    Frame();
    group->Select(1);  // from code: the group stays silent
    // With every page switched on, TabChange has to hide the other two as well as show page 1.
    for (engine::GameObject* page : content) page->SetActive(true);
    control.TabChange();
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(control.tabIndex, 1);
}

TEST_F(TabControlTest, TappingATabRunsTheBoundTabChange) {
    TabControl& control = Build(3, 3, 0, 0);
    Frame();
    struct Step {
        int tap;
        std::vector<bool> active;
    };
    // Tab 0 is selected at the start, so it comes last. Each tap then moves to a different tab and
    // causes a change.
    const Step steps[] = {{2, {false, false, true}}, {1, {false, true, false}}, {0, {true, false, false}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        Tap(s.tap);
        EXPECT_EQ(Active(), s.active);
        EXPECT_EQ(control.tabIndex, s.tap);
    }
}

TEST_F(TabControlTest, NoSelectionChangesNothing) {
    TabControl& control = Build(0, 3, 0, 2);
    // An uneven pattern of on, off, on would be disturbed by code that showed or hid all pages.
    content[1]->SetActive(false);
    engine::LogCapture log;
    Frame();
    control.TabChange();
    EXPECT_EQ(group->SelectedIndex(), -1);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(control.tabIndex, 2);
    // Having no selection counts as a normal state, so it is not logged.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TabControlTest, ATabWithoutContentChangesNothingAndLogsOnce) {
    TabControl& control = Build(3, 2, 0, 0);
    Frame();
    engine::LogCapture log;
    // The tap selects tab 2 while there are pages only for 0 and 1. Page 0 stays up, and the
    // direct call below meets the same gap without a second message.
    Tap(2);
    control.TabChange();
    EXPECT_EQ(Active(), (std::vector<bool>{true, false}));
    EXPECT_EQ(control.tabIndex, 0);
    EXPECT_EQ(log.Count("tab 2 has no content"), 1u);
}

TEST_F(TabControlTest, AMissingGroupChangesNothingAndLogsOnce) {
    TabControl& control = Build(3, 3, 1, 2);
    // The link is cleared before the first frame, so both the start and the later TabChange find
    // no group, and one message covers the two.
    control.tabButton = {};
    engine::LogCapture log;
    Frame();
    control.TabChange();
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(control.tabIndex, 2);
    EXPECT_EQ(log.Count("no tab button group"), 1u);
}

}  // namespace
