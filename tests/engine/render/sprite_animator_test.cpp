/*
 * Drives a SpriteAnimator through its public calls and checks the sprite and atlas it writes to
 * the SpriteRenderer beside it, the frame events and completions it reports, and their order. The
 * fixture registers two clip libraries in the shared ClipLibraries registry and builds one object
 * to play them. Tests mainly pick a clip with Play and move time by hand with Advance, so results
 * do not hang on a clock; a few use engine.RunFrames to cover game time, time scale and inactive
 * objects. Callbacks are installed before Play, and many of them change the animator while it is
 * still inside Advance.
 */
#include "engine/render/sprite_animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/animation_service.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_renderer.h"
#include "test_world.h"

using engine::ClipLibraries;
using engine::ClipLibrary;
using engine::SpriteAnimator;
using engine::SpriteClip;

namespace {

// Frames are named after the clip, so a sprite name tells both clip and frame: a 4-frame "walk"
// gives walk_0 to walk_3. Events are frame indices, counted from 0. At the default 10 fps a frame
// lasts 0.1 s, the figure behind the times used in the tests below.
SpriteClip Clip(std::string name, int frames, bool loop, std::vector<int> events, float fps = 10) {
    SpriteClip c;
    c.name = name;
    c.fps = fps;
    c.loop = loop;
    for (int i = 0; i < frames; ++i) c.frames.push_back(name + "_" + std::to_string(i));
    c.events = std::move(events);
    return c;
}

// Base of the plain tests and of the two parameterised suites, so all of them start from the same
// libraries and a fresh animator with nothing played yet.
class SpriteAnimatorTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        // The registry is one instance for the whole process, so it is emptied first; a library
        // left by another test could otherwise be found by name.
        ClipLibraries::Instance().Clear();
        ClipLibrary lib{"fighter", "fighter_atlas", {}};
        // The clips differ in where their events sit: "spin" on its first frame, "hit_last" on its
        // last, "cast" on the first and a middle one, "die" and "idle" nowhere.
        lib.clips = {Clip("idle", 4, true, {}),     Clip("walk", 4, true, {2}),
                     Clip("spin", 3, true, {0}),    Clip("atk", 5, false, {2}),
                     Clip("die", 3, false, {}),     Clip("hit_last", 3, false, {2}),
                     Clip("cast", 4, false, {0, 2})};
        ClipLibraries::Instance().Add(lib);
        // Shares clip names with "fighter" but not lengths: idle has 2 frames instead of 4, walk 6
        // instead of 4, and there is no atk. The library switching tests rely on these
        // differences.
        ClipLibrary form{
            "fighter_form1", "form_atlas", {Clip("idle", 2, true, {}), Clip("walk", 6, true, {2})}};
        ClipLibraries::Instance().Add(form);
        engine.AddService<engine::AnimationService>();
        auto& go = engine.scene().CreateObject("fighter");
        renderer = &go.AddComponent<engine::SpriteRenderer>();
        animator = &go.AddComponent<SpriteAnimator>();
        animator->library = "fighter";
    }
    void TearDown() override { ClipLibraries::Instance().Clear(); }

    // Advances in equal steps for the given seconds.
    void Run(float seconds, float step) {
        // Rounds to the nearest count, because a quotient just under a whole number would lose a
        // step if cut off. 0.45 s in steps of 1/60 gives 27 advances.
        int n = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < n; ++i) animator->Advance(step);
    }

    // Both pointers are borrowed from the game object. Once a component is destroyed and a frame
    // has run, its pointer must not be read.
    engine::SpriteRenderer* renderer = nullptr;
    SpriteAnimator* animator = nullptr;
};

// One way of cutting the same stretch of play into steps; the name becomes the suffix of the
// test's name.
struct LoopCase {
    const char* name;
    const char* clip;
    float step;     // seconds per advance
    float seconds;  // total time played
    int expected;   // events fired
};

class LoopingEvents : public SpriteAnimatorTest, public ::testing::WithParamInterface<LoopCase> {};

// "walk": 4 frames at 10 fps, event on frame 2 (entered at 0.2 s, then every 0.4 s).
// "spin": 3 frames, event on frame 0 (on start, then every 0.3 s).
TEST_P(LoopingEvents, FireOncePerPassOverTheirFrame) {
    const LoopCase& c = GetParam();
    std::vector<int> frames;
    // Installed before Play so that an event on frame 0, as in "spin", has a listener from the
    // start.
    animator->SetClipEventCallback([&](SpriteAnimator&, const std::string& clip, int frame) {
        EXPECT_EQ(clip, c.clip);
        frames.push_back(frame);
    });
    animator->Play(c.clip);
    Run(c.seconds, c.step);
    // The count has to be the same for every step size: an advance must go through each frame it
    // passes, not just look at the one it lands on.
    EXPECT_EQ(static_cast<int>(frames.size()), c.expected);
    // Events report the frame they belong to, not the one where the advance ends. A single 2 s
    // advance of walk covers 20 frames and lands on frame 0, yet each of its events says 2.
    for (int f : frames) EXPECT_EQ(f, std::string(c.clip) == "walk" ? 2 : 0);
}

// In 0.5 s steps walk enters five frames per advance: 1 2 3 0 1, then 2 3 0 1 2, then 3 0 1 2 3,
// then 0 1 2 3 0. Frame 2 comes up 1, 2, 1 and 1 times, five in all.
INSTANTIATE_TEST_SUITE_P(
    Steps, LoopingEvents,
    ::testing::Values(LoopCase{"SixtyFps", "walk", 1.0f / 60, 2.0f, 5},  // 0.2 0.6 1.0 1.4 1.8
                      LoopCase{"ExactFrameSteps", "walk", 0.1f, 2.0f, 5},
                      LoopCase{"StepLongerThanClip", "walk", 0.5f, 2.0f, 5},  // several passes per advance
                      LoopCase{"ManyPassesInOneAdvance", "walk", 2.0f, 2.0f, 5},
                      LoopCase{"FirstFrameEventOnStartAndEachLoop", "spin", 1.0f / 60, 1.0f,
                               4},  // 0 .3 .6 .9
                      LoopCase{"FirstFrameEventCoarseSteps", "spin", 0.25f, 1.0f, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteAnimatorTest, OnceClipFiresItsEventAndCompletesOnceThenHoldsItsLastFrame) {
    int events = 0, completed = 0;
    animator->SetClipEventCallback([&](SpriteAnimator&, const std::string&, int frame) {
        EXPECT_EQ(frame, 2);
        ++events;
    });
    animator->SetClipCompletedCallback([&](SpriteAnimator& a, const std::string& clip) {
        EXPECT_EQ(&a, animator);
        EXPECT_EQ(clip, "atk");
        ++completed;
    });
    animator->Play("atk");
    // atk has 5 frames and ends at 0.5 s. At 0.45 s its last frame is already showing, but the
    // clip completes only when that frame has had its full 0.1 s.
    Run(0.45f, 1.0f / 60);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(completed, 0);
    // Runs far past the end, so a repeated event or completion would show up in the counts.
    Run(2.0f, 1.0f / 60);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->CurrentFrame(), 4);
    EXPECT_EQ(renderer->sprite, "atk_4");
    EXPECT_EQ(renderer->atlas, "fighter_atlas");
}

TEST_F(SpriteAnimatorTest, LoopingClipNeverCompletes) {
    int completed = 0;
    animator->SetClipCompletedCallback([&](SpriteAnimator&, const std::string&) { ++completed; });
    animator->Play("idle");
    // 5 s is twelve and a half passes of the 0.4 s clip, so a completion reported at the wrap
    // would be seen.
    Run(5, 0.05f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(SpriteAnimatorTest, EventOnLastFrameFiresBeforeCompletionInTheSameAdvance) {
    std::vector<std::string> order;
    animator->SetClipEventCallback(
        [&](SpriteAnimator&, const std::string&, int) { order.push_back("event"); });
    animator->SetClipCompletedCallback(
        [&](SpriteAnimator&, const std::string&) { order.push_back("completed"); });
    animator->Play("hit_last");
    // One advance crosses both the start of frame 2 at 0.2 s and the end of the clip at 0.3 s; the
    // callbacks must still come in the order of those times.
    animator->Advance(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"event", "completed"}));
}

TEST_F(SpriteAnimatorTest, PlayingTheCurrentClipGoesOnUnlessRestartIsAsked) {
    animator->Play("walk");
    // 0.25 s lies in the middle of frame 2, which runs from 0.2 to 0.3 s, so rounding in the
    // summed steps cannot tip the result to a neighbouring frame.
    Run(0.25f, 0.05f);
    EXPECT_EQ(animator->CurrentFrame(), 2);
    animator->Play("walk");
    EXPECT_EQ(animator->CurrentFrame(), 2);
    animator->Play("walk", true);
    EXPECT_EQ(animator->CurrentFrame(), 0);
    // Going to another clip and back starts walk over even without the restart flag; the place is
    // kept only while the clip stays current.
    animator->Play("idle");
    animator->Play("walk");
    EXPECT_EQ(animator->CurrentClip(), "walk");
    EXPECT_EQ(animator->CurrentFrame(), 0);
}

TEST_F(SpriteAnimatorTest, FinishedOnceClipPlaysAgainFromTheStart) {
    int completed = 0;
    animator->SetClipCompletedCallback([&](SpriteAnimator&, const std::string&) { ++completed; });
    animator->Play("die");
    Run(1, 0.05f);
    // "die" is still the current clip here, but it has ended, so a plain Play starts it over
    // instead of leaving it as it is, and it completes a second time.
    animator->Play("die");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(animator->CurrentFrame(), 0);
    Run(1, 0.05f);
    EXPECT_EQ(completed, 2);
}

// The ways to play a clip again. Plain Play does so only once the clip has ended, which is why the
// cases below have no midway one for it.
enum class Replay { Play, PlayWithRestart, Restart };

struct ReplayCase {
    const char* name;
    // "cast" ends at 0.4 s: 1 runs past its end, while 0.25 stops inside frame 2, after both
    // events but before completion.
    float firstPlay;  // seconds the first play runs before the clip is played again
    Replay replay;
};

class ReplayedClip : public SpriteAnimatorTest, public ::testing::WithParamInterface<ReplayCase> {};

// "cast": 4 frames at 10 fps that do not loop, events on frames 0 and 2. Every play, after the clip
// ended or in its middle, fires each of its frame events once, frame 0's included.
TEST_P(ReplayedClip, FiresEveryFrameEventOncePerPlay) {
    const ReplayCase& c = GetParam();
    std::vector<int> frames;
    int completed = 0;
    animator->SetClipEventCallback(
        [&](SpriteAnimator&, const std::string&, int frame) { frames.push_back(frame); });
    animator->SetClipCompletedCallback([&](SpriteAnimator&, const std::string&) { ++completed; });
    animator->Play("cast");
    Run(c.firstPlay, 0.05f);
    // Both events have fired before the replay in every case, so the second 0 and 2 expected below
    // can come only from the replay.
    EXPECT_EQ(frames, (std::vector<int>{0, 2}));
    switch (c.replay) {
        case Replay::Play:
            animator->Play("cast");
            break;
        case Replay::PlayWithRestart:
            animator->Play("cast", true);
            break;
        case Replay::Restart:
            animator->Restart();
            break;
    }
    Run(1, 0.05f);
    EXPECT_EQ(frames, (std::vector<int>{0, 2, 0, 2}));
    // A first play cut off at 0.25 s never reports completion, so only the replay counts; one that
    // ran for 1 s adds its own.
    EXPECT_EQ(completed, c.firstPlay >= 0.4f ? 2 : 1);
    EXPECT_FALSE(animator->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Plays, ReplayedClip,
    ::testing::Values(ReplayCase{"PlayedAfterItEnded", 1, Replay::Play},
                      ReplayCase{"PlayedWithRestartAfterItEnded", 1, Replay::PlayWithRestart},
                      ReplayCase{"RestartedAfterItEnded", 1, Replay::Restart},
                      ReplayCase{"PlayedWithRestartMidway", 0.25f, Replay::PlayWithRestart},
                      ReplayCase{"RestartedMidway", 0.25f, Replay::Restart}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteAnimatorTest, CompletedCallbackReplacedInsideTheEventCallbackRunsTheNewOneOnly) {
    std::vector<std::string> calls;
    animator->SetClipCompletedCallback([&](SpriteAnimator&, const std::string&) { calls.push_back("old"); });
    animator->SetClipEventCallback([&](SpriteAnimator& a, const std::string&, int) {
        // Runs at atk's frame 2, with the completion still to come in the same advance. The
        // animator has to use the callback set at the moment of completion, not one it took when
        // the advance began.
        a.SetClipCompletedCallback([&](SpriteAnimator&, const std::string&) { calls.push_back("new"); });
    });
    animator->Play("atk");
    animator->Advance(10);  // event and completion in one advance
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST_F(SpriteAnimatorTest, CompletedCallbackReplacedInsideItselfDoesNotRunTheOldOneAgain) {
    std::vector<std::string> calls;
    // The running handler owns this capture; it must stay alive while the handler finishes.
    auto alive = std::make_shared<int>(7);
    // Tells whether the handler still exists without keeping it alive.
    std::weak_ptr<int> watch = alive;
    // "alive" is captured by value, so the handler holds its own share of the pointer; the rest is
    // captured by reference and belongs to the test.
    animator->SetClipCompletedCallback([&, alive](SpriteAnimator& a, const std::string& clip) {
        calls.push_back("old:" + clip);
        a.SetClipCompletedCallback(
            [&](SpriteAnimator&, const std::string& c) { calls.push_back("new:" + c); });
        EXPECT_FALSE(watch.expired()) << "the running handler was destroyed under itself";
        EXPECT_EQ(*alive, 7);
        a.Play("die");
    });
    // Leaves the handler's copy as the only owner, so from here on the watch expires exactly when
    // the handler is destroyed.
    alive.reset();
    animator->Play("atk");
    // atk ends at 0.5 s and die, started by the old handler, 0.3 s later, so both reports fall
    // within the first second. The next one must add nothing.
    Run(1, 0.05f);
    Run(1, 0.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"old:atk", "new:die"}));
    // The replaced handler has to outlive its own call, but it must be let go afterwards.
    EXPECT_TRUE(watch.expired());
}

TEST_F(SpriteAnimatorTest, EventCallbackRemovedInsideItselfStopsFurtherEvents) {
    int events = 0;
    animator->SetClipEventCallback([&](SpriteAnimator& a, const std::string&, int) {
        ++events;
        // The handler removes itself while it is running. Walk comes back to frame 2 every 0.4 s,
        // so any event after the first would show within the 3 s.
        a.SetClipEventCallback(nullptr);
    });
    animator->Play("walk");
    Run(3, 0.5f);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(animator->HasClipEventCallback());
}

TEST_F(SpriteAnimatorTest, PlayInsideACallbackDropsTheRestOfTheOldClip) {
    std::vector<std::string> events;
    int completed = 0;
    animator->SetClipEventCallback([&](SpriteAnimator& a, const std::string& clip, int frame) {
        events.push_back(clip + std::to_string(frame));
        // Switches at 0.2 s of a 10 s advance. The remaining 9.8 s is dropped: atk does not
        // complete, and walk is not moved on by it but stays at frame 0.
        if (clip == "atk") a.Play("walk");
    });
    animator->SetClipCompletedCallback([&](SpriteAnimator&, const std::string&) { ++completed; });
    animator->Play("atk");
    animator->Advance(10);  // would run atk to its end without the switch
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(animator->CurrentClip(), "walk");
    EXPECT_EQ(animator->CurrentFrame(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"atk2"}));
    // 0.2 s takes walk exactly from its start to its event on frame 2, which shows that no time
    // was carried over from atk.
    animator->Advance(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"atk2", "walk2"}));
}

TEST_F(SpriteAnimatorTest, UnknownClipIsLoggedOnceAndStops) {
    engine::LogCapture log;
    animator->Play("idle");
    // An unknown name also ends the clip that was playing and leaves the current clip's name
    // empty. Asking for it again adds no second log line.
    animator->Play("nope");
    animator->Play("nope");
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->CurrentClip(), "");
    EXPECT_EQ(log.Count("no clip \"nope\""), 1u);
    animator->Advance(1);  // nothing to advance, nothing breaks
}

TEST_F(SpriteAnimatorTest, ChangingTheLibraryKeepsTheClipAndFrame) {
    animator->Play("walk");
    Run(0.3f, 0.1f);
    ASSERT_EQ(animator->CurrentFrame(), 3);
    animator->SetLibrary("fighter_form1");
    EXPECT_EQ(animator->CurrentClip(), "walk");
    EXPECT_EQ(animator->CurrentFrame(), 3);
    // The sprite is called walk_3 in both libraries, so the atlas is what proves the switch. Both
    // are written by SetLibrary itself, without waiting for an advance.
    EXPECT_EQ(renderer->sprite, "walk_3");
    EXPECT_EQ(renderer->atlas, "form_atlas");
    animator->Play("idle");
    Run(0.1f, 0.1f);
    animator->SetLibrary("fighter");  // idle has 4 frames there, 2 here: frame kept
    EXPECT_EQ(animator->CurrentFrame(), 1);
    animator->Play("atk");
    animator->SetLibrary("fighter_form1");  // no atk in this form: stops
    EXPECT_FALSE(animator->IsPlaying());
}

// A fighter's next form is prepared when the fighter is readied, so the switch mid-fight allocates
// nothing, with names too long to be stored inside the strings themselves.
TEST_F(SpriteAnimatorTest, ALibraryPreparedBeforehandIsSwitchedToWithoutAllocating) {
    ClipLibrary form{"fighter_in_its_second_form", "atlas_of_the_second_form", {Clip("walk", 4, true, {})}};
    form.clips[0].frames = {"second_form_walk_frame_0", "second_form_walk_frame_1",
                            "second_form_walk_frame_2", "second_form_walk_frame_3"};
    ClipLibraries::Instance().Add(form);
    animator->Preload();
    // Preparing comes before the counted part: it is what lets the later SetLibrary work without
    // allocating.
    animator->PrepareLibrary(form.name);
    animator->Play("walk");
    animator->Advance(0.1f);
    {
        // Counts just the switch and one advance. Play and the first advance are done above so
        // that whatever they allocate stays out of the count.
        testing_support::AllocationCounter allocations;
        animator->SetLibrary(form.name);
        animator->Advance(0.1f);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    // 0.1 s before the switch and 0.1 s after it add up to frame 2, so the place in the clip is
    // carried over.
    EXPECT_EQ(renderer->sprite, "second_form_walk_frame_2");
    EXPECT_EQ(renderer->atlas, "atlas_of_the_second_form");
}

TEST_F(SpriteAnimatorTest, ALibraryReplacedOrRenamedIsReadAfresh) {
    animator->Play("walk");
    animator->Advance(0.1f);
    EXPECT_EQ(renderer->sprite, "walk_1");
    // The same name registered again: the new clips are shown from the next frame on.
    ClipLibrary redrawn{"fighter", "redrawn_atlas", {Clip("walk", 4, true, {})}};
    redrawn.clips[0].frames = {"w0", "w1", "w2", "w3"};
    // Nothing tells the animator directly: it must notice by itself that the library it is playing
    // from has been replaced, and go on from frame 1 to frame 2 of the new one.
    ClipLibraries::Instance().Add(redrawn);
    animator->Advance(0.1f);
    EXPECT_EQ(renderer->sprite, "w2");
    EXPECT_EQ(renderer->atlas, "redrawn_atlas");
    // The library named directly in the field, without SetLibrary.
    animator->library = "fighter_form1";
    animator->Advance(0.1f);
    EXPECT_EQ(renderer->sprite, "walk_3");
    EXPECT_EQ(renderer->atlas, "form_atlas");
}

TEST_F(SpriteAnimatorTest, ALibraryRenamedToANameOfTheSameLengthIsReadAfresh) {
    // Each pair differs in one place only: the first letter, one inside, the last, of short and long names.
    const std::pair<const char*, const char*> renames[] = {
        {"knight_a", "knight_b"},
        {"xnight_a", "knight_a"},
        {"archer_form1", "archer_form2"},
        {"archer_form1", "arXher_form1"},
        {"mage", "magi"},
        {"a_library_of_thirty_two_letters_", "a_library_of_thirty_two_letters!"},
        {"sixteen_letters_", "sixteen_letterz_"},
    };
    // Some names return in later rounds: knight_a is first registered with from_atlas and then, as
    // the new name, with to_atlas. This works because Add replaces a library of the same name.
    for (const auto& [from, to] : renames) {
        ClipLibraries::Instance().Add(ClipLibrary{from, "from_atlas", {Clip("walk", 4, true, {})}});
        ClipLibrary renamed{to, "to_atlas", {Clip("walk", 4, true, {})}};
        renamed.clips[0].frames = {"r0", "r1", "r2", "r3"};
        ClipLibraries::Instance().Add(renamed);
        animator->library = from;
        // Restart is needed because walk is already current from the second round on and would
        // otherwise go on from where it was. From frame 0, the two advances lead to r2.
        animator->Play("walk", true);
        animator->Advance(0.1f);
        EXPECT_EQ(renderer->atlas, "from_atlas") << from;
        animator->library = to;
        animator->Advance(0.1f);
        EXPECT_EQ(renderer->sprite, "r2") << from << " -> " << to;
        EXPECT_EQ(renderer->atlas, "to_atlas") << from << " -> " << to;
    }
}

TEST_F(SpriteAnimatorTest, CallbacksKeepTheNameOfTheClipThatCalledThem) {
    // Names too long to be stored inside the string itself.
    const std::string longName = "attack_combo_final_long_name";
    ClipLibrary lib{"fighter", "fighter_atlas", {Clip(longName, 3, false, {1}), Clip("idle", 4, true, {})}};
    ClipLibraries::Instance().Add(lib);
    std::vector<std::string> seen;
    animator->SetClipEventCallback([&](SpriteAnimator& a, const std::string& clip, int) {
        // Plays another clip before reading the name. The parameter is a reference, so it must not
        // follow the animator's current clip, which is "idle" by now.
        a.Play("idle");
        seen.push_back(clip);
    });
    animator->SetClipCompletedCallback([&](SpriteAnimator& a, const std::string& clip) {
        a.Play("idle");
        seen.push_back(clip);
    });
    animator->Play(longName);
    animator->Advance(0.1f);
    // With the event callback gone, the clip is no longer left at frame 1 and can reach its end at
    // 0.3 s, where the completion callback gets the same check.
    animator->SetClipEventCallback(nullptr);
    animator->Play(longName);
    animator->Advance(1);
    EXPECT_EQ(seen, (std::vector<std::string>{longName, longName}));
}

TEST_F(SpriteAnimatorTest, AdvancesWithGameTimeAndFreezesAtTimeScaleZero) {
    animator->Play("idle");
    // Six frames of 1/60 s make 0.1 s, one frame of the clip.
    engine.RunFrames(6, 1.0f / 60);
    EXPECT_EQ(animator->CurrentFrame(), 1);
    engine::Time::SetScale(0);
    engine.RunFrames(120, 1.0f / 60);
    EXPECT_EQ(animator->CurrentFrame(), 1);
    // The scale is static and so shared beyond this engine; setting it back lets this test go on
    // and keeps later ones from standing still.
    engine::Time::SetScale(1);
    engine.RunFrames(6, 1.0f / 60);
    EXPECT_EQ(animator->CurrentFrame(), 2);
}

TEST_F(SpriteAnimatorTest, DisabledAnimatorStandsStillAndGoesOnWhenEnabled) {
    animator->Play("idle");
    animator->gameObject().SetActive(false);
    // Half a second passes while the object is inactive and is not made up for: after enabling,
    // 0.1 s leads to frame 1 as if no time had gone by.
    engine.RunFrames(30, 1.0f / 60);
    EXPECT_EQ(animator->CurrentFrame(), 0);
    animator->gameObject().SetActive(true);
    engine.RunFrames(6, 1.0f / 60);
    EXPECT_EQ(animator->CurrentFrame(), 1);
}

TEST_F(SpriteAnimatorTest, ObjectPutAwayInsideACallbackIsNotAdvancedFurther) {
    int events = 0;
    animator->SetClipEventCallback([&](SpriteAnimator& a, const std::string&, int) {
        ++events;
        // A 5 s advance would reach the event about a dozen times; putting the object away has to
        // end it at the first.
        a.gameObject().SetActive(false);
    });
    animator->Play("walk");
    animator->Advance(5);
    EXPECT_EQ(events, 1);
}

TEST_F(SpriteAnimatorTest, FramesGoToTheRendererTheObjectHasNow) {
    animator->Play("walk");
    animator->Advance(0.1f);
    ASSERT_EQ(renderer->sprite, "walk_1");
    // The first renderer is on its way out: the next frame is drawn on the one added after it, before and
    // after the first is freed.
    renderer->Destroy();
    auto& next = animator->gameObject().AddComponent<engine::SpriteRenderer>();
    animator->Advance(0.1f);
    // The destroyed renderer can still be read until a frame has run, but it must no longer
    // receive sprites.
    EXPECT_EQ(renderer->sprite, "walk_1");
    EXPECT_EQ(next.sprite, "walk_2");
    // A frame of zero length frees the destroyed component without moving the animation. The
    // renderer pointer is not used after this.
    engine.RunFrames(1, 0);
    animator->Advance(0.1f);
    EXPECT_EQ(next.sprite, "walk_3");
    // With none left, frames are skipped with one log line, and a renderer added later is drawn on.
    engine::LogCapture log;
    next.Destroy();
    animator->Advance(0.1f);
    animator->Advance(0.1f);
    EXPECT_EQ(log.Count("has no SpriteRenderer"), 1u);
    auto& last = animator->gameObject().AddComponent<engine::SpriteRenderer>();
    animator->Advance(0.1f);
    // Time went on while there was nothing to draw on: from walk_3 the two skipped advances went
    // through frames 0 and 1, so this one shows frame 2.
    EXPECT_EQ(last.sprite, "walk_2");
}

TEST_F(SpriteAnimatorTest, AuthoredClipPlaysWhenEnabled) {
    auto& go = engine.scene().CreateObject("fx");
    // Kept inactive until library and clip are filled in, so that enabling the object is what
    // starts the clip; Play is not called at all.
    go.SetActive(false);
    go.AddComponent<engine::SpriteRenderer>();
    auto& a = go.AddComponent<SpriteAnimator>();
    a.library = "fighter";
    a.clip = "walk";
    go.SetActive(true);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_EQ(a.CurrentClip(), "walk");
}

}  // namespace
