#include "game/game_components.h"

#include "engine/assets/engine_components.h"

namespace game {

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    // Each game folder adds its component types here.
}

}  // namespace game
