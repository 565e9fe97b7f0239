/*
 * Hands the level components and the stage alert to the engine's shared component registry by
 * type, then has Level install its services, so one call sets up both for the levels in this
 * folder.
 */
#include "game/levels/register.h"

#include "engine/core/component_type.h"
#include "game/levels/level.h"
#include "game/levels/level_challenge.h"
#include "game/levels/level_daily_battle.h"
#include "game/levels/level_special.h"
#include "game/levels/level_story.h"
#include "game/levels/level_tournament.h"
#include "game/levels/stage_alert.h"

namespace game {

void RegisterLevelComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Level_Story>();
    r.Register<Level_Challenge>();
    r.Register<Level_DailyBattle>();
    r.Register<Level_Tournament>();
    r.Register<Level_Special>();
    r.Register<StageAlert>();
    Level::InstallServices();
}

}  // namespace game
