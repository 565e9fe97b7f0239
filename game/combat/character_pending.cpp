// Operations of the fighter that the movement, health, action, hit and HUD code fills in. Until then
// they do nothing, so the lifecycle, the physics step and the dispatch can run and be tested.
#include "game/combat/character.h"

namespace game {

// Movement, AI and targeting.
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

// Attacks, fire and skills.
void Character::Attack() {}
void Character::ContinuousAttack() {}
void Character::Fire() {}
void Character::ContinuousFire() {}
void Character::FireSpecial() {}
void Character::Skill1() {}
void Character::Skill2() {}
void Character::Skill3() {}
void Character::Ultimate() {}

// Health, spirit, transformation and summons.
void Character::TransformMode() {
    TransformMode(false);
}
void Character::TransformMode(bool /*forced*/) {}
void Character::TransformBack() {}
void Character::SummondDie() {}
void Character::setHpRate(float /*percent*/) {}
void Character::setSpRate(float /*percent*/) {}

// Hit handling.
void Character::ActionStop() {}

// Battle HUD binding.
void Character::setPanel() {}
void Character::UpdatePanel() {}

}  // namespace game
