// The main scene's frame in the software renderer. A save owning every hero (so the hero list is full)
// enters the main scene through the loading scene, as after a battle; once its screen has settled, the
// whole engine frame (update and draw) is timed against the bare drawing of the same frame: the SDL
// calls of one drawn frame recorded and replayed straight through SDL (ratio frame / bare). The engine's
// draw alone is timed too, so the ratio splits into drawing and updating.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_service.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "game/data/game_data.h"
#include "game/game.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::GameData;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLoadFramesAtMost = 600;
constexpr int kSettleFrames = 120;  // the first screen's slides and fades end

// One main scene for the whole run: the save store and the game data are process-wide.
struct MainScene {
    MainScene() {
        game::InstallGame();
        engine::KeyValueStore::Instance().Reset();
        engine::Adverts::Reset();
        render = &engine::InstallEngineServices(engine, {.headless = true});
        const engine::DateTime now = engine::DateTime::FromParts(2024, 5, 15, 10, 30, 0);
        engine::Clock::SetFake(now);
        GameData::Load();
        // A player some way in: every hero owned and announced, the tutorial and the rating behind
        // them, today's daily reward taken, so the main screen shows with nothing over it.
        for (auto& hero : GameData::characters) hero.isUnlock = hero.isAlert = true;
        GameData::playerCharacter = 0;
        GameData::tutorial = true;
        GameData::rateApp = true;
        GameData::SetTimer("DailyReward", now.AddDays(1));
        GameData::SavePlayer();
        GameData::SaveHeroes();
        GameData::SaveSettings();
        // The loading scene routes to the main scene once the game data is loaded and no mode is set.
        engine.LoadSceneNow("Load");
        for (int i = 0; i < kLoadFramesAtMost && engine.scene().name() != "Main"; ++i) engine.Frame(kFrame);
        if (engine.scene().name() != "Main") {
            std::fprintf(stderr, "bench_menu: the loading scene never opened the main scene\n");
            std::exit(1);
        }
        engine.RunFrames(kSettleFrames, kFrame);
    }

    engine::Engine engine;
    engine::RenderService* render = nullptr;
};

MainScene& Main() {
    static MainScene scene;
    return scene;
}

// The recording of one engine frame, replayed the way the engine's frame starts: cleared to the
// camera's background, blending on.
struct BareFrame {
    explicit BareFrame(engine::RenderService& render) : renderer(render.renderer()) {
        render.SetRecording(&recording);
        render.DrawFrame();
        render.SetRecording(nullptr);
        if (const engine::Camera* camera = engine::Camera::Get()) background = camera->background;
    }
    void Draw() const {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, Uint8(background.r * 255), Uint8(background.g * 255),
                               Uint8(background.b * 255), 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        recording.Replay(renderer);
    }

    SDL_Renderer* renderer;
    engine::DrawRecording recording;
    engine::Color background{0, 0, 0, 1};
};

double Micros(Clock::duration d, int64_t n) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(n);
}

// Each iteration: one whole engine frame, the engine's draw alone, and the bare replay, interleaved so
// they meet the same machine load.
void BM_MainSceneFrame(benchmark::State& state) {
    MainScene& main = Main();
    BareFrame bare(*main.render);
    Clock::duration frameTime{}, drawTime{}, bareTime{};
    size_t allocations = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            testing_support::AllocationCounter counter;
            main.engine.Frame(kFrame);
            allocations += counter.Count();
        }
        const auto t1 = Clock::now();
        main.render->DrawFrame();
        const auto t2 = Clock::now();
        bare.Draw();
        const auto t3 = Clock::now();
        frameTime += t1 - t0;
        drawTime += t2 - t1;
        bareTime += t3 - t2;
        ++n;
    }
    const double frameUs = Micros(frameTime, n), drawUs = Micros(drawTime, n), bareUs = Micros(bareTime, n);
    state.counters["frame_us"] = frameUs;
    state.counters["draw_us"] = drawUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = bareUs > 0 ? frameUs / bareUs : 0;
    state.counters["draw_ratio"] = bareUs > 0 ? drawUs / bareUs : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(n);
    const engine::DrawCounts& c = main.render->lastCounts();
    state.counters["quads"] = c.quads;
    state.counters["sdl_calls"] = c.calls;
    state.counters["culled"] = c.culled;
    state.counters["recorded_calls"] = static_cast<double>(bare.recording.calls.size());
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
