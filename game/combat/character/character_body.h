#pragma once
// The fighter's body, asked for several times every step: inline, so the asking costs a handle's
// resolution and no call.
#include "engine/physics/rigidbody.h"
#include "game/combat/character/character.h"

namespace game {

inline engine::Rigidbody* Character::Body() {
    if (engine::Rigidbody* body = body_.Get()) return body;
    return FindBody();
}

}  // namespace game
