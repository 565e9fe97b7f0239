// The order of contact calls across pairs, and the pairs that go on through a change of their shape, a
// body's sleep, or a listener that arrives in the middle of a delivery.
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "physics_test_support.h"

using namespace physics_test;
using engine::Vec2;

namespace {

// Writes "Object TE Other" and the like into one list shared by every object that has it.
class CallOrder : public engine::Behaviour<CallOrder> {
  public:
    static constexpr std::string_view kTypeName = "TestCallOrder";
    template <class V>
    void Fields(V&) {}

    std::vector<std::string>* calls = nullptr;
    std::function<void()> onEnter;

    void OnTriggerEnter(engine::Collider& o) override {
        Add("TE", o);
        if (onEnter) onEnter();
    }
    void OnTriggerStay(engine::Collider& o) override { Add("TS", o); }
    void OnTriggerExit(engine::Collider& o) override { Add("TX", o); }
    void OnCollisionEnter(const engine::Collision& c) override { Add("CE", *c.collider); }
    void OnCollisionStay(const engine::Collision& c) override { Add("CS", *c.collider); }
    void OnCollisionExit(const engine::Collision& c) override { Add("CX", *c.collider); }

  private:
    void Add(const char* kind, engine::Collider& o) {
        calls->push_back(gameObject().name() + " " + kind + " " + o.gameObject().name());
    }
};

// Only an enter handler: a pair of two such objects has nobody for its stays.
class EnterOnly : public engine::Behaviour<EnterOnly> {
  public:
    static constexpr std::string_view kTypeName = "TestEnterOnly";
    template <class V>
    void Fields(V&) {}
    std::function<void()> onEnter;
    void OnTriggerEnter(engine::Collider&) override {
        if (onEnter) onEnter();
    }
};

class ContactOrderTest : public PhysicsFixture {
  protected:
    // A kinematic trigger box with no contact handler.
    engine::GameObject& Quiet(const std::string& name, Vec2 at) {
        engine::GameObject& go = engine.scene().CreateObject(name);
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody>().SetBodyType(engine::RigidbodyType::Kinematic);
        go.AddComponent<engine::BoxCollider>().isTrigger = true;
        return go;
    }
    CallOrder& Listen(engine::GameObject& go) {
        auto& order = go.AddComponent<CallOrder>();
        order.calls = &calls;
        return order;
    }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

// In one step the pairs are told in the order their colliders came into the world, whatever the phase:
// the stay of the oldest pair, the enter of a newer one, the exit of the newest.
TEST_F(ContactOrderTest, OneStepTellsItsPairsInTheOrderTheirCollidersCame) {
    for (const char* name : {"A", "B"}) Listen(Quiet(name, {0, 0}));
    engine::GameObject& c = Quiet("C", {1000, 0});
    Listen(c);
    Listen(Quiet("D", {1000, 300}));  // C comes down onto it
    engine::GameObject& e = Quiet("E", {2000, 0});
    Listen(e);
    Listen(Quiet("F", {2000, 0}));
    engine.RunFixedSteps(2);
    TakeCalls();
    c.transform().SetPosition(Vec2{1000, 300});
    e.transform().SetPosition(Vec2{2500, 0});
    engine.RunFixedSteps(1);
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"A TS B", "B TS A", "C TE D", "D TE C", "E TX F", "F TX E"}));
}

// A stay nobody takes is left out; a handler that gives an object the call puts back the stays of that
// object's pairs that come after the pair being told, in their place, in that same step.
TEST_F(ContactOrderTest, AListenerAddedInAHandlerHearsTheStaysStillToCome) {
    struct Case {
        const char* label;
        bool handlerPairFirst;  // the pair whose enter adds the listener came into the world first
        std::vector<std::string> sameStep;
    };
    const Case cases[] = {
        {"the new listener's pair comes later", true, {"C TS D", "E TS F"}},
        {"the new listener's pair came earlier", false, {"E TS F"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine.NewScene("Gain");
        calls.clear();
        engine::GameObject* a = c.handlerPairFirst ? &Quiet("A", {0, 0}) : nullptr;
        engine::GameObject& cObject = Quiet("C", {1000, 0});
        Quiet("D", {1000, 0});
        // A later pair with a listener all along shows where the put-back stays go.
        Listen(Quiet("E", {2000, 0}));
        Quiet("F", {2000, 0});
        if (!a) a = &Quiet("A", {0, 0});
        engine.RunFixedSteps(2);
        TakeCalls();
        a->AddComponent<EnterOnly>().onEnter = [&] {
            if (!cObject.GetComponent<CallOrder>()) Listen(cObject);
        };
        // B arrives at A now, with the newest id, but the pair takes the place of A's id.
        Quiet("B", {0, 0});
        engine.RunFixedSteps(1);
        EXPECT_EQ(TakeCalls(), c.sameStep);
        engine.RunFixedSteps(1);
        EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"C TS D", "E TS F"}));
    }
}

// A pair that ends and begins again within one step goes on: a shape made again for a new scale, a
// collider put under a new body. A body asleep on the ground stays every step and goes on when woken.
TEST_F(ContactOrderTest, PairsGoOnThroughANewShapeANewBodyAndSleep) {
    engine::GameObject& ground = Make({"Ground", {0, -600}, Body::None, false, Shape::Box, 1000});
    engine::GameObject& box = Make({"Box", {0, -50}, Body::Dynamic});
    engine::GameObject& trigger = Make({"Zone", {0, -50}, Body::None, true, Shape::Box, 300});
    engine.RunFixedSteps(5);
    ASSERT_EQ(LogOf(box).Count("CE Ground"), 1);
    auto steady = [&](int steps) {
        for (auto* side : {&box, &ground, &trigger}) LogOf(*side).events.clear();
        engine.RunFixedSteps(steps);
        for (auto* side : {&box, &ground, &trigger}) {
            SCOPED_TRACE(side->name());
            for (const std::string& e : LogOf(*side).events) EXPECT_TRUE(e[1] == 'S') << e;
        }
        EXPECT_EQ(LogOf(box).Count("CS Ground"), steps);
        EXPECT_EQ(LogOf(box).Count("TS Zone"), steps);
        EXPECT_EQ(LogOf(trigger).Count("TS Box"), steps);
    };
    box.transform().SetLocalScale({1.2f, 1.2f, 1});
    steady(3);
    trigger.AddComponent<engine::Rigidbody>().SetBodyType(engine::RigidbodyType::Static);
    steady(3);
    steady(120);  // long enough for Box2D to put the box to sleep
    bool asleep = false;
    for (const b2Body* b = world.box2d().GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) asleep = !b->IsAwake();
    EXPECT_TRUE(asleep);
    BodyOf(box).SetVelocity({0, 1});
    steady(3);
}

// A handler that takes a collider out of the world ends that collider's later pairs of the same step:
// its stay is not told, its exit is, once, after the step's own calls.
TEST_F(ContactOrderTest, AColliderTakenOutInAHandlerEndsItsLaterPairOnce) {
    engine::GameObject& a = Quiet("A", {0, 0});
    Listen(Quiet("C", {1000, 0}));
    engine::GameObject& d = Quiet("D", {1000, 0});
    Listen(d);
    Listen(Quiet("E", {2000, 0}));
    Listen(Quiet("F", {2000, 0}));
    engine.RunFixedSteps(2);
    TakeCalls();
    a.AddComponent<EnterOnly>().onEnter = [&] { d.GetComponent<engine::Collider>()->SetEnabled(false); };
    Quiet("B", {0, 0});
    engine.RunFixedSteps(1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"E TS F", "F TS E", "C TX D", "D TX C"}));
    engine.RunFixedSteps(1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"E TS F", "F TS E"}));
}

}  // namespace
