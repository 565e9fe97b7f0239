// Facing, movement, the AI and targeting of a fighter. Facing turns the fighter's look; the movement
// and AI operations are entries of the action dispatch and the step that do nothing: a fighter stands
// where it is placed and turns only when told.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/random.h"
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

void Character::setTarget() {
    target.Reset();
    const engine::Scene* scene = gameObject().scene();
    if (!scene) return;
    const std::vector<engine::GameObject*> found = scene->FindGameObjectsWithTag(targetTag);
    if (found.empty()) return;
    const int pick = engine::Random::Instance().Range(0, static_cast<int>(found.size()));
    Character* chosen = found[static_cast<size_t>(pick)]->GetComponent<Character>();
    if (chosen && chosen->isAlive()) target = engine::Ref<Character>(chosen);
}

void Character::pointTarget() {
    if (!target) return;
    flip(transform().position().x < target->transform().position().x ? 1.f : -1.f);
}

bool Character::isInRangeAttack() const {
    if (!target) return false;
    const auto range = static_cast<float>(getStatus(StatusType::AttackRange));
    return (target->transform().position() - transform().position()).Length() <= range;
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
