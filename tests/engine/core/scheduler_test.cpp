#include <gtest/gtest.h>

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

TEST_F(SchedulerTest, UnknownOperationIsLoggedAndNotScheduled) {
    auto& r = Make();
    engine::LogCapture capture;
    r.Invoke("NoSuchThing", 0.0f);
    EXPECT_FALSE(r.IsInvoking());
    EXPECT_TRUE(capture.Contains("NoSuchThing"));
}

}  // namespace
