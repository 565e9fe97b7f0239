/*
 * Registers the three setting buttons and the tab control alone; RegisterWidgetComponents has the
 * same four among its own.
 */
#include "game/ui/widgets/register_toggles.h"

#include "engine/core/component_type.h"
#include "game/ui/widgets/setting_toggle.h"
#include "game/ui/widgets/tab_control.h"

namespace game {

void RegisterToggleComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<MusicButton>();
    r.Register<SoundButton>();
    r.Register<VibrateButton>();
    r.Register<TabControl>();
}

}  // namespace game
