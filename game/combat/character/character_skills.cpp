// The skills and the ultimate of a fighter: entries of the action dispatch that do nothing, so a skill
// order spends no spirit and starts no skill state, and the end of a skill changes nothing.
#include "game/combat/character/character.h"

namespace game {

void Character::Skill1() {}
void Character::Skill2() {}
void Character::Skill3() {}
void Character::Ultimate() {}
void Character::skillComplete() {}

}  // namespace game
