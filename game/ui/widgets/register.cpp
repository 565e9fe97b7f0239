#include "game/ui/widgets/register.h"

#include "engine/core/component_type.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/text_panel.h"

namespace game {

void RegisterWidgetComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<TextPanel>();
    r.Register<Popup>();
}

}  // namespace game
