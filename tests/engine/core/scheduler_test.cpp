#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "recorder.h"
#include "test_world.h"

using testing_support::Recorder;

namespace {

struct SchedulerTest : testing_support::TestWorld {
    Recorder& Make() { return engine.scene().CreateObject("o").AddComponent<Recorder>(); }
    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine.Frame(0.02f);
    }
};

TEST_F(SchedulerTest, RunsOnceAfterDelayAndReportsPending) {
    auto& r = Make();
    r.Invoke("Tick", 0.1f);
    EXPECT_TRUE(r.IsInvoking("Tick"));
    EXPECT_TRUE(r.IsInvoking());
    RunSeconds(0.08f);
    EXPECT_EQ(r.ticks, 0);
    RunSeconds(0.04f);
    EXPECT_EQ(r.ticks, 1);
    EXPECT_FALSE(r.IsInvoking("Tick"));
    RunSeconds(0.5f);
    EXPECT_EQ(r.ticks, 1);
}

TEST_F(SchedulerTest, RepeatsAtIntervalUntilCancelled) {
    auto& r = Make();
    r.InvokeRepeating("Tick", 0.0f, 0.1f);
    RunSeconds(0.35f);
    EXPECT_EQ(r.ticks, 4);  // at 0, 0.1, 0.2, 0.3
    r.CancelInvoke("Tick");
    RunSeconds(0.5f);
    EXPECT_EQ(r.ticks, 4);
}

TEST_F(SchedulerTest, CancelFromInsideTheCallIsSafe) {
    auto& r = Make();
    r.InvokeRepeating("CancelSelf", 0.0f, 0.02f);
    RunSeconds(0.2f);
    EXPECT_EQ(r.ticks, 1);
    EXPECT_FALSE(r.IsInvoking());
}

TEST_F(SchedulerTest, NeverRunsOnADestroyedComponentAndCancelAllStopsEverything) {
    auto& r = Make();
    auto& s = Make();
    r.Invoke("Tick", 0.05f);
    s.Invoke("Tick", 0.05f);
    s.InvokeRepeating("Tick", 0.05f, 0.05f);
    r.gameObject().Destroy();
    s.CancelInvoke();
    EXPECT_FALSE(s.IsInvoking());
    engine::Ref<Recorder> gone(&r);
    RunSeconds(0.2f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(s.ticks, 0);
}

TEST_F(SchedulerTest, FrozenAtTimeScaleZeroAndKeptWhileInactive) {
    auto& r = Make();
    r.Invoke("Tick", 0.1f);
    engine::Time::SetScale(0);
    RunSeconds(1.0f);
    EXPECT_EQ(r.ticks, 0);
    engine::Time::SetScale(1);
    r.gameObject().SetActive(false);
    RunSeconds(0.2f);
    EXPECT_EQ(r.ticks, 1);  // delayed calls keep their schedule while the object is inactive
}

// Schedules its call from its own Update (a frame's update phase, before the delayed-call phase) and
// keeps the frames the call ran on.
class FrameCaller : public engine::Behaviour<FrameCaller> {
  public:
    static constexpr std::string_view kTypeName = "SchedulerFrameCaller";
    template <class V>
    void Fields(V&) {}
    static void Methods(engine::MethodTable<FrameCaller>& m) { m.Add<&FrameCaller::Call>("Call"); }
    void Update() override {
        if (!scheduleInUpdate) return;
        scheduleInUpdate = false;
        Schedule();
    }
    void Schedule() {
        if (repeat < 0)
            Invoke("Call", delay);
        else
            InvokeRepeating("Call", delay, repeat);
    }
    void Call() { ranOn.push_back(engine::Time::FrameCount()); }

    float delay = 0;
    float repeat = -1;  // < 0: once
    bool scheduleInUpdate = false;
    std::vector<int64_t> ranOn;
};

struct DueCase {
    const char* name;
    float scale;
    bool fromUpdate;  // scheduled in the first frame's update, else before the first frame
    float delay;
    float repeat;
    std::vector<int64_t> ranOn;  // frames counted from 1, of eight frames of 0.02 s
};

class DelayedCallsDue : public SchedulerTest, public ::testing::WithParamInterface<DueCase> {};

// A call runs in the delayed-call phase of the frame whose game time reaches its due time, also when that
// frame is the one it was scheduled in and time stands still; calls due later wait for their frame.
// 0.02 s frames reach 0.04 s exactly on the second frame.
TEST_P(DelayedCallsDue, RunInTheFrameTheyBecomeDue) {
    const DueCase& c = GetParam();
    auto& caller = engine.scene().CreateObject("caller").AddComponent<FrameCaller>();
    engine::Time::SetScale(c.scale);
    caller.delay = c.delay;
    caller.repeat = c.repeat;
    const int64_t before = engine::Time::FrameCount();
    if (c.fromUpdate)
        caller.scheduleInUpdate = true;
    else
        caller.Schedule();
    engine.RunFrames(8, 0.02f);
    std::vector<int64_t> ranOn;
    for (int64_t frame : caller.ranOn) ranOn.push_back(frame - before);
    EXPECT_EQ(ranOn, c.ranOn);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DelayedCallsDue,
    ::testing::Values(DueCase{"NoDelayFromUpdate", 1, true, 0, -1, {1}},
                      DueCase{"NoDelayFromUpdatePaused", 0, true, 0, -1, {1}},
                      DueCase{"NoDelayBetweenFramesPaused", 0, false, 0, -1, {1}},
                      DueCase{"DueExactlyOnAFrame", 1, false, 0.04f, -1, {2}},
                      DueCase{"DueBetweenFramesWaitsForTheNext", 1, false, 0.05f, -1, {3}},
                      DueCase{"LaterCallWaitsWhilePaused", 0, true, 0.02f, -1, {}},
                      DueCase{"RepeatsOnTheFramesTheyFallOn", 1, false, 0.04f, 0.04f, {2, 4, 6, 8}},
                      DueCase{"RepeatRunsOnceThenWaitsWhilePaused", 0, true, 0, 0.1f, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, UnknownOperationIsLoggedAndNotScheduled) {
    auto& r = Make();
    engine::LogCapture capture;
    r.Invoke("NoSuchThing", 0.0f);
    EXPECT_FALSE(r.IsInvoking());
    EXPECT_TRUE(capture.Contains("NoSuchThing"));
}

}  // namespace
