// Fighters in the test battle scene: spawning and recycling through warm pools, and the steady-state
// physics step of 20 fighters with the number of heap allocations it makes (the target is none).
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "game/combat/character/character.h"
#include "game/game.h"
#include "game/pool/pool.h"

namespace {

const char* const kFighters[] = {"hero_knight", "enemy_brawler", "enemy_archer"};

// The test battle scene with its floor and walls.
struct Battle {
    Battle() {
        game::InstallGame();
        engine.AddService<engine::PhysicsWorld>();
        engine.LoadSceneNow("FighterTestBattle");
    }
    static engine::GameObject* Template(int i) {
        return engine::TemplateLibrary::Instance().Get(kFighters[i % 3]);
    }
    engine::Engine engine;
};

void BM_SpawnAndRecycle100Fighters(benchmark::State& state) {
    Battle battle;
    for (int i = 0; i < 3; ++i) game::Pool::CreatePool(Battle::Template(i), 40);
    std::vector<engine::GameObject*> spawned;
    spawned.reserve(100);
    auto frame = [&] {
        for (int i = 0; i < 100; ++i)
            spawned.push_back(
                game::Pool::Spawn(Battle::Template(i), nullptr, {float(i * 10 - 500), 100, 0}, 0));
        for (engine::GameObject* go : spawned) game::Pool::Recycle(go);
        spawned.clear();
    };
    frame();  // warm: every idle list and lookup table at its steady size
    testing_support::AllocationCounter allocations;
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                            static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SpawnAndRecycle100Fighters)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep20Fighters(benchmark::State& state) {
    Battle battle;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* go =
            game::Pool::Spawn(Battle::Template(i), nullptr, {float(i * 60 - 600), 40, 0}, 0);
        auto* fighter = go->GetComponent<game::Character>();
        if (i == 0) fighter->SetPlayer(game::Character::ControlSource::Manual);
    }
    battle.engine.RunFixedSteps(200);  // land, settle and let every list reach its size
    testing_support::AllocationCounter allocations;
    for (auto _ : state) battle.engine.RunFixedSteps(1);
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStep20Fighters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
