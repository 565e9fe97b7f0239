#pragma once
// UiEvent: the signal a touch item, toggle or scroll area emits when it notifies (see Signal for what
// handlers may change while it runs).
//
// UiCall: a component operation bound in data, run through the type's operation table:
//   "onPress": {"target": {"ref": "HUD"}, "operation": "OnAttackControlDown"}
// runs OnAttackControlDown on the first component of the object HUD that registers it. Without a target
// the operation runs on the notifying object itself.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace engine {

// The handlers of a touch item's, toggle's or scroll area's notification.
using UiEvent = Signal<>;

struct UiCall {
    Ref<GameObject> target;  // unset: the notifying object
    std::string operation;
    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("operation", operation);
    }
    bool IsSet() const { return !operation.empty(); }
    // Runs the operation (see above); a missing operation is logged and skipped.
    void Run(GameObject& self) const;
};

}  // namespace engine
