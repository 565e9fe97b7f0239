/*
 * Runs a simulated advert service on one process-wide state. Show marks an advert as showing, then
 * either answers at once from the headless queue or pauses game time and opens a countdown modal
 * driven by Tick. An advert that has started ends through Finish, whether by countdown, skip,
 * failure or a vanished window, and Finish restores the time scale and runs the callback; Reset
 * alone drops it without a callback. Initialise has to come first, since Show fails until the
 * start delay has passed.
 */
#include "engine/services/adverts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/services/device.h"
#include "engine/services/modal.h"

namespace engine {

namespace {

struct ProviderState {
    bool started = false;
    double startedAt = 0;
    std::string gameId;
    bool testMode = false;
    // Levels are bits that add up: Error 1 and Warning 2 make 3, so Info (4) and Debug (8) stay
    // silent by default.
    int logLevel = AdvertLogLevel::Error | AdvertLogLevel::Warning;

    bool showing = false;
    // Id of the open countdown window; 0 when there is none, as in a headless show.
    int modal = 0;
    float elapsed = 0;
    float savedTimeScale = 1;
    // The second and skip state the window shows now, so Tick changes it only when one of them
    // differs.
    int shownSecond = -1;
    bool shownSkip = false;
    std::string placement;
    Adverts::ResultHandler onResult;
    std::deque<AdvertAnswer> headlessAnswers;
};

ProviderState& State() {
    static ProviderState state;
    return state;
}

std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Blank names become the default placement, so the result is not empty.
std::string PlacementName(std::string_view placement) {
    std::string_view p = Trim(placement);
    return p.empty() ? std::string(Adverts::kDefaultPlacement) : std::string(p);
}

bool Logs(int level) {
    return (State().logLevel & level) != 0;
}

// Ends the advert on screen: game time resumes, then the callback runs (once; it may show the next one).
void Finish(AdvertResult result) {
    ProviderState& s = State();
    // Makes a second ending of the same advert harmless, so the callback cannot run twice.
    if (!s.showing) return;
    // The handler is moved out and showing cleared before it runs, because it may call Show, which
    // fills the same state again.
    Adverts::ResultHandler handler = std::move(s.onResult);
    s.onResult = nullptr;
    s.showing = false;
    int modal = std::exchange(s.modal, 0);
    if (ModalService* modals = ModalService::Get()) modals->Close(modal);
    // Has to precede the handler: a Show started there saves the current scale, and would save the
    // pause's 0 and restore that at its end.
    Time::SetScale(s.savedTimeScale);
    if (Logs(AdvertLogLevel::Debug))
        Log().debug("Test advert for {} ended: {}", s.placement, EnumName(result));
    if (handler) handler(result);
}

// An advert whose window vanished (its engine ended) counts as failed.
void SettleShowing() {
    ProviderState& s = State();
    // A show without a window, such as a headless one that never answers, has nothing that could
    // vanish and stays on screen.
    if (!s.showing || s.modal == 0) return;
    ModalService* modals = ModalService::Get();
    if (!modals || !modals->IsOpen(s.modal)) {
        // Forgets the id first, so Finish does not try to close a window that is already gone.
        s.modal = 0;
        Finish(AdvertResult::Failed);
    }
}

// A headless show takes the next queued answer; a show that never answers keeps its callback unused.
void AnswerHeadless() {
    ProviderState& s = State();
    AdvertAnswer answer = AdvertAnswer::Finished;
    if (!s.headlessAnswers.empty()) {
        answer = s.headlessAnswers.front();
        s.headlessAnswers.pop_front();
    }
    switch (answer) {
        case AdvertAnswer::Finished:
            Finish(AdvertResult::Finished);
            break;
        case AdvertAnswer::Skipped:
            Finish(AdvertResult::Skipped);
            break;
        case AdvertAnswer::Failed:
            Finish(AdvertResult::Failed);
            break;
        case AdvertAnswer::Never:
            // showing stays true, so IsReady refuses further shows.
            if (Logs(AdvertLogLevel::Debug)) Log().debug("Test advert for {} never answers", s.placement);
            break;
    }
}

ModalView CountdownView(int secondsLeft, bool skippable) {
    ModalView view;
    view.fullScreen = true;
    view.title = State().testMode ? "Test advert" : "Advert";
    view.message = "The game resumes in " + std::to_string(secondsLeft) + " s";
    if (skippable) {
        view.buttons = {Adverts::kSkipLabel};
        view.backButton = 0;  // the back key skips once skipping is allowed
    }
    return view;
}

// Runs from the modal while the time scale is 0, so dt must be unscaled time or the countdown
// would stand still.
void Tick(float dt) {
    ProviderState& s = State();
    if (!s.showing) return;
    const auto& settings = AdvertSettings::Instance();
    s.elapsed += dt;
    // Ending here first keeps the seconds shown at 1 or more.
    if (s.elapsed >= settings.countdownSeconds) {
        Finish(AdvertResult::Finished);
        return;
    }
    // With 5 s in all and 2.3 s run, ceil(2.7) shows 3, and skipping is allowed because 2.3 is
    // past the default 2.
    int left = static_cast<int>(std::ceil(settings.countdownSeconds - s.elapsed));
    bool skippable = s.elapsed >= settings.skippableAfterSeconds;
    if (left != s.shownSecond || skippable != s.shownSkip) {
        s.shownSecond = left;
        s.shownSkip = skippable;
        if (ModalService* modals = ModalService::Get())
            modals->Change(s.modal, CountdownView(left, skippable));
    }
}

}  // namespace

void Adverts::Initialise(std::string_view gameId, bool testMode) {
    ProviderState& s = State();
    if (s.started) {
        if (Logs(AdvertLogLevel::Warning))
            Log().warn("The advert service is already initialising or initialised");
        return;
    }
    std::string_view id = Trim(gameId);
    if (id.empty()) {
        if (Logs(AdvertLogLevel::Error))
            Log().error("The advert service needs a game id; it stays uninitialised");
        return;
    }
    // Only marks the start; IsInitialised compares clock times when asked, so no timer runs.
    s.started = true;
    s.startedAt = Time::UnscaledTime();
    s.gameId = std::string(id);
    s.testMode = testMode;
    if (Logs(AdvertLogLevel::Info)) Log().info("Test advert service starting for game {}", s.gameId);
}

bool Adverts::IsInitialised() {
    ProviderState& s = State();
    if (!s.started) return false;
    double now = Time::UnscaledTime();
    // Without this the difference would stay negative until the new clock caught up with the old
    // start time.
    if (now < s.startedAt) s.startedAt = now;  // a new engine restarted the clock
    return now - s.startedAt >= AdvertSettings::Instance().initialiseSeconds;
}

bool Adverts::IsTestMode() {
    return State().testMode;
}
const std::string& Adverts::GameId() {
    return State().gameId;
}

bool Adverts::IsReady(std::string_view placement) {
    // Settles first, so an advert whose window is gone does not block the next one.
    SettleShowing();
    return IsInitialised() && !State().showing && !PlacementName(placement).empty();
}

bool Adverts::IsShowing() {
    SettleShowing();
    return State().showing;
}

void Adverts::Show(std::string_view placement, ResultHandler onResult, std::string_view /*gamerSid*/) {
    std::string name = PlacementName(placement);
    // Answers the callback directly rather than through Finish, which would end an advert that is
    // already on screen.
    if (!IsReady(name)) {
        if (Logs(AdvertLogLevel::Error)) Log().error("No advert is ready for placement {}", name);
        if (onResult) onResult(AdvertResult::Failed);
        return;
    }
    ProviderState& s = State();
    // Set before any way out below, because Finish does nothing unless showing is true.
    s.showing = true;
    s.placement = name;
    s.onResult = std::move(onResult);
    s.elapsed = 0;
    // Saved even for a headless show, since Finish restores it on every path.
    s.savedTimeScale = Time::Scale();
    if (Logs(AdvertLogLevel::Info)) Log().info("Showing a test advert for placement {}", name);
    if (Device::IsHeadless()) {
        AnswerHeadless();
        return;
    }
    ModalService* modals = ModalService::Require();
    if (!modals) {
        Finish(AdvertResult::Failed);
        return;
    }
    const auto& settings = AdvertSettings::Instance();
    // These match the view passed to Open, so Tick leaves the window alone until a number or the
    // skip button changes.
    s.shownSecond = static_cast<int>(std::ceil(settings.countdownSeconds));
    s.shownSkip = settings.skippableAfterSeconds <= 0;
    Time::SetScale(0);  // the advert covers the game, as on a device the game is paused behind it
    s.modal = modals->Open(
        CountdownView(s.shownSecond, s.shownSkip), [](int) { Skip(); }, Tick);
}

bool Adverts::Skip() {
    ProviderState& s = State();
    // The same rule as in Tick, so a call from code cannot skip earlier than the button could.
    if (!s.showing || s.elapsed < AdvertSettings::Instance().skippableAfterSeconds) return false;
    Finish(AdvertResult::Skipped);
    return true;
}

float Adverts::ShowingSeconds() {
    return State().showing ? State().elapsed : 0;
}

void Adverts::QueueHeadlessAnswer(AdvertAnswer answer) {
    State().headlessAnswers.push_back(answer);
}

size_t Adverts::QueuedHeadlessAnswers() {
    return State().headlessAnswers.size();
}

void Adverts::TakeAnswersFrom(Input& input) {
    input.SetAdvertAnswerHandler([](std::string_view word) {
        // The script writes the answers' names in lower case.
        for (const EnumEntry& entry : EnumEntries<AdvertAnswer>()) {
            std::string name(entry.name);
            // The cast to unsigned char matters: tolower is undefined for negative char values.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (name == word) {
                QueueHeadlessAnswer(static_cast<AdvertAnswer>(entry.value));
                return;
            }
        }
        Log().error("Adverts: no answer \"{}\" to queue", word);
    });
}

int Adverts::LogLevel() {
    return State().logLevel;
}
void Adverts::SetLogLevel(int flags) {
    State().logLevel = flags;
}

void Adverts::Reset() {
    ProviderState& s = State();
    if (s.modal != 0)
        if (ModalService* modals = ModalService::Get()) modals->Close(s.modal);
    // Must come before the state is replaced, which loses the saved scale. The pending callback is
    // dropped unrun, and the log level returns to its default.
    if (s.showing) Time::SetScale(s.savedTimeScale);
    s = ProviderState{};
}

}  // namespace engine
