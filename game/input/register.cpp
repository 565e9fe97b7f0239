#include "game/input/register.h"

#include "engine/core/component_type.h"
#include "game/input/character_base.h"
#include "game/input/controller.h"
#include "game/input/cooldown_helper.h"
#include "game/input/money_helper.h"
#include "game/input/stat_helper.h"
#include "game/input/vpad.h"

namespace game {

void RegisterInputComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Controller>();
    r.Register<VPad>();
    r.Register<MoneyHelper>();
    r.Register<StatHelper>();
    r.Register<CooldownHelper>();
    r.Register<CharacterBase>();
}

}  // namespace game
