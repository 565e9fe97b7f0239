/*
 * Starts coroutines on a component and steps the engine in frames of 0.02 s, reading their
 * progress from the lines they push into the runner's log. A routine runs inside StartRoutine up
 * to its first wait, and the frames after that resume it when the wait is over. The tests cover
 * each kind of wait, nesting, reuse of coroutine memory, and the ways a routine ends: by itself,
 * by being stopped, or with its owner. The engine's routine count shows that ended ones are really
 * gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "test_world.h"

namespace {

class Runner : public engine::Behaviour<Runner> {
  public:
    static constexpr std::string_view kTypeName = "RoutineRunnerTest";
    template <class V>
    void Fields(V&) {}
    std::vector<std::string> log;

    engine::Routine Waits() {
        log.push_back("begin");
        co_await engine::WaitSeconds(0.1f);
        log.push_back("after game wait");
        co_await engine::WaitFixedStep();
        log.push_back("after step");
        co_await engine::WaitUnscaled(0.1f);
        log.push_back("after unscaled wait");
    }
    engine::Routine Child() {
        log.push_back("child begin");
        co_await engine::NextFrame();
        log.push_back("child end");
    }
    engine::Routine Parent() {
        log.push_back("parent begin");
        co_await Child();
        log.push_back("parent end");
    }
    engine::Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await engine::NextFrame();
        }
    }
    // A coroutine gives up control only where it suspends, so after stopping itself the body runs
    // on to the co_await. It is not resumed from there.
    engine::Routine StopsItself() {
        log.push_back("stop");
        StopAllRoutines();
        co_await engine::NextFrame();
        log.push_back("never");
    }
};

struct RoutineTest : testing_support::TestWorld {
    // This initializer needs the engine, which comes from the base class and is therefore built
    // first.
    Runner& runner = engine.scene().CreateObject("o").AddComponent<Runner>();
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed floats: 0.08 s must give four frames,
        // not a fifth because the sum fell just short.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine.Frame(0.02f);
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitThenFollowsEachWaitKind) {
    runner.StartRoutine(runner.Waits());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"}));
    // Four frames reach 0.08 s, short of the 0.1 s wait; the next two pass it.
    Run(0.08f);
    EXPECT_EQ(runner.log.size(), 1u);
    Run(0.04f);
    // Stops the test here if the line is missing, as the index below would otherwise run past the
    // end.
    ASSERT_GE(runner.log.size(), 2u);
    EXPECT_EQ(runner.log[1], "after game wait");
    Run(0.04f);
    ASSERT_GE(runner.log.size(), 3u);
    EXPECT_EQ(runner.log[2], "after step");
    Run(0.2f);
    EXPECT_EQ(runner.log.back(), "after unscaled wait");
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZeroButUnscaledOnesRun) {
    runner.StartRoutine(runner.Waits());
    engine::Time::SetScale(0);
    Run(1.0f);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"}));
    engine::Time::SetScale(1);
    // Eight frames: about five for the game wait and one for the step. Too little time is left for
    // the 0.1 s unscaled wait to end before the pause.
    Run(0.16f);  // game wait ends, then the step
    engine::Time::SetScale(0);
    Run(0.2f);  // the unscaled wait still runs while paused
    EXPECT_EQ(runner.log.back(), "after unscaled wait");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    runner.StartRoutine(runner.Parent());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"parent begin", "child begin"}));
    // One frame is enough for both endings: when the child finishes, its parent goes on at once
    // instead of waiting for another frame.
    engine.Frame(0.02f);
    EXPECT_EQ(runner.log,
              (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(RoutineTest, FramesOfEndedRoutinesAreReusedWithoutHeapAllocations) {
    // Room for the log is taken up front, and clear() keeps it, so growth of the vector is not
    // counted as an allocation by the routines.
    runner.log.reserve(16);
    runner.StartRoutine(runner.Parent());  // the first run takes the frames from the heap
    engine.Frame(0.02f);
    runner.log.clear();
    testing_support::AllocationCounter allocations;
    runner.StartRoutine(runner.Parent());
    engine.Frame(0.02f);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(runner.log,
              (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(RoutineTest, StopOneAllAndSelf) {
    auto a = runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.Forever());
    engine.Frame(0.02f);
    // Each of the two routines logged once when started and once in the frame. With one stopped,
    // the next frame adds a single line.
    EXPECT_EQ(runner.log.size(), 4u);
    runner.StopRoutine(a);
    engine.Frame(0.02f);
    EXPECT_EQ(runner.log.size(), 5u);
    runner.StopAllRoutines();
    engine.Frame(0.02f);
    EXPECT_EQ(runner.log.size(), 5u);
    runner.log.clear();
    runner.StartRoutine(runner.StopsItself());
    engine.Frame(0.02f);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesAndInactiveOwnersCannotStartThem) {
    runner.StartRoutine(runner.Forever());
    runner.gameObject().SetActive(false);
    // Deactivation ends the routine on the spot, with no frame needed.
    EXPECT_EQ(engine.routines().Count(), 0u);
    runner.gameObject().SetActive(true);
    Run(0.1f);
    EXPECT_EQ(runner.log.size(), 1u);  // not resumed by reactivation
    runner.gameObject().SetActive(false);
    // A refused start hands back a handle that tests false.
    EXPECT_FALSE(runner.StartRoutine(runner.Forever()));
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
    runner.StartRoutine(runner.Forever());
    runner.gameObject().Destroy();
    // Destroy waits for the end of the frame, and the routine goes with its owner.
    engine.Frame(0.02f);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

}  // namespace
