/*
 * Each hook override appends one "label.hook" line to a single process-wide list, so the order of
 * calls across several components can be read from one place. The per-frame hooks write only when
 * switched on, while the two methods listed by name also count their calls in a shared counter.
 */
#pragma once
// Test components that record the hooks they receive, in order, into a shared log.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace testing_support {

// The static in an inline function is one object for all translation units; nothing here empties
// it, so entries pile up until a caller clears it.
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public engine::Behaviour<Recorder> {
  public:
    static constexpr std::string_view kTypeName = "Recorder";
    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("target", target);
        v("other", other);
        v("count", count);
    }
    static void Methods(engine::MethodTable<Recorder>& m) {
        m.Add<&Recorder::Tick>("Tick");
        m.Add<&Recorder::CancelSelf>("CancelSelf");
    }

    std::string label = "r";
    engine::Ref<engine::GameObject> target;
    engine::Ref<Recorder> other;
    int count = 0;
    int ticks = 0;
    bool logFrames = false;

    void Tick() {
        ++ticks;
        Log("Tick");
    }
    // Cancels by its own name from inside the call, and leaves its mark only in `ticks`, not in
    // the log.
    void CancelSelf() {
        ++ticks;
        CancelInvoke("CancelSelf");
    }
    // With label "a", Awake adds "a.Awake"; recorders sharing a label cannot be told apart.
    void Log(const std::string& hook) { HookLog().push_back(label + "." + hook); }

    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        if (logFrames) Log("Update");
    }
    void FixedUpdate() override {
        if (logFrames) Log("FixedUpdate");
    }
    void LateUpdate() override {
        if (logFrames) Log("LateUpdate");
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

}  // namespace testing_support
