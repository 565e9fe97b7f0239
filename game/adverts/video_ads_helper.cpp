/*
 * Starts the advert service and shows adverts for static callers, with one helper component doing
 * the work that needs frames. Initialize checks support and settings, starts the service and
 * leaves a routine polling until it is up. ShowAd moves the static callbacks into the show's own
 * answer function, so they must be set before it is called. Receive only queues the answer under a
 * mutex; HandlePending, run from Update, takes answers off the queue and runs the callback that
 * fits each result.
 */
#include "game/adverts/video_ads_helper.h"

#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/services/device.h"
#include "game/adverts/video_ads_settings.h"

namespace game {

VideoAdsHelper::Callback VideoAdsHelper::onFinished;
VideoAdsHelper::Callback VideoAdsHelper::onSkipped;
VideoAdsHelper::Callback VideoAdsHelper::onFailed;
std::string VideoAdsHelper::gamerSid;
bool VideoAdsHelper::isInitializing = false;
engine::Ref<VideoAdsHelper> VideoAdsHelper::instance;
// Guards answers_ alone. The other statics are used without a lock and belong on the thread that
// runs the frames.
std::mutex VideoAdsHelper::answersMutex_;
std::deque<VideoAdsHelper::Answer> VideoAdsHelper::answers_;

namespace {

// Returns a view into the given text, so that text must outlive the result.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const size_t begin = text.find_first_not_of(kWhiteSpace);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(kWhiteSpace) - begin + 1);
}

// The service asks for the default zone with an empty placement.
std::string PlacementOf(const std::optional<std::string>& zone) {
    return zone.value_or(std::string());
}

}  // namespace

// ---- Callbacks ----

VideoAdsHelper::Callback::Callback(engine::Component& owner, std::function<void()> run)
    : owner_(owner), owned_(true), run_(std::move(run)) {}

bool VideoAdsHelper::Callback::Run() const {
    if (!run_) return false;
    // owned_ tells a callback made without an owner, which runs regardless, from one whose owner
    // has gone, which is dropped; owner_ yields no component in either case.
    if (owned_) {
        const engine::Component* owner = owner_.Get();
        if (!owner || owner->IsDestroying()) return false;
    }
    run_();
    return true;
}

void VideoAdsHelper::ShowCallbacks::Clear() {
    onFinished = {};
    onSkipped = {};
    onFailed = {};
}

void VideoAdsHelper::ClearCallbacks() {
    onFinished = {};
    onSkipped = {};
    onFailed = {};
}

// ---- The helper component ----

void VideoAdsHelper::Awake() {
    if (!instance) {
        instance = engine::Ref<VideoAdsHelper>(this);
        engine::GameObject& object = gameObject();
        // Only an object without a parent is asked to be kept. If the helper goes with its scene,
        // GetInstance finds or makes another.
        if (engine::Scene* scene = object.scene(); scene && !object.transform().parent())
            scene->KeepAcrossScenes(object);
    } else if (instance.Get() != this) {
        engine::Log().warn("An instance of VideoAdsHelper already exists. Duplicate will be destroyed.");
        Destroy();
    }
    // A duplicate gets here too, but Initialize works through GetInstance rather than through this
    // object.
    if (!IsInitialized() && !isInitializing) Initialize();
}

void VideoAdsHelper::Update() {
    HandlePending();
}

VideoAdsHelper* VideoAdsHelper::GetInstance() {
    if (VideoAdsHelper* helper = instance.Get(); helper && !helper->IsDestroying()) return helper;
    engine::Engine* engine = engine::Engine::Get();
    if (!engine) return nullptr;
    engine::Scene& scene = engine->scene();
    // An existing object of this name is reused, even when it still lacks the component, so no
    // second one is made.
    engine::GameObject* object = scene.Find(kObjectName, true);
    if (!object) object = &scene.CreateObject(kObjectName);
    VideoAdsHelper* helper = object->GetComponent<VideoAdsHelper>();
    if (!helper) helper = &object->AddComponent<VideoAdsHelper>();
    // Set here as well as in Awake, for a helper whose Awake has not run yet.
    instance = engine::Ref<VideoAdsHelper>(helper);
    return helper;
}

// ---- Starting the service ----

bool VideoAdsHelper::IsInitialized() {
    return engine::Adverts::IsInitialised();
}

bool VideoAdsHelper::IsSupported() {
    return engine::Adverts::IsSupported();
}

void VideoAdsHelper::Initialize() {
    if (isInitializing) {
        engine::Log().warn("Video Ads is already being initialized.");
        return;
    }
    // Set before GetInstance, which may create the helper: its Awake would otherwise see an idle
    // service and call Initialize again.
    isInitializing = true;
    if (IsInitialized()) {
        engine::Log().warn("Video Ads is already initialized.");
        isInitializing = false;
        return;
    }
    if (!IsSupported()) {
        engine::Log().warn("Video Ads is not supported on the current runtime platform.");
        isInitializing = false;
        return;
    }
    VideoAdsHelper* helper = GetInstance();
    if (!helper) {
        engine::Log().error("Failed to initialize the VideoAdsHelper. Instance not found.");
        isInitializing = false;
        return;
    }
    helper->StartInitialization();
}

// Expects isInitializing to be set already. Each failure must clear it, or later calls to
// Initialize would be refused as already running.
void VideoAdsHelper::StartInitialization() {
    engine::Log().info("Preparing for Video Ads initialization...");
    if (!VideoAdsSettings::Found()) {
        engine::Log().error("Failed to initialize Video Ads. Settings file not found.");
        isInitializing = false;
        return;
    }
    const VideoAdsSettings& settings = VideoAdsSettings::Instance();
    const std::string gameId(Trim(settings.androidGameId));
    if (gameId.empty()) {
        engine::Log().error("Failed to initialize Video Ads. A valid game ID is required.");
        isInitializing = false;
        return;
    }
    int logLevel = engine::AdvertLogLevel::None;
    if (settings.showInfoLogs) logLevel |= engine::AdvertLogLevel::Info;
    if (settings.showDebugLogs) logLevel |= engine::AdvertLogLevel::Debug;
    if (settings.showWarningLogs) logLevel |= engine::AdvertLogLevel::Warning;
    if (settings.showErrorLogs) logLevel |= engine::AdvertLogLevel::Error;
    // Set before Initialise, so the level already applies while the service starts.
    engine::Adverts::SetLogLevel(logLevel);

    const bool development = engine::Device::IsDevelopmentBuild();
    if (settings.enableTestMode && !development)
        engine::Log().warn(
            "Development Build must be enabled in Build Settings to enable Test Mode for Video Ads.");
    // Outside a development build the setting has no effect beyond the warning above.
    const bool testMode = development && settings.enableTestMode;
    engine::Log().info("Initializing Video Ads for game ID {} with Test Mode {}...", gameId,
                       testMode ? "enabled" : "disabled");
    engine::Adverts::Initialise(gameId, testMode);
    StartRoutine(WaitForInitialization());
}

engine::Routine VideoAdsHelper::WaitForInitialization() {
    // Real time: the service comes up on its own, whether or not the game is paused.
    const double startedAt = engine::Time::UnscaledTime();
    for (;;) {
        // Waiting comes before checking, so the logged time includes at least one poll interval,
        // even if the service is up at once.
        co_await engine::WaitUnscaled(kInitializationPoll);
        if (IsInitialized()) {
            engine::Log().info("Video Ads was initialized in {:.1f} seconds.",
                               engine::Time::UnscaledTime() - startedAt);
            isInitializing = false;
            co_return;
        }
    }
}

// ---- Showing ----

std::optional<std::string> VideoAdsHelper::NormalizeZoneId(std::optional<std::string_view> zoneId) {
    // No zone, an empty one and a blank one all become nullopt and so mean the default zone, while
    // " video " becomes "video".
    if (!zoneId) return std::nullopt;
    const std::string_view trimmed = Trim(*zoneId);
    if (trimmed.empty()) return std::nullopt;
    return std::string(trimmed);
}

bool VideoAdsHelper::IsReady(std::optional<std::string_view> zoneId) {
    // Normalised the same way as in ShowAd, so both ask about the same placement.
    return engine::Adverts::IsReady(PlacementOf(NormalizeZoneId(zoneId)));
}

void VideoAdsHelper::ShowAd(std::optional<std::string_view> zoneId) {
    const std::optional<std::string> zone = NormalizeZoneId(zoneId);
    if (!engine::Adverts::IsReady(PlacementOf(zone))) {
        engine::Log().warn("Unable to show ad. The ad placement zone {} is not ready.",
                           zone.value_or("default"));
        // What was set for this show must not be run by a later, unrelated advert.
        ClearCallbacks();
        return;
    }
    engine::Log().info("Showing ad now...");
    ShowCallbacks callbacks{std::move(onFinished), std::move(onSkipped), std::move(onFailed)};
    // A moved-from std::function has an unspecified value, so the statics are emptied explicitly.
    // The next show then starts with none set.
    ClearCallbacks();
    // The answer is handled on the frame by the helper, which is made now if there is none yet.
    const bool handledOnFrame = GetInstance() != nullptr;
    // The closure owns this show's callbacks, so setting new static ones meanwhile does not affect
    // it. It is mutable because it gives them away, which leaves them good for one answer.
    engine::Adverts::Show(
        PlacementOf(zone),
        [callbacks](engine::AdvertResult result) mutable { Receive(result, std::move(callbacks)); },
        gamerSid);
    // This covers only an answer that arrived before Show returned.
    if (!handledOnFrame) HandlePending();  // no scene runs frames to handle it later
}

void VideoAdsHelper::Receive(engine::AdvertResult result, ShowCallbacks callbacks) {
    std::lock_guard lock(answersMutex_);
    // No game code runs here, so callbacks run from HandlePending and not inside the service's
    // call.
    answers_.push_back({result, std::move(callbacks)});
}

void VideoAdsHelper::HandlePending() {
    for (;;) {
        Answer answer;
        {
            std::lock_guard lock(answersMutex_);
            if (answers_.empty()) return;
            answer = std::move(answers_.front());
            answers_.pop_front();
        }
        // Called with the lock released: the callback may start another show, and an answer given
        // at once would lock the same non-recursive mutex in Receive. The loop also picks up
        // answers queued that way.
        HandleShowResult(answer.result, answer.callbacks);
    }
}

size_t VideoAdsHelper::PendingResults() {
    std::lock_guard lock(answersMutex_);
    return answers_.size();
}

void VideoAdsHelper::HandleShowResult(engine::AdvertResult result, ShowCallbacks& callbacks) {
    // Stays null for a result outside the three cases, and then no callback runs.
    const Callback* run = nullptr;
    switch (result) {
        case engine::AdvertResult::Failed:
            engine::Log().error("The ad failed to be shown.");
            run = &callbacks.onFailed;
            break;
        case engine::AdvertResult::Skipped:
            engine::Log().warn("The ad was skipped before reaching the end.");
            run = &callbacks.onSkipped;
            break;
        case engine::AdvertResult::Finished:
            engine::Log().info("The ad was successfully shown.");
            run = &callbacks.onFinished;
            break;
    }
    // Taken out first: the callback may start the next show, which must not see this one's callbacks.
    const Callback callback = run ? *run : Callback();
    // run points into callbacks, so this empties what it points to; only the copy is used from
    // here on.
    callbacks.Clear();
    if (callback) callback.Run();
}

// ---- Tests ----

void VideoAdsHelper::Reset() {
    if (VideoAdsHelper* helper = instance.Get(); helper && !helper->IsDestroying())
        helper->gameObject().Destroy();
    instance = {};
    ClearCallbacks();
    gamerSid.clear();
    isInitializing = false;
    // Locked only now, so nothing set off by destroying the helper runs under the lock. Queued
    // answers are dropped without running their callbacks.
    std::lock_guard lock(answersMutex_);
    answers_.clear();
}

}  // namespace game
