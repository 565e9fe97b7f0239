/*
 * Drives an AutoBarPanel, which shows one value on two bars: a loss drops the main bar at once and
 * drains the trailing bar later, and a gain raises the trailing bar at once and fills the main bar
 * later. The constructor wires the panel to its bars, and the tests then call SetValue, advance
 * physics steps and read the bars back. Timing is counted in fixed steps, 0.005 of the whole per
 * step, so a tenth takes 20 steps. The remaining tests cover replaced, repeated and ended
 * routines, out-of-range values, showing and hiding, and unset parts.
 */
#include "game/ui/widgets/auto_bar_panel.h"

#include <cmath>
#include <limits>

#include "bar_fixture.h"
#include "engine/core/log.h"

namespace {

using bars_test::kDelaySteps;
using bars_test::kStep;
using bars_test::kStepsPerTenth;
using game::AutoBarPanel;

class AutoBarPanelTest : public bars_test::BarFixture {
  protected:
    AutoBarPanelTest() {
        engine::GameObject& root = MakeRoot("HealthBar");
        main = &MakeBar("Main", body->transform());
        sub = &MakeBar("Sub", body->transform());
        main->SetValue(0.3f);  // authored part-empty: a new panel still starts full
        sub->SetValue(0.2f);
        panel = &root.AddComponent<AutoBarPanel>();
        panel->animation = animation;
        panel->mainBar = main;
        panel->subBar = sub;
        panel->progressText = text;
        // Activated last, once the bars, text and animation are assigned, so the panel starts with
        // its parts in place.
        root.SetActive(true);
    }

    // Runs physics steps until the bar stops changing; returns how many steps it moved for.
    int StepsUntilSettled(engine::UiProgressBar& bar, int limit = 1000) {
        // Holds the number of the last step that changed the bar, so any wait before the first
        // movement counts too: 3 idle steps and then 2 moving ones give 5. The loop has no early
        // exit and runs the full limit, because a bar still waiting out its delay looks the same
        // as a settled one.
        int moving = 0;
        for (int i = 0; i < limit; ++i) {
            const float before = bar.Value();
            engine.RunFixedSteps(1);
            if (bar.Value() != before) moving = i + 1;
        }
        return moving;
    }

    engine::UiProgressBar* main = nullptr;
    engine::UiProgressBar* sub = nullptr;
    AutoBarPanel* panel = nullptr;
};

TEST_F(AutoBarPanelTest, StartsFullAndHidden) {
    EXPECT_FLOAT_EQ(main->Value(), 1);
    EXPECT_FLOAT_EQ(sub->Value(), 1);
    EXPECT_FLOAT_EQ(panel->currentValue, 1);
    EXPECT_FALSE(panel->isShown);
    EXPECT_FLOAT_EQ(panel->barDelay, 0.5f);
    EXPECT_FLOAT_EQ(panel->barSpeed, 0.5f);
}

TEST_F(AutoBarPanelTest, LossDropsTheMainBarAndDrainsTheTrailingBarAfterTheDelay) {
    panel->SetValue(0.6f, false);
    EXPECT_FLOAT_EQ(main->Value(), 0.6f);
    EXPECT_FLOAT_EQ(sub->Value(), 1);
    engine.RunFixedSteps(kDelaySteps - 1);
    EXPECT_FLOAT_EQ(sub->Value(), 1) << "the trailing bar waits the whole delay";
    // Two steps take the run one past the delay, which leaves room for the routine waking a step
    // late. The exact rate is then measured from wherever the bar stands.
    engine.RunFixedSteps(2);
    ASSERT_LT(sub->Value(), 1);
    const float first = sub->Value();
    engine.RunFixedSteps(1);
    EXPECT_NEAR(first - sub->Value(), kStep, 1e-5f) << "a quarter of the whole per second";
    engine.RunFixedSteps(2 * kStepsPerTenth - 1);  // 0.2 of the whole further down
    EXPECT_NEAR(sub->Value(), first - 2 * kStepsPerTenth * kStep, 1e-4f);
    // 0.4 of the whole at 0.25 per second: 1.6 s (80 steps), give or take the last exact write.
    const int drained = StepsUntilSettled(*sub);
    // With 20 steps per tenth the sum is 41 + drained, and it should come to 80, so between 37 and
    // 41 further steps are accepted.
    EXPECT_NEAR(2 * kStepsPerTenth + 1 + drained, 4 * kStepsPerTenth, 2);
    EXPECT_FLOAT_EQ(sub->Value(), 0.6f);
    EXPECT_FLOAT_EQ(main->Value(), 0.6f);
    EXPECT_FLOAT_EQ(panel->currentValue, 0.6f);
}

TEST_F(AutoBarPanelTest, GainRaisesTheTrailingBarAndFillsTheMainBarAfterTheDelay) {
    // An immediate value puts both bars at 0.4 without a routine, so the gain that follows is the
    // only one running.
    panel->SetValue(0.4f, true);
    panel->SetValue(0.9f, false);
    EXPECT_FLOAT_EQ(sub->Value(), 0.9f);
    EXPECT_FLOAT_EQ(main->Value(), 0.4f);
    engine.RunFixedSteps(kDelaySteps - 1);
    EXPECT_FLOAT_EQ(main->Value(), 0.4f);
    engine.RunFixedSteps(kDelaySteps + 1 + 2 * kStepsPerTenth);  // 0.5 of the whole: 2 s after the delay
    EXPECT_GT(main->Value(), 0.4f);
    EXPECT_LT(main->Value(), 0.9f);
    // The climb from 0.4 to 0.9 takes 100 steps. This run adds 64 to those already made, which is
    // enough to reach the end, where the bar must stand exactly on the target.
    engine.RunFixedSteps(3 * kStepsPerTenth + 4);
    EXPECT_FLOAT_EQ(main->Value(), 0.9f);
    EXPECT_FLOAT_EQ(sub->Value(), 0.9f);
}

TEST_F(AutoBarPanelTest, SameValueAgainStartsNothing) {
    panel->SetValue(1, false);  // already the current value
    EXPECT_FLOAT_EQ(main->Value(), 1);
    EXPECT_FLOAT_EQ(sub->Value(), 1);

    panel->SetValue(0.6f, false);
    engine.RunFixedSteps(kDelaySteps - 5);
    panel->SetValue(0.6f, false);  // a restart would hold the trailing bar another full delay
    // Five of these steps use up the first delay and three go past it, so the trailing bar has
    // moved only if the second call left the routine alone.
    engine.RunFixedSteps(8);
    EXPECT_LT(sub->Value(), 1) << "the running drain kept its own delay";
}

TEST_F(AutoBarPanelTest, GainDuringTheDelayOfALossStopsTheLossAndClimbsFromWhereTheMainBarStood) {
    panel->SetValue(0.5f, false);
    engine.RunFixedSteps(10);
    // Gain or loss is judged against the current value of 0.5, not against the trailing bar. The
    // trailing bar still stands at 1, so this gain lowers it to 0.8.
    panel->SetValue(0.8f, false);
    EXPECT_FLOAT_EQ(sub->Value(), 0.8f);
    EXPECT_FLOAT_EQ(main->Value(), 0.5f);
    engine.RunFixedSteps(kDelaySteps - 1);  // the loss's delay is long over; the gain's is not
    EXPECT_FLOAT_EQ(sub->Value(), 0.8f) << "the stopped loss never drains the trailing bar";
    EXPECT_FLOAT_EQ(main->Value(), 0.5f);
    engine.RunFixedSteps(3);
    EXPECT_GT(main->Value(), 0.5f);
    // At most three steps of climbing fit here, so the main bar may reach 0.515 but not jump
    // ahead.
    EXPECT_LT(main->Value(), 0.5f + 3 * kStep + 1e-5f);
    StepsUntilSettled(*main);
    EXPECT_FLOAT_EQ(main->Value(), 0.8f);
    EXPECT_FLOAT_EQ(sub->Value(), 0.8f);
}

TEST_F(AutoBarPanelTest, LossesInARowDropTheMainBarEachTimeAndTheTrailingBarWaitsForTheLast) {
    panel->SetValue(0.8f, false);
    engine.RunFixedSteps(20);
    panel->SetValue(0.6f, false);
    EXPECT_FLOAT_EQ(main->Value(), 0.6f);
    engine.RunFixedSteps(kDelaySteps - 1);
    EXPECT_FLOAT_EQ(sub->Value(), 1) << "a full delay after the last loss";
    engine.RunFixedSteps(3);
    // The run ends two steps past the new delay, so about 0.99 is expected. The tolerance of one
    // and a half steps still rules out a bar that has not moved.
    EXPECT_NEAR(sub->Value(), 1 - 2 * kStep, 1.5f * kStep) << "drains from where it stood";
    StepsUntilSettled(*sub);
    EXPECT_FLOAT_EQ(sub->Value(), 0.6f);
}

// An immediate value writes both bars but does not stop a routine already waiting. That routine
// keeps the target it was started with, 0.5 here, and the trailing bar ends there while the main
// bar and the current value stay at 0.2.
TEST_F(AutoBarPanelTest, AnImmediateValueLeavesARunningRoutineToEndOnItsOwnTarget) {
    panel->SetValue(0.5f, false);
    engine.RunFixedSteps(10);
    panel->SetValue(0.2f, true);
    EXPECT_FLOAT_EQ(main->Value(), 0.2f);
    EXPECT_FLOAT_EQ(sub->Value(), 0.2f);
    EXPECT_FLOAT_EQ(panel->currentValue, 0.2f);
    // The loss routine wakes on its old schedule, finds nothing to drain and writes its own target.
    engine.RunFixedSteps(kDelaySteps);
    EXPECT_FLOAT_EQ(sub->Value(), 0.5f);
    EXPECT_FLOAT_EQ(main->Value(), 0.2f);
}

TEST_F(AutoBarPanelTest, DeactivatingThePanelEndsItsRoutineAndKeepsTheBars) {
    panel->SetValue(0.5f, false);
    // Ten steps past the delay leave the trailing bar near 0.95, with about 90 steps still to go.
    // The 200 steps run after the panel is switched off, and again after it is switched on, would
    // show a routine that lived on.
    engine.RunFixedSteps(kDelaySteps + 10);
    const float stood = sub->Value();
    ASSERT_LT(stood, 1);
    ASSERT_GT(stood, 0.5f);
    panel->gameObject().SetActive(false);
    engine.RunFixedSteps(200);
    EXPECT_FLOAT_EQ(sub->Value(), stood);
    panel->gameObject().SetActive(true);
    engine.RunFixedSteps(200);
    EXPECT_FLOAT_EQ(sub->Value(), stood) << "the ended routine does not come back";
}

TEST_F(AutoBarPanelTest, BadValuesAreHeldToTheBarsRange) {
    struct Case {
        float value;
        float shown;
    };
    const Case cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0},
                          {-0.5f, 0},
                          {1.5f, 1},
                          {std::numeric_limits<float>::infinity(), 1},
                          {0.25f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Starting each case from 0.5, which no case expects, proves that the shown value comes
        // from the call under test and was not left by the case before.
        panel->SetValue(0.5f, true);
        panel->SetValue(c.value, true);
        EXPECT_FLOAT_EQ(main->Value(), c.shown);
        EXPECT_FLOAT_EQ(sub->Value(), c.shown);
        EXPECT_FLOAT_EQ(panel->currentValue, c.shown);
    }
}

// Not-a-number and too large values are brought into range before the panel compares them with its
// current value, so they animate like 0 and 1 and the routine has an end to reach. A full drain
// takes 200 steps, well inside the 1000 that StepsUntilSettled runs.
TEST_F(AutoBarPanelTest, AnimatedBadValuesStillFinish) {
    panel->SetValue(std::numeric_limits<float>::quiet_NaN(), false);  // a loss to 0
    EXPECT_FLOAT_EQ(main->Value(), 0);
    StepsUntilSettled(*sub);
    EXPECT_FLOAT_EQ(sub->Value(), 0);
    panel->SetValue(7, false);  // a gain to 1
    StepsUntilSettled(*main);
    EXPECT_FLOAT_EQ(main->Value(), 1);
    EXPECT_FLOAT_EQ(panel->currentValue, 1);
    panel->SetValue(2, false);  // 1 again: nothing to start
    EXPECT_FLOAT_EQ(main->Value(), 1);
}

// The shown flag changes as soon as Show or Hide is called, while the body is checked for being
// inactive only after the hiding animation has finished. Hide clears the flag, so the last
// Show(false) plays again without force.
TEST_F(AutoBarPanelTest, ShowPlaysOnceUntilHiddenAndForceReplays) {
    panel->Show(false);
    EXPECT_TRUE(panel->isShown);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(animation->IsRunning());
    FinishAnimation();
    panel->Show(false);
    EXPECT_FALSE(animation->IsRunning()) << "a second Show(false) starts nothing";
    panel->Show(true);
    EXPECT_TRUE(animation->IsRunning()) << "force replays the in-animation";
    FinishAnimation();

    panel->Hide();
    EXPECT_FALSE(panel->isShown);
    EXPECT_TRUE(animation->IsHiding());
    FinishAnimation();
    EXPECT_FALSE(body->activeSelf());
    panel->Hide();
    EXPECT_FALSE(animation->IsRunning()) << "Hide on a hidden panel does nothing";

    panel->Show(false);
    EXPECT_TRUE(panel->isShown);
    EXPECT_TRUE(animation->IsRunning());
}

TEST_F(AutoBarPanelTest, TextGoesToTheTextWhenThereIsOne) {
    panel->SetText("120");
    EXPECT_EQ(text->text, "120");
    panel->progressText = {};
    panel->SetText("7");  // no text: nothing happens
    EXPECT_EQ(text->text, "120");
}

TEST_F(AutoBarPanelTest, UnsetPartsAreLoggedOnceAndSkipped) {
    engine::LogCapture log;
    // The parts are cleared after the panel has started, so the missing ones are met by the calls
    // below.
    panel->mainBar = {};
    panel->animation = {};
    panel->SetValue(0.5f, true);
    panel->SetValue(0.9f, false);
    panel->Show(false);
    panel->Hide();
    // Lets the gain routine wake and run with no main bar to fill. It must neither crash nor log
    // the missing bar a second time.
    engine.RunFixedSteps(kDelaySteps + 5);
    EXPECT_FLOAT_EQ(sub->Value(), 0.9f);
    EXPECT_EQ(log.Count("main bar is not set"), 1u);
    EXPECT_EQ(log.Count("animation is not set"), 1u);
}

}  // namespace
