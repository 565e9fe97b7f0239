/*
 * Drives the frame loop over one current scene and its services, and can put off a scene change to
 * the end of a frame. Frame adds the scaled time to an accumulator, spends it in fixed steps, then
 * runs input, updates, routines, delayed calls, drawing and EndOfFrame. LoadScene only stores a
 * name, which EndOfFrame hands to LoadSceneNow once the frame's work is done. Engines nest through
 * g_current and previous_, so they must be destroyed in the reverse order of their making.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
EngineHooks g_hooks;

bool SceneExists(std::string_view name) {
    return g_hooks.sceneExists && g_hooks.sceneExists(name);
}
}  // namespace

void Engine::SetHooks(EngineHooks hooks) {
    // Scene look-ups read g_hooks at each call, while endOfFrame is copied once in the
    // constructor, so an engine already running keeps its old end-of-frame hook.
    g_hooks = hooks;
}

Engine::Engine() : scene_(std::make_unique<Scene>("Untitled")), previous_(g_current) {
    g_current = this;
    if (g_hooks.endOfFrame) AddEndOfFrameHook(g_hooks.endOfFrame);
}

Engine::~Engine() {
    for (auto& s : services_) s.service->SceneUnloading(*scene_);
    // Services and g_current are still in place while the scene and the released objects go, so
    // their ending code can reach both.
    scene_.reset();
    released_.ReleaseAll();  // while the services their components may name are still there
    scheduler_.Clear();
    routines_.Clear();
    // Services go newest first: later ones may use earlier ones.
    while (!services_.empty()) services_.pop_back();
    g_current = previous_;
}

Engine& Engine::Instance() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::Get() {
    return g_current;
}

const std::vector<std::string_view>& Engine::PhaseOrder() {
    // Frame does not read this list, so a change to the loop's order has to be made here too.
    static const std::vector<std::string_view> order = {
        "poll events",    "fixed steps (FixedUpdate, physics, contacts, step routines)",
        "touch dispatch", "Update",
        "time routines",  "delayed calls",
        "animators",      "LateUpdate",
        "draw",           "end of frame (destroys, store commit, scene change)"};
    return order;
}

Scene& Engine::NewScene(std::string name) {
    ReplaceScene(std::make_unique<Scene>(std::move(name)));
    return *scene_;
}

bool Engine::LoadScene(std::string_view name) {
    if (!SceneExists(name)) {
        Log().error("no scene named \"{}\"", name);
        return false;
    }
    pendingScene_ = std::string(name);
    return true;
}

bool Engine::LoadSceneNow(std::string_view name) {
    if (!SceneExists(name)) {
        Log().error("no scene named \"{}\"", name);
        return false;
    }
    previousScene_ = scene_ ? scene_->name() : std::string();
    ReplaceScene(std::make_unique<Scene>(std::string(name)));
    const size_t firstLoaded = scene_->ObjectCount();  // after the objects kept from the last scene
    g_hooks.loadScene(*scene_, name);
    for (auto& s : services_) s.service->SceneLoaded(*scene_);
    scene_->NotifyLoaded(firstLoaded);
    return true;
}

void Engine::ReplaceScene(std::unique_ptr<Scene> next) {
    for (auto& s : services_) s.service->SceneUnloading(*scene_);
    next->TakeKeptObjects(*scene_);  // moved out first, so kept objects never end
    // Old objects end (OnDisable, OnDestroy) while the engine is still running. Each ending component
    // stops its routines and cancels its delayed calls, so those of kept objects run on. Their memory
    // is freed over the next frames.
    released_.Add(scene_->EndEveryObject());
    scene_.reset();
    scene_ = std::move(next);
}

void Engine::Frame(float unscaledDelta) {
    TimeState& t = time_;
    float dt = std::max(0.0f, unscaledDelta);
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.deltaTime = dt * t.timeScale;
    t.gameTime += t.deltaTime;

    for (auto& s : services_) s.service->PollEvents();
    scene_->RunPendingStarts();

    t.accumulator += t.deltaTime;
    int steps = 0;
    constexpr double kEpsilon = 1e-7;
    // The 1e-7 margin lets a sum that rounding left just short of a step still count as one; the
    // tiny negative rest is set to 0 below.
    while (t.accumulator + kEpsilon >= TimeState::kFixedDeltaTime && steps < TimeState::kMaxStepsPerFrame) {
        t.accumulator -= TimeState::kFixedDeltaTime;
        FixedStep();
        ++steps;
    }
    // At the step limit the backlog is dropped rather than carried over: 2.5 steps' worth left
    // becomes 0, so a long frame cannot load the next ones.
    if (steps == TimeState::kMaxStepsPerFrame) t.accumulator = std::min(t.accumulator, 0.0);
    if (t.accumulator < 0) t.accumulator = 0;

    for (auto& s : services_) s.service->DispatchInput();
    scene_->RunPendingStarts();
    scene_->UpdateAll();
    routines_.ResumeFrame(t.gameTime, t.unscaledTime);
    scheduler_.RunDue(t.gameTime);
    for (auto& s : services_) s.service->Animate(t.deltaTime);
    scene_->LateUpdateAll();
    for (auto& s : services_) s.service->Draw();
    EndOfFrame();
}

void Engine::FixedStep() {
    TimeState& t = time_;
    float frameDelta = t.deltaTime;
    t.inFixedStep = true;
    // Code run in the step that reads deltaTime sees the step length; the frame's value comes back
    // at the end.
    t.deltaTime = TimeState::kFixedDeltaTime;
    t.fixedTime += TimeState::kFixedDeltaTime;
    ++t.fixedStepCount;
    scene_->RunPendingStarts();
    scene_->FixedUpdateAll();
    for (auto& s : services_) s.service->PhysicsStep(TimeState::kFixedDeltaTime);
    routines_.ResumeFixedStep();
    t.inFixedStep = false;
    t.deltaTime = frameDelta;
}

void Engine::EndOfFrame() {
    released_.ReleasePiece();  // of scenes replaced in earlier frames, never of this frame's change
    scene_->FlushDestroyed();
    for (auto& s : services_) s.service->EndFrame();
    for (auto& hook : endOfFrameHooks_) hook();
    if (!pendingScene_.empty()) {
        // Emptied before loading, so a LoadScene call made while the new scene loads is kept for
        // the next frame's end instead of being erased.
        std::string name = std::exchange(pendingScene_, {});
        LoadSceneNow(name);
    }
}

void Engine::RunFrames(int frames, float unscaledDelta) {
    for (int i = 0; i < frames; ++i) Frame(unscaledDelta);
}

void Engine::RunFixedSteps(int steps) {
    // One step per frame holds while timeScale is 1; at 0.5 two frames make one step.
    for (int i = 0; i < steps; ++i) Frame(TimeState::kFixedDeltaTime);
}

}  // namespace engine
