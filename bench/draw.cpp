// Drawing one frame of the demo scene with SDL's software renderer (the headless path), and one whole
// engine frame of it (animation and particles included).
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/render/render_service.h"
#include "game/game.h"

namespace {

struct DemoScene {
    DemoScene() {
        game::InstallGame();
        engine::RenderOptions options;
        options.headless = true;
        render = &engine::AddRenderServices(engine, options);
        engine.LoadSceneNow("Demo");
        engine.RunFrames(2);  // atlas textures and glyphs are made on the first frames
    }
    engine::Engine engine;
    engine::RenderService* render = nullptr;
};

void BM_DrawDemoFrame(benchmark::State& state) {
    DemoScene demo;
    for (auto _ : state) {
        demo.render->DrawFrame();
        benchmark::DoNotOptimize(demo.render->lastQuadCount());
    }
    state.counters["quads"] = demo.render->lastQuadCount();
}
BENCHMARK(BM_DrawDemoFrame)->Unit(benchmark::kMillisecond);

void BM_DemoEngineFrame(benchmark::State& state) {
    DemoScene demo;
    for (auto _ : state) demo.engine.Frame(1.0f / 60.0f);
    state.counters["quads"] = demo.render->lastQuadCount();
}
BENCHMARK(BM_DemoEngineFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
