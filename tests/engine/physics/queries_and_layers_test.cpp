/*
 * Checks which colliders may meet and which ones a query finds. The first group of tests holds the
 * layer matrix and the layer masks against the shipped settings and against replaced ones. The
 * second places shapes at known spots and compares what overlap queries return under masks and
 * filters. The physics settings are shared by the whole process, so a test that overrides them has
 * to unload them before it ends, or later tests would run with the wrong layers.
 */
#include "allocation_counter.h"
#include "engine/core/json_data.h"
#include "engine/core/log.h"
#include "engine/physics/layer_mask.h"
#include "physics_test_support.h"

using namespace physics_test;
using engine::LayerMask;
using engine::Vec2;

namespace {

class LayersTest : public PhysicsFixture {};

TEST_F(LayersTest, ShippedLayersAndMatrix) {
    const auto& layers = engine::PhysicsSettings::Instance().Layers();
    EXPECT_EQ(layers.names(), (std::vector<std::string>{"Default", "Characters", "Player", "Item", "Buff",
                                                        "Ground", "Wall", "UI"}));
    struct Case {
        const char* a;
        const char* b;
        bool collide;
    };
    const Case cases[] = {
        {"Characters", "Ground", true},  {"Characters", "Wall", true},
        {"Player", "Ground", true},      {"Characters", "Characters", false},
        {"Characters", "Player", false}, {"Player", "Player", false},
        {"Item", "Ground", true},        {"Item", "Player", true},
        {"Item", "Characters", false},   {"Buff", "Ground", true},
        {"Buff", "Characters", true},    {"Buff", "Wall", false},
        {"Default", "Characters", true}, {"UI", "Default", false},
        {"Ground", "Wall", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        int a = layers.IndexOf(c.a), b = layers.IndexOf(c.b);
        // The table lists a pair in one order only, so both orders are asked to show that the
        // matrix is symmetric.
        EXPECT_EQ(layers.Collides(a, b), c.collide);
        EXPECT_EQ(layers.Collides(b, a), c.collide);
    }
}

TEST_F(LayersTest, MatrixDecidesContactsOnBothPaths) {
    // Box2D's own pairs (a dynamic body) and the engine's (two kinematic bodies) obey the same matrix.
    struct Case {
        const char* a;
        const char* b;
        bool touch;
    };
    const Case cases[] = {
        {"Characters", "Characters", false}, {"Characters", "Player", false}, {"Characters", "Ground", true},
        {"Item", "Characters", false},       {"Buff", "Player", true},        {"UI", "Default", false}};
    for (const auto& c : cases) {
        for (Body first : {Body::Dynamic, Body::Kinematic}) {
            SCOPED_TRACE(std::string(c.a) + " / " + c.b +
                         (first == Body::Dynamic ? " dynamic" : " kinematic"));
            engine.NewScene("Layers");
            // The boxes are 100 wide with centres 10 apart, so they overlap by 90 units from the
            // start and only their layers can keep them from touching.
            engine::GameObject& a = Make({"A", {0, 0}, first, true, Shape::Box, 100, c.a});
            BodyOf(a).SetGravityScale(0);
            Make({"B", {10, 0}, Body::Kinematic, true, Shape::Box, 100, c.b});
            engine.RunFixedSteps(2);
            // The overlap lasts through both steps, yet a touching pair must log its entry once,
            // not once a step.
            EXPECT_EQ(LogOf(a).Count("TE B"), c.touch ? 1 : 0);
        }
    }
}

TEST_F(LayersTest, ChangingAnObjectsLayerRefiltersItsColliders) {
    engine::GameObject& a = Make({"A", {0, 0}, Body::Kinematic, true, Shape::Box, 100, "Characters"});
    engine::GameObject& b = Make({"B", {0, 0}, Body::Kinematic, true, Shape::Box, 100, "Characters"});
    engine.RunFixedSteps(2);
    EXPECT_EQ(LogOf(a).Count("TE B"), 0);
    // Neither box moves after this, so the new contact can come only from the layer change:
    // Characters ignores Characters but meets Buff.
    b.SetLayer("Buff");
    engine.RunFixedSteps(2);
    EXPECT_EQ(LogOf(a).Count("TE B"), 1);
    EXPECT_EQ(ColliderOf(b).layerIndex(), LayerMask::NameToLayer("Buff"));
}

TEST_F(LayersTest, LayerMaskByNamesBitsAndData) {
    LayerMask mask = LayerMask::Get("Characters", "Player");
    // Bit n stands for the layer with index n: Characters 1 and Player 2 give binary 110, which is
    // 6.
    EXPECT_EQ(mask.bits(), (1u << 1) | (1u << 2));
    EXPECT_TRUE(mask.Contains("Player"));
    EXPECT_FALSE(mask.Contains("Ground"));
    EXPECT_EQ(LayerMask::FromNames({"Ground", "Wall"}).bits(), (1u << 5) | (1u << 6));
    EXPECT_EQ(LayerMask::LayerToName(4), "Buff");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    engine::LogCapture capture;
    EXPECT_EQ(LayerMask::Get("Nowhere").bits(), 0u);
    EXPECT_TRUE(capture.Contains("Nowhere"));

    // Read from data as a list of names.
    LayerMask loaded;
    engine::LoadReport report;
    engine::ReadContext ctx{"test", &report, nullptr};
    engine::ReadValue(nlohmann::json::parse(R"({"layers": ["Ground"]})"), loaded, ctx, "mask");
    EXPECT_EQ(report.Count(), 0u);
    EXPECT_EQ(loaded.bits(), 1u << 5);
}

TEST_F(LayersTest, AMaskAnswersForTheSettingsInUse) {
    // The mask is made once and not rebuilt, so its bits must follow the settings in force when
    // they are asked for: Ground has index 5, then 1 under the two-layer list, then 5 again.
    const LayerMask ground = LayerMask::Get("Ground");
    EXPECT_EQ(ground.bits(), 1u << 5);
    auto settings = std::make_unique<engine::PhysicsSettings>();
    settings->layers = {"Default", "Ground"};
    engine::PhysicsSettings::Override(std::move(settings));
    EXPECT_EQ(ground.bits(), 1u << 1);
    engine::PhysicsSettings::Unload();  // the shipped file is read again
    EXPECT_EQ(ground.bits(), 1u << 5);
}

TEST_F(LayersTest, BadSettingsAreLoggedAndFallBack) {
    auto settings = std::make_unique<engine::PhysicsSettings>();
    // The repeated name and the empty one are dropped and Default is put in front, which leaves
    // Default at 0 and Characters at 1.
    settings->layers = {"Characters", "Characters", ""};
    // One pair names an unknown layer and the other has a single name. Neither may switch anything
    // off, so Characters, index 1, still collides with itself.
    settings->ignoredPairs = {{"Characters", "Nowhere"}, {"Characters"}};
    engine::LogCapture capture;
    engine::PhysicsSettings::Override(std::move(settings));
    const auto& layers = engine::PhysicsSettings::Instance().Layers();
    EXPECT_EQ(layers.names(), (std::vector<std::string>{"Default", "Characters"}));
    EXPECT_TRUE(layers.Collides(1, 1));
    EXPECT_GE(capture.Lines().size(), 3u);
    // An object on a layer the settings do not know is treated as "Default", with one log line.
    EXPECT_EQ(layers.IndexOrDefault("Ghost"), 0);
    EXPECT_EQ(layers.IndexOrDefault("Ghost"), 0);
    EXPECT_EQ(capture.Count("Ghost"), 1u);
    engine::PhysicsSettings::Unload();
}

class QueriesTest : public PhysicsFixture {};

TEST_F(QueriesTest, ProbeSkipsItsOwnCollidersButFindsOthers) {
    // A fighter with its body collider and a hurt box on a child, both on the character layer.
    engine::GameObject& self = Make({"Self", {0, 0}, Body::Kinematic, false, Shape::Box, 100, "Characters"});
    engine::GameObject& part =
        Make({"Part", {0, 0}, Body::None, true, Shape::Box, 60, "Characters"}, &self.transform());
    LayerMask characters = LayerMask::Get("Characters", "Player");
    engine::QueryFilter own{&self, nullptr, true};
    EXPECT_EQ(world.OverlapCircle({40, 0}, 5, characters, own), nullptr);
    EXPECT_NE(world.OverlapCircle({40, 0}, 5, characters), nullptr);  // without the filter it hits itself
    engine::QueryFilter byBody{nullptr, &BodyOf(self), true};
    // The circle lies inside both Self and Part. Part has no body of its own and is attached to
    // that of Self, so the body filter drops both.
    EXPECT_EQ(world.OverlapCircle({0, 0}, 5, characters, byBody), nullptr);
    EXPECT_EQ(ColliderOf(part).attachedRigidbody(), &BodyOf(self));

    engine::GameObject& enemy =
        Make({"Enemy", {120, 0}, Body::Kinematic, false, Shape::Box, 100, "Characters"});
    EXPECT_EQ(world.OverlapCircle({75, 0}, 10, characters, own), &ColliderOf(enemy));
    std::vector<engine::Collider*> hits;
    // From x = 20 to 80 the circle reaches Self, Part and Enemy, which makes 3; skipping Self and
    // its child leaves 1.
    EXPECT_EQ(world.OverlapCircleAll({50, 0}, 30, characters, hits), 3);
    EXPECT_EQ(world.OverlapCircleAll({50, 0}, 30, characters, hits, own), 1);
    EXPECT_EQ(engine::Physics::OverlapCircle({75, 0}, 10, characters, own), &ColliderOf(enemy));
}

TEST_F(QueriesTest, LayerMaskAndTriggerChoiceAreHonoured) {
    // Ground covers x from -100 to 100 and y from -200 to 0, and the trigger Zone lies inside it.
    // The last check's circle at (110, 10) is about 14.1 from the corner (100, 0), more than its
    // radius of 12.
    engine::GameObject& ground = Make({"Ground", {0, -100}, Body::None, false, Shape::Box, 200, "Ground"});
    engine::GameObject& zone = Make({"Zone", {0, -100}, Body::None, true, Shape::Box, 50, "Wall"});
    EXPECT_EQ(world.OverlapCircle({0, -5}, 5, LayerMask::Get("Ground")), &ColliderOf(ground));
    EXPECT_EQ(world.OverlapCircle({0, -5}, 5, LayerMask::Get("Wall")), nullptr);
    EXPECT_EQ(world.OverlapCircle({0, -5}, 5, LayerMask()), nullptr);
    EXPECT_EQ(world.OverlapPoint({0, -100}, LayerMask::Get("Wall")), &ColliderOf(zone));
    engine::QueryFilter solidOnly;
    solidOnly.includeTriggers = false;
    EXPECT_EQ(world.OverlapPoint({0, -100}, LayerMask::Get("Wall"), solidOnly), nullptr);
    std::vector<engine::Collider*> hits;
    EXPECT_EQ(world.OverlapBoxAll({-10, -110}, {10, -90}, LayerMask::Everything(), hits), 2);
    EXPECT_EQ(world.OverlapBoxAll({150, -110}, {160, -90}, LayerMask::Everything(), hits), 0);
    // A circle that only reaches the corner region of a box does not count: the exact shapes decide.
    EXPECT_EQ(world.OverlapCircle({110, 10}, 12, LayerMask::Get("Ground")), nullptr);
}

TEST_F(QueriesTest, DisabledCollidersAndInactiveObjectsAreNotFound) {
    engine::GameObject& a = Make({"A", {0, 0}});
    LayerMask all = LayerMask::Everything();
    EXPECT_EQ(world.OverlapPoint({0, 0}, all), &ColliderOf(a));  // found before any step
    // No step runs anywhere in this test, so switching a collider or its object on or off has to
    // reach the queries at once.
    ColliderOf(a).SetEnabled(false);
    EXPECT_EQ(world.OverlapPoint({0, 0}, all), nullptr);
    ColliderOf(a).SetEnabled(true);
    a.SetActive(false);
    EXPECT_EQ(world.OverlapPoint({0, 0}, all), nullptr);
    a.SetActive(true);
    EXPECT_EQ(world.OverlapPoint({0, 0}, all), &ColliderOf(a));
}

TEST_F(QueriesTest, SteadyStepsMakeNoHeapAllocations) {
    // Fighters on the ground, projectiles bouncing between walls through them, probes every step.
    Make({"Ground", {0, -100}, Body::None, false, Shape::Box, 4000, "Ground"});
    std::vector<engine::GameObject*> shots;
    for (int i = 0; i < 10; ++i) {
        Make({"Fighter", {i * 150.0f, 0}, Body::Dynamic, false, Shape::Box, 80, "Characters"});
        auto& shot = Make({"Shot", {i * 150.0f, 40}, Body::Kinematic, true, Shape::Circle, 20});
        BodyOf(shot).SetVelocity({i % 2 ? 200.0f : -200.0f, 0});
        shots.push_back(&shot);
    }
    LayerMask ground = LayerMask::Get("Ground");
    std::vector<engine::Collider*> hits;
    hits.reserve(16);
    auto step = [&](int n) {
        for (int k = 0; k < n; ++k) {
            for (auto* s : shots) {
                auto& rb = BodyOf(*s);
                float x = s->transform().position().x;
                // The direction is tested along with the position; otherwise a shot still outside
                // the limit after turning would be turned again on the next step.
                if ((x > 1500 && rb.velocity().x > 0) || (x < -100 && rb.velocity().x < 0))
                    rb.SetVelocity({-rb.velocity().x, 0});
            }
            world.OverlapCircleAll({0, -1}, 5, ground, hits);
            world.PhysicsStep(0.02f);
        }
    };
    // The contact logs stop recording first, as the entries they keep could allocate and be
    // mistaken for the engine's own work.
    for (auto* log : engine.scene().FindObjectsOfType<ContactLog>()) log->record = false;
    step(400);  // two full round trips: every buffer has reached its size
    // Created after the warm-up, so that only the second 400 steps are counted.
    testing_support::AllocationCounter allocations;
    step(400);
    EXPECT_EQ(allocations.Count(), 0u);
    // At least ten live pairs show that the steps had contacts to handle; an empty world could
    // pass the allocation check without proving anything.
    EXPECT_GT(world.ContactPairCount(), 9u);
}

}  // namespace
