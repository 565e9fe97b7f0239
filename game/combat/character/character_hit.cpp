// Hit handling of a fighter: the stop of a hit reaction, an entry of the stop-action dispatch that does
// nothing.
#include "game/combat/character/character.h"

namespace game {

void Character::ActionStop() {}

}  // namespace game
