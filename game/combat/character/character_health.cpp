// Health, spirit, buffs and the end of a summon. The rate setters leave hp and sp as they hold them, and
// the end of a summon (a named call) and a buff's activation do nothing.
#include "game/combat/character/character.h"

namespace game {

void Character::setHpRate(float /*percent*/) {}
void Character::setSpRate(float /*percent*/) {}
void Character::SummondDie() {}
void Character::ActivateBuff(BuffId /*buff*/, int /*level*/) {}

}  // namespace game
