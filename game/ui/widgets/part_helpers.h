#pragma once
// Writing the parts of a menu view that the editor may leave empty: an absent part is skipped.
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"

namespace game {

// Shows or hides a part: an object, or the object of one of its components.
inline void SetShown(engine::GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    SetShown(part.Get(), shown);
}
template <class C>
void SetShown(const engine::Ref<C>& part, bool shown) {
    if (C* c = part.Get()) c->gameObject().SetActive(shown);
}

// Writes a text part.
inline void SetText(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (engine::TextMesh* mesh = text.Get()) mesh->SetText(std::move(value));
}

}  // namespace game
