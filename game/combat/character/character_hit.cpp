// Hit handling of a fighter: the stop of a hit reaction, an entry of the stop-action dispatch, and the
// end of the death clip; both leave the fighter as it is.
#include "game/combat/character/character.h"

namespace game {

void Character::ActionStop() {}
void Character::DieCompleted(engine::SpriteAnimator& /*animator*/, const std::string& /*clip*/) {}

}  // namespace game
