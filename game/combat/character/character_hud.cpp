// The fighter's binding to the battle HUD: the panel set-up on enabling and the per-step refresh, both
// of which leave the HUD untouched.
#include "game/combat/character/character.h"

namespace game {

void Character::setPanel() {}
void Character::UpdatePanel() {}

}  // namespace game
