// The rewarded-video helper: zone names, starting the service (its log lines, its guard, the settings it
// reads, the test mode of a release build), the one helper object kept across scenes, and an advert's
// answer: handled on the game's frame by the show it belongs to, one callback run, all cleared after.
#include "game/adverts/video_ads_helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/asset_paths.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/adverts.h"
#include "engine/services/device.h"
#include "game/adverts/video_ads_settings.h"
#include "test_world.h"

namespace game {
namespace {

using engine::AdvertAnswer;
using engine::AdvertResult;
using engine::Adverts;
using spdlog::level::err;
using spdlog::level::info;
using spdlog::level::warn;

// A component whose operation an advert's callback runs.
class Grantee : public engine::Behaviour<Grantee> {
  public:
    static constexpr std::string_view kTypeName = "VideoAdsTestGrantee";
    template <class V>
    void Fields(V&) {}
    void Grant() { ++grants; }
    // A count, not a flag, so that a callback run twice would show.
    int grants = 0;
};

// Each test gets a world with headless services and a service start cut to 0.3 s, which is 15 of
// the frames below: short enough to wait for, long enough to act while it is still pending.
class VideoAdsHelperTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        InstallServices();
        engine::Device::SetHeadless(true);
        auto timing = std::make_unique<engine::AdvertSettings>();
        timing->initialiseSeconds = 0.3f;
        engine::AdvertSettings::Override(std::move(timing));
    }

    // Each frame advances the game by 0.02 s, so 50 frames make a second.
    void Frames(int count) { engine.RunFrames(count, 0.02f); }
    // Starts the service and waits until it is up.
    void StartService() {
        VideoAdsHelper::Initialize();
        // The limit of 100 frames, 2 s, turns a service that stays down into a failed assertion
        // instead of an endless loop.
        for (int i = 0; i < 100 && !VideoAdsHelper::IsInitialized(); ++i) Frames(1);
        ASSERT_TRUE(VideoAdsHelper::IsInitialized());
        // The service is up before the helper notices, as the helper looks only every 0.1 s, or 5
        // frames. Ten frames cover its next look, which clears the flag.
        Frames(10);  // the wait routine reports it
        ASSERT_FALSE(VideoAdsHelper::isInitializing);
    }
    // Puts fresh default settings in place and returns them for editing. Edits must come before
    // Initialize, which reads them, and a second call drops the edits of the first.
    VideoAdsSettings& Settings() { return VideoAdsSettings::Override(std::make_unique<VideoAdsSettings>()); }

    // Counters of the three callbacks of the next show.
    struct Counts {
        int finished = 0, skipped = 0, failed = 0;
        // Comparing all three counters at once also catches a wrong callback that runs beside the
        // right one.
        bool operator==(const Counts&) const = default;
    };
    // The callbacks hold a reference to the counters, so these must outlive every frame that may
    // still run one of them.
    void SetCallbacks(Counts& counts) {
        VideoAdsHelper::onFinished = VideoAdsHelper::Callback([&counts] { ++counts.finished; });
        VideoAdsHelper::onSkipped = VideoAdsHelper::Callback([&counts] { ++counts.skipped; });
        VideoAdsHelper::onFailed = VideoAdsHelper::Callback([&counts] { ++counts.failed; });
    }
    static bool NoCallbacks() {
        return !VideoAdsHelper::onFinished && !VideoAdsHelper::onSkipped && !VideoAdsHelper::onFailed;
    }

    // Captures for the whole test, so counts add up across steps unless a test calls Clear.
    engine::LogCapture log;
};

TEST(VideoAdsZones, NormalisingTrimsWhiteSpaceAndEmptyMeansTheDefaultZone) {
    struct Case {
        // No zone, an empty one and a blank one must all come out as no value. Only the ends are
        // trimmed: the space inside "rewarded Video" stays.
        std::optional<std::string_view> zone;
        std::optional<std::string> normalised;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\t\r\n ", std::nullopt},
        {"rewardedVideo", "rewardedVideo"},
        {"  rewardedVideo ", "rewardedVideo"},
        {"\trewarded Video\n", "rewarded Video"},
    };
    for (const Case& c : cases) {
        // The quotes tell an empty zone from an absent one in a failure message.
        SCOPED_TRACE(c.zone ? "\"" + std::string(*c.zone) + "\"" : "none");
        EXPECT_EQ(VideoAdsHelper::NormalizeZoneId(c.zone), c.normalised);
    }
}

TEST_F(VideoAdsHelperTest, AZoneThatIsNotReadyIsNamedTrimmedOrAsTheDefault) {
    struct Case {
        std::optional<std::string_view> zone;
        const char* named;
    };
    const Case cases[] = {
        {std::nullopt, "default"},
        {"", "default"},
        {"  ", "default"},
        {" rewardedVideo  ", "rewardedVideo"},
    };
    for (const Case& c : cases) {
        // Three of the cases log the same line with "default", so without clearing, the second
        // would already count 2.
        log.Clear();
        // The service is not started in this test, so no zone can be ready. What varies is only
        // how the refusal names the zone.
        EXPECT_FALSE(VideoAdsHelper::IsReady(c.zone));
        VideoAdsHelper::ShowAd(c.zone);
        EXPECT_EQ(log.Count(warn, std::string("Unable to show ad. The ad placement zone ") + c.named +
                                      " is not ready."),
                  1u)
            << c.named;
        EXPECT_FALSE(log.Contains("Showing ad now..."));
    }
    EXPECT_FALSE(Adverts::IsShowing());
}

TEST_F(VideoAdsHelperTest, StartingTheServiceLogsEachStepAndReportsHowLongItTook) {
    engine::Device::SetDevelopmentBuild(true);  // the same lines in a Release build of the tests
    VideoAdsHelper::Initialize();
    EXPECT_TRUE(VideoAdsHelper::isInitializing);
    EXPECT_EQ(Adverts::GameId(), VideoAdsSettings::defaultAndroidGameId);
    EXPECT_TRUE(Adverts::IsTestMode()) << "a development build asks for test adverts";
    // Waits on the helper's flag, not on the service, so that the helper's closing report is the
    // last line in the log.
    for (int i = 0; i < 100 && VideoAdsHelper::isInitializing; ++i) Frames(1);
    EXPECT_FALSE(VideoAdsHelper::isInitializing);
    EXPECT_TRUE(VideoAdsHelper::IsInitialized());

    const std::vector<std::string> lines = log.Lines();
    const std::vector<std::string> expected = {
        "Preparing for Video Ads initialization...",
        std::string("Initializing Video Ads for game ID ") + VideoAdsSettings::defaultAndroidGameId +
            " with Test Mode enabled...",
    };
    // Must hold before the lines are used: the next check reads the first two, and the report is
    // taken from the back.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2), expected);
    std::smatch took;
    const std::string& last = lines.back();
    ASSERT_TRUE(
        std::regex_match(last, took, std::regex(R"(Video Ads was initialized in (\d+\.\d) seconds\.)")))
        << last;
    // The service comes up 0.3 s in; the helper looks every 0.1 s.
    const double seconds = std::stod(took[1]);
    EXPECT_GE(seconds, 0.3);
    // A look that falls just short of 0.3 s misses the start, and the next one, 0.1 s later, finds
    // it. Hence the upper limit of 0.4.
    EXPECT_LE(seconds, 0.4);
}

TEST_F(VideoAdsHelperTest, ASecondStartWhileOneWaitsOrAfterItChangesNothing) {
    VideoAdsHelper::Initialize();
    // Two frames are 0.04 s, well short of the 0.3 s start, so the second call falls into the
    // wait.
    Frames(2);
    VideoAdsHelper::Initialize();
    EXPECT_EQ(log.Count(warn, "Video Ads is already being initialized."), 1u);
    EXPECT_TRUE(VideoAdsHelper::isInitializing) << "the flag stays set";
    // Still one: the guard turns the second call away before the first step is logged.
    EXPECT_EQ(log.Count("Preparing for Video Ads initialization..."), 1u);
    for (int i = 0; i < 100 && VideoAdsHelper::isInitializing; ++i) Frames(1);
    ASSERT_TRUE(VideoAdsHelper::IsInitialized());

    VideoAdsHelper::Initialize();
    EXPECT_EQ(log.Count(warn, "Video Ads is already initialized."), 1u);
    EXPECT_FALSE(VideoAdsHelper::isInitializing);
    EXPECT_EQ(log.Count("Preparing for Video Ads initialization..."), 1u);
    EXPECT_EQ(log.Count("already initialising or initialised"), 0u) << "the service was never asked twice";
}

TEST_F(VideoAdsHelperTest, AServiceThatNeverComesUpIsWaitedForAndGuardsItsStart) {
    auto timing = std::make_unique<engine::AdvertSettings>();
    // Far longer than the test runs, in place of the fixture's 0.3 s, so the service stays pending
    // throughout.
    timing->initialiseSeconds = 1e6f;
    engine::AdvertSettings::Override(std::move(timing));
    VideoAdsHelper::Initialize();
    Frames(250);  // 5 s
    // The helper has not given up after 5 s: its flag is still set and turns away another start.
    EXPECT_TRUE(VideoAdsHelper::isInitializing);
    EXPECT_FALSE(log.Contains("Video Ads was initialized"));
    VideoAdsHelper::Initialize();
    EXPECT_EQ(log.Count(warn, "Video Ads is already being initialized."), 1u);
}

TEST_F(VideoAdsHelperTest, TestModeReachesTheServiceOnlyInADevelopmentBuild) {
    struct Case {
        bool development, enableTestMode;
        bool testMode, warned;
    };
    // Test mode needs both flags. The warning belongs to the one case where it is asked for in a
    // release build, and the start goes on there with test mode disabled.
    const Case cases[] = {
        {true, true, true, false},
        {true, false, false, false},
        {false, true, false, true},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.development ? "development" : "release") +
                     (c.enableTestMode ? ", test mode asked" : ", test mode not asked"));
        Adverts::Reset();
        // The start made by the previous case is still waiting and has left the flag set. Unless
        // it is cleared by hand along with the service, the guard would refuse this case's
        // Initialize.
        VideoAdsHelper::isInitializing = false;
        log.Clear();
        engine::Device::SetDevelopmentBuild(c.development);
        Settings().enableTestMode = c.enableTestMode;
        VideoAdsHelper::Initialize();
        EXPECT_EQ(Adverts::IsTestMode(), c.testMode);
        EXPECT_EQ(log.Count(warn,
                            "Development Build must be enabled in Build Settings to enable Test Mode for "
                            "Video Ads."),
                  c.warned ? 1u : 0u);
        EXPECT_EQ(log.Count(std::string("with Test Mode ") + (c.testMode ? "enabled..." : "disabled...")),
                  1u);
    }
}

TEST_F(VideoAdsHelperTest, TheLogFlagsSetTheServicesLogLevel) {
    struct Case {
        bool info, debug, warning, error;
        int level;
    };
    // The level is a sum of bits: error 1, warning 2, info 4, debug 8. Warning and error give 3,
    // info and error give 5, and all four give 15.
    const Case cases[] = {
        {false, false, false, false, 0}, {true, false, false, false, 4}, {false, true, false, false, 8},
        {false, false, true, true, 3},   {true, true, true, true, 15},   {true, false, false, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Adverts::Reset();
        // Sets a level beforehand, so the case with every flag off shows that the helper writes 0
        // and does not leave the old level standing.
        Adverts::SetLogLevel(engine::AdvertLogLevel::Debug);
        VideoAdsHelper::isInitializing = false;
        VideoAdsSettings& s = Settings();
        s.showInfoLogs = c.info;
        s.showDebugLogs = c.debug;
        s.showWarningLogs = c.warning;
        s.showErrorLogs = c.error;
        VideoAdsHelper::Initialize();
        EXPECT_EQ(Adverts::LogLevel(), c.level);
    }
}

TEST_F(VideoAdsHelperTest, ABlankGameIdLeavesTheServiceDownAndALaterStartMayTryAgain) {
    Settings().androidGameId = "  \t ";
    VideoAdsHelper::Initialize();
    EXPECT_EQ(log.Count(err, "Failed to initialize Video Ads. A valid game ID is required."), 1u);
    // The failed start must clear the flag itself, or the second Initialize below would be refused
    // as already under way.
    EXPECT_FALSE(VideoAdsHelper::isInitializing);
    EXPECT_TRUE(Adverts::GameId().empty());

    Settings().androidGameId = " 7654321 ";
    VideoAdsHelper::Initialize();
    EXPECT_EQ(Adverts::GameId(), "7654321");
    // The text searched for runs on to "with", which pins the trimmed id: with its trailing blank
    // kept, two spaces would stand before "with" and nothing would match.
    EXPECT_EQ(log.Count("Initializing Video Ads for game ID 7654321 with"), 1u);
}

TEST_F(VideoAdsHelperTest, WithoutItsSettingsFileTheServiceIsNotStarted) {
    const std::filesystem::path savedRoot = engine::AssetPaths::Root();
    const std::filesystem::path empty = testing_support::TempPath("video_ads_missing");
    std::filesystem::create_directories(empty);
    engine::AssetPaths::SetRoot(empty);
    // Dropped after the root has moved, so that the next read of the settings looks in the empty
    // directory and not at a copy loaded earlier.
    VideoAdsSettings::Unload();
    VideoAdsHelper::Initialize();
    // The root is shared by everything that loads assets, so it is put back as soon as the one
    // call that needs it moved is over.
    engine::AssetPaths::SetRoot(savedRoot);
    std::filesystem::remove_all(empty);
    EXPECT_EQ(log.Count(err, "Failed to initialize Video Ads. Settings file not found."), 1u);
    EXPECT_FALSE(VideoAdsHelper::isInitializing);
    EXPECT_TRUE(Adverts::GameId().empty());

    VideoAdsSettings::Unload();  // the file is back
    VideoAdsHelper::Initialize();
    EXPECT_EQ(Adverts::GameId(), VideoAdsSettings::defaultAndroidGameId);
}

TEST(VideoAdsWithoutAScene, StartingWithNoHelperPossibleLogsAndLeavesTheFlagClear) {
    // A plain TEST, because the fixture would bring an engine with it. Without one the helper has
    // no scene in which to make its object.
    ASSERT_EQ(engine::Engine::Get(), nullptr);
    engine::LogCapture log;
    VideoAdsHelper::Initialize();
    EXPECT_EQ(log.Count(err, "Failed to initialize the VideoAdsHelper. Instance not found."), 1u);
    EXPECT_FALSE(VideoAdsHelper::isInitializing);
    EXPECT_EQ(VideoAdsHelper::GetInstance(), nullptr);
}

TEST_F(VideoAdsHelperTest, OneHelperLivesOnAKeptObjectAndADuplicateIsDestroyed) {
    // The first call makes the object and its helper, and later calls return the same one.
    VideoAdsHelper* helper = VideoAdsHelper::GetInstance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->gameObject().name(), VideoAdsHelper::kObjectName);
    EXPECT_EQ(VideoAdsHelper::GetInstance(), helper);
    EXPECT_TRUE(VideoAdsHelper::isInitializing) << "a new helper starts the service";

    engine::GameObject& other = engine.scene().CreateObject("Elsewhere");
    VideoAdsHelper& duplicate = other.AddComponent<VideoAdsHelper>();
    EXPECT_EQ(log.Count(warn, "An instance of VideoAdsHelper already exists. Duplicate will be destroyed."),
              1u);
    // Checked before the next frame, and the reference is not used after that frame has run.
    EXPECT_TRUE(duplicate.IsDestroying());
    EXPECT_EQ(log.Count("Preparing for Video Ads initialization..."), 1u)
        << "a start under way is left alone";
    // The shared beginning of both warnings, "already being initialized" and "already
    // initialized": neither may appear, so the duplicate has not called Initialize at all.
    EXPECT_EQ(log.Count("Video Ads is already"), 0u);
    Frames(1);
    EXPECT_EQ(VideoAdsHelper::GetInstance(), helper);

    // Only one frame has passed, so the scene changes while the helper is still waiting for the
    // service.
    engine.NewScene("Next");
    EXPECT_NE(engine.scene().Find(VideoAdsHelper::kObjectName), nullptr);
    EXPECT_EQ(VideoAdsHelper::GetInstance(), helper);
    // 30 frames are 0.6 s, enough for the 0.3 s start and the helper's next look after it.
    Frames(30);
    EXPECT_TRUE(VideoAdsHelper::IsInitialized());
    EXPECT_FALSE(VideoAdsHelper::isInitializing) << "its wait went on in the next scene";
}

TEST_F(VideoAdsHelperTest, AnObjectNamedForTheHelperIsGivenOne) {
    // Holds no helper yet. GetInstance must add one to this object instead of making a second
    // object of the same name.
    engine::GameObject& named = engine.scene().CreateObject(VideoAdsHelper::kObjectName);
    VideoAdsHelper* helper = VideoAdsHelper::GetInstance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(&helper->gameObject(), &named);
}

TEST_F(VideoAdsHelperTest, EachAnswerRunsItsOneCallbackOnTheNextFrameAndClearsAllThree) {
    StartService();
    struct Case {
        AdvertAnswer answer;
        Counts ran;
        spdlog::level::level_enum level;
        const char* line;
    };
    // The counts stand in the order finished, skipped, failed, so each row expects exactly one
    // callback to run.
    const Case cases[] = {
        {AdvertAnswer::Finished, {1, 0, 0}, info, "The ad was successfully shown."},
        {AdvertAnswer::Skipped, {0, 1, 0}, warn, "The ad was skipped before reaching the end."},
        {AdvertAnswer::Failed, {0, 0, 1}, err, "The ad failed to be shown."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.answer)));
        log.Clear();
        Counts counts;
        SetCallbacks(counts);
        // Queued before the show, which takes its answer from this queue.
        Adverts::QueueHeadlessAnswer(c.answer);
        ASSERT_TRUE(VideoAdsHelper::IsReady("rewardedVideo"));
        VideoAdsHelper::ShowAd("rewardedVideo");
        EXPECT_EQ(log.Count(info, "Showing ad now..."), 1u);
        // ShowAd moves the callbacks out of the static members into the show itself, which leaves
        // those members free for the next one.
        EXPECT_TRUE(NoCallbacks()) << "the show took them";
        EXPECT_EQ(counts, Counts{}) << "answers wait for the game's frame";
        EXPECT_EQ(VideoAdsHelper::PendingResults(), 1u);
        Frames(1);
        EXPECT_EQ(counts, c.ran);
        EXPECT_EQ(log.Count(c.level, c.line), 1u);
        EXPECT_EQ(VideoAdsHelper::PendingResults(), 0u);

        // The next advert runs none of them again.
        Adverts::QueueHeadlessAnswer(AdvertAnswer::Finished);
        // Shown without new callbacks. Its Finished answer would raise the first counter if the
        // earlier show had left anything behind.
        VideoAdsHelper::ShowAd("rewardedVideo");
        Frames(1);
        EXPECT_EQ(counts, c.ran);
    }
}

TEST_F(VideoAdsHelperTest, AnAnswerOfNoKnownKindLogsAndRunsNothingButClearsTheShowsCallbacks) {
    Counts counts;
    SetCallbacks(counts);
    // Built by hand and passed straight to the handler, so no show, queue or frame is involved.
    // The handler clears the callbacks in this very object, which is why it can be checked
    // afterwards.
    VideoAdsHelper::ShowCallbacks show{VideoAdsHelper::onFinished, VideoAdsHelper::onSkipped,
                                       VideoAdsHelper::onFailed};
    VideoAdsHelper::HandleShowResult(static_cast<AdvertResult>(7), show);
    EXPECT_EQ(counts, Counts{});
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(show.onFinished || show.onSkipped || show.onFailed);
}

TEST_F(VideoAdsHelperTest, AShowRunsTheCallbacksSetWhenItStartedNotOnesSetForTheNext) {
    StartService();
    Counts first, second;
    SetCallbacks(first);
    // With nothing queued, the headless service answers Finished, as the count of the first set
    // shows.
    VideoAdsHelper::ShowAd();  // answered at once, handled on the next frame
    SetCallbacks(second);      // set for a show to come
    Frames(1);
    EXPECT_EQ(first, (Counts{1, 0, 0}));
    EXPECT_EQ(second, Counts{});
    EXPECT_TRUE(VideoAdsHelper::onFinished) << "still waiting for its own show";

    Adverts::QueueHeadlessAnswer(AdvertAnswer::Skipped);
    VideoAdsHelper::ShowAd();
    Frames(1);
    // The second set runs only now, with its own show's answer: skipped goes to 1, while finished
    // stays 0 although the first show finished.
    EXPECT_EQ(second, (Counts{0, 1, 0}));
}

TEST_F(VideoAdsHelperTest, AShowThatCannotStartClearsWhatItWasGivenSoALaterAdvertGrantsNothing) {
    Counts counts;
    SetCallbacks(counts);
    VideoAdsHelper::ShowAd("rewardedVideo");  // the service is not up yet
    // A refused show uses up its callbacks too. If they stayed, the advert shown below would run
    // onFinished and raise the count to 1.
    EXPECT_TRUE(NoCallbacks());
    EXPECT_EQ(counts, Counts{});

    StartService();
    Adverts::QueueHeadlessAnswer(AdvertAnswer::Finished);
    VideoAdsHelper::ShowAd();  // the advert on leaving a level sets nothing
    Frames(1);
    // The empty queue proves that the advert really ran, so the zero counts mean that no callback
    // was left, not that nothing was shown.
    EXPECT_EQ(Adverts::QueuedHeadlessAnswers(), 0u) << "it was shown";
    EXPECT_EQ(counts, Counts{});
}

TEST_F(VideoAdsHelperTest, ACallbackWhoseComponentIsGoneIsSkipped) {
    StartService();
    Grantee& kept = engine.scene().CreateObject("Kept").AddComponent<Grantee>();
    Grantee& gone = engine.scene().CreateObject("Gone").AddComponent<Grantee>();
    // Both rounds are alike except for the destruction. The first shows that the bound callback
    // works, so the second is a real test of skipping it.
    for (Grantee* grantee : {&kept, &gone}) {
        VideoAdsHelper::onFinished = VideoAdsHelper::Callback::Of<&Grantee::Grant>(*grantee);
        VideoAdsHelper::ShowAd();
        // Destroyed between the show and the frame that handles its answer, when the show already
        // holds the callback. The component is not read after this.
        if (grantee == &gone) gone.gameObject().Destroy();
        Frames(1);
    }
    EXPECT_EQ(kept.grants, 1);
    // The result of the skipped callback has still been taken off the queue.
    EXPECT_EQ(VideoAdsHelper::PendingResults(), 0u);
}

}  // namespace
}  // namespace game
