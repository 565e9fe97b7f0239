/*
 * Adds the battle button and the movement pad to the shared component registry.
 */
#include "game/input/register.h"

#include "engine/core/component_type.h"
#include "game/input/controller.h"
#include "game/input/vpad.h"

namespace game {

void RegisterInputComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Controller>();
    r.Register<VPad>();
}

}  // namespace game
