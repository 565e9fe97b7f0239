#pragma once
// VideoAdsHelper: the game's one door to the rewarded-video advert service (the engine's built-in test
// provider). It starts the service once per run with the game id and test mode of VideoAdsSettings,
// answers whether an advert can be shown for a zone, shows one, and turns the service's answer into one
// of three callbacks that the calling screen sets just before the show:
//
//   if (VideoAdsHelper::IsReady(zone)) {
//       VideoAdsHelper::onFinished = VideoAdsHelper::Callback::Of<&Panel::OnWatchVideoComplete>(*this);
//       VideoAdsHelper::ShowAd(zone);
//   }
//
// Callbacks belong to one show: a show that starts takes the callbacks set at that moment as its own
// (a later one set for the next show is not run by this show's answer), and a ShowAd that cannot start
// clears what it was given, so an unrelated advert later never runs an old grant. A callback whose
// component is gone when the answer arrives is skipped. Answers are handled on the game's own frame, by
// the helper component, whatever thread the service answers on.
//
// The helper component lives on a root object named "VideoAdsHelper" that is kept across scene loads;
// the class-wide state is static, as there is one advert service per run.
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/services/adverts.h"

namespace game {

class VideoAdsHelper : public engine::Behaviour<VideoAdsHelper> {
  public:
    static constexpr std::string_view kTypeName = "VideoAdsHelper";
    // The name of the object the helper lives on.
    static constexpr const char* kObjectName = "VideoAdsHelper";
    // Seconds between two looks at whether the service has come up.
    static constexpr float kInitializationPoll = 0.1f;
    template <class V>
    void Fields(V&) {}

    // One operation to run for an advert's answer. Made with Of, it belongs to a component and is
    // skipped when that component is gone by the time the answer is handled.
    class Callback {
      public:
        Callback() = default;
        // An operation of no component: it always runs.
        explicit Callback(std::function<void()> run) : run_(std::move(run)) {}
        Callback(engine::Component& owner, std::function<void()> run);
        template <auto Method, class T>
        static Callback Of(T& owner) {
            T* self = &owner;
            return Callback(owner, [self] { std::invoke(Method, self); });
        }
        explicit operator bool() const { return static_cast<bool>(run_); }
        // Runs the operation; false, without running it, when its component is gone.
        bool Run() const;

      private:
        engine::Ref<engine::Component> owner_;
        bool owned_ = false;
        std::function<void()> run_;
    };

    // The callbacks one show took when it started.
    struct ShowCallbacks {
        Callback onFinished;
        Callback onSkipped;
        Callback onFailed;
        void Clear();
    };

    // Set by a caller after its IsReady test and just before ShowAd; taken by the show that starts.
    static Callback onFinished;
    static Callback onSkipped;
    static Callback onFailed;
    // The gamer id handed to the service with every show; nothing in the game sets it.
    static std::string gamerSid;
    // An initialisation is under way: set by Initialize, cleared when it fails or the service is up.
    static bool isInitializing;

    // The one helper: the one made, else the component of the object named "VideoAdsHelper" (the object
    // made when there is none, the component added when it has none). Nullptr with no scene running.
    static VideoAdsHelper* GetInstance();
    // Starts the advert service; a second call while it starts, or once it is up, only logs.
    static void Initialize();
    // The service reports itself initialised.
    static bool IsInitialized();
    // The service supports the running platform.
    static bool IsSupported();
    // An advert can be shown now for the zone; no zone, or one of only white space, asks the default.
    static bool IsReady(std::optional<std::string_view> zoneId = std::nullopt);
    // Shows an advert for the zone (as in IsReady), taking the three callbacks as the show's own; logs a
    // warning and clears the callbacks when none is ready.
    static void ShowAd(std::optional<std::string_view> zoneId = std::nullopt);
    static void Show(std::optional<std::string_view> zoneId = std::nullopt) { ShowAd(zoneId); }
    // The zone without surrounding white space; none for none or for nothing left.
    static std::optional<std::string> NormalizeZoneId(std::optional<std::string_view> zoneId);
    // Logs an answer and runs the show's callback for it, then clears all three of the show's callbacks.
    static void HandleShowResult(engine::AdvertResult result, ShowCallbacks& callbacks);
    // Sets the three callbacks to none.
    static void ClearCallbacks();

    // Reads the settings and starts the service, then waits for it to come up.
    void StartInitialization();

    // Tests: the class-wide state of a new run, with the helper's object destroyed and no answer waiting.
    static void Reset();
    // Answers received and not yet handled.
    static size_t PendingResults();

    void Awake() override;
    void Update() override;

  private:
    struct Answer {
        engine::AdvertResult result;
        ShowCallbacks callbacks;
    };
    // Takes an answer from the service, on whatever thread it comes; handled on the next Update.
    static void Receive(engine::AdvertResult result, ShowCallbacks callbacks);
    static void HandlePending();
    engine::Routine WaitForInitialization();

    static engine::Ref<VideoAdsHelper> instance;
    static std::mutex answersMutex_;
    static std::deque<Answer> answers_;
};

}  // namespace game
