/*
 * Puts the engine's component types and then the game's into the one shared registry, and connects
 * GameData to Character on the way.
 */
#include "game/game_components.h"

#include "engine/assets/engine_components.h"
#include "engine/core/component_type.h"
#include "game/combat/auto_flip.h"
#include "game/combat/auto_remove.h"
#include "game/combat/character.h"
#include "game/combat/pool.h"
#include "game/input/controller.h"
#include "game/input/vpad.h"

namespace game {

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Pool>();
    r.Register<Character>();
    // Set as part of registration, so callers of this function need no separate step for it.
    GameData::formSkillsReader = &Character::ReadFormSkills;
    r.Register<AutoFlip>();
    r.Register<AutoFlip_RealTime>();
    r.Register<AutoFlip_LengthScale>();
    r.Register<AutoRemove>();
    r.Register<Controller>();
    r.Register<VPad>();
    // Each game folder adds its component types here.
}

}  // namespace game
