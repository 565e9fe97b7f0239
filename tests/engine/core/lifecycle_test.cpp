/*
 * Drives single frames by hand and compares the hook log, in order, with the calls expected of
 * components as objects are made, switched on and off, and destroyed. Hooks such as Awake and
 * OnDisable run inside the call that causes them, while Start and the removal of destroyed objects
 * wait for a frame, so the tests call engine.Frame where they need those. Two helper components
 * change the scene from inside its own callbacks, to show that iteration and the destroy pass cope
 * with it. The log is shared between tests and is cleared before each one, and again wherever the
 * setup's own hooks would get in the way.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "recorder.h"

using engine::Engine;
using engine::GameObject;
using testing_support::HookLog;
using testing_support::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { HookLog().clear(); }
    Engine engine;
    engine::Scene& scene() { return engine.scene(); }
    // On an active object, Awake and OnEnable run inside AddComponent, before the label is set, so
    // they are logged under the default "r". On an object inactive in its hierarchy those hooks
    // wait, and show the given label later.
    Recorder& Add(GameObject& go, std::string label) {
        auto& r = go.AddComponent<Recorder>();
        r.label = std::move(label);
        return r;
    }
};

TEST_F(LifecycleTest, AddingToActiveObjectRunsAwakeAndOnEnableAtOnceAndStartBeforeFirstUpdate) {
    auto& go = scene().CreateObject("a");
    auto& r = go.AddComponent<Recorder>();
    // The label is set after the hooks ran, so the default one shows.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    r.label = "a";
    r.logFrames = true;
    HookLog().clear();
    engine.Frame(0.02f);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, FramePhasesRunInDocumentedOrder) {
    auto& go = scene().CreateObject("a");
    auto& r = Add(go, "a");
    // Gets Start out of the way while logFrames is still off, so the frame under test shows frame
    // calls alone.
    engine.Frame(0.0f);  // Start
    r.logFrames = true;
    HookLog().clear();
    // FixedUpdate follows the time passed and may run several times in a frame; Update and
    // LateUpdate run once however long the frame is.
    engine.Frame(0.045f);  // two fixed steps, one frame
    EXPECT_EQ(HookLog(),
              (std::vector<std::string>{"a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationAndActivationFollowTheHierarchy) {
    auto& parent = scene().CreateObject("p");
    auto& child = scene().CreateObject("c", &parent.transform());
    Add(parent, "p");
    Add(child, "c");
    HookLog().clear();

    // The child keeps its own flag and is inactive only through its parent. Its component is
    // disabled all the same, after the parent's.
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));

    HookLog().clear();
    child.SetActive(false);  // no change in hierarchy: no hooks
    parent.SetActive(true);
    // The child's own flag is now off, so the parent's return no longer brings it back.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"p.OnEnable"}));
    HookLog().clear();
    child.SetActive(true);
    // Awake is not repeated: it ran when the component was added, and later activations give
    // OnEnable alone.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnFirstActivation) {
    auto& parent = scene().CreateObject("p");
    // Has to come before the child is made. With an active parent, AddComponent would run the
    // child's hooks at once, under the default label.
    parent.SetActive(false);
    auto& child = scene().CreateObject("c", &parent.transform());
    Add(child, "c");
    EXPECT_TRUE(HookLog().empty());
    parent.SetActive(true);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& go = scene().CreateObject("a");
    Add(go, "a");
    engine::Ref<GameObject> handle(&go);
    HookLog().clear();
    go.Destroy();
    EXPECT_TRUE(handle);  // still there until the frame ends
    EXPECT_TRUE(HookLog().empty());
    // A frame of zero length still carries out the pending destroys at its end.
    engine.Frame(0.0f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallsAndOnDisable) {
    auto& go = scene().CreateObject("a");
    auto& r = Add(go, "a");
    r.logFrames = true;
    engine.Frame(0.0f);
    HookLog().clear();
    r.SetEnabled(false);
    engine.Frame(0.02f);
    // Frame calls are being logged, so this one line also proves that no Update, FixedUpdate or
    // LateUpdate got through.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"a.OnDisable"}));
}

// A handler that destroys itself, another object, or creates objects while the scene iterates.
class Destroyer : public engine::Behaviour<Destroyer> {
  public:
    static constexpr std::string_view kTypeName = "Destroyer";
    template <class V>
    void Fields(V&) {}
    engine::Ref<GameObject> victim;
    bool destroySelf = false;
    bool spawn = false;
    int updates = 0;
    void Update() override {
        ++updates;
        // The handle tests false once the victim is gone, so later updates skip the call.
        if (victim) victim->Destroy();
        if (destroySelf) gameObject().Destroy();
        if (spawn) {
            auto& made = gameObject().scene()->CreateObject("spawned");
            // The new component keeps spawn at false, so spawned objects do not make more of their
            // own.
            made.AddComponent<Destroyer>();
        }
    }
};

TEST_F(LifecycleTest, DestroyInsideHandlerDoesNotCorruptIteration) {
    auto& a = scene().CreateObject("a");
    auto& b = scene().CreateObject("b");
    auto& c = scene().CreateObject("c");
    auto& da = a.AddComponent<Destroyer>();
    auto& db = b.AddComponent<Destroyer>();
    auto& dc = c.AddComponent<Destroyer>();
    // The three objects cover three changes during one pass: a asks for the end of b, which has
    // yet to run, b asks for its own end, and c adds an object.
    da.victim = engine::Ref<GameObject>(&b);  // destroys the next object in the list
    db.destroySelf = true;
    dc.spawn = true;
    engine::Ref<Destroyer> rb(&db), rc(&dc);
    engine.Frame(0.0f);
    // b still ran this frame (destroy is deferred), then went away; the spawned object waits a frame.
    EXPECT_FALSE(rb);
    ASSERT_TRUE(rc);
    EXPECT_EQ(dc.updates, 1);
    EXPECT_EQ(da.updates, 1);
    engine::Ref<GameObject> spawned(scene().Find("spawned"));
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->GetComponent<Destroyer>()->updates, 0);
    // Otherwise the next frame would make a second object of the same name.
    dc.spawn = false;
    engine.Frame(0.0f);
    EXPECT_EQ(spawned->GetComponent<Destroyer>()->updates, 1);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndStaleHandlesTestFalse) {
    auto& parent = scene().CreateObject("p");
    auto& child = scene().CreateObject("c", &parent.transform());
    auto& rc = Add(child, "c");
    engine::Ref<GameObject> hp(&parent), hc(&child);
    engine::Ref<Recorder> hr(&rc);
    parent.Destroy();
    engine.Frame(0.0f);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    // A stale handle yields null, so the check below holds even if the new object sits at the old
    // address.
    EXPECT_EQ(hr.Get(), nullptr);
    // A new object may reuse the slot; the old handle still does not point at it.
    auto& fresh = scene().CreateObject("fresh");
    EXPECT_FALSE(hp);
    EXPECT_NE(hp.Get(), &fresh);
}

TEST_F(LifecycleTest, FindByNameTagAndType) {
    auto& a = scene().CreateObject("Hero");
    a.SetTag("Alliance");
    auto& b = scene().CreateObject("Foe");
    b.SetTag("Enemy");
    Add(b, "b");
    auto& hidden = scene().CreateObject("Hidden");
    hidden.SetActive(false);
    EXPECT_EQ(scene().Find("Hero"), &a);
    // Find passes over inactive objects unless its second argument is true.
    EXPECT_EQ(scene().Find("Hidden"), nullptr);
    EXPECT_EQ(scene().Find("Hidden", true), &hidden);
    EXPECT_EQ(scene().FindWithTag("Enemy"), &b);
    EXPECT_EQ(scene().FindGameObjectsWithTag("Alliance").size(), 1u);
    EXPECT_EQ(&scene().FindObjectOfType<Recorder>()->gameObject(), &b);
}

TEST_F(LifecycleTest, TransformWorldPositionFollowsParentRotationAndScale) {
    auto& parent = scene().CreateObject("p");
    auto& child = scene().CreateObject("c", &parent.transform());
    parent.transform().SetLocalPosition({100, 50, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({-2, 1, 1});
    child.transform().SetLocalPosition({10, 0, 0});
    engine::Vec3 p = child.transform().position();
    // Scale comes first, then rotation, then the parent's position: (10, 0) becomes (-20, 0), a
    // turn of 90 degrees makes it (0, -20), and adding (100, 50) gives (100, 30).
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 30, 1e-3);
    // Setting a world position has to undo the parent's transform. The local position that lands
    // on the origin here is (25, 100), not (0, 0).
    child.transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 0, 1e-3);
    EXPECT_NEAR(child.transform().position().y, 0, 1e-3);
    // Re-parenting keeps the world position when asked.
    child.transform().SetParent(nullptr, true);
    // Without a parent, local and world position are the same. Had the local value been kept
    // instead, x would still be 25.
    EXPECT_NEAR(child.transform().localPosition().x, 0, 1e-3);
}

}  // namespace

namespace {

// Destroys another object, and makes a new one, from inside its own destroy hooks.
class ChainDestroyer : public engine::Behaviour<ChainDestroyer> {
  public:
    static constexpr std::string_view kTypeName = "ChainDestroyer";
    template <class V>
    void Fields(V&) {}
    engine::Ref<GameObject> next;
    // Adds an object while the scene is in the middle of ending others. The new one must neither
    // upset that pass nor be swept away by it.
    void OnDisable() override { gameObject().scene()->CreateObject("made while ending"); }
    void OnDestroy() override {
        if (next) next->Destroy();
    }
};

TEST_F(LifecycleTest, ObjectsDestroyedByDestroyHooksStillGetTheirHooks) {
    auto& a = scene().CreateObject("a");
    auto& b = scene().CreateObject("b");
    // b is not marked until a's OnDestroy runs, when the destroy pass is already under way. The
    // single frame below must still pick it up and give it both of its end hooks.
    a.AddComponent<ChainDestroyer>().next = engine::Ref<GameObject>(&b);
    Add(b, "b");
    engine.Frame(0.0f);  // Start
    HookLog().clear();
    a.Destroy();
    engine.Frame(0.0f);
    EXPECT_EQ(scene().Find("a"), nullptr);
    EXPECT_EQ(scene().Find("b"), nullptr);
    EXPECT_NE(scene().Find("made while ending"), nullptr);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
}

}  // namespace
