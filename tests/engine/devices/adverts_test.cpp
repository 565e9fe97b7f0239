/*
 * Drives the advert service through simulated time and checks which result each show hands to its
 * callback. The service, its settings and the headless switch are static state shared by all
 * tests, so the fixture resets them before and after each one. A test initialises the service,
 * runs frames until placements are ready, shows an advert and compares the recorded results.
 * Headless shows answer at once from a queue, while windowed ones run a countdown in a modal that
 * frames must advance.
 */
#include "engine/services/adverts.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/services/device.h"
#include "engine/services/modal.h"

namespace engine {
namespace {

class AdvertsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Adverts::Reset();
        // The override replaces the settings until Unload in TearDown. The frame counts in the
        // tests are worked out from these three values, so changing one means recounting them.
        auto& s = AdvertSettings::Override(std::make_unique<AdvertSettings>());
        s.initialiseSeconds = 0.5f;
        s.countdownSeconds = 3;
        s.skippableAfterSeconds = 1;
        Device::SetHeadless(true);
    }
    void TearDown() override {
        Adverts::Reset();
        AdvertSettings::Unload();
        Device::SetHeadless(std::nullopt);
    }
    // The handler writes into this fixture, so it must not be called after the fixture is gone.
    Adverts::ResultHandler Recording() {
        return [this](AdvertResult r) { results.push_back(r); };
    }
    // 30 frames of 0.02 s make 0.6 s, just past the 0.5 s of initialising. A failed ASSERT here
    // leaves this helper but not the calling test.
    void InitialiseAndWait() {
        Adverts::Initialise("1234567", true);
        engine.RunFrames(30, 0.02f);
        ASSERT_TRUE(Adverts::IsReady("rewardedVideo"));
    }

    // Members die in reverse order, so results goes before engine. An engine that ends during an
    // advert calls its handler, which is why TearDown first drops a running advert with Reset.
    Engine engine;
    std::vector<AdvertResult> results;
};

TEST_F(AdvertsTest, PlacementsAreReadyOnlyOnceTheServiceHasInitialised) {
    EXPECT_FALSE(Adverts::IsReady());
    // Blanks around the id are trimmed before it is stored.
    Adverts::Initialise("  1234567 ", true);
    EXPECT_EQ(Adverts::GameId(), "1234567");
    EXPECT_FALSE(Adverts::IsInitialised());
    EXPECT_FALSE(Adverts::IsReady("rewardedVideo"));
    engine.RunFrames(20, 0.02f);  // 0.4 s
    EXPECT_FALSE(Adverts::IsReady("rewardedVideo"));
    // 26 frames make 0.52 s, which passes the 0.5 s limit that 0.4 s had not reached.
    engine.RunFrames(6, 0.02f);
    EXPECT_TRUE(Adverts::IsInitialised());
    // An empty or blank placement name counts as ready too, not as an unknown placement.
    for (const char* placement : {"rewardedVideo", "video", "", "  "}) {
        SCOPED_TRACE(placement);
        EXPECT_TRUE(Adverts::IsReady(placement));
    }
}

TEST_F(AdvertsTest, AnEmptyGameIdLeavesTheServiceUninitialised) {
    LogCapture log;
    // An id of blanks alone is refused and logged, and the refusal must not block the later try.
    Adverts::Initialise("   ", true);
    engine.RunFrames(60, 0.02f);
    EXPECT_FALSE(Adverts::IsInitialised());
    EXPECT_TRUE(log.Contains("needs a game id"));
    Adverts::Initialise("1234567", false);  // a later try with an id works
    engine.RunFrames(30, 0.02f);
    EXPECT_TRUE(Adverts::IsInitialised());
    EXPECT_FALSE(Adverts::IsTestMode());
}

TEST_F(AdvertsTest, ShowingWhatIsNotReadyFailsOnce) {
    Adverts::Show("rewardedVideo", Recording());  // not initialised
    EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Failed});
    Adverts::Initialise("1234567", true);
    // No frame has run since Initialise, so the show is refused. The result arrives inside Show
    // itself.
    Adverts::Show("rewardedVideo", Recording());  // still initialising
    EXPECT_EQ(results, (std::vector<AdvertResult>{AdvertResult::Failed, AdvertResult::Failed}));
}

TEST_F(AdvertsTest, HeadlessAnAdvertFinishesAtOnce) {
    InitialiseAndWait();
    Adverts::Show("rewardedVideo", Recording());
    EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Finished});
    EXPECT_FALSE(Adverts::IsShowing());
    EXPECT_TRUE(Adverts::IsReady("rewardedVideo"));
    // 6 s is twice the countdown, long enough for a wrongly started one to deliver a second
    // result.
    engine.RunFrames(300, 0.02f);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdvertsTest, HeadlessShowsGiveTheQueuedAnswersInOrder) {
    InitialiseAndWait();
    for (AdvertAnswer a : {AdvertAnswer::Skipped, AdvertAnswer::Finished, AdvertAnswer::Failed})
        Adverts::QueueHeadlessAnswer(a);
    // Each show takes one answer from the front of the queue, and since it ends at once the next
    // may start without a frame between.
    for (int i = 0; i < 4; ++i) Adverts::Show("rewardedVideo", Recording());
    // The fourth show finds the queue used up and finishes, as with nothing queued.
    EXPECT_EQ(results, (std::vector<AdvertResult>{AdvertResult::Skipped, AdvertResult::Finished,
                                                  AdvertResult::Failed, AdvertResult::Finished}));
    EXPECT_EQ(Adverts::QueuedHeadlessAnswers(), 0u);
    EXPECT_FALSE(Adverts::IsShowing());
}

TEST_F(AdvertsTest, AShowThatFailsBeforeItStartsTakesNoAnswer) {
    // Answers can be queued before the service is initialised. The failing show must leave this
    // one for the next show that really starts.
    Adverts::QueueHeadlessAnswer(AdvertAnswer::Skipped);
    Adverts::Show("rewardedVideo", Recording());  // not initialised
    EXPECT_EQ(Adverts::QueuedHeadlessAnswers(), 1u);
    InitialiseAndWait();
    Adverts::Show("rewardedVideo", Recording());
    EXPECT_EQ(results, (std::vector<AdvertResult>{AdvertResult::Failed, AdvertResult::Skipped}));
}

TEST_F(AdvertsTest, AShowThatNeverAnswersNeverCallsBackAndStaysOnScreen) {
    InitialiseAndWait();
    Adverts::QueueHeadlessAnswer(AdvertAnswer::Never);
    Adverts::Show("rewardedVideo", Recording());
    // 12 s is four times the countdown, so no timer ends this advert.
    engine.RunFrames(600, 0.02f);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Adverts::IsShowing());
    EXPECT_FALSE(Adverts::IsReady("rewardedVideo"));
    std::vector<AdvertResult> second;
    // The refused show reports to its own handler and leaves the first advert's handler uncalled.
    Adverts::Show("rewardedVideo", [&](AdvertResult r) { second.push_back(r); });
    EXPECT_EQ(second, std::vector<AdvertResult>{AdvertResult::Failed});
    // Reset takes the advert off the screen without calling its handler.
    Adverts::Reset();
    EXPECT_FALSE(Adverts::IsShowing());
    EXPECT_TRUE(results.empty());
}

TEST_F(AdvertsTest, InputScriptEntriesQueueAnswers) {
    Input& input = engine.AddService<Input>();
    // The handler has to be connected before the script's frame plays, as an answer nobody takes
    // is not kept for later.
    Adverts::TakeAnswersFrom(input);
    input.PlayScript(
        InputScript::Parse(R"([{"frame": 1, "advert": "skipped"}, {"frame": 1, "advert": "never"},
        {"frame": 1, "advert": "failed"}])",
                           "adverts"));
    InitialiseAndWait();  // plays the script's frame too
    EXPECT_EQ(Adverts::QueuedHeadlessAnswers(), 3u);
    Adverts::Show("rewardedVideo", Recording());
    // The first show took "skipped" and this one takes "never", so results stays at one entry and
    // the advert stays up.
    Adverts::Show("rewardedVideo", Recording());
    EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Skipped});
    EXPECT_TRUE(Adverts::IsShowing());
}

class WindowedAdvertsTest : public AdvertsTest {
  protected:
    void SetUp() override {
        // The base set-up forces headless on, so it must run before the switch to windowed below.
        // The inherited TearDown undoes both.
        AdvertsTest::SetUp();
        Device::SetHeadless(false);
    }
};

TEST_F(WindowedAdvertsTest, ACountdownRunsToTheEndWithTheGamePaused) {
    InitialiseAndWait();
    // A scale other than 1 shows that the old value is put back afterwards, not just reset to 1.
    Time::SetScale(0.5f);
    Adverts::Show("rewardedVideo", Recording());
    EXPECT_TRUE(Adverts::IsShowing());
    EXPECT_FALSE(Adverts::IsReady("rewardedVideo"));
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
    const ModalView* view = engine.GetService<ModalService>()->Current();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->fullScreen);
    EXPECT_EQ(view->message, "The game resumes in 3 s");
    EXPECT_TRUE(view->buttons.empty());  // not skippable yet
    // Show sets the modal's content at once, but its drawn overlay is checked only after a frame.
    engine.RunFrames(1);
    EXPECT_NE(engine.GetService<ModalService>()->Overlay(), nullptr);

    // The countdown advances although the time scale is 0, so it must not depend on scaled time.
    engine.RunFrames(140, 0.02f);  // 2.8 s
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(engine.GetService<ModalService>()->Current()->buttons, std::vector<std::string>{"Skip"});
    // These 0.3 s bring the total past 3 s, and the advert finishes without a press.
    engine.RunFrames(15, 0.02f);
    EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Finished});
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(engine.GetService<ModalService>()->Current(), nullptr);
    engine.RunFrames(200, 0.02f);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(WindowedAdvertsTest, SkipWorksOnlyOnceTheButtonHasAppeared) {
    InitialiseAndWait();
    Adverts::Show("", Recording());
    // 0.2 s is before the skip limit of 1 s, so both the direct call and the button press are
    // refused.
    engine.RunFrames(10, 0.02f);
    EXPECT_FALSE(Adverts::Skip());
    EXPECT_FALSE(engine.GetService<ModalService>()->Press(0));
    engine.RunFrames(50, 0.02f);                                             // past the first second
    EXPECT_EQ(engine.GetService<ModalService>()->Current()->backButton, 0);  // the back key skips too
    EXPECT_TRUE(engine.GetService<ModalService>()->Press(0));                // the skip button
    EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Skipped});
    EXPECT_FALSE(Adverts::Skip());
    engine.RunFrames(300, 0.02f);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(WindowedAdvertsTest, ASecondShowWhileOneRunsFailsAndLeavesTheFirstAlone) {
    InitialiseAndWait();
    Adverts::Show("rewardedVideo", Recording());
    std::vector<AdvertResult> second;
    Adverts::Show("rewardedVideo", [&](AdvertResult r) { second.push_back(r); });
    EXPECT_EQ(second, std::vector<AdvertResult>{AdvertResult::Failed});
    EXPECT_TRUE(Adverts::IsShowing());
    // 4 s covers the whole countdown, so the first advert still finishes normally after the
    // refused show.
    engine.RunFrames(200, 0.02f);
    EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Finished});
}

TEST_F(WindowedAdvertsTest, TheResultCallbackMayShowTheNextAdvert) {
    InitialiseAndWait();
    // The service must have let go of the finished advert before it calls the handler, or this
    // nested show would fail as a second one.
    Adverts::Show("rewardedVideo", [&](AdvertResult r) {
        results.push_back(r);
        Adverts::Show("rewardedVideo", Recording());
    });
    // After 4 s the first advert has ended at about 3 s and the second has run for about 1 s. The
    // next 4 s finish the second.
    engine.RunFrames(200, 0.02f);
    EXPECT_TRUE(Adverts::IsShowing());
    engine.RunFrames(200, 0.02f);
    EXPECT_EQ(results, (std::vector<AdvertResult>{AdvertResult::Finished, AdvertResult::Finished}));
}

TEST_F(WindowedAdvertsTest, AnAdvertWhoseEngineEndsCountsAsFailed) {
    {
        Engine inner;  // the advert's window lives and dies with this engine
        Adverts::Initialise("1234567", true);
        inner.RunFrames(30, 0.02f);
        Adverts::Show("rewardedVideo", Recording());
        ASSERT_TRUE(Adverts::IsShowing());
    }
    // No frame ran after Show, so the result comes from the end of the inner engine and not from
    // the countdown.
    EXPECT_FALSE(Adverts::IsShowing());
    EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Failed});
}

TEST_F(AdvertsTest, LogLinesFollowTheLogLevel) {
    Adverts::SetLogLevel(AdvertLogLevel::None);
    {
        LogCapture log;
        // An empty handler is accepted, and the failure then shows up in the log alone.
        Adverts::Show("rewardedVideo", {});
        EXPECT_FALSE(log.Contains("No advert is ready"));
    }
    Adverts::SetLogLevel(AdvertLogLevel::Error);
    LogCapture log;
    Adverts::Show("rewardedVideo", {});
    EXPECT_TRUE(log.Contains("No advert is ready for placement rewardedVideo"));
}

}  // namespace
}  // namespace engine
