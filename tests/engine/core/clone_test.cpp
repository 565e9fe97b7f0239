/*
 * Builds small object trees in a scene, copies them with Instantiate or InstantiateInactive, and
 * checks what the copy takes over: field values, references, active flags, parent and position.
 * Recorder components supply the fields to compare and write their hook calls, prefixed with their
 * label, to the shared HookLog. The tests that judge hooks clear that log once the template is set
 * up, so that the entries that follow come from the copying and activation alone.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "recorder.h"
#include "test_world.h"

using engine::GameObject;
using engine::Ref;
using testing_support::HookLog;
using testing_support::Recorder;

namespace {

struct CloneTest : testing_support::TestWorld {
    engine::Scene& scene() { return engine.scene(); }
};

TEST_F(CloneTest, InnerReferencesPointAtTheCopyAndOuterOnesKeepTheirTarget) {
    auto& outside = scene().CreateObject("outside");
    auto& root = scene().CreateObject("root");
    auto& body = scene().CreateObject("Body", &root.transform());
    auto& point = scene().CreateObject("AttackPoint", &body.transform());
    auto& r = root.AddComponent<Recorder>();
    r.label = "template";
    r.count = 7;
    // The point sits two levels below root, so it is copied as well, and the copy's target has to
    // be the new point.
    r.target = Ref<GameObject>(&point);
    auto& inner = body.AddComponent<Recorder>();
    r.other = Ref<Recorder>(&inner);
    // The target lies outside the copied tree, so there is no new object to turn to and the copy
    // names the same one.
    inner.target = Ref<GameObject>(&outside);
    root.transform().SetLocalPosition({5, 6, 0});

    GameObject& copy = scene().Instantiate(root);
    auto* cr = copy.GetComponent<Recorder>();
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->label, "template");
    EXPECT_EQ(cr->count, 7);
    GameObject* copiedPoint = &copy.transform().Find("Body/AttackPoint")->gameObject();
    EXPECT_EQ(cr->target.Get(), copiedPoint);
    EXPECT_NE(cr->target.Get(), &point);
    auto* copiedInner = copy.transform().Find("Body")->gameObject().GetComponent<Recorder>();
    EXPECT_EQ(cr->other.Get(), copiedInner);
    EXPECT_EQ(copiedInner->target.Get(), &outside);
    EXPECT_EQ(copy.transform().localPosition(), (engine::Vec3{5, 6, 0}));
    // Undeclared state is not copied: it starts from its default.
    EXPECT_EQ(cr->ticks, 0);
}

TEST_F(CloneTest, InactiveTemplateChildrenStayInactiveAndHooksRunOnTheCopy) {
    auto& root = scene().CreateObject("root");
    auto& child = scene().CreateObject("child", &root.transform());
    child.SetActive(false);
    root.AddComponent<Recorder>().label = "t";
    root.SetActive(false);
    HookLog().clear();
    GameObject& copy = scene().Instantiate(root);
    EXPECT_FALSE(copy.activeSelf());
    // The copy takes over root's inactive flag, so its Awake waits for the first SetActive(true).
    EXPECT_TRUE(HookLog().empty());
    copy.SetActive(true);
    // The "t." prefix shows that the label was already copied when Awake ran.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
    EXPECT_FALSE(copy.transform().Find("child")->gameObject().activeSelf());
}

TEST_F(CloneTest, InactiveCopyOfAnActiveSceneObjectRunsNoHooksOnEither) {
    auto& root = scene().CreateObject("root");
    root.AddComponent<Recorder>().label = "t";
    auto& holder = scene().CreateObject("holder");
    HookLog().clear();
    GameObject& copy = scene().InstantiateInactive(root, &holder.transform());
    EXPECT_TRUE(HookLog().empty());
    EXPECT_TRUE(root.activeSelf());
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.transform().parent(), &holder.transform());
    copy.SetActive(true);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

TEST_F(CloneTest, CopyUnderParentAndAtPosition) {
    auto& holder = scene().CreateObject("holder");
    holder.transform().SetLocalPosition({100, 0, 0});
    auto& root = scene().CreateObject("root");
    // The position is in world space: under a holder at x = 100, x = 10 becomes a local x of 10 -
    // 100 = -90.
    GameObject& copy = scene().Instantiate(root, engine::Vec3{10, 20, 0}, 0, &holder.transform());
    EXPECT_EQ(copy.transform().parent(), &holder.transform());
    EXPECT_NEAR(copy.transform().position().x, 10, 1e-4);
    EXPECT_NEAR(copy.transform().localPosition().x, -90, 1e-4);
}

}  // namespace
