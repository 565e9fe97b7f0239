// A battle's physics step: fighters (dynamic boxes walking to and fro on the ground) and projectiles
// (kinematic trigger circles flying through them), once through the engine (components drive the bodies,
// the physics world steps, contacts reach components) and once as the same bodies in bare Box2D (a loop
// drives them, a listener counts contacts). Box2D makes no contacts between two non-dynamic bodies, yet
// projectiles must meet each other (a clash) and the level's static colliders: the bare side finds those
// overlaps after its step with Box2D's own queries, as a game on bare Box2D would. Counters: engine_us and
// bare_us per step, their ratio, bare_step_us and ratio_to_step (the bare step without that search, for
// reference), and the engine's heap allocations per step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/units.h"

namespace {

// Turning points for the movers, not the ends of the level. The walls stand centred at -1800 and
// 1800 and are 100 wide, so their inner faces lie at -1750 and 1750, and a mover turns well before
// it reaches one.
constexpr float kLeft = -1500, kRight = 1500;  // scene units
constexpr float kWalk = 200, kShot = 600;

// Centre of slot i when the span is cut into n equal slots, so no body starts on a turning point.
// With n = 20 a slot is 150 wide: i = 0 gives -1425 and i = 19 gives 1425. Both battles place
// their bodies with it, which keeps the two layouts the same.
float SpreadX(int i, int n) {
    return kLeft + (kRight - kLeft) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
}

// Walks its fighter to and fro, setting the horizontal velocity every step as the game's fighters do.
class Walker : public engine::Behaviour<Walker> {
  public:
    static constexpr std::string_view kTypeName = "BenchWalker";
    template <class V>
    void Fields(V&) {}
    float direction = 1;
    float speed = kWalk;
    // Not owned. EngineBattle sets it right after adding the component, and it must be set before
    // the first fixed step because FixedUpdate uses it unchecked.
    engine::Rigidbody* body = nullptr;
    int touches = 0;
    void FixedUpdate() override {
        float x = transform().position().x;
        // The direction is part of the test because a body past the limit may still be outside on
        // the next step. Testing the position alone would flip it again there and leave it
        // jittering at the edge.
        if ((x > kRight && direction > 0) || (x < kLeft && direction < 0)) direction = -direction;
        // The current vertical velocity is passed back unchanged, so gravity and the ground
        // contact keep their effect on a fighter while its walk is driven.
        body->SetVelocity({direction * speed, body->velocity().y});
    }
    void OnTriggerEnter(engine::Collider&) override { ++touches; }
    void OnCollisionEnter(const engine::Collision&) override { ++touches; }
};

// Services run in order: one on each side of the world times its step (sync, Box2D, write-back, contacts).
struct Stopwatch {
    std::chrono::steady_clock::time_point start;
    double total = 0;  // microseconds
    int64_t steps = 0;
};
struct StopwatchStart final : engine::EngineService {
    Stopwatch& w;
    explicit StopwatchStart(Stopwatch& s) : w(s) {}
    void PhysicsStep(float) override { w.start = std::chrono::steady_clock::now(); }
};
struct StopwatchStop final : engine::EngineService {
    Stopwatch& w;
    explicit StopwatchStop(Stopwatch& s) : w(s) {}
    void PhysicsStep(float) override {
        w.total +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - w.start).count();
        ++w.steps;
    }
};

struct EngineBattle {
    // Declared ahead of the engine because both stopwatch services keep a reference to it: it is
    // built before them and destroyed after the engine.
    Stopwatch stopwatch;
    engine::Engine engine;
    // Member initialisers run in declaration order, so this line and the next two register the
    // services as start, world, stop. Moving one of them changes what the stopwatch measures.
    StopwatchStart& before = engine.AddService<StopwatchStart>(stopwatch);
    engine::PhysicsWorld& world = engine.AddService<engine::PhysicsWorld>();
    StopwatchStop& after = engine.AddService<StopwatchStop>(stopwatch);

    EngineBattle(int fighters, int projectiles) {
        auto& ground = engine.scene().CreateObject("Ground");
        ground.SetLayer("Ground");
        ground.transform().SetPosition({0, -200});
        // The size is the full extent, where the bare side passes half extents (2000 by 100). The
        // top of the ground is at -200 + 100 = -100, exactly where a fighter 160 tall centred at
        // -20 has its feet.
        ground.AddComponent<engine::BoxCollider>().size = {4000, 200};
        for (float x : {kLeft - 300, kRight + 300}) {
            auto& wall = engine.scene().CreateObject("Wall");
            wall.SetLayer("Wall");
            wall.transform().SetPosition({x, 200});
            wall.AddComponent<engine::BoxCollider>().size = {100, 600};
        }
        for (int i = 0; i < fighters; ++i) {
            auto& go = engine.scene().CreateObject("Fighter");
            go.SetLayer("Characters");
            go.transform().SetPosition({SpreadX(i, fighters), -20});
            auto& rb = go.AddComponent<engine::Rigidbody>();
            rb.SetFixedRotation(true);
            rb.SetMass(60);
            go.AddComponent<engine::BoxCollider>().size = {80, 160};
            auto& w = go.AddComponent<Walker>();
            w.body = &rb;
            // Odd indices start to the right and even ones to the left, so neighbours such as 1
            // and 2 head for each other at once.
            w.direction = i % 2 ? 1.0f : -1.0f;
        }
        for (int i = 0; i < projectiles; ++i) {
            auto& go = engine.scene().CreateObject("Shot");
            // Five heights in turn, -60 to 60 in steps of 30. All of them cross the fighters, who
            // span -100 to 60, while the lowest shot reaches down to -75 and so stays clear of the
            // ground.
            go.transform().SetPosition({SpreadX(i, projectiles), -60.0f + static_cast<float>(i % 5) * 30.0f});
            auto& rb = go.AddComponent<engine::Rigidbody>();
            rb.SetBodyType(engine::RigidbodyType::Kinematic);
            auto& circle = go.AddComponent<engine::CircleCollider>();
            circle.radius = 15;
            circle.isTrigger = true;
            auto& w = go.AddComponent<Walker>();
            w.body = &rb;
            w.speed = kShot;
            w.direction = i % 2 ? 1.0f : -1.0f;
        }
    }
    void Step() { engine.RunFixedSteps(1); }
};

struct Counter final : b2ContactListener {
    int touches = 0;
    void BeginContact(b2Contact*) override { ++touches; }
};

// Overlaps of one kinematic fixture with the other non-dynamic ones (each kinematic pair once).
struct OverlapFinder final : b2QueryCallback {
    b2Fixture* own = nullptr;
    int overlaps = 0;
    // Called for every fixture whose broad-phase box meets the query box. Those boxes are padded,
    // so a reported fixture may not really touch and the exact test below decides. Returning true
    // asks for the next candidate; false would end the query early.
    bool ReportFixture(b2Fixture* other) override {
        const b2Body* otherBody = other->GetBody();
        // Dynamic bodies are skipped because Box2D already makes contacts between them and the
        // shots, which Counter receives.
        if (otherBody == own->GetBody() || otherBody->GetType() == b2_dynamicBody) return true;
        // Two overlapping shots find each other, once from each side. Comparing addresses keeps
        // one of the two reports. Static fixtures need no such rule, as no query starts from them.
        if (otherBody->GetType() == b2_kinematicBody && other < own) return true;
        const b2Filter& fa = own->GetFilterData();
        const b2Filter& fb = other->GetFilterData();
        // Both sides must accept each other, as in Box2D's own category and mask filtering.
        if ((fa.maskBits & fb.categoryBits) == 0 || (fa.categoryBits & fb.maskBits) == 0) return true;
        const b2Shape* sa = own->GetShape();
        const b2Shape* sb = other->GetShape();
        const b2Transform& xa = own->GetBody()->GetTransform();
        const b2Transform& xb = otherBody->GetTransform();
        bool hit;
        // Circle pairs are settled by comparing squared distances, without a square root or the
        // general test. Two shots of radius 15 hit when their centres are less than 30 scene units
        // apart; exactly 30 is no hit.
        if (sa->GetType() == b2Shape::e_circle && sb->GetType() == b2Shape::e_circle) {
            b2Vec2 d = b2Mul(xb, static_cast<const b2CircleShape*>(sb)->m_p) -
                       b2Mul(xa, static_cast<const b2CircleShape*>(sa)->m_p);
            float r = sa->m_radius + sb->m_radius;
            hit = b2Dot(d, d) < r * r;
        } else {
            // The zeros are child indices; circles and polygons have a single child.
            hit = b2TestOverlap(sa, 0, sb, 0, xa, xb);
        }
        if (hit) ++overlaps;
        return true;
    }
};

struct BareBattle {
    b2World world{b2Vec2(0, -9.81f)};
    Counter counter;
    struct Mover {
        b2Body* body;
        float direction;
        float speed;
    };
    std::vector<Mover> movers;

    // Takes half extents in metres. The density stays at Box2D's default of zero, so a dynamic
    // body made here needs its mass set by the caller. The world owns the returned body, and
    // CreateFixture clones the shape, so the local one may go out of scope.
    static b2Body* Box(b2World& w, b2BodyType type, b2Vec2 at, float hx, float hy, uint16_t category,
                       uint16_t mask) {
        b2BodyDef def;
        def.type = type;
        def.position = at;
        b2Body* b = w.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(hx, hy);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.filter.categoryBits = category;
        fd.filter.maskBits = mask;
        b->CreateFixture(&fd);
        return b;
    }

    BareBattle(int fighters, int projectiles) {
        using engine::units::ToMeters;
        world.SetContactListener(&counter);
        // Same categories as the shipped layers: Default 1, Characters 2, Ground 32, Wall 64.
        Box(world, b2_staticBody, {0, ToMeters(-200)}, ToMeters(2000), ToMeters(100), 32, 0xFFFF);
        for (float x : {kLeft - 300, kRight + 300})
            Box(world, b2_staticBody, {ToMeters(x), ToMeters(200)}, ToMeters(50), ToMeters(300), 64, 0xFFFF);
        for (int i = 0; i < fighters; ++i) {
            // The mask is 0xFFF9: fighters ignore category 2, their own, and category 4. They walk
            // through one another, which matters with 100 of them placed 30 units apart and 80
            // wide. Shots keep the default category 1 and still make contact.
            b2Body* b = Box(world, b2_dynamicBody, {ToMeters(SpreadX(i, fighters)), ToMeters(-20)},
                            ToMeters(40), ToMeters(80), 2, 0xFFFF & ~(2 | 4));
            // Must come before SetMassData: changing this flag makes Box2D recompute the mass from
            // the fixtures, which have no density, and the 60 would be lost.
            b->SetFixedRotation(true);
            b2MassData md;
            b->GetMassData(&md);
            md.mass = 60;
            b->SetMassData(&md);
            movers.push_back({b, i % 2 ? 1.0f : -1.0f, kWalk});
        }
        for (int i = 0; i < projectiles; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position = {ToMeters(SpreadX(i, projectiles)),
                            ToMeters(-60.0f + static_cast<float>(i % 5) * 30.0f)};
            b2Body* b = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = ToMeters(15);
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.isSensor = true;
            b->CreateFixture(&fd);
            movers.push_back({b, i % 2 ? 1.0f : -1.0f, kShot});
        }
    }
    void Step() {
        using engine::units::ToMeters;
        for (auto& m : movers) {
            float x = m.body->GetPosition().x;
            if ((x > ToMeters(kRight) && m.direction > 0) || (x < ToMeters(kLeft) && m.direction < 0))
                m.direction = -m.direction;
            m.body->SetLinearVelocity({m.direction * ToMeters(m.speed), m.body->GetLinearVelocity().y});
        }
        world.Step(0.02f, 8, 3);
    }
    // What the game needs beyond Box2D's contacts: the overlaps of the kinematic projectiles.
    int FindProjectileOverlaps() {
        OverlapFinder finder;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() != b2_kinematicBody || !b->IsEnabled()) continue;
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                finder.own = f;
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, b->GetTransform(), 0);
                world.QueryAABB(&finder, box);
            }
        }
        return finder.overlaps;
    }
};

void BM_BattleStep(benchmark::State& state) {
    const int fighters = static_cast<int>(state.range(0));
    const int projectiles = static_cast<int>(state.range(1));
    EngineBattle withEngine(fighters, projectiles);
    BareBattle bare(fighters, projectiles);
    for (int i = 0; i < 200; ++i) {  // settle on the ground and let every buffer grow to size
        withEngine.Step();
        bare.Step();
    }
    // Drops the warm-up steps from physics_us. The services refer to this same object, so
    // assigning to it in place is enough.
    withEngine.stopwatch = {};
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, bareTime{}, bareStepTime{};
    size_t allocations = 0;
    double engineBox2d = 0, bareBox2d = 0;  // Box2D's own step timer, ms
    int64_t steps = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            testing_support::AllocationCounter counter;
            withEngine.Step();
            allocations += counter.Count();
        }
        auto t1 = Clock::now();
        bare.Step();
        auto t2 = Clock::now();
        // The search lies between t2 and t3, so it counts towards bare_us but not bare_step_us.
        // DoNotOptimize keeps its otherwise unused result from being optimised away.
        benchmark::DoNotOptimize(bare.FindProjectileOverlaps());
        auto t3 = Clock::now();
        // Box2D's profile describes the latest step alone, so it is added up on every iteration,
        // after t3 to stay out of the timed spans.
        engineBox2d += withEngine.world.box2d().GetProfile().step;
        bareBox2d += bare.world.GetProfile().step;
        engineTime += t1 - t0;
        bareStepTime += t2 - t1;
        bareTime += t3 - t1;
        ++steps;
    }
    double engineUs =
        std::chrono::duration<double, std::micro>(engineTime).count() / static_cast<double>(steps);
    double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / static_cast<double>(steps);
    state.counters["engine_us"] = engineUs;
    state.counters["bare_us"] = bareUs;
    double bareStepUs =
        std::chrono::duration<double, std::micro>(bareStepTime).count() / static_cast<double>(steps);
    state.counters["bare_step_us"] = bareStepUs;
    state.counters["ratio_to_step"] = bareStepUs > 0 ? engineUs / bareStepUs : 0;
    state.counters["ratio"] = bareUs > 0 ? engineUs / bareUs : 0;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    // The profile sums are in milliseconds, hence the factor of 1000: 50 ms over 1000 steps is
    // reported as 50 microseconds per step.
    state.counters["engine_box2d_us"] = engineBox2d * 1000 / static_cast<double>(steps);
    state.counters["bare_box2d_us"] = bareBox2d * 1000 / static_cast<double>(steps);
    // Covers just the span between the two stopwatch services, whereas engine_us times the whole
    // RunFixedSteps call.
    state.counters["physics_us"] =
        withEngine.stopwatch.total / static_cast<double>(withEngine.stopwatch.steps);
    state.counters["engine_pairs"] = static_cast<double>(withEngine.world.ContactPairCount());
}
BENCHMARK(BM_BattleStep)->Args({20, 60})->Args({100, 300})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
