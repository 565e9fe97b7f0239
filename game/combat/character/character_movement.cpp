// Facing, movement, the AI and targeting of a fighter. Facing turns the fighter's look; the movement
// and AI operations are entries of the action dispatch and the step that do nothing: a fighter stands
// where it is placed and turns only when told.
#include "engine/core/game_object.h"
#include "game/combat/character/character.h"
#include "game/levels/level.h"

namespace game {

void Character::setDirection(float n) {
    if (n == 1 || n == -1) {
        flip(n);
        return;
    }
    const float heroSide = isPlayer() ? 1.f : -1.f;
    switch (Level::direction) {
        case FlipDirection::None:
        case FlipDirection::ToRight:
            flip(heroSide);
            break;
        case FlipDirection::ToLeft:
            flip(-heroSide);
            break;
    }
}

void Character::flip(float n) {
    engine::Transform* look = animator ? &animator->transform() : nullptr;
    if (n == 1 || n == -1)
        direction = n;
    else if (look)
        direction = look->localScale().x == 1 ? -1.f : 1.f;
    else
        direction = direction == 1 ? -1.f : 1.f;
    if (look) look->SetLocalScale({direction, 1, 1});
}

void Character::UpdateAI() {}
void Character::Idle() {}
void Character::Charge() {}
void Character::Guard() {}
void Character::Forward() {}
void Character::Backward() {}
void Character::Dash() {}
void Character::Escape() {}
void Character::Blink() {}
void Character::Teleported() {}
void Character::Jump() {}
void Character::IdleStop() {}
void Character::ChargeStop() {}
void Character::GuardStop() {}
void Character::ForwardStop() {}
void Character::BackwardStop() {}
void Character::DashStop() {}
void Character::EscapeStop() {}

}  // namespace game
