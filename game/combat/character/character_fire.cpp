// The ranged attacks of a fighter: entries of the action dispatch that do nothing, so a fire order
// spawns no projectile.
#include "game/combat/character/character.h"

namespace game {

void Character::Fire() {}
void Character::ContinuousFire() {}
void Character::FireSpecial() {}

}  // namespace game
