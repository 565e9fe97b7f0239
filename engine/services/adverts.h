#pragma once
// The built-in test advert provider, with the surface of a rewarded-video advert service: initialise
// with a game id (the service comes up in the background after a short delay), ask whether a placement
// is ready, show one with a result callback. In a window an advert is a full-screen countdown that can
// be skipped after a moment, and the game is paused while it covers the screen. Headless, a show gives
// the next queued answer (from a test or the input script) at once, or finishes when none is queued. The
// result callback of a show runs exactly once, unless the show never answers.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/settings_asset.h"

namespace engine {

class Input;

ENGINE_ENUM(AdvertResult, Failed, Skipped, Finished)

// How a headless show answers: with one of the results, or never (it stays on screen until Reset).
ENGINE_ENUM(AdvertAnswer, Finished, Skipped, Failed, Never)

// Flags of the provider's log level.
struct AdvertLogLevel {
    static constexpr int None = 0, Error = 1, Warning = 2, Info = 4, Debug = 8;
};

// The provider's timing (assets/Resources/AdvertSettings.asset). The game id and the test mode are the
// game's to give when it initialises the service.
struct AdvertSettings : SettingsAsset<AdvertSettings> {
    static constexpr std::string_view SettingsAssetName = "AdvertSettings";
    template <class V>
    void Fields(V& v) {
        v("initialiseSeconds", initialiseSeconds);
        v("countdownSeconds", countdownSeconds);
        v("skippableAfterSeconds", skippableAfterSeconds);
    }
    float initialiseSeconds = 0.5f;   // until the service reports itself initialised
    float countdownSeconds = 5;       // length of a test advert
    float skippableAfterSeconds = 2;  // when its skip button appears
};

class Adverts {
  public:
    using ResultHandler = std::function<void(AdvertResult)>;

    static constexpr const char* kSkipLabel = "Skip";
    // What an empty placement means.
    static constexpr const char* kDefaultPlacement = "video";

    static bool IsSupported() { return true; }
    // Starts the service; it reports itself initialised after AdvertSettings.initialiseSeconds of unscaled
    // time. An empty game id, or a second call, is logged and changes nothing.
    static void Initialise(std::string_view gameId, bool testMode);
    static bool IsInitialised();
    static bool IsTestMode();
    static const std::string& GameId();

    // An advert can be shown now for the placement (empty: the default placement).
    static bool IsReady(std::string_view placement = {});
    // Shows an advert; the callback gets Failed when not initialised, not ready or already showing.
    static void Show(std::string_view placement, ResultHandler onResult, std::string_view gamerSid = {});
    static bool IsShowing();
    // The skip button of the advert on screen; false when it is not there yet.
    static bool Skip();
    // Seconds the advert on screen has run (unscaled).
    static float ShowingSeconds();

    // Headless: the next shows answer these, one a show, in order (a show that fails before it starts
    // takes none). Windowed, the player answers and the queue waits.
    static void QueueHeadlessAnswer(AdvertAnswer answer);
    static size_t QueuedHeadlessAnswers();
    // Queues the advert answers of the input's script ("finished", "skipped", "failed", "never").
    static void TakeAnswersFrom(Input& input);

    static int LogLevel();
    static void SetLogLevel(int flags);

    // Tests: back to a service that was never started, with no answers queued.
    static void Reset();
};

}  // namespace engine
