// The melee attacks of a fighter: entries of the action dispatch that do nothing, so an attack order
// leaves the fighter as it is.
#include "game/combat/character/character.h"

namespace game {

void Character::Attack() {}
void Character::ContinuousAttack() {}

}  // namespace game
