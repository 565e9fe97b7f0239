/*
 * Drives toggles, a toggle group, a progress bar and a scroll area in a running engine, checking
 * both the values they store and the scene objects they show, scale or move. Finger events go in
 * through the input and are followed by a Frame before anything is checked, while calls from code
 * act on the widget at once. Toggles and groups notify only for the player's changes, but the
 * scroll area notifies for any change of position, also one set from code.
 */
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_scroll_area.h"
#include "engine/ui/ui_toggle.h"
#include "ui_fixture.h"

namespace {

using engine::UiToggle;
using engine::UiToggleGroup;
using engine::Vec2;
using ui_test::UiFixture;

class Widgets : public UiFixture {
  protected:
    // A toggle on its own item, with on and off look objects.
    UiToggle& MakeToggle(const char* name, Vec2 at, engine::Transform* parent = nullptr) {
        // The tests reuse these coordinates as finger positions: an item made at {200, 200} is hit
        // by Tap({200, 200}).
        auto& item = MakeItem(name, at, {100, 100}, parent);
        auto& toggle = item.gameObject().AddComponent<UiToggle>();
        toggle.onState = &engine.scene().CreateObject(std::string(name) + "On", &item.transform());
        toggle.offState = &engine.scene().CreateObject(std::string(name) + "Off", &item.transform());
        toggle.SetOn(false);
        return toggle;
    }
    // Press and lift both arrive before the one Frame, so a whole click fits in a single frame.
    // Tests that must look between the two send the finger events themselves.
    void Tap(Vec2 at) {
        input.FingerDown(1, at);
        input.FingerUp(1, at);
        Frame();
    }
};

TEST_F(Widgets, ToggleFlipsOnClickShowsItsStateAndNotifiesOnlyThePlayersChanges) {
    UiToggle& toggle = MakeToggle("Music", {200, 200});
    int changes = 0;
    toggle.changeEvent.Subscribe([&] { ++changes; });
    toggle.SetOn(true);  // from code: silent
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.onState->activeSelf());
    EXPECT_FALSE(toggle.offState->activeSelf());
    EXPECT_EQ(changes, 0);
    Tap({200, 200});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(toggle.onState->activeSelf());
    EXPECT_TRUE(toggle.offState->activeSelf());
    EXPECT_EQ(changes, 1);
    // A press that slides off before lifting is not a click.
    input.FingerDown(1, {200, 200});
    // This frame lets the toggle take the press before the finger lifts far outside its 100 by 100
    // item.
    Frame();
    input.FingerUp(1, {600, 600});
    Frame();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, 1);
}

TEST_F(Widgets, ToggleGroupKeepsExactlyOneSelected) {
    auto& row = engine.scene().CreateObject("Tabs");
    auto& group = row.AddComponent<UiToggleGroup>();
    // The tabs are 100 wide and 200 apart, so each tap below can hit only one of them.
    UiToggle* tabs[3] = {&MakeToggle("Tab0", {100, 600}, &row.transform()),
                         &MakeToggle("Tab1", {300, 600}, &row.transform()),
                         &MakeToggle("Tab2", {500, 600}, &row.transform())};
    // The order here gives the indices: Select(1) turns on Tab1, and a tap on Tab2 is reported as
    // 2.
    group.toggles = {tabs[0], tabs[1], tabs[2]};
    group.Select(1);
    auto onStates = [&] {
        std::vector<bool> on;
        for (UiToggle* t : tabs) on.push_back(t->IsOn());
        return on;
    };
    EXPECT_EQ(onStates(), (std::vector<bool>{false, true, false}));
    std::vector<int> seen;
    int tab0Changes = 0;
    // The index is read inside the callback, so the recorded values also show that the group has
    // settled on its new selection before it notifies.
    group.changeEvent.Subscribe([&] { seen.push_back(group.SelectedIndex()); });
    tabs[0]->changeEvent.Subscribe([&] { ++tab0Changes; });

    Tap({500, 600});
    EXPECT_EQ(onStates(), (std::vector<bool>{false, false, true}));
    Tap({500, 600});  // the selected one stays selected
    EXPECT_EQ(onStates(), (std::vector<bool>{false, false, true}));
    Tap({100, 600});
    EXPECT_EQ(onStates(), (std::vector<bool>{true, false, false}));
    // Three taps, on Tab2, Tab2 and Tab0, give two entries: the repeated tap changes nothing and
    // so does not notify.
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    EXPECT_EQ(tab0Changes, 1);
    EXPECT_EQ(group.Selected(), tabs[0]);

    tabs[0]->SetOn(false);  // would leave none selected: refused
    EXPECT_TRUE(tabs[0]->IsOn());
    tabs[2]->SetOn(true);  // from code: selects it, silently
    EXPECT_EQ(onStates(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(seen.size(), 2u);

    engine::LogCapture log;
    group.Select(7);
    EXPECT_EQ(group.SelectedIndex(), 2);
    EXPECT_TRUE(log.Contains("no toggle 7"));
}

TEST_F(Widgets, ToggleGroupWithABadStartIndexSelectsTheFirst) {
    auto& row = engine.scene().CreateObject("Tabs");
    // Inactive before the group is added, so the group does not wake on an empty list and finds
    // the bad index already in place.
    row.SetActive(false);
    auto& group = row.AddComponent<UiToggleGroup>();
    UiToggle& a = MakeToggle("A", {100, 100}, &row.transform());
    UiToggle& b = MakeToggle("B", {300, 100}, &row.transform());
    group.toggles = {&a, &b};
    group.selectedIndex = 5;
    engine::LogCapture log;
    row.SetActive(true);  // wakes the group
    EXPECT_EQ(group.SelectedIndex(), 0);
    EXPECT_TRUE(a.IsOn());
    EXPECT_FALSE(b.IsOn());
    EXPECT_TRUE(log.Contains("outside the group"));
}

TEST_F(Widgets, ProgressBarClampsWhatIsWrittenAndDrawsTheFill) {
    auto& barObject = engine.scene().CreateObject("Bar");
    auto& fillObject = engine.scene().CreateObject("Fill", &barObject.transform());
    fillObject.transform().SetLocalPosition({50, 0, 0});
    auto& bar = barObject.AddComponent<engine::UiProgressBar>();
    bar.fill = &fillObject.transform();
    bar.fillLength = 100;  // a centred fill 100 wide, its left end at x 0
    struct Case {
        float written, stored;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c : {Case{0.25f, 0.25f}, Case{1.5f, 1}, Case{-0.2f, 0}, Case{0, 0}, Case{1, 1},
                          Case{nan, 0}, Case{inf, 1}, Case{-inf, 0}}) {
        bar.SetValue(c.written);
        EXPECT_EQ(bar.Value(), c.stored) << c.written;
        EXPECT_FLOAT_EQ(fillObject.transform().localScale().x, c.stored) << c.written;
        // A centred fill scaled to s reaches 50 * s to each side of its position. At 0.25 the bar
        // has to move it to x 12.5, and 12.5 - 12.5 leaves the left end at 0.
        float leftEnd = fillObject.transform().localPosition().x - c.stored * 50;
        EXPECT_NEAR(leftEnd, 0, 1e-4) << c.written;
    }
}

class Scrolling : public UiFixture {
  protected:
    Scrolling() {
        auto& areaObject = engine.scene().CreateObject("List");
        areaObject.SetLayer("UI");
        areaObject.transform().SetPosition({640, 360, 0});
        item = &areaObject.AddComponent<engine::UiItem>();
        item->size = {400, 200};
        content = &engine.scene().CreateObject("Content", &areaObject.transform()).transform();
        // Half the view's 400 to the left of its centre: the place the content must return to at
        // position 0.
        content->SetLocalPosition({-200, 0, 0});
        area = &areaObject.AddComponent<engine::UiScrollArea>();
        area->content = content;
        area->SetVisibleLength(400);
        area->SetContentLength(1400);  // a range of 1000
        // Subscribed after the lengths are set, so nothing from the set-up lands in the list.
        area->scrollEvent.Subscribe([this] { notified.push_back(area->Position()); });
    }
    engine::UiItem* item = nullptr;
    engine::Transform* content = nullptr;
    engine::UiScrollArea* area = nullptr;
    std::vector<float> notified;
};

TEST_F(Scrolling, PositionIsClampedMovesTheContentAndNotifiesChanges) {
    struct Case {
        float written, stored, contentX;
    };
    // The content lies at -200 - stored * 1000: 0.5 gives -700, and 2 is clamped to 1, which gives
    // -1200.
    for (const Case& c :
         {Case{0.5f, 0.5f, -700}, Case{2, 1, -1200}, Case{-1, 0, -200}, Case{0.25f, 0.25f, -450}}) {
        area->SetPosition(c.written);
        EXPECT_FLOAT_EQ(area->Position(), c.stored) << c.written;
        EXPECT_FLOAT_EQ(content->localPosition().x, c.contentX) << c.written;
    }
    EXPECT_EQ(notified, (std::vector<float>{0.5f, 1, 0, 0.25f}));
    // The first write repeats the value held and is silent. NaN is stored as 0, a change from
    // 0.25, and makes the fifth entry.
    area->SetPosition(0.25f);
    area->SetPosition(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(area->Position(), 0);
    EXPECT_EQ(notified.size(), 5u) << "an unchanged position does not notify";

    // Scrolled to the far end first, so that shortening the content has an offset to take back.
    area->SetPosition(1);
    area->SetContentLength(300);  // shorter than the view: nothing to scroll
    EXPECT_EQ(area->Position(), 0);
    EXPECT_FLOAT_EQ(content->localPosition().x, -200);
    area->SetPosition(0.7f);
    EXPECT_EQ(area->Position(), 0);
    EXPECT_EQ(notified.back(), 0);
}

TEST_F(Scrolling, VerticalAreaMovesTheContentUp) {
    area->axis = engine::UiAxis::Vertical;
    // A tenth of the range of 1000 is 100 upwards, while x keeps its starting value.
    area->SetPosition(0.1f);
    EXPECT_FLOAT_EQ(content->localPosition().y, 100);
    EXPECT_FLOAT_EQ(content->localPosition().x, -200);
}

TEST_F(Scrolling, DraggingARowTakesTheFingerAndScrolls) {
    auto& row = MakeItem("Row", {640, 360}, {100, 100}, content);
    row.transform().SetPosition({640, 360, -1});  // in front of the area's own item
    ui_test::ItemLog rowLog(row);
    input.FingerDown(1, {640, 360});
    Frame();
    EXPECT_TRUE(row.IsPressed());
    input.FingerMove(1, {635, 360});  // within the threshold: still the row's press
    Frame();
    EXPECT_FALSE(area->IsDragging());
    input.FingerMove(1, {540, 360});  // 100 left: the area takes over and catches up
    Frame();
    EXPECT_TRUE(area->IsDragging());
    // The row is released when the area takes the finger over, and the later lift must not release
    // it a second time.
    EXPECT_EQ(rowLog.releases, 1);
    // The full 100 from the press at 640 counts, including the first 5 inside the threshold: 100 /
    // 1000 is 0.1.
    EXPECT_FLOAT_EQ(area->Position(), 0.1f);
    input.FingerMove(1, {340, 360});
    Frame();
    EXPECT_FLOAT_EQ(area->Position(), 0.3f);
    input.FingerUp(1, {340, 360});
    Frame();
    EXPECT_FALSE(area->IsDragging());
    EXPECT_EQ(rowLog.clicks, 0) << "a drag is no click on the row";
    EXPECT_EQ(rowLog.releases, 1);
    // The finger is already up, so this move must not scroll.
    input.FingerMove(1, {0, 360});
    Frame();
    EXPECT_FLOAT_EQ(area->Position(), 0.3f);
}

}  // namespace
