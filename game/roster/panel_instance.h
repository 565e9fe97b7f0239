#pragma once
// The information panels are reached through a class-wide instance that they set when they wake. A
// panel inside a dialog that has stayed hidden since the scene loaded has not woken yet, so the scene is
// searched for it, inactive objects included, and the one found becomes the instance.
#include "engine/core/current.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace game {

template <class T>
T* PanelInstance(engine::CurrentInstance<T>& current) {
    if (T* panel = current.Get()) return panel;
    engine::Engine* running = engine::Engine::Get();
    T* found = running ? running->scene().template FindObjectOfType<T>(true) : nullptr;
    if (found && !found->IsDestroying()) current.Set(*found);
    return current.Get();
}

}  // namespace game
