/*
 * Enters the UI component types in the shared ComponentRegistry, one Register call per type; a new
 * UI component needs its own line in this list.
 */
#include "engine/ui/register.h"

#include "engine/core/component_type.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_scroll_area.h"
#include "engine/ui/ui_toggle.h"

namespace engine {

void RegisterUiComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<UiItem>();
    r.Register<UiToggle>();
    r.Register<UiToggleGroup>();
    r.Register<UiProgressBar>();
    r.Register<UiScrollArea>();
    r.Register<UiAnimation>();
}

}  // namespace engine
