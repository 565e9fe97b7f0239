#pragma once
// Returns its pooled object to the pool a fixed time after each spawn.
#include "engine/core/behaviour.h"

namespace game {

class AutoRemove : public engine::Behaviour<AutoRemove> {
  public:
    static constexpr std::string_view kTypeName = "AutoRemove";
    template <class V>
    void Fields(V& v) {
        v("duration", duration);
    }
    static void Methods(engine::MethodTable<AutoRemove>& m) { m.Add<&AutoRemove::Remove>("Remove"); }

    float duration = 1;  // seconds

    void OnEnable() override { Invoke("Remove", duration); }
    // A copy recycled by other means keeps no stale return.
    void OnDisable() override { CancelInvoke("Remove"); }
    void Remove();
};

}  // namespace game
