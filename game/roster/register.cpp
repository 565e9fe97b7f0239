#include "game/roster/register.h"

#include "engine/core/component_type.h"
#include "game/roster/character_unlock.h"
#include "game/roster/stage_info_item.h"

namespace game {

void RegisterRosterComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<CharacterUnlock>();
    r.Register<CharacterUnlockPopup>();
    r.Register<StageInfoItem>();
}

}  // namespace game
