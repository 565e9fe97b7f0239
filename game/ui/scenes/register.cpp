/*
 * Puts the four scene controller classes into the engine's shared component registry, one
 * templated call each.
 */
#include "game/ui/scenes/register.h"

#include "engine/core/component_type.h"
#include "game/ui/scenes/scene_home.h"
#include "game/ui/scenes/scene_load.h"
#include "game/ui/scenes/scene_main.h"
#include "game/ui/scenes/scene_start.h"

namespace game {

void RegisterSceneComponents() {
    // Held by reference so the registrations land in the shared instance, not a copy.
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Scene_Start>();
    r.Register<Scene_Load>();
    r.Register<Scene_Home>();
    r.Register<Scene_Main>();
}

}  // namespace game
