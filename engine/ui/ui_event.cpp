/*
 * Runs an operation bound in data by asking the target's components, in order, for the first that
 * registers its name.
 */
#include "engine/ui/ui_event.h"

#include "engine/core/component_type.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void UiCall::Run(GameObject& self) const {
    if (operation.empty()) return;
    // A target that was set but no longer resolves stays null; it never falls back to the
    // notifying object.
    GameObject* target = this->target.WasSet() ? this->target.Get() : &self;
    if (!target || target->IsDestroying()) return;  // the bound object is gone: nothing to call
    for (const auto& c : target->components()) {
        if (c->IsDestroying()) continue;
        if (ComponentMethod method = c->Type().FindMethod(operation)) {
            method(*c);
            return;
        }
    }
    Log().error("{}: no component of \"{}\" has the operation \"{}\"", self.name(), target->name(),
                operation);
}

}  // namespace engine
