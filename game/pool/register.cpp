/*
 * Hands the Pool component type to the engine's shared component registry.
 */
#include "game/pool/register.h"

#include "engine/core/component_type.h"
#include "game/pool/pool.h"

namespace game {

void RegisterPoolComponents() {
    engine::ComponentRegistry::Instance().Register<Pool>();
}

}  // namespace game
