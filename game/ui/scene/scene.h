#pragma once
// Scene: the base of the one controller component of each menu scene (game::Scene, apart from the
// engine's engine::Scene, which owns the objects). It holds the scene's event bus: views register a
// parameterless operation of theirs for a SceneEvent while they are enabled, and any code raises the
// event to run them, in registration order, before TriggerEvent returns.
//
// The bus operations are static and act on the controller created last; while none exists, or once
// its object is destroyed, they do nothing. A new controller starts an empty bus, so no listener
// survives a change of scene.
//
// The base also gives each scene a notice line (a text over a background that fades in for 1 second,
// stays, and fades out over 2, advancing once per physics step so it halts while time is stopped), the
// saved music and sound volumes on its two audio sources (re-applied on every UpdateAudio event), and
// a change of scene by name that derived controllers run as a delayed call ("LoadNextScene").
//
// Each event's listeners are one engine signal: a trigger runs the listeners registered when it
// started; one added during it first runs on the next trigger, and one removed, or whose owner was
// disabled or destroyed, earlier in the same trigger is skipped. A listener is its owner and its
// operation: registering the same pair twice runs it twice, and each removal takes out one of them.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/current.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/ui/scene/scene_event.h"

namespace game {

class Scene : public engine::Component {
  public:
    // The scene controller now running, or nullptr.
    static Scene* Get() { return current_.Get(); }

    // Adds owner.*Method to the event's listeners (e.g. AddListener<&MoneyHelper::Refresh>(e, *this)).
    template <auto Method, class T>
    static void AddListener(SceneEvent event, T& owner) {
        Add(event, owner, &MethodKey<T, Method>::key, &Call<T, Method>);
    }
    // Removes one registration of owner.*Method from the event's listeners; one not there is ignored.
    template <auto Method, class T>
    static void RemoveListener(SceneEvent event, T& owner) {
        Remove(event, owner, &MethodKey<T, Method>::key);
    }
    // Runs the event's listeners before it returns.
    static void TriggerEvent(SceneEvent event);
    // The event raised when an amount of a currency or reward kind changes: Coin, Diamond and Ruby
    // have their own, every other kind (Equipment, Consumable, any unknown number) UpdateMoney.
    static SceneEvent CurrencyEvent(int kind);
    // Shows the text on the running controller's notice line, fully for `seconds` between the fades; a
    // new notice cuts the running one off and starts again from transparent.
    static void ShowNotice(const std::string& text, float seconds);

    // Fade-in and fade-out times of the notice line, in seconds of game time.
    static constexpr float kNoticeFadeIn = 1;
    static constexpr float kNoticeFadeOut = 2;

    std::string nextScene;                         // what LoadNextScene loads; empty until a scene sets it
    engine::Ref<engine::AudioSource> music;        // may be absent
    engine::Ref<engine::AudioSource> sound;        // may be absent
    engine::Ref<engine::TextMesh> noticeText;      // may be absent: then the scene shows no notices
    engine::Ref<engine::SpriteRenderer> noticeBg;  // may be absent: then the scene shows no notices
    engine::Color noticeTextColor;        // the text's authored colour, taken when the controller is created
    engine::Color noticeBgColor;          // the background's authored colour, taken then too
    engine::RoutineHandle noticeRoutine;  // the notice routine started last

    // Loads the scene named by nextScene, replacing this one at the end of the frame.
    void LoadNextScene();
    // Sets the music and sound volumes to the saved ones, skipping an absent source.
    void UpdateAudio();

    void Awake() final { OnSceneAwake(); }
    void Start() final { OnSceneStart(); }
    void Update() final { OnSceneUpdate(); }

  protected:
    // The fields every scene controller reads from its scene file; derived Fields lists call it.
    template <class V>
    void SceneFields(V& v) {
        v("nextScene", nextScene);
        v("music", music);
        v("sound", sound);
        v("noticeText", noticeText);
        v("noticeBg", noticeBg);
    }
    // The operations of the base that a derived type's table registers (LoadNextScene, UpdateAudio).
    template <class T>
    static void SceneMethods(engine::MethodTable<T>& m) {
        m.template Add<&Scene::LoadNextScene>("LoadNextScene");
        m.template Add<&Scene::UpdateAudio>("UpdateAudio");
    }

    // Run once when the controller is created: it becomes the running controller with an empty bus,
    // applies the saved volumes and makes its notice line ready. A scene without a bus of its own
    // (start, load) overrides it without running it.
    virtual void OnSceneAwake();
    // Run once at the controller's first frame: the controller listens for UpdateAudio.
    virtual void OnSceneStart();
    // Run once per frame.
    virtual void OnSceneUpdate() {}

  private:
    using Thunk = void (*)(engine::Component&);
    // One distinct address per operation of a type: the identity of a listener's function.
    template <class T, auto Method>
    struct MethodKey {
        static constexpr char key = 0;
    };
    template <class T, auto Method>
    static void Call(engine::Component& owner) {
        (static_cast<T&>(owner).*Method)();
    }

    struct Listener {
        engine::Ref<engine::Component> owner;
        const void* method = nullptr;
        int subscription = 0;
    };
    struct EventListeners {
        engine::Signal<> signal;
        std::vector<Listener> listeners;  // registration order, beside the signal's ids
    };

    static void Add(SceneEvent event, engine::Component& owner, const void* method, Thunk call);
    static void Remove(SceneEvent event, engine::Component& owner, const void* method);

    // Shows the notice line's objects and makes both of them transparent in their authored colours.
    void InitNotice();
    engine::Routine NoticeRoutine(std::string text, float seconds);

    static engine::CurrentInstance<Scene> current_;
    // One entry per event that has had a listener in this scene; emptied entries stay.
    std::map<SceneEvent, EventListeners> events_;
};

}  // namespace game
