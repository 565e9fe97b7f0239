// The software renderer's frame budget. Each scene is drawn by the engine and, interleaved with it so
// both meet the same machine load, as the same quads with the same textures through bare SDL calls (a
// recording of the engine's frame replayed); "draw_ratio" is the engine's draw over the bare replay.
// Scenes: the demo, and a battle of 20 fighters, 60 projectiles with their particle trails, the HUD's
// texts and 10 damage popups. Also: heap allocations of a steady battle frame, the first frame after
// loading the battle, the largest frame of a battle run with a boss arriving mid-way, and a dialog's shade
// over the whole screen drawn each way it can be. Headless, the engine draws only frames that are read,
// so every timed frame here is drawn, as a window draws each.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "bare_frame.h"
#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/fill_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/game.h"
#include "game/pool/pool.h"

namespace {
using bench_support::BareFrame;

const char* const kFighters[] = {"hero_knight", "enemy_brawler", "enemy_archer", "hero_mage", "hero_ninja"};

engine::GameObject* Template(const char* name) {
    return engine::TemplateLibrary::Instance().Get(name);
}

// The battle: the shipped test battle scene with fighters, projectiles, trails, HUD texts and popups.
struct BattleScene {
    explicit BattleScene(bool populate = true) {
        game::InstallGame();
        engine.AddService<engine::PhysicsWorld>();
        render = &engine::AddRenderServices(engine, {.headless = true, .vsync = false});
        engine.LoadSceneNow("FighterTestBattle");
        // What a load screen does before the battle shows: decode the atlases of what will appear.
        for (const char* name : kFighters) render->PreloadAtlasesOf(*Template(name));
        render->PreloadAtlasesOf(*Template("boss_ogre"));
        if (populate) Populate();
    }

    void Populate() {
        for (int i = 0; i < 20; ++i)
            game::Pool::Spawn(Template(kFighters[i % 5]), nullptr, {float(i * 60 - 600), 100, 0}, 0);
        auto& scene = engine.scene();
        for (int i = 0; i < 60; ++i) {
            auto& shot = scene.CreateObject("Projectile");
            shot.transform().SetPosition({float((i % 15) * 90 - 640), float(80 + (i / 15) * 70), 0});
            auto& sprite = shot.AddComponent<engine::SpriteRenderer>();
            sprite.SetSprite(i % 2 ? "effects_fireball_0" : "effects_arrow_0", "effects");
            sprite.sortingLayer = "Effects";
            auto& trail = scene.CreateObject("Trail", &shot.transform());
            auto& particles = trail.AddComponent<engine::ParticleEffect>();
            particles.loop = true;
            particles.emissionRate = 30;
            particles.startLifetime = 0.4f;
            particles.sprite = "effects_hit_spark_0";
            particles.atlas = "effects";
            particles.seed = static_cast<uint32_t>(i + 1);
            particles.Play();
        }
        auto& ui = scene.CreateObject("UI Camera");
        auto& camera = ui.AddComponent<engine::Camera>();
        camera.isUi = true;
        camera.depth = 1;
        camera.layers = {"UI"};
        const char* hud[] = {"Stage 3-2", "Gold 12,450",  "Gems 320",         "Wave 4 / 10",
                             "x12 COMBO", "Knight Lv 27", "HP 1,250 / 2,000", "Skill ready"};
        for (int i = 0; i < 8; ++i)
            AddText(hud[i], {float(-560 + (i % 4) * 300), float(320 - (i / 4) * 50)}, "UI");
        for (int i = 0; i < 10; ++i)
            popups.push_back(AddText("-" + std::to_string(100 + i * 37), {float(-450 + i * 100), 260}, ""));
    }

    engine::TextMesh* AddText(const std::string& text, engine::Vec2 at, const std::string& layer) {
        auto& go = engine.scene().CreateObject("Text");
        if (!layer.empty()) go.SetLayer(layer);
        go.transform().SetPosition({at.x, at.y, 0});
        auto& mesh = go.AddComponent<engine::TextMesh>();
        mesh.text = text;
        mesh.fontSize = 28;
        mesh.sortingLayer = "UI";
        return &mesh;
    }

    engine::Engine engine;
    engine::RenderService* render = nullptr;
    std::vector<engine::TextMesh*> popups;
};

struct DemoScene {
    DemoScene() {
        game::InstallGame();
        render = &engine::AddRenderServices(engine, {.headless = true, .vsync = false});
        engine.LoadSceneNow("Demo");
        engine.RunFrames(30);
    }
    engine::Engine engine;
    engine::RenderService* render = nullptr;
};

void ReportCounts(benchmark::State& state, engine::RenderService& render) {
    const auto& c = render.lastCounts();
    state.counters["quads"] = c.quads;
    state.counters["sdl_calls"] = c.calls;
    state.counters["blended_calls"] = c.blended;
    state.counters["culled"] = c.culled;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// One whole frame as a window runs it: the engine's update, then its drawing.
template <class Scene>
void DrawnFrame(Scene& scene) {
    scene.engine.Frame(1.0f / 60.0f);
    scene.render->DrawFrame();
}

// Each iteration: the engine's drawing of the frame, then the bare replay of its recording.
template <class Scene>
void DrawAgainstBare(benchmark::State& state, Scene& scene) {
    BareFrame bare(*scene.render);
    using Clock = std::chrono::steady_clock;
    Clock::duration drawTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scene.render->DrawFrame();
        const auto t1 = Clock::now();
        bare.Draw();
        drawTime += t1 - t0;
        bareTime += Clock::now() - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double drawUs = std::chrono::duration<double, std::micro>(drawTime).count() / n;
    const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / n;
    state.counters["draw_us"] = drawUs;
    state.counters["bare_us"] = bareUs;
    state.counters["draw_ratio"] = bareUs > 0 ? drawUs / bareUs : 0;
    state.counters["recorded_calls"] = static_cast<double>(bare.recording.calls.size());
    ReportCounts(state, *scene.render);
}

void BM_DemoFrame(benchmark::State& state) {
    DemoScene demo;
    DrawAgainstBare(state, demo);
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond);

void BM_BattleFrame(benchmark::State& state) {
    BattleScene battle;
    for (int i = 0; i < 60; ++i) DrawnFrame(battle);
    DrawAgainstBare(state, battle);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

// Heap allocations of a steady battle frame: its drawing alone, and the whole frame (update and drawing).
void BM_BattleSteadyFrameAllocations(benchmark::State& state) {
    BattleScene battle;
    for (int i = 0; i < 120; ++i) DrawnFrame(battle);
    size_t drawAllocations = 0, updateAllocations = 0;
    for (auto _ : state) {
        {
            testing_support::AllocationCounter count;
            battle.engine.Frame(1.0f / 60.0f);
            updateAllocations += count.Count();
        }
        testing_support::AllocationCounter count;
        battle.render->DrawFrame();
        drawAllocations += count.Count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["draw_allocs_per_frame"] = static_cast<double>(drawAllocations) / n;
    state.counters["frame_allocs_per_frame"] = static_cast<double>(drawAllocations + updateAllocations) / n;
}
BENCHMARK(BM_BattleSteadyFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(200);

// The median of a benchmark's iteration times, in milliseconds.
void ReportMedian(benchmark::State& state, std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    if (!seconds.empty()) state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
}

// The first frame after the battle scene loaded, drawn: its atlases were decoded while loading. CPU
// time of the thread; the median of the runs is the figure.
void BM_BattleFirstFrameAfterLoading(benchmark::State& state) {
    std::vector<double> runs;
    for (auto _ : state) {
        BattleScene battle;
        const double start = ThreadCpuSeconds();
        DrawnFrame(battle);
        runs.push_back(ThreadCpuSeconds() - start);
        state.SetIterationTime(runs.back());
    }
    ReportMedian(state, runs);
}
BENCHMARK(BM_BattleFirstFrameAfterLoading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Ten seconds of battle at 60 Hz, every frame drawn, a boss arriving after five; the time is the largest
// frame's (CPU time of the thread), the median of the runs the figure.
void BM_BattleRunLargestFrame(benchmark::State& state) {
    std::vector<double> runs;
    for (auto _ : state) {
        BattleScene battle;
        double largest = 0;
        int largestAt = 0;
        for (int frame = 0; frame < 600; ++frame) {
            if (frame == 300) game::Pool::Spawn(Template("boss_ogre"), nullptr, {300, 100, 0}, 0);
            if (frame % 10 == 0)
                for (size_t i = 0; i < battle.popups.size(); ++i)
                    battle.popups[i]->SetText("-" + std::to_string(frame + static_cast<int>(i) * 7));
            const double start = ThreadCpuSeconds();
            DrawnFrame(battle);
            const double spent = ThreadCpuSeconds() - start;
            if (spent > largest) largest = spent, largestAt = frame;
        }
        runs.push_back(largest);
        state.SetIterationTime(largest);
        state.counters["largest_at_frame"] = largestAt;
    }
    ReportMedian(state, runs);
}
BENCHMARK(BM_BattleRunLargestFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A dialog's shade over the whole screen (black at 60%, over a frame of sprites), drawn by the engine each
// way it can be: 0 the bar sprite tinted black and scaled 6 x 30 (as the shade once was), drawn by
// scaling; 1 the same from the copy made at that size; 2 a plain fill. Measured: the whole frame's
// drawing, and "shade_us", the frame with the shade less the frame without it (the same run, interleaved).
void BM_ScreenShade(benchmark::State& state) {
    enum Way { kScaledSprite, kSpriteCopy, kFill };
    const auto way = static_cast<Way>(state.range(0));
    game::InstallGame();
    engine::Engine engine;
    engine::RenderService& render = engine::AddRenderServices(engine, {.headless = true, .vsync = false});
    auto& scene = engine.scene();
    auto& ui = scene.CreateObject("UI Camera");
    auto& camera = ui.AddComponent<engine::Camera>();
    camera.isUi = true;
    camera.isMain = true;
    camera.layers = {"UI"};
    for (int i = 0; i < 12; ++i) {
        auto& panel = scene.CreateObject("Panel");
        panel.SetLayer("UI");
        panel.transform().SetPosition({float((i % 4) * 320 - 480), float((i / 4) * 240 - 240), 0});
        auto& sprite = panel.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("ui_panel");
        sprite.sortingLayer = "UI";
    }
    auto& shade = scene.CreateObject("Shade");
    shade.SetLayer("UI");
    shade.transform().SetLocalScale({6, 30, 1});
    engine::Component* shadeDraw = nullptr;
    if (way == kFill) {
        auto& fill = shade.AddComponent<engine::FillRenderer>();
        fill.size = {256, 32};
        fill.color = {0, 0, 0, 0.6f};
        fill.sortingLayer = "UI";
        fill.order = 18;
        shadeDraw = &fill;
    } else {
        auto& sprite = shade.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("ui_bar_back");
        sprite.color = {0, 0, 0, 0.6f};
        sprite.sortingLayer = "UI";
        sprite.order = 18;
        shadeDraw = &sprite;
    }
    for (engine::GameObject* root : scene.Roots()) render.PreloadAtlasesOf(*root);
    render.scaledSprites().SetEnabled(way == kSpriteCopy);
    engine.RunFrames(2);
    render.DrawFrame();  // copies are made by the first frame that draws the sizes
    using Clock = std::chrono::steady_clock;
    Clock::duration with{}, without{};
    for (auto _ : state) {
        shadeDraw->SetEnabled(false);
        auto t0 = Clock::now();
        render.DrawFrame();
        const auto t1 = Clock::now();
        shadeDraw->SetEnabled(true);
        render.DrawFrame();
        with += Clock::now() - t1;
        without += t1 - t0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = std::chrono::duration<double, std::micro>(with).count() / n;
    state.counters["shade_us"] = std::chrono::duration<double, std::micro>(with - without).count() / n;
}
// way: 0 the tinted sprite scaled, 1 the tinted sprite from its copy, 2 a fill.
BENCHMARK(BM_ScreenShade)->ArgName("way")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
