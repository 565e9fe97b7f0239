/*
 * Ends the delayed call by recycling the whole object, not just this component.
 */
#include "game/combat/auto_remove.h"

#include "game/pool/pool.h"

namespace game {

void AutoRemove::Remove() {
    Pool::Recycle(&gameObject());
}

}  // namespace game
