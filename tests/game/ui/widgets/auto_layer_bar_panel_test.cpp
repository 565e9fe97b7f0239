/*
 * Drives an AutoLayerBarPanel, which spreads one value over up to five stacked layers, each with a
 * main and a trailing bar. With n layers, slot i shows value * n - i held to 0..1, so 0.5 over
 * five layers gives 1, 1, 0.5, 0, 0. Tests set the layer count first, since that refills the bars,
 * then set a value, advance physics steps and compare all five slots. Losses and gains follow the
 * delayed drain and fill of a single bar, but run on the whole value and so cross layer
 * boundaries.
 */
#include "game/ui/widgets/auto_layer_bar_panel.h"

#include <limits>
#include <string>
#include <vector>

#include "bar_fixture.h"
#include "engine/core/log.h"

namespace {

using bars_test::kDelaySteps;
using bars_test::kStep;
using game::AutoLayerBarPanel;
using Fills = std::vector<float>;

// A boss bar with five slots, two of them beyond the three authored layers.
class AutoLayerBarPanelTest : public bars_test::BarFixture {
  protected:
    // Builds bars for all five slots but sets three layers, so the last two must be drawn empty.
    // The root is activated only after everything is assigned, because the panel takes its layer
    // count and bars from these fields when it starts.
    AutoLayerBarPanelTest() {
        engine::GameObject& root = MakeRoot("BossBar");
        panel = &root.AddComponent<AutoLayerBarPanel>();
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i);
            panel->layerBar[i].mainBar = &MakeBar(("Main" + n).c_str(), body->transform());
            panel->layerBar[i].subBar = &MakeBar(("Sub" + n).c_str(), body->transform());
            panel->layerBar[i].subBar->SetValue(0.5f);  // authored half: a new panel redraws every slot
        }
        panel->animation = animation;
        panel->progressText = text;
        panel->layerSize = 3;
        root.SetActive(true);
    }

    Fills Mains() const { return Read(&game::LayerBar::mainBar); }
    Fills Subs() const { return Read(&game::LayerBar::subBar); }
    // The member pointer picks the main or the trailing bar of a slot, so both lists are read by
    // the same loop and in slot order. Every slot must have its bars set, as they are used without
    // a check.
    Fills Read(engine::Ref<engine::UiProgressBar> game::LayerBar::*bar) const {
        Fills out;
        for (const game::LayerBar& slot : panel->layerBar) out.push_back((slot.*bar)->Value());
        return out;
    }
    static void ExpectFills(const Fills& got, const Fills& want) {
        // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
        // carries on.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "slot " << i;
    }

    AutoLayerBarPanel* panel = nullptr;
};

TEST_F(AutoLayerBarPanelTest, StartsFullOverItsAuthoredLayersAndHidden) {
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(panel->layerSize, 3);
    EXPECT_FLOAT_EQ(panel->layerShare, 1.0f / 3);
    EXPECT_FLOAT_EQ(panel->currentValue, 1);
    EXPECT_FLOAT_EQ(panel->mainValue, 1);
    EXPECT_FLOAT_EQ(panel->subValue, 1);
    ExpectFills(Mains(), {1, 1, 1, 0, 0});
    ExpectFills(Subs(), {1, 1, 1, 0, 0});
}

TEST_F(AutoLayerBarPanelTest, ANewComponentHasFiveEmptySlots) {
    AutoLayerBarPanel fresh;
    ASSERT_EQ(fresh.layerBar.size(), 5u);
    // True only when neither bar of the slot is set. The component is built on its own here,
    // without a game object, so nothing has filled the slots.
    for (const game::LayerBar& slot : fresh.layerBar) EXPECT_FALSE(slot.mainBar || slot.subBar);
    EXPECT_FALSE(fresh.IsShown());
}

TEST_F(AutoLayerBarPanelTest, AValueFillsTheLayersBelowItAndPartOfItsOwn) {
    struct Case {
        int layers;
        float value;
        Fills fills;
    };
    // Includes values right on a boundary: 0.4 over five layers is exactly two layers, so the
    // third shows 0 and not a sliver. A value of 0.05 is a quarter of one layer's 0.2 share and
    // fills the first slot to 0.25.
    const Case cases[] = {
        {5, 0.5f, {1, 1, 0.5f, 0, 0}},   {5, 0.4f, {1, 1, 0, 0, 0}},     {5, 1, {1, 1, 1, 1, 1}},
        {5, 0, {0, 0, 0, 0, 0}},         {5, -0.3f, {0, 0, 0, 0, 0}},    {5, 0.9f, {1, 1, 1, 1, 0.5f}},
        {5, 0.05f, {0.25f, 0, 0, 0, 0}}, {5, 0.2f, {1, 0, 0, 0, 0}},     {1, 0.7f, {0.7f, 0, 0, 0, 0}},
        {3, 0.5f, {1, 0.5f, 0, 0, 0}},   {3, 2.0f / 3, {1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layers << " layers, value " << c.value);
        // Setting the count refills the layers in use, so no case sees the bars of the one before
        // and the trailing bars have a known state to be checked against.
        panel->SetLayerCount(c.layers);
        panel->SetMainLayers(c.value);
        ExpectFills(Mains(), c.fills);
        // The trailing bars are drawn apart: still as SetLayerCount left them.
        Fills full(5, 0);
        for (int i = 0; i < c.layers; ++i) full[i] = 1;
        ExpectFills(Subs(), full);
        panel->SetSubLayers(c.value);
        ExpectFills(Subs(), c.fills);
        // Only the lower limit needs handling here, because no case goes above 1.
        EXPECT_FLOAT_EQ(panel->mainValue, c.value < 0 ? 0 : c.value);
        EXPECT_FLOAT_EQ(panel->subValue, c.value < 0 ? 0 : c.value);
    }
}

TEST_F(AutoLayerBarPanelTest, LayerCountFillsTheSlotsInUseAndEmptiesTheRest) {
    panel->SetLayerCount(5);
    // Leaves the bars almost empty, so the full layers seen after the next call can only come from
    // the count change. The old value of 0.1 is not carried over.
    panel->SetValue(0.1f, true);
    panel->SetLayerCount(3);
    EXPECT_EQ(panel->layerSize, 3);
    EXPECT_FLOAT_EQ(panel->layerShare, 1.0f / 3);
    ExpectFills(Mains(), {1, 1, 1, 0, 0});
    ExpectFills(Subs(), {1, 1, 1, 0, 0});
}

TEST_F(AutoLayerBarPanelTest, LayerCountIsHeldToTheSlotsAndLoggedOnce) {
    struct Case {
        int count;
        int held;
        bool logged;
    };
    const Case cases[] = {{0, 1, true}, {-4, 1, true}, {6, 5, true}, {1, 1, false}, {5, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        engine::LogCapture log;
        // The same count is set twice under one capture: a count out of range must leave a single
        // message, and a valid one none.
        panel->SetLayerCount(c.count);
        panel->SetLayerCount(c.count);
        EXPECT_EQ(panel->layerSize, c.held);
        EXPECT_FLOAT_EQ(panel->layerShare, 1.0f / c.held);
        EXPECT_EQ(log.Count("held to 1..5"), c.logged ? 1u : 0u);
        Fills want(5, 0);
        for (int i = 0; i < c.held; ++i) want[i] = 1;
        ExpectFills(Mains(), want);
        panel->SetMainLayers(0.5f);  // a value is still drawn over the layers in use
        EXPECT_GT(Mains()[0], 0);
    }
}

// Each of the five layers covers 0.2 of the whole, which is 40 steps of draining. The trailing
// value therefore passes 0.8 and then 0.6, emptying the top slot and then the next, before it
// stops at 0.5 in the middle of the third.
TEST_F(AutoLayerBarPanelTest, LossDropsTheMainLayersAndDrainsTheTrailingLayersAcrossABoundary) {
    panel->SetLayerCount(5);
    panel->SetValue(0.5f, false);
    ExpectFills(Mains(), {1, 1, 0.5f, 0, 0});
    ExpectFills(Subs(), {1, 1, 1, 1, 1});
    engine.RunFixedSteps(kDelaySteps - 1);
    EXPECT_FLOAT_EQ(panel->subValue, 1);
    engine.RunFixedSteps(1 + 40);  // 0.2 of the whole drained, give or take a step
    // One and a half steps are 0.0075 of the whole but five times that, 0.0375, within a layer.
    // This is why the slot checks below allow a tenth.
    EXPECT_NEAR(panel->subValue, 0.8f, 1.5f * kStep);
    EXPECT_LT(Subs()[4], 0.1f);
    EXPECT_GT(Subs()[3], 0.9f);
    engine.RunFixedSteps(40);  // past the top two layers' boundary
    EXPECT_FLOAT_EQ(Subs()[4], 0);
    EXPECT_LT(Subs()[3], 0.1f);
    // Brings the drain to about 120 steps where 100 are needed, so the trailing value has been
    // written exactly to its target.
    engine.RunFixedSteps(40);
    EXPECT_FLOAT_EQ(panel->subValue, 0.5f);
    ExpectFills(Subs(), {1, 1, 0.5f, 0, 0});
    ExpectFills(Mains(), {1, 1, 0.5f, 0, 0});
}

TEST_F(AutoLayerBarPanelTest, GainRaisesTheTrailingLayersAndFillsTheMainLayersAfterTheDelay) {
    panel->SetLayerCount(5);
    panel->SetValue(0.2f, true);
    panel->SetValue(0.7f, false);
    ExpectFills(Subs(), {1, 1, 1, 0.5f, 0});
    ExpectFills(Mains(), {1, 0, 0, 0, 0});
    engine.RunFixedSteps(kDelaySteps - 1);
    EXPECT_FLOAT_EQ(panel->mainValue, 0.2f);
    // Twenty steps past the delay add 0.1, and 0.3 over five layers is one and a half layers, so
    // the second slot is half full.
    engine.RunFixedSteps(1 + 20);
    EXPECT_NEAR(panel->mainValue, 0.3f, 1.5f * kStep);
    EXPECT_NEAR(Mains()[1], 0.5f, 0.05f);
    // About 110 steps of filling in total, against the 100 that the climb from 0.2 to 0.7 takes.
    engine.RunFixedSteps(90);
    EXPECT_FLOAT_EQ(panel->mainValue, 0.7f);
    ExpectFills(Mains(), {1, 1, 1, 0.5f, 0});
}

TEST_F(AutoLayerBarPanelTest, GainDuringTheDelayOfALossStopsTheLoss) {
    panel->SetLayerCount(5);
    panel->SetValue(0.4f, false);
    engine.RunFixedSteps(10);
    // A gain from 0.4, although the trailing layers still stand at 1: they drop to 0.6 at once and
    // the main layers stay until the new delay is over.
    panel->SetValue(0.6f, false);
    EXPECT_FLOAT_EQ(panel->subValue, 0.6f);
    EXPECT_FLOAT_EQ(panel->mainValue, 0.4f);
    engine.RunFixedSteps(kDelaySteps - 1);
    EXPECT_FLOAT_EQ(panel->subValue, 0.6f);
    EXPECT_FLOAT_EQ(panel->mainValue, 0.4f);
    // The climb from 0.4 to 0.6 takes 40 steps, so 60 leave room to settle. Both values ending at
    // 0.6 shows that the stopped loss did not write its own 0.4 afterwards.
    engine.RunFixedSteps(60);
    EXPECT_FLOAT_EQ(panel->mainValue, 0.6f);
    EXPECT_FLOAT_EQ(panel->subValue, 0.6f);
}

TEST_F(AutoLayerBarPanelTest, SameValueAgainStartsNothing) {
    panel->SetLayerCount(5);
    panel->SetValue(0.6f, false);
    engine.RunFixedSteps(kDelaySteps - 5);
    panel->SetValue(0.6f, false);
    // Runs three steps past the first delay. If the repeated value had started the wait again, the
    // trailing value would still be 1.
    engine.RunFixedSteps(8);
    EXPECT_LT(panel->subValue, 1);
}

TEST_F(AutoLayerBarPanelTest, BadValuesAreHeldToTheBarsRange) {
    panel->SetLayerCount(5);
    struct Case {
        float value;
        float shown;
    };
    const Case cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0}, {-1, 0}, {3, 1}, {0.3f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        panel->SetValue(0.5f, true);
        panel->SetValue(c.value, true);
        EXPECT_FLOAT_EQ(panel->currentValue, c.shown);
        EXPECT_FLOAT_EQ(panel->mainValue, c.shown);
        EXPECT_FLOAT_EQ(panel->subValue, c.shown);
    }
    // Back to full first, so that the loss to 0 covers the whole range: 200 steps of draining,
    // with 20 to spare in the run below.
    panel->SetValue(1, true);
    panel->SetValue(std::numeric_limits<float>::quiet_NaN(), false);  // a loss to 0 that finishes
    engine.RunFixedSteps(kDelaySteps + 220);
    EXPECT_FLOAT_EQ(panel->subValue, 0);
    ExpectFills(Subs(), {0, 0, 0, 0, 0});
}

TEST_F(AutoLayerBarPanelTest, ShowAndHideFollowTheShownFlag) {
    panel->Show(false);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(animation->IsRunning());
    FinishAnimation();
    panel->Show(false);
    EXPECT_FALSE(animation->IsRunning());
    panel->Hide();
    EXPECT_FALSE(panel->IsShown());
    FinishAnimation();
    EXPECT_FALSE(body->activeSelf());
    // Hide cleared the shown flag, so this plays the animation again without force, unlike the
    // repeated Show(false) above.
    panel->Show(false);
    EXPECT_TRUE(animation->IsRunning());
    panel->SetText("4500");
    EXPECT_EQ(text->text, "4500");
}

}  // namespace
