#pragma once
// Shared look changes of the battle controls: the face's opacity and the state effects shown or hidden.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/input/controller.h"

namespace game::control_look {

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
