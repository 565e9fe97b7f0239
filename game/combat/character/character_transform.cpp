// Transformation into the next form and back: the action dispatch and the named calls reach these, and
// they keep the fighter in its current form.
#include "game/combat/character/character.h"

namespace game {

void Character::TransformMode() {
    TransformMode(false);
}
void Character::TransformMode(bool /*forced*/) {}
void Character::TransformBack() {}

}  // namespace game
