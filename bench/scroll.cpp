// A scroll area holding a 160-entry grid (the size of the equipment shop), each entry a framed button
// with an icon, a price badge, a star, an animated glow and three texts: one engine frame (update,
// animation and drawing) with every entry inside the area, with the area scrolled so that one row of
// sixteen shows, with every entry scrolled out of view, and with the area empty. The counters give
// the drawn quads, the components skipped whole as clipped away and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/engine_services.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/game.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vec2;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEntries = 160, kColumns = 16;
constexpr float kCellWidth = 80, kCellHeight = 72;  // sixteen columns by ten rows fill the screen

enum class View { AllInside, OneRowInside, AllOutside, Empty };

struct ScrollList {
    explicit ScrollList(View view) {
        game::InstallGame();
        render = &engine::InstallEngineServices(engine, {.headless = true});
        auto& scene = engine.scene();
        auto& cameraObject = scene.CreateObject("UiCamera");
        cameraObject.transform().SetPosition({640, 360, 0});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.isUi = true;
        camera.layers = {"UI"};
        camera.touchLayers = {"UI"};
        camera.orthographicSize = 360;

        // The whole screen, or one row's strip across its middle.
        const float visibleHeight = view == View::AllInside ? 720.0f : kCellHeight;
        auto& areaObject = scene.CreateObject("Area");
        areaObject.SetLayer("UI");
        areaObject.transform().SetPosition({640, 360, 0});
        areaObject.AddComponent<engine::UiItem>().size = {1280, visibleHeight};
        auto& content = scene.CreateObject("Content", &areaObject.transform());
        auto& area = areaObject.AddComponent<engine::UiScrollArea>();
        area.content = engine::Ref<engine::Transform>(&content.transform());
        area.axis = engine::UiAxis::Vertical;
        content.transform().SetLocalPosition({-640, visibleHeight / 2, 0});
        area.SetContentLength(kCellHeight * kEntries / kColumns);
        area.SetVisibleLength(visibleHeight);
        if (view == View::OneRowInside) area.SetPosition(0.5f);
        if (view != View::Empty)
            for (int i = 0; i < kEntries; ++i) AddEntry(content.transform(), i);
        // Every cell lies below the strip once the content moves a whole list's length down.
        if (view == View::AllOutside) content.transform().Translate({0, -kCellHeight * kEntries, 0});
        render->PreloadAtlasesOf(areaObject);
        for (int i = 0; i < 10; ++i) {
            engine.Frame(kFrame);
            render->DrawFrame();  // texts made, glyphs drawn
        }
    }

    engine::GameObject& Child(engine::Transform& parent, const char* name, Vec2 at) {
        auto& go = engine.scene().CreateObject(name, &parent);
        go.SetLayer("UI");
        go.transform().SetLocalPosition({at.x, at.y, 0});
        return go;
    }
    engine::SpriteRenderer& Sprite(engine::Transform& parent, const char* sprite, Vec2 at, float scale,
                                   int order) {
        auto& go = Child(parent, sprite, at);
        go.transform().SetLocalScale({scale, scale, 1});
        auto& r = go.AddComponent<engine::SpriteRenderer>();
        r.sprite = sprite;
        r.sortingLayer = "UI";
        r.order = order;
        return r;
    }
    void Text(engine::Transform& parent, const std::string& text, Vec2 at, float size, int order) {
        auto& t = Child(parent, "Text", at).AddComponent<engine::TextMesh>();
        t.text = text;
        t.fontSize = size;
        t.sortingLayer = "UI";
        t.order = order;
    }
    void AddEntry(engine::Transform& content, int i) {
        const float x = (i % kColumns + 0.5f) * kCellWidth, y = -(i / kColumns + 0.5f) * kCellHeight;
        auto& cell = Child(content, "Entry", {x, y});
        cell.AddComponent<engine::UiItem>().size = {kCellWidth - 4, kCellHeight - 4};
        auto& t = cell.transform();
        Sprite(t, "ui_button_rect", {}, 0.35f, 0);
        Sprite(t, i % 2 ? "icon_armor_1" : "icon_glove_2", {0, 8}, 0.4f, 1);
        Sprite(t, "icon_coin", {-26, -22}, 0.16f, 2);
        Sprite(t, "ui_star", {28, 24}, 0.25f, 2);
        auto& glow = Sprite(t, "effects_pickup_glow_0", {0, 8}, 0.3f, 3);
        auto& animator = glow.gameObject().AddComponent<engine::SpriteAnimator>();
        animator.library = "effects";
        animator.Play("pickup_glow");
        Text(t, "Piece " + std::to_string(i), {0, 26}, 12, 4);
        Text(t, std::to_string(100 + i * 37), {4, -22}, 12, 4);
        Text(t, "+" + std::to_string(i % 10), {26, -6}, 12, 4);
    }

    engine::Engine engine;
    engine::RenderService* render = nullptr;
};

void BM_ScrollListFrame(benchmark::State& state) {
    ScrollList list(static_cast<View>(state.range(0)));
    Clock::duration frameTime{}, drawTime{};
    size_t allocations = 0;
    int64_t n = 0;
    for (auto _ : state) {
        testing_support::AllocationCounter counter;
        const auto t0 = Clock::now();
        list.engine.Frame(kFrame);
        const auto t1 = Clock::now();
        list.render->DrawFrame();
        const auto t2 = Clock::now();
        allocations += counter.Count();
        frameTime += t1 - t0;
        drawTime += t2 - t1;
        ++n;
    }
    auto micros = [n](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(n);
    };
    state.counters["update_us"] = micros(frameTime);
    state.counters["draw_us"] = micros(drawTime);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(n);
    const engine::DrawCounts& c = list.render->lastCounts();
    state.counters["quads"] = c.quads;
    state.counters["culled"] = c.culled;
    state.counters["clipped_away"] = c.clippedAway;
}
BENCHMARK(BM_ScrollListFrame)
    ->ArgName("view")  // 0 all inside, 1 one row inside, 2 all outside, 3 empty
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
