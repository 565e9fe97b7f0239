/*
 * Adds the widget component types to the shared registry, one Register call per type.
 */
#include "game/ui/widgets/register.h"

#include "engine/core/component_type.h"
#include "game/ui/widgets/auto_bar_panel.h"
#include "game/ui/widgets/auto_layer_bar_panel.h"
#include "game/ui/widgets/button_row.h"
#include "game/ui/widgets/cooldown_helper.h"
#include "game/ui/widgets/money_helper.h"
#include "game/ui/widgets/move_loop.h"
#include "game/ui/widgets/parallax.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/scrolling_loop.h"
#include "game/ui/widgets/setting_toggle.h"
#include "game/ui/widgets/spin_loop.h"
#include "game/ui/widgets/stage_info_item.h"
#include "game/ui/widgets/stat_helper.h"
#include "game/ui/widgets/tab_control.h"
#include "game/ui/widgets/text_panel.h"

namespace game {

// Some of these types are also registered by RegisterBarComponents and RegisterToggleComponents,
// so a program that calls more than one of the three registers them again and depends on a repeat
// being harmless.
void RegisterWidgetComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<TextPanel>();
    r.Register<Popup>();
    // These two are the whole list of RegisterBarComponents.
    r.Register<AutoBarPanel>();
    r.Register<AutoLayerBarPanel>();
    r.Register<MoveLoop>();
    r.Register<ScrollingLoop>();
    r.Register<SpinLoop>();
    r.Register<Parallax>();
    // This line and the next three match the list in RegisterToggleComponents; a type added to one
    // may be needed in the other.
    r.Register<MusicButton>();
    r.Register<SoundButton>();
    r.Register<VibrateButton>();
    r.Register<TabControl>();
    r.Register<MoneyHelper>();
    r.Register<StatHelper>();
    r.Register<CooldownHelper>();
    r.Register<StageInfoItem>();
    r.Register<ButtonRow>();
}

}  // namespace game
