// Battles of the shipped fighters in the fight scene. The battle step: 20 fighters on two sides fight
// with their AI, projectiles in flight, game logic plus physics per fixed step, against a bare Box2D
// world holding copies of the same bodies and stepped the same way (ratio, target 1.5 at most), with the
// heap allocations of a steady step (target none). The whole fight: the fight scene's hero against its
// enemies to the end, as game seconds simulated per real second (target 500 at least).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "fight_scene.h"
#include "game/game.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::FightScene;

constexpr float kStep = 0.02f;
// Mostly shooters, so projectiles are in flight all the time.
const char* const kAlliance[] = {"hero_archer", "hero_mage", "hero_knight"};
const char* const kEnemies[] = {"enemy_archer", "enemy_archer", "enemy_brawler"};
// The shots they fire and what their hits show, and how many of each the battle's pools hold.
const char* const kShots[] = {"fire_arrow", "fire_dart", "fire_pierce", "fire_clash", "fire_fireball"};
const char* const kHitEffects[] = {"popup", "exp_hit", "exp_hit_critical", "exp_hit_super_critical"};
constexpr int kCopiesPerKind = 24;

// Twenty fighters, ten a side, spread over the stage facing each other, too tough to die while measured.
struct Battle {
    Battle() {
        game::InstallGame();
        engine.AddService<engine::PhysicsWorld>();
        fight.Start(engine, 5);
        fighters.push_back(fight.hero.Get());
        for (const auto& enemy : fight.enemies) fighters.push_back(enemy.Get());
        for (int i = 0; static_cast<int>(fighters.size()) < 20; ++i) {
            const bool alliance = fighters.size() % 2 == 0;
            const char* name = alliance ? kAlliance[i % 3] : kEnemies[i % 3];
            const float x =
                alliance ? -600.0f + static_cast<float>(i) * 25 : 600.0f - static_cast<float>(i) * 25;
            engine::GameObject* go = game::Pool::Spawn(FightScene::Template(name), nullptr, {x, 100, 0}, 0);
            fighters.push_back(go->GetComponent<game::Character>());
        }
        for (game::Character* c : fighters) {
            c->maxHp = 1'000'000'000;
            c->hp = c->maxHp;
        }
        // The scene's pools hold shots and hit effects for its three fighters; a level of twenty holds
        // more (a pool for each, grown by taking copies out and back), so a rare new peak of them takes
        // a waiting copy rather than a new one.
        for (const char* name : kShots) Prefill(FightScene::Template(name));
        for (const char* name : kHitEffects) Prefill(FightScene::Template(name));
    }
    static void Prefill(engine::GameObject* original) {
        game::Pool::CreatePool(original, kCopiesPerKind);
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < kCopiesPerKind; ++i)
            out.push_back(game::Pool::Spawn(original, nullptr, {0, -5000, 0}, 0));
        for (engine::GameObject* go : out) game::Pool::Recycle(go);
    }
    int Projectiles() const {
        int n = 0;
        for (const char* name : kShots) n += game::Pool::CountSpawned(FightScene::Template(name));
        return n;
    }
    engine::Engine engine;
    FightScene fight;
    std::vector<game::Character*> fighters;
};

// Copies of the engine world's enabled bodies, each kept at the velocity it had when copied, the way the
// game's fighters set theirs every step.
struct BareCopy {
    b2World world{b2Vec2(0, -9.81f)};
    struct Mover {
        b2Body* body;
        b2Vec2 velocity;
    };
    std::vector<Mover> movers;

    explicit BareCopy(const b2World& from) {
        world.SetGravity(from.GetGravity());
        for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
            if (!b->IsEnabled()) continue;
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.fixedRotation = b->IsFixedRotation();
            def.gravityScale = b->GetGravityScale();
            def.bullet = b->IsBullet();
            b2Body* copy = world.CreateBody(&def);
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                fd.friction = f->GetFriction();
                fd.density = f->GetDensity();
                copy->CreateFixture(&fd);
            }
            b2MassData mass;
            b->GetMassData(&mass);
            if (def.type == b2_dynamicBody) copy->SetMassData(&mass);
            if (def.type != b2_staticBody) movers.push_back({copy, b->GetLinearVelocity()});
        }
    }
    void Step() {
        for (Mover& m : movers) m.body->SetLinearVelocity({m.velocity.x, m.body->GetLinearVelocity().y});
        world.Step(kStep, 8, 3);
    }
};

void BM_BattleStep20Fighters(benchmark::State& state) {
    Battle battle;
    battle.engine.RunFixedSteps(1500);  // close in, start shooting, every pool and list at its peak size
    BareCopy bare(battle.engine.GetService<engine::PhysicsWorld>()->box2d());
    for (int i = 0; i < 50; ++i) bare.Step();
    Clock::duration engineTime{}, bareTime{};
    size_t allocations = 0;
    int64_t steps = 0, projectiles = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            testing_support::AllocationCounter counter;
            battle.engine.RunFixedSteps(1);
            allocations += counter.Count();
        }
        auto t1 = Clock::now();
        bare.Step();
        auto t2 = Clock::now();
        engineTime += t1 - t0;
        bareTime += t2 - t1;
        projectiles += battle.Projectiles();
        ++steps;
    }
    const double engineUs =
        std::chrono::duration<double, std::micro>(engineTime).count() / static_cast<double>(steps);
    const double bareUs =
        std::chrono::duration<double, std::micro>(bareTime).count() / static_cast<double>(steps);
    state.counters["engine_us"] = engineUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = bareUs > 0 ? engineUs / bareUs : 0;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["projectiles"] = static_cast<double>(projectiles) / static_cast<double>(steps);
    state.counters["bodies"] = static_cast<double>(bare.world.GetBodyCount());
}
BENCHMARK(BM_BattleStep20Fighters)->Unit(benchmark::kMicrosecond);

void BM_WholeFight(benchmark::State& state) {
    game::InstallGame();
    double gameSeconds = 0, realSeconds = 0;
    uint32_t seed = 0;
    for (auto _ : state) {
        engine::Engine engine;
        engine.AddService<engine::PhysicsWorld>();
        FightScene fight;
        fight.Start(engine, ++seed);
        int settle = 5 * 50;  // the drops land and are collected, the dead go back to the pool
        int steps = 0;
        const auto start = Clock::now();
        while (settle > 0 && steps < 120 * 50) {
            engine.RunFixedSteps(1);
            ++steps;
            if (fight.Over()) --settle;
        }
        realSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        gameSeconds += kStep * steps;
    }
    state.counters["game_s_per_fight"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
}
BENCHMARK(BM_WholeFight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
