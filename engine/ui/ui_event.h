#pragma once
// UiEvent: a list of handlers run when a touch item, toggle or scroll area notifies. Handlers may add or
// remove handlers (their own included) while it runs: a removed handler that has not run yet is skipped,
// and one added during the run first runs on the next notification.
//
// UiCall: a component operation bound in data, run through the type's operation table:
//   "onPress": {"target": {"ref": "HUD"}, "operation": "OnAttackControlDown"}
// runs OnAttackControlDown on the first component of the object HUD that registers it. Without a target
// the operation runs on the notifying object itself.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

class UiEvent {
  public:
    using Handler = std::function<void()>;

    // Adds a handler; the id removes it again.
    int Add(Handler handler);
    void Remove(int id);
    void Clear();
    // Runs the handlers in the order they were added.
    void Invoke();
    size_t Count() const;

  private:
    struct Entry {
        int id = 0;
        Handler handler;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int running_ = 0;
    bool hasRemoved_ = false;
};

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
