// The fighter's binding to the battle HUD: the panel set-up on enabling, the per-step refresh and the
// giving back on death, all of which leave the HUD untouched.
#include "game/combat/character/character.h"

namespace game {

void Character::setPanel() {}
void Character::UpdatePanel() {}
void Character::resetPanel() {}

}  // namespace game
