/*
 * Makes the combat component types known to the shared component registry, one call for each type.
 */
#include "game/combat/register.h"

#include "engine/core/component_type.h"
#include "game/combat/auto_flip.h"
#include "game/combat/auto_remove.h"
#include "game/combat/buff.h"
#include "game/combat/character/character.h"
#include "game/combat/exp.h"
#include "game/combat/fire.h"
#include "game/combat/item.h"

namespace game {

void RegisterCombatComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Character>();
    r.Register<AutoFlip>();
    // Registration goes by exact type, so the call for AutoFlip does not cover its two variants.
    r.Register<AutoFlip_RealTime>();
    r.Register<AutoFlip_LengthScale>();
    r.Register<AutoRemove>();
    r.Register<Exp>();
    r.Register<Item>();
    r.Register<Buff>();
    r.Register<Fire>();
}

}  // namespace game
