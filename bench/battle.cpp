// Battles of the shipped fighters in the fight scene.
//
// The battle step, at 20, 50, 100 and 200 fighters: two sides fight with their AI, projectiles in flight,
// on the fight scene's stage, so the larger crowds stand closer (at 200 a fighter stands in a dozen
// others). Per count: the whole step (game logic plus physics), the game's own Box2D step (b2World::Step
// of the game's world, by Box2D's timer), the Box2D step of a bare world that follows the game's (see
// BareWorld), their ratios, and the heap allocations of a steady step. Targets: the game's Box2D step at
// most 1.3x the bare one, the whole step per fighter at 200 at most 1.3x that at 20, the whole step at
// most 3x the bare step at 20 fighters and 9x at 200, no allocation.
//
// The step of 20 heroes of different kinds against the step of 20 of one kind: as many kinds as the hero
// table ships (20 when it ships that many, each hero its own template, art and skills), half a side, on
// the fight scene's stage with the scene's own three fighters, all played by their AI, the hit objects and
// allies of their skills waiting in the pools as a level's would, each crowd over the same steps of its
// fight. Each kind plays in its own way (a swordsman's crowd stands swinging, its bodies falling asleep;
// shooters, riders and summoners keep theirs moving and spawn more: the 20 one-kind crowds' steps range
// over more than 3x), so the one-kind step that the many kinds are held to is the mean of the 20 one-kind
// crowds of the same kinds (one_kind_mean_us, with the fastest and slowest): what the mix adds beyond its
// members' own play is what mixing costs (to_one_kind_mean; target within 1.2x). The table's first kind alone
// (kinds:1, a swordsman) is shown too. Box2D's own step (box2d_us, by Box2D's timer) and the rest (logic_us)
// are shown apart, with the bodies awake (awake_bodies), where Box2D spends its step.
//
// The whole fight: the fight scene's hero against its enemies to the end, as game seconds simulated per
// real second (target 500 at least).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "allocation_counter.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "fight_scene.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/game.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::FightScene;

constexpr float kStep = 0.02f;
// Mostly shooters, so projectiles are in flight all the time.
const char* const kAlliance[] = {"hero_archer", "hero_mage", "hero_knight"};
const char* const kEnemies[] = {"enemy_archer", "enemy_archer", "enemy_brawler"};
// The shots they fire and what their hits show.
const char* const kShots[] = {"fire_arrow", "fire_dart", "fire_pierce", "fire_clash", "fire_fireball"};
const char* const kHitEffects[] = {"popup", "exp_hit", "exp_hit_critical", "exp_hit_super_critical"};
// The fight scene's stage, walls at +-700: the larger the crowd, the closer it stands.
constexpr float kHalfWidth = 700;
constexpr int kPopupsPerFighter = 12;

// Each hit object any form of the fighters' skills fires and each ally it summons, once.
std::vector<engine::GameObject*> SkillObjects(const std::vector<game::Character*>& fighters) {
    std::vector<engine::GameObject*> objects;
    for (const game::Character* c : fighters)
        c->ForEachFormSkill([&](const game::SkillSettings::SkillDic& skill) {
            for (const engine::TemplateRef* ref : {&skill.templateRef, &skill.summonTemplate}) {
                engine::GameObject* object = ref->Get();
                if (object && std::find(objects.begin(), objects.end(), object) == objects.end())
                    objects.push_back(object);
            }
        });
    return objects;
}

// `count` fighters, half a side, spread over their halves of the stage facing each other, too tough to
// die while measured.
struct Battle {
    explicit Battle(int count) {
        game::InstallGame();
        engine.AddService<engine::PhysicsWorld>();
        fight.Start(engine, 5);
        fighters.push_back(fight.hero.Get());
        for (const auto& enemy : fight.enemies) fighters.push_back(enemy.Get());
        const int perSide = (count + 1) / 2;
        for (int i = 0; static_cast<int>(fighters.size()) < count; ++i) {
            const bool alliance = fighters.size() % 2 == 0;
            const char* name = alliance ? kAlliance[i % 3] : kEnemies[i % 3];
            const float spread = (kHalfWidth - 200) * static_cast<float>(i / 2) / static_cast<float>(perSide);
            const float x = alliance ? -kHalfWidth + 100 + spread : kHalfWidth - 100 - spread;
            engine::GameObject* go = game::Pool::Spawn(FightScene::Template(name), nullptr, {x, 100, 0}, 0);
            fighters.push_back(go->GetComponent<game::Character>());
        }
        for (game::Character* c : fighters) {
            c->maxHp = 1'000'000'000;
            c->hp = c->maxHp;
        }
        // The scene's pools hold shots and hit effects for its three fighters; a larger level holds more
        // (a pool for each, grown by taking copies out and back), so a rare new peak of them takes a
        // waiting copy rather than a new one.
        const int copies = 24 + count + count / 4;
        for (const char* name : kShots) Prefill(FightScene::Template(name), copies);
        for (const char* name : kHitEffects) Prefill(FightScene::Template(name), copies);
        // So are the hit objects of the fighters' skills (a skill's focused shot, say).
        for (engine::GameObject* shot : SkillObjects(fighters)) Prefill(shot, copies);
        // Damage popups ride on the fighter hit: each fighter's list of children is grown to room for a
        // burst of them, as a long fight would have grown it.
        std::vector<engine::GameObject*> popups;
        for (game::Character* c : fighters)
            for (int i = 0; i < kPopupsPerFighter; ++i)
                popups.push_back(game::Pool::Spawn(FightScene::Template("popup"), &c->transform(), {}, 0));
        for (engine::GameObject* go : popups) game::Pool::Recycle(go);
        // The game's sound service reads every clip before play; headless, the benchmark does.
        engine::AudioClipCache::Instance().PreloadAll();
    }
    static void Prefill(engine::GameObject* original, int copies) {
        game::Pool::CreatePool(original, copies);
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < copies; ++i)
            out.push_back(game::Pool::Spawn(original, nullptr, {0, -5000, 0}, 0));
        for (engine::GameObject* go : out) game::Pool::Recycle(go);
    }
    int Projectiles() const {
        int n = 0;
        for (const char* name : kShots) n += game::Pool::CountSpawned(FightScene::Template(name));
        return n;
    }
    const b2World& box2d() { return engine.GetService<engine::PhysicsWorld>()->box2d(); }

    engine::Engine engine;
    FightScene fight;
    std::vector<game::Character*> fighters;
};

// A bare Box2D world that follows the game's: before each of its steps every enabled body of the game's
// world has a copy here (made when the body appears, with the same fixtures, mass and flags, made again
// when its fixtures change or it turns up somewhere else, as a pooled copy does; removed when it goes),
// and each copy is given its original's horizontal velocity, the way the fighters set theirs every step.
// The world lives as long as the game's, so its contacts and tree age the same way.
class BareWorld {
  public:
    explicit BareWorld(const b2World& game) : game_(game) { world_.SetGravity(game.GetGravity()); }

    void Step() {
        ++generation_;
        for (const b2Body* b = game_.GetBodyList(); b; b = b->GetNext())
            if (b->IsEnabled()) Follow(*b);
        for (auto it = copies_.begin(); it != copies_.end();) {
            if (it->second.seen == generation_) {
                ++it;
                continue;
            }
            world_.DestroyBody(it->second.body);
            it = copies_.erase(it);
        }
        world_.Step(kStep, 8, 3);
    }
    const b2World& world() const { return world_; }

  private:
    struct Copy {
        b2Body* body = nullptr;
        std::vector<const b2Fixture*> fixtures;  // the original's, when the copy was made
        uint64_t seen = 0;
    };
    static bool SameFixtures(const b2Body& original, const Copy& copy) {
        size_t i = 0;
        for (const b2Fixture* f = original.GetFixtureList(); f; f = f->GetNext(), ++i)
            if (i == copy.fixtures.size() || copy.fixtures[i] != f) return false;
        return i == copy.fixtures.size();
    }
    void Follow(const b2Body& original) {
        Copy& copy = copies_[&original];
        copy.seen = generation_;
        // Box2D hands a freed body's memory to the next new one: a copy far from its original is of a
        // body that went and came back.
        constexpr float kJump = 1;  // metres
        if (copy.body && (b2Distance(copy.body->GetPosition(), original.GetPosition()) > kJump ||
                          copy.body->GetType() != original.GetType())) {
            world_.DestroyBody(copy.body);
            copy.body = nullptr;
        }
        if (!copy.body) {
            copy.body = MakeBody(original);
            copy.fixtures.clear();
        }
        if (!SameFixtures(original, copy)) CopyFixtures(original, copy);
        const b2Vec2 v = original.GetLinearVelocity();
        copy.body->SetLinearVelocity({v.x, copy.body->GetLinearVelocity().y});
    }
    b2Body* MakeBody(const b2Body& b) {
        b2BodyDef def;
        def.type = b.GetType();
        def.position = b.GetPosition();
        def.angle = b.GetAngle();
        def.linearVelocity = b.GetLinearVelocity();
        def.fixedRotation = b.IsFixedRotation();
        def.gravityScale = b.GetGravityScale();
        def.bullet = b.IsBullet();
        def.awake = b.IsAwake();
        def.allowSleep = b.IsSleepingAllowed();
        return world_.CreateBody(&def);
    }
    void CopyFixtures(const b2Body& original, Copy& copy) {
        while (b2Fixture* f = copy.body->GetFixtureList()) copy.body->DestroyFixture(f);
        copy.fixtures.clear();
        for (const b2Fixture* f = original.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.density = f->GetDensity();
            copy.body->CreateFixture(&fd);
            copy.fixtures.push_back(f);
        }
        b2MassData mass;
        original.GetMassData(&mass);
        if (original.GetType() == b2_dynamicBody) copy.body->SetMassData(&mass);
    }

    const b2World& game_;
    b2World world_{b2Vec2(0, -9.81f)};
    std::unordered_map<const b2Body*, Copy> copies_;
    uint64_t generation_ = 0;
};

double PerStep(double total, int64_t steps) {
    return steps > 0 ? total / static_cast<double>(steps) : 0;
}

void BM_BattleStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Battle battle(count);
    battle.engine.RunFixedSteps(1500);  // close in, start shooting
    BareWorld bare(battle.box2d());
    // Steady: every pool, list and sound cache at its peak, which takes a new peak's first rare event (a
    // popup on a fighter that never had one, a sound first played). The copies settle meanwhile.
    constexpr int kQuietSteps = 1000, kMostSteps = 30000;
    for (int quiet = 0, step = 0; quiet < kQuietSteps && step < kMostSteps; ++step) {
        {
            testing_support::AllocationCounter counter;
            battle.engine.RunFixedSteps(1);
            quiet = counter.Count() == 0 ? quiet + 1 : 0;
        }
        bare.Step();
    }
    double wholeUs = 0, gameBox2dUs = 0, bareBox2dUs = 0;
    size_t allocations = 0;
    int64_t steps = 0, projectiles = 0, bodies = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            testing_support::AllocationCounter counter;
            battle.engine.RunFixedSteps(1);
            allocations += counter.Count();
        }
        wholeUs += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        bare.Step();
        gameBox2dUs += battle.box2d().GetProfile().step * 1000;
        bareBox2dUs += bare.world().GetProfile().step * 1000;
        projectiles += battle.Projectiles();
        bodies += bare.world().GetBodyCount();
        ++steps;
    }
    const double whole = PerStep(wholeUs, steps), game = PerStep(gameBox2dUs, steps),
                 bareStep = PerStep(bareBox2dUs, steps);
    state.counters["whole_us"] = whole;
    state.counters["whole_per_fighter_us"] = whole / count;
    state.counters["game_box2d_us"] = game;
    state.counters["bare_box2d_us"] = bareStep;
    state.counters["box2d_ratio"] = bareStep > 0 ? game / bareStep : 0;
    state.counters["whole_to_bare"] = bareStep > 0 ? whole / bareStep : 0;
    state.counters["allocs_per_step"] = PerStep(static_cast<double>(allocations), steps);
    state.counters["projectiles"] = PerStep(static_cast<double>(projectiles), steps);
    state.counters["bodies"] = PerStep(static_cast<double>(bodies), steps);
}
BENCHMARK(BM_BattleStep)
    ->ArgName("fighters")
    ->Arg(20)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

// 20 heroes, half a side, cycling through `kinds` hero templates of the table from `first` on, too tough to
// die while measured.
struct HeroCrowd {
    static constexpr int kHeroes = 20;
    HeroCrowd(int first, int kinds) {
        game::InstallGame();
        engine.AddService<engine::PhysicsWorld>();
        fight.Start(engine, 7);
        const auto& table = game::CharacterSettings::Id();
        const int size = static_cast<int>(table.size());
        first = std::clamp(first, 0, size - 1);
        kinds = std::clamp(kinds, 1, size - first);
        for (int i = 0; i < kHeroes; ++i) {
            const bool alliance = i % 2 == 0;
            const float spread = (kHalfWidth - 200) * static_cast<float>(i / 2) / (kHeroes / 2);
            const float x = alliance ? -kHalfWidth + 100 + spread : kHalfWidth - 100 - spread;
            engine::GameObject* go = game::Pool::Spawn(
                table[static_cast<size_t>(first + i % kinds)].templateRef.Get(), nullptr, {x, 100, 0}, 0);
            auto* c = go->GetComponent<game::Character>();
            c->characterTag = alliance ? game::Character::Side::Alliance : game::Character::Side::Enemy;
            c->setTag();
            c->SwitchControlMode(game::Character::ControlSource::AI);  // a hero template waits for keys
            fighters.push_back(c);
        }
        for (const auto& enemy : fight.enemies) fighters.push_back(enemy.Get());
        fighters.push_back(fight.hero.Get());
        for (game::Character* c : fighters) {
            c->maxHp = 1'000'000'000;
            c->hp = c->maxHp;
        }
        for (engine::GameObject* object : SkillObjects(fighters)) Battle::Prefill(object, kHeroes);
        engine::AudioClipCache::Instance().PreloadAll();
        engine.RunFixedSteps(1500);  // close in, every hero's skills and shots under way
    }

    // What a run of steps took, per step.
    struct Figures {
        double wholeUs = 0, box2dUs = 0, awake = 0, acting = 0, bodies = 0;
    };
    struct Totals {
        double wholeUs = 0, box2dUs = 0;
        int64_t steps = 0, acting = 0, bodies = 0, awake = 0;
        Figures PerStep() const {
            const auto per = [this](double total) {
                return steps > 0 ? total / static_cast<double>(steps) : 0;
            };
            return {per(wholeUs), per(box2dUs), per(static_cast<double>(awake)),
                    per(static_cast<double>(acting)), per(static_cast<double>(bodies))};
        }
    };
    void Step(Totals& totals) {
        const auto start = Clock::now();
        engine.RunFixedSteps(1);
        totals.wholeUs += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        ++totals.steps;
        const b2World& world = engine.GetService<engine::PhysicsWorld>()->box2d();
        totals.box2dUs += world.GetProfile().step * 1000;
        totals.bodies += world.GetBodyCount();
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            totals.awake += b->IsEnabled() && b->IsAwake() && b->GetType() != b2_staticBody;
        for (const game::Character* c : fighters) totals.acting += c->state != game::Character::State::IDLE;
    }
    int ClipLibraries() const {
        std::vector<std::string> libraries;
        for (const game::Character* c : fighters) {
            const std::string& lib = c->CurrentSetting().animLib;
            if (std::find(libraries.begin(), libraries.end(), lib) == libraries.end())
                libraries.push_back(lib);
        }
        return static_cast<int>(libraries.size());
    }

    engine::Engine engine;
    FightScene fight;
    std::vector<game::Character*> fighters;
};

// Every crowd is measured over the same steps of its fight (a crowd's bodies fall asleep as it settles).
constexpr int kHeroKindsSteps = 10000;

void BM_HeroKindsStep(benchmark::State& state) {
    const int kinds = static_cast<int>(state.range(0));
    HeroCrowd::Totals totals;
    int clipLibraries = 0;
    {
        HeroCrowd crowd(0, kinds);
        for (auto _ : state) crowd.Step(totals);
        clipLibraries = crowd.ClipLibraries();
    }
    const HeroCrowd::Figures mix = totals.PerStep();
    state.counters["whole_us"] = mix.wholeUs;
    state.counters["box2d_us"] = mix.box2dUs;
    state.counters["logic_us"] = mix.wholeUs - mix.box2dUs;
    state.counters["awake_bodies"] = mix.awake;
    state.counters["clip_libraries"] = clipLibraries;
    // Fighters out of their idle state in a step: the crowd is fighting, not standing about.
    state.counters["acting"] = mix.acting;
    // Bodies in the world: the shooters' projectiles are among them.
    state.counters["bodies"] = mix.bodies;
    if (kinds < 2) return;
    // The same kinds, each in a crowd of its own, over the same steps of its fight.
    double oneKindUs = 0, slowestUs = 0, fastestUs = 1e9;
    for (int kind = 0; kind < kinds; ++kind) {
        HeroCrowd crowd(kind, 1);
        HeroCrowd::Totals own;
        for (int i = 0; i < kHeroKindsSteps; ++i) crowd.Step(own);
        const double us = own.PerStep().wholeUs;
        oneKindUs += us;
        slowestUs = std::max(slowestUs, us);
        fastestUs = std::min(fastestUs, us);
    }
    oneKindUs /= kinds;
    state.counters["one_kind_mean_us"] = oneKindUs;
    state.counters["one_kind_fastest_us"] = fastestUs;
    state.counters["one_kind_slowest_us"] = slowestUs;
    state.counters["to_one_kind_mean"] = oneKindUs > 0 ? mix.wholeUs / oneKindUs : 0;
}
BENCHMARK(BM_HeroKindsStep)
    ->ArgName("kinds")
    ->Arg(1)
    ->Arg(20)
    ->Iterations(kHeroKindsSteps)
    ->Unit(benchmark::kMicrosecond);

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
