#pragma once
// Shared look changes of the battle controls: the face's opacity and the state effects shown or hidden.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/input/controller.h"

namespace game::control_look {

// The lock rule of both controls' state tables: a change to the current state does nothing (even
// forced, so a locked control stays locked); a forced change unlocks; an unforced one waits for the lock.
template <class State>
bool MayEnter(State current, State next, bool force, bool& locked) {
    if (next == current) return false;
    if (force) locked = false;
    return !locked;
}

inline void SetAlpha(const engine::Ref<engine::SpriteRenderer>& sprite, float alpha) {
    if (engine::SpriteRenderer* s = sprite.Get()) s->color.a = alpha;
}

inline void ShowIf(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (shown)
        Controller::ShowObject(object);
    else
        Controller::HideObject(object);
}

}  // namespace game::control_look
