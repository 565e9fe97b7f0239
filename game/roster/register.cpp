/*
 * Hands twelve component types one by one to the engine's shared registry and keeps no state of
 * its own.
 */
#include "game/roster/register.h"

#include "engine/core/component_type.h"
#include "game/roster/character_info.h"
#include "game/roster/character_info_skill_item.h"
#include "game/roster/character_list.h"
#include "game/roster/character_list_item.h"
#include "game/roster/character_selected.h"
#include "game/roster/character_unlock.h"
#include "game/roster/skill_info.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"

namespace game {

void RegisterRosterComponents() {
    // Bound by reference, so the types go into the shared registry and not into a local that ends
    // with this function.
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<CharacterInfo>();
    r.Register<CharacterInfoSkillItem>();
    r.Register<CharacterList>();
    r.Register<CharacterListItem>();
    r.Register<CharacterSelected>();
    r.Register<CharacterUnlock>();
    // Needs its own call although it shares a header with CharacterUnlock, because registration
    // goes by type.
    r.Register<CharacterUnlockPopup>();
    r.Register<SkillInfo>();
    r.Register<StageInfo>();
    r.Register<StagePad>();
    r.Register<StagePadControl>();
    r.Register<StagePadItem>();
}

}  // namespace game
