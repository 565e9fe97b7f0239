/*
 * Registers the two bar panels alone; RegisterWidgetComponents has the same two among its own.
 */
#include "game/ui/widgets/register_bars.h"

#include "engine/core/component_type.h"
#include "game/ui/widgets/auto_bar_panel.h"
#include "game/ui/widgets/auto_layer_bar_panel.h"

namespace game {

void RegisterBarComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<AutoBarPanel>();
    r.Register<AutoLayerBarPanel>();
}

}  // namespace game
