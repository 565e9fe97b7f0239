#pragma once
// The engine: the current scene, time, delayed calls, routines and the services (physics, input,
// drawing, sound) that plug into the frame loop. One exists while the game or a test runs.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/release_queue.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {

// A part of the platform layer that takes part in the frame loop. Hooks run in registration order.
class EngineService {
  public:
    virtual ~EngineService() = default;
    virtual void PollEvents() {}
    // One fixed step: step the world and deliver its contacts.
    virtual void PhysicsStep(float /*dt*/) {}
    virtual void DispatchInput() {}
    virtual void Animate(float /*dt*/) {}
    virtual void Draw() {}
    virtual void EndFrame() {}
    // The scene is about to be torn down (drop anything pointing into it).
    virtual void SceneUnloading(Scene&) {}
    virtual void SceneLoaded(Scene&) {}
};

// What the floors above the core plug into every engine: where scenes come from and what runs at the
// end of every frame (the store's commit). The runtime installs them once at start-up.
struct EngineHooks {
    bool (*sceneExists)(std::string_view name) = nullptr;
    void (*loadScene)(Scene& scene, std::string_view name) = nullptr;
    void (*endOfFrame)() = nullptr;  // runs before the hooks an engine adds itself
};

class Engine {
  public:
    // Every engine made after this call uses these hooks.
    static void SetHooks(EngineHooks hooks);

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine: Instance() only while one exists, Get() nullptr when none does.
    static Engine& Instance();
    static Engine* Get();

    Scene& scene() { return *scene_; }
    // Replaces the current scene at once with an empty one (tests, tools).
    Scene& NewScene(std::string name);
    // Switches to the named scene at the end of this frame; false when no such scene exists.
    bool LoadScene(std::string_view name);
    // Loads the named scene now; false (and the empty scene stays) when it does not exist.
    bool LoadSceneNow(std::string_view name);
    const std::string& pendingScene() const { return pendingScene_; }
    // The name of the scene the current one replaced (empty before the second scene).
    const std::string& previousScene() const { return previousScene_; }

    // Runs one frame of the given real length.
    void Frame(float unscaledDelta);
    void RunFrames(int frames, float unscaledDelta = 1.0f / 60.0f);
    // Advances game time by exactly this many fixed steps, one frame each (tests).
    void RunFixedSteps(int steps);

    TimeState& time() { return time_; }
    // The objects of replaced scenes still to be freed, a piece at the end of each frame.
    const ReleaseQueue& released() const { return released_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }

    template <class T, class... Args>
    T& AddService(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        services_.push_back({std::type_index(typeid(T)), std::move(owned)});
        return ref;
    }
    // The first service added as exactly T (a service is found under the type it was added as, not
    // under its bases), or nullptr when there is none.
    template <class T>
    T* GetService() const {
        static_assert(std::is_base_of_v<EngineService, T>);
        const std::type_index type(typeid(T));
        for (const auto& s : services_)
            if (s.type == type) return static_cast<T*>(s.service.get());
        return nullptr;
    }
    // Runs at the end of every frame after destroys (the store commit is one).
    void AddEndOfFrameHook(std::function<void()> hook) { endOfFrameHooks_.push_back(std::move(hook)); }

    // The order of the phases of one frame, for the record and the tests.
    static const std::vector<std::string_view>& PhaseOrder();

  private:
    void FixedStep();
    void EndOfFrame();
    void ReplaceScene(std::unique_ptr<Scene> next);

    TimeState time_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    std::unique_ptr<Scene> scene_;
    ReleaseQueue released_;
    std::string pendingScene_;
    std::string previousScene_;
    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<EngineService> service;
    };
    std::vector<ServiceEntry> services_;
    std::vector<std::function<void()>> endOfFrameHooks_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
