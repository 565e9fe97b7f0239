/*
 * Checks how bodies, colliders and transforms drive each other over fixed steps. Steps write the
 * motion of a body back to its transform, and a transform moved by code carries its body or
 * collider along at the next step. Other tests switch bodies off and on, attach colliders through
 * a parent and change the scene. The expected values are in scene units, 100 to the metre, and
 * rest on steps of 0.02 s, so 50 steps make one second.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/physics/units.h"
#include "physics_test_support.h"

using namespace physics_test;
using engine::Vec2;

namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, UnitsAreHundredPerMetre) {
    EXPECT_FLOAT_EQ(engine::units::ToMeters(250.0f), 2.5f);
    EXPECT_FLOAT_EQ(engine::units::ToUnits(b2Vec2(1, -2)).y, -200.0f);
    EXPECT_NEAR(world.gravity().y, -981, 1e-3);
}

TEST_F(RigidbodyTest, GravityScaleScalesTheFall) {
    struct Case {
        float scale;
        float expectedDrop;  // after one second, in scene units
    };
    // Box2D integrates velocity first, so one second of 981 units/s^2 drops a bit more than g/2.
    const float full = 0.5f * 981.0f * (1.0f + 0.02f);
    // Fifty steps add up to 981 * 0.0004 * (50 * 51 / 2) = 500.3 units at scale 1, about 250 at
    // scale 0.5, and a rise of 500.3 at scale -1.
    for (Case c : {Case{1, full}, Case{0, 0}, Case{0.5f, full / 2}, Case{-1, -full}}) {
        SCOPED_TRACE(c.scale);
        engine::GameObject& go = Make({"Faller", {0, 0}, Body::Dynamic});
        BodyOf(go).SetGravityScale(c.scale);
        engine.RunFixedSteps(50);
        EXPECT_NEAR(-go.transform().position().y, c.expectedDrop, 1.0f);
        go.Destroy();
        engine.RunFixedSteps(1);
    }
}

TEST_F(RigidbodyTest, FixedRotationKeepsTheAngleWhenLandingOnACorner) {
    // The top of the ground is at -100 + 1000 = 900. Tilted by 30 degrees, the box reaches about
    // 68 below its centre, so its lowest corner starts near 932 and lands first, which twists a
    // box that is free to turn.
    Make({"Ground", {0, -100}, Body::None, false, Shape::Box, 2000});
    for (bool fixed : {false, true}) {
        SCOPED_TRACE(fixed);
        engine::GameObject& box = Make({"Box", {0, 1000}, Body::Dynamic});
        box.transform().SetRotation(30);
        BodyOf(box).SetFixedRotation(fixed);
        BodyOf(box).SetAngularVelocity(45);  // ignored when fixed
        engine.RunFixedSteps(150);
        if (fixed)
            EXPECT_NEAR(box.transform().rotation(), 30, 0.01);
        else
            EXPECT_GT(std::fabs(box.transform().rotation() - 30), 5);
        // The old box is removed and a step run before the next one is dropped from the same spot,
        // so the two cannot meet.
        box.Destroy();
        engine.RunFixedSteps(1);
    }
}

TEST_F(RigidbodyTest, VelocityMovesKinematicBodiesAndIsWrittenBack) {
    engine::GameObject& go = Make({"Mover", {0, 0}, Body::Kinematic});
    BodyOf(go).SetVelocity({100, -50});
    engine.RunFixedSteps(50);
    EXPECT_NEAR(go.transform().position().x, 100, 0.5);
    EXPECT_NEAR(go.transform().position().y, -50, 0.5);
    EXPECT_NEAR(BodyOf(go).velocity().x, 100, 0.01);
}

TEST_F(RigidbodyTest, AddForceAcceleratesByMassOverOneStep) {
    engine::GameObject& light = Make({"Light", {0, 0}, Body::Dynamic});
    engine::GameObject& heavy = Make({"Heavy", {0, 500}, Body::Dynamic});
    for (auto* go : {&light, &heavy}) BodyOf(*go).SetGravityScale(0);
    BodyOf(light).SetMass(2);
    BodyOf(heavy).SetMass(8);
    BodyOf(light).AddForce({200, 0});
    BodyOf(heavy).AddForce({200, 0});
    engine.RunFixedSteps(1);
    // Velocity grows by force / mass * step: 200 / 2 * 0.02 = 2 for the light box and 0.5 for the
    // heavy one.
    EXPECT_NEAR(BodyOf(light).velocity().x, 200.0f / 2 * 0.02f, 1e-3);
    EXPECT_NEAR(BodyOf(heavy).velocity().x, 200.0f / 8 * 0.02f, 1e-3);
    // The force lasts one step only.
    engine.RunFixedSteps(3);
    // A force still acting would have brought this to 8 after four steps.
    EXPECT_NEAR(BodyOf(light).velocity().x, 2.0f, 1e-3);
}

TEST_F(RigidbodyTest, TransformMovedByCodeTeleportsTheBody) {
    engine::GameObject& go = Make({"Jumper", {0, 0}, Body::Dynamic});
    BodyOf(go).SetGravityScale(0);
    engine.RunFixedSteps(1);
    go.transform().SetPosition({500, 300});
    EXPECT_EQ(world.OverlapPoint({500, 300}, engine::LayerMask::Everything()), nullptr);  // not synced yet
    engine.RunFixedSteps(1);
    EXPECT_NEAR(BodyOf(go).position().x, 500, 1e-3);
    // The step carries the collider along with the body: it is found at the new place and, below,
    // no longer at the old one.
    EXPECT_EQ(world.OverlapPoint({500, 300}, engine::LayerMask::Everything()), &ColliderOf(go));
    EXPECT_EQ(world.OverlapPoint({0, 0}, engine::LayerMask::Everything()), nullptr);

    // A static collider without a body follows its transform too.
    engine::GameObject& wall = Make({"Wall", {-500, 0}});
    engine.RunFixedSteps(1);
    wall.transform().SetPosition({-800, 0});
    engine.RunFixedSteps(1);
    EXPECT_EQ(world.OverlapPoint({-800, 0}, engine::LayerMask::Everything()), &ColliderOf(wall));
}

TEST_F(RigidbodyTest, CollidersWithoutBodyAndStaticBodiesStayPut) {
    engine::GameObject& plain = Make({"Plain", {0, 0}});
    engine::GameObject& fixed = Make({"Fixed", {300, 0}, Body::Static});
    engine.RunFixedSteps(25);
    // Compared exactly, since no step may shift these transforms even slightly.
    EXPECT_EQ(plain.transform().position(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(fixed.transform().position(), engine::Vec3(300, 0, 0));
    EXPECT_EQ(ColliderOf(plain).attachedRigidbody(), nullptr);
    EXPECT_EQ(ColliderOf(fixed).attachedRigidbody(), &BodyOf(fixed));
}

TEST_F(RigidbodyTest, ColliderOnAChildBelongsToTheParentBodyWhateverTheOrder) {
    // The collider is enabled before the body exists: it still joins the body.
    engine::GameObject& root = engine.scene().CreateObject("Root");
    engine::GameObject& child = engine.scene().CreateObject("Child", &root.transform());
    child.transform().SetLocalPosition({0, 100});
    auto& box = child.AddComponent<engine::BoxCollider>();
    auto& rb = root.AddComponent<engine::Rigidbody>();
    engine.RunFixedSteps(10);
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    EXPECT_LT(root.transform().position().y, -1);  // the whole tree falls
    EXPECT_NEAR(box.bounds().center().y, root.transform().position().y + 100, 0.5);

    // Without the body the collider turns static where it is.
    rb.SetEnabled(false);
    // Read after the body is disabled, so a further fall over the next ten steps would show as a
    // difference.
    Vec2 before = box.bounds().center();
    engine.RunFixedSteps(10);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    EXPECT_NEAR(box.bounds().center().y, before.y, 0.01);
}

TEST_F(RigidbodyTest, MirroredScaleMirrorsTheColliderOffset) {
    engine::GameObject& go = engine.scene().CreateObject("Shot");
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.offset = {50, 0};
    box.size = {20, 10};
    engine.RunFixedSteps(1);
    EXPECT_NEAR(box.bounds().center().x, 50, 0.01);
    // The offset turns over with the scale, 50 * -2 = -100, while the width uses the scale without
    // its sign: 20 * 2 = 40.
    go.transform().SetLocalScale({-2, 1, 1});
    engine.RunFixedSteps(1);
    EXPECT_NEAR(box.bounds().center().x, -100, 0.01);
    EXPECT_NEAR(box.bounds().size().x, 40, 0.01);
}

TEST_F(RigidbodyTest, NotSimulatedBodiesLeaveTheWorldAndComeBack) {
    engine::GameObject& go = Make({"Ghost", {0, 0}, Body::Dynamic});
    BodyOf(go).SetSimulated(false);
    engine.RunFixedSteps(10);
    EXPECT_EQ(go.transform().position().y, 0);
    EXPECT_EQ(world.OverlapPoint({0, 0}, engine::LayerMask::Everything()), nullptr);
    BodyOf(go).SetSimulated(true);
    // Found again before another step runs, so switching simulation on acts at once.
    EXPECT_EQ(world.OverlapPoint({0, 0}, engine::LayerMask::Everything()), &ColliderOf(go));
    engine.RunFixedSteps(10);
    EXPECT_LT(go.transform().position().y, -1);
}

TEST_F(RigidbodyTest, InactiveObjectsHaveNoPhysicsAndKeepTheirVelocity) {
    engine::GameObject& go = Make({"Pooled", {0, 0}, Body::Kinematic});
    BodyOf(go).SetVelocity({100, 0});
    go.SetActive(false);
    engine.RunFixedSteps(10);
    EXPECT_EQ(go.transform().position().x, 0);
    EXPECT_EQ(world.OverlapPoint({0, 0}, engine::LayerMask::Everything()), nullptr);
    go.SetActive(true);
    engine.RunFixedSteps(10);
    // Ten steps at 100 units a second give 20. The 0.2 s spent inactive are not made up, and the
    // velocity set before them still holds.
    EXPECT_NEAR(go.transform().position().x, 20, 0.01);
}

TEST_F(RigidbodyTest, SceneChangeDropsEveryBody) {
    Make({"A", {0, 0}, Body::Dynamic});
    Make({"B", {0, 0}, Body::Kinematic, true});
    engine.RunFixedSteps(2);
    // Shows that there was something to drop, without which the zero counts below would prove
    // nothing.
    EXPECT_GT(world.BodyCount(), 0u);
    engine.NewScene("Next");
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_EQ(world.ContactPairCount(), 0u);
    Make({"C", {0, 0}, Body::Dynamic});
    engine.RunFixedSteps(2);
    // The one body is that of C: nothing from the old scene has come back.
    EXPECT_EQ(world.BodyCount(), 1u);
}

}  // namespace
