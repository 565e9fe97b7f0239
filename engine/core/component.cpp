/*
 * Handles a component's enabled state, delayed calls, routines and destruction by passing the work
 * to its owner, the scene, or the engine's scheduler and routines. Scheduling a call or starting a
 * routine goes through Engine::Instance(); queries and cancels use Engine::Get() and do nothing
 * without an engine.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroying_ && !owner_->IsDestroying();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the calls below, so code they run sees the new value; on an inactive object only
    // the flag changes.
    enabled_ = enabled;
    if (!owner_ || !owner_->activeInHierarchy() || !owner_->scene()) return;
    if (enabled)
        owner_->EnableComponent(*this);
    else
        owner_->DisableComponent(*this);
}

void Component::Invoke(std::string_view method, float delay) {
    Engine& e = Engine::Instance();
    e.scheduler().Schedule(*this, method, e.time().gameTime + delay, -1);
}

void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    Engine& e = Engine::Instance();
    // Negative rates become 0, to stay apart from the -1 that Invoke passes for a single call.
    e.scheduler().Schedule(*this, method, e.time().gameTime + delay, repeatRate < 0 ? 0 : repeatRate);
}

bool Component::IsInvoking(std::string_view method) const {
    Engine* e = Engine::Get();
    return e && e->scheduler().IsPending(*this, method);
}

bool Component::IsInvoking() const {
    Engine* e = Engine::Get();
    return e && e->scheduler().IsPending(*this);
}

void Component::CancelInvoke(std::string_view method) {
    if (Engine* e = Engine::Get()) e->scheduler().Cancel(*this, method);
}

void Component::CancelInvoke() {
    if (Engine* e = Engine::Get()) e->scheduler().Cancel(*this);
}

// A disabled component on an active object can still start routines.
RoutineHandle Component::StartRoutine(Routine routine) {
    // Like deactivated objects, an inactive owner cannot start routines: they would never be resumed.
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) return {};
    return Engine::Instance().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (Engine* e = Engine::Get()) e->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::Get()) e->routines().StopAll(*this);
}

void Component::Destroy() {
    if (destroying_) return;
    // Takes effect at once in isActiveAndEnabled and StartRoutine, and makes a second Destroy
    // return early; the removal itself is left to the scene's queue.
    destroying_ = true;
    if (owner_ && owner_->scene()) owner_->scene()->QueueDestroy();
}

}  // namespace engine
