// The engine makes only the repeated calls a component's type gives a body of its own; a call overridden
// on a base between the type and Component, a later component of the object, or a class derived from a
// registered type without a type of its own still gets its calls.
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace {

struct Counts {
    int fixed = 0, update = 0, late = 0;
};

class Stepper : public engine::Behaviour<Stepper> {
  public:
    static constexpr std::string_view kTypeName = "TestStepper";
    template <class V>
    void Fields(V&) {}
    void FixedUpdate() override { ++counts.fixed; }
    Counts counts;
};

// Derived from a registered type, with no type of its own: its Update is its own addition.
class SteppingUpdater : public Stepper {
  public:
    void Update() override { ++counts.update; }
};

// A base between the type and Component gives the call.
class LateBase : public engine::Component {
  public:
    void LateUpdate() override { ++counts.late; }
    Counts counts;
};
class LateLeaf : public engine::Behaviour<LateLeaf, LateBase> {
  public:
    static constexpr std::string_view kTypeName = "TestLateLeaf";
    template <class V>
    void Fields(V&) {}
};

class Idle : public engine::Behaviour<Idle> {
  public:
    static constexpr std::string_view kTypeName = "TestIdle";
    template <class V>
    void Fields(V&) {}
};

TEST(FrameHooksTest, TypesNameTheCallsTheyGiveABodyTo) {
    EXPECT_EQ(engine::HooksOf<Stepper>(), engine::kFixedUpdateHook);
    EXPECT_EQ(engine::HooksOf<LateLeaf>(), engine::kLateUpdateHook);
    EXPECT_EQ(engine::HooksOf<Idle>(), 0);
}

TEST(FrameHooksTest, EveryCallGivenABodyIsMade) {
    engine::Engine engine;
    engine::GameObject& a = engine.scene().CreateObject("a");
    a.AddComponent<Idle>();  // the object has no calls at first
    auto& stepper = a.AddComponent<Stepper>();
    auto& updater = a.AddComponent<SteppingUpdater>();
    auto& leaf = engine.scene().CreateObject("b").AddComponent<LateLeaf>();
    engine.RunFixedSteps(3);
    EXPECT_EQ(stepper.counts.fixed, 3);
    EXPECT_EQ(updater.counts.fixed, 3);
    EXPECT_EQ(updater.counts.update, 3);
    EXPECT_EQ(leaf.counts.late, 3);
}

}  // namespace
