// The game's component types are registered before any game test runs, as at start-up.
#include "game/game_components.h"

namespace {
const bool registered = [] {
    game::RegisterGameComponents();
    return true;
}();
}  // namespace
