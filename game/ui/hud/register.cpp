/*
 * Makes the battle HUD's component types known to the engine's component registry, five of them
 * directly and FighterHud through its own Install.
 */
#include "game/ui/hud/register.h"

#include "engine/core/component_type.h"
#include "game/ui/hud/fighter_hud.h"
#include "game/ui/hud/level_complete_dialog.h"
#include "game/ui/hud/level_fail_dialog.h"
#include "game/ui/hud/navigator_panel.h"
#include "game/ui/hud/panel.h"
#include "game/ui/hud/tutorial_panel.h"

namespace game {

void RegisterHudComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Panel>();
    r.Register<NavigatorPanel>();
    r.Register<LevelCompleteDialog>();
    r.Register<LevelFailDialog>();
    r.Register<TutorialPanel>();
    FighterHud::Install();
}

}  // namespace game
