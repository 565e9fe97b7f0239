// Circle probes over a crowd, checked against a brute-force answer: every collider of the world tested
// against every circle with Box2D's exact shape test. In a crowd several colliders may answer a circle, so
// the batch must find one of them (the one the circle's own query finds first); alone with one obstacle,
// exactly that obstacle or nothing.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics/units.h"
#include "physics_test_support.h"

using namespace physics_test;
using engine::CircleProbe;
using engine::Collider;
using engine::LayerMask;
using engine::QueryFilter;
using engine::Vec2;

namespace {

class ProbeCrowdTest : public PhysicsFixture {
  protected:
    // The colliders whose shapes the circle touches, on the mask's layers and not left out by the filter.
    std::vector<Collider*> BruteForce(const CircleProbe& p, const QueryFilter& filter) const {
        std::vector<Collider*> hits;
        b2CircleShape circle;
        circle.m_radius = std::max(0.005f, engine::units::ToMeters(p.radius));
        b2Transform at;
        at.Set(engine::units::ToMeters(p.center), 0);
        for (const b2Body* b = world.box2d().GetBodyList(); b; b = b->GetNext()) {
            if (!b->IsEnabled()) continue;
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                auto* c = reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
                if (!c || !p.mask->Contains(c->layerIndex())) continue;
                if (!filter.includeTriggers && c->isTrigger) continue;
                if (filter.excludeBody && c->attachedRigidbody() == filter.excludeBody) continue;
                if (filter.excludeTree && c->transform().IsChildOf(filter.excludeTree->transform())) continue;
                if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, b->GetTransform())) hits.push_back(c);
            }
        }
        return hits;
    }

    // Asks all circles in one batch and checks each answer; returns how many found something.
    int CheckBatch(std::vector<CircleProbe>& probes, const QueryFilter& filter) {
        world.OverlapCircles(probes, filter);
        int found = 0;
        for (size_t i = 0; i < probes.size(); ++i) {
            const CircleProbe& p = probes[i];
            SCOPED_TRACE("circle " + std::to_string(i) + " at " + std::to_string(p.center.x) + ", " +
                         std::to_string(p.center.y) + " r " + std::to_string(p.radius));
            const std::vector<Collider*> hits = BruteForce(p, filter);
            if (hits.empty()) {
                EXPECT_EQ(p.found, nullptr);
                continue;
            }
            ++found;
            EXPECT_NE(std::find(hits.begin(), hits.end(), p.found), hits.end());
            EXPECT_EQ(p.found, world.OverlapCircle(p.center, p.radius, *p.mask, filter));
        }
        return found;
    }

    // Asks all circles in one batch, each only whether anything touches it (hinted as given), and checks
    // that each found one of what the brute force finds, or nothing when it finds nothing.
    void CheckYesOrNo(std::vector<CircleProbe>& probes, const QueryFilter& filter) {
        for (CircleProbe& p : probes) p.anyTouching = true;
        world.OverlapCircles(probes, filter);
        for (size_t i = 0; i < probes.size(); ++i) {
            const CircleProbe& p = probes[i];
            SCOPED_TRACE("yes or no, circle " + std::to_string(i));
            const std::vector<Collider*> hits = BruteForce(p, filter);
            if (hits.empty())
                EXPECT_EQ(p.found, nullptr);
            else
                EXPECT_NE(std::find(hits.begin(), hits.end(), p.found), hits.end());
        }
    }

    engine::GameObject& Fighter(const std::string& name, Vec2 at, const char* layer) {
        engine::GameObject& go = engine.scene().CreateObject(name);
        go.SetLayer(layer);
        go.transform().SetPosition(at);
        auto& rb = go.AddComponent<engine::Rigidbody>();
        rb.SetFixedRotation(true);
        rb.SetGravityScale(0);
        go.AddComponent<engine::BoxCollider>().size = {80, 160};
        return go;
    }
};

// Offsets across a face: well inside, on Box2D's one-unit skin and on the face itself, just beyond both.
constexpr float kAcross[] = {-20, -1, -0.01f, 0, 0.01f, 0.999f, 1, 1.001f, 1.01f, 2, 20};

TEST_F(ProbeCrowdTest, EveryCircleOverACrowdFindsWhatTheBruteForceFinds) {
    const LayerMask ground = LayerMask::Get("Ground"), wall = LayerMask::Get("Wall");
    const LayerMask characters = LayerMask::Get("Characters", "Player");
    const LayerMask everything = LayerMask::Everything();
    const LayerMask* masks[] = {&ground, &wall, &characters, &everything};
    Make({"Ground", {0, -100}, Body::None, false, Shape::Box, 100, "Ground"})
        .GetComponent<engine::BoxCollider>()
        ->size = {6000, 200};
    for (float x : {-1550.0f, 1550.0f}) Make({"Wall", {x, 500}, Body::None, false, Shape::Box, 100, "Wall"});
    // Fighters side by side, faces touching, then a crowd standing in each other, and shots in flight.
    std::vector<engine::GameObject*> fighters;
    for (int i = 0; i < 12; ++i)
        fighters.push_back(&Fighter("Row" + std::to_string(i), {-1000.0f + 80.0f * i, 80}, "Characters"));
    std::mt19937 random(23);
    std::uniform_real_distribution<float> along(-1500, 1500), height(60, 400);
    for (int i = 0; i < 60; ++i)
        fighters.push_back(&Fighter("Crowd" + std::to_string(i), {along(random), height(random)},
                                    i % 7 ? "Characters" : "Player"));
    for (int i = 0; i < 20; ++i)
        Make({"Shot" + std::to_string(i),
              {along(random), height(random)},
              Body::Kinematic,
              true,
              Shape::Circle,
              30,
              "Characters"});
    Make({"FarShot", {60000, 100}, Body::Kinematic, true, Shape::Circle, 30, "Characters"});
    engine.RunFixedSteps(1);

    std::vector<CircleProbe> probes;
    for (const engine::GameObject* f : fighters) {
        const Vec2 at = f->transform().position().xy();
        for (float d : kAcross) {
            probes.push_back({{at.x + 40 + 5 + d, at.y}, 5, masks[probes.size() % 4]});  // at the front
            probes.push_back({{at.x - 40 - 5 - d, at.y}, 5, masks[probes.size() % 4]});  // at the back
            probes.push_back({{at.x, at.y - 80 - 5 - d}, 5, masks[probes.size() % 4]});  // at the feet
        }
    }
    for (int i = 0; i < 300; ++i)
        probes.push_back({{along(random), height(random) - 100}, i % 2 ? 5.0f : 50.0f, masks[i % 4]});
    probes.push_back({{60000, 100}, 5, &characters});   // beyond the last column
    probes.push_back({{-60000, 100}, 5, &characters});  // before the first

    const QueryFilter filters[] = {
        {}, {nullptr, nullptr, false}, {fighters[3], nullptr, true}, {nullptr, &BodyOf(*fighters[20]), true}};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const QueryFilter& filter : filters) {
            std::vector<CircleProbe> batch = probes;
            const int found = CheckBatch(batch, filter);
            // Both answers are common, so the comparison shows something.
            EXPECT_GT(found, static_cast<int>(probes.size()) / 5);
            EXPECT_LT(found, static_cast<int>(probes.size()) * 4 / 5);
        }
        // The crowd moves and grows between batches, so the next ones answer from a new index.
        for (size_t i = 12; i < fighters.size(); ++i)
            BodyOf(*fighters[i]).SetVelocity({i % 2 ? 400.0f : -300.0f, 0});
        engine.RunFixedSteps(5);
        fighters.push_back(&Fighter("Late" + std::to_string(round), {along(random), 100}, "Characters"));
    }
}

// Step after step a crowd standing in each other, one of it walking at a time and now and then nobody:
// most steps leave most boxes where they were, so the index is kept, kept in part or made again, and
// every answer must still be the tree's first collider (in a crowd several touch a circle at once).
TEST_F(ProbeCrowdTest, ProbesAnswerAsTheTreeDoesWhileACrowdMovesAFewAtATime) {
    const LayerMask characters = LayerMask::Get("Characters"), ground = LayerMask::Get("Ground");
    Make({"Ground", {0, -100}, Body::None, false, Shape::Box, 100, "Ground"})
        .GetComponent<engine::BoxCollider>()
        ->size = {6000, 200};
    std::vector<engine::GameObject*> fighters;
    for (int i = 0; i < 16; ++i)
        fighters.push_back(&Fighter("Row" + std::to_string(i), {-600.0f + 45.0f * i, 80}, "Characters"));
    engine.RunFixedSteps(1);
    const auto batchAround = [&] {
        std::vector<CircleProbe> probes;
        for (const engine::GameObject* f : fighters) {
            const Vec2 at = f->transform().position().xy();
            probes.push_back({{at.x + 45, at.y}, 5, &characters});
            probes.push_back({{at.x - 45, at.y}, 5, &characters});
            probes.push_back({{at.x, at.y - 85}, 5, &ground});
        }
        for (float x = -1000; x < 800; x += 13) probes.push_back({{x, 100}, 5, &characters});
        return probes;
    };
    int found = 0, asked = 0;
    // The same circles asked only whether anything touches, each hinted as the game hints it: with what
    // it touched at the step before, and every third with some fighter of the crowd instead.
    std::vector<Collider*> touchedBefore(batchAround().size());
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // A few steps in every ten nobody walks; otherwise one fighter at a time, to and fro.
        for (size_t i = 0; i < fighters.size(); ++i) {
            const bool walks = step % 10 < 7 && i == static_cast<size_t>(step) % fighters.size();
            BodyOf(*fighters[i]).SetVelocity({walks ? (step % 20 < 10 ? 900.0f : -900.0f) : 0.0f, 0});
        }
        engine.RunFixedSteps(1);
        std::vector<CircleProbe> probes = batchAround();
        for (size_t i = 0; i < probes.size(); ++i)
            probes[i].hint = i % 3 ? touchedBefore[i] : &ColliderOf(*fighters[(i + step) % fighters.size()]);
        CheckYesOrNo(probes,
                     {nullptr, &BodyOf(*fighters[(static_cast<size_t>(step) + 5) % fighters.size()]), true});
        for (size_t i = 0; i < probes.size(); ++i) {
            touchedBefore[i] = probes[i].found;
            probes[i].anyTouching = false;
        }
        found += CheckBatch(probes,
                            {nullptr, &BodyOf(*fighters[static_cast<size_t>(step) % fighters.size()]), true});
        asked += static_cast<int>(probes.size());
    }
    // Both answers are common, so the comparison shows something.
    EXPECT_GT(found, asked / 5);
    EXPECT_LT(found, asked * 4 / 5);
}

// One obstacle at a time, so the answer is that obstacle or nothing.
struct Obstacle {
    const char* name;
    Spec spec;
    float rotation;
    Vec2 face;  // a point on its boundary; circles are placed across it along x
};

class ProbeAloneTest : public ProbeCrowdTest, public ::testing::WithParamInterface<Obstacle> {};

const Obstacle kObstacles[] = {
    {"Ground", {"Ground", {0, -100}, Body::None, false, Shape::Box, 200, "Ground"}, 0, {100, 0}},
    {"Wall", {"Wall", {700, 0}, Body::None, false, Shape::Box, 100, "Wall"}, 0, {650, 0}},
    {"Fighter", {"Fighter", {0, 0}, Body::Dynamic, false, Shape::Box, 100, "Characters"}, 0, {50, 0}},
    {"TurnedBox", {"Turned", {0, 0}, Body::Kinematic, false, Shape::Box, 100, "Characters"}, 30, {0, 0}},
    {"Trigger", {"Trigger", {0, 0}, Body::Kinematic, true, Shape::Circle, 80, "Characters"}, 0, {40, 0}},
    {"StaticTrigger", {"Zone", {0, 0}, Body::None, true, Shape::Box, 100, "Wall"}, 0, {50, 0}},
};

TEST_P(ProbeAloneTest, EachCircleFindsItsOnlyObstacleExactlyWhenItTouches) {
    const Obstacle& o = GetParam();
    engine::GameObject& go = Make(o.spec);
    go.transform().SetRotation(o.rotation);
    if (auto* rb = go.GetComponent<engine::Rigidbody>()) rb->SetGravityScale(0);
    engine.RunFixedSteps(1);
    const LayerMask mask = LayerMask::Get(o.spec.layer);
    std::vector<CircleProbe> probes;
    for (float radius : {5.0f, 50.0f})
        for (float d : kAcross)
            for (float dy : {0.0f, 30.0f, 49.5f, 50.5f})
                probes.push_back({{o.face.x + radius + d, o.face.y + dy}, radius, &mask});
    // For a turned box, a diagonal sweep out from its centre besides.
    if (o.rotation != 0)
        for (int i = 0; i < 80; ++i)
            probes.push_back({{static_cast<float>(i), static_cast<float>(i)}, 5, &mask});
    for (const QueryFilter& filter :
         {QueryFilter{}, QueryFilter{nullptr, nullptr, false}, QueryFilter{&go}}) {
        std::vector<CircleProbe> batch = probes;
        world.OverlapCircles(batch, filter);
        int found = 0;
        for (const CircleProbe& p : batch) {
            SCOPED_TRACE("circle at " + std::to_string(p.center.x) + ", " + std::to_string(p.center.y));
            const bool touches = !BruteForce(p, filter).empty();
            EXPECT_EQ(p.found, touches ? &ColliderOf(go) : nullptr);
            found += touches;
        }
        const bool leftOut = filter.excludeTree || (!filter.includeTriggers && o.spec.trigger);
        if (leftOut)
            EXPECT_EQ(found, 0);
        else
            EXPECT_GT(found, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ProbeAloneTest, ::testing::ValuesIn(kObstacles),
                         [](const ::testing::TestParamInfo<Obstacle>& info) { return info.param.name; });

}  // namespace
