#include "game/game_components.h"

#include "engine/assets/engine_components.h"
#include "engine/core/component_type.h"
#include "game/combat/pool.h"

namespace game {

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Pool>();
    // Each game folder adds its component types here.
}

}  // namespace game
