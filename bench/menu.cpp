// The main scene's frames in the software renderer: the hub, the inventory with all 100 slots held, the
// shop's equipment tab with every piece on sale and the hero shop with every hero of the table standing
// in it (each from its figure sheet), as built and scrolled to its last hero. A save owning every hero (so
// the hero list is full) enters the main scene through the loading scene, as after a battle; once a screen
// has settled, the whole engine frame (update, then draw) is timed against the bare drawing of the same
// frame: the SDL calls of one drawn frame recorded and replayed straight through SDL. "draw_ratio" is the
// engine's draw over the bare replay, "ratio" the whole frame over it.
//
// Each list is also timed scrolled so that every entry lies outside its area ("ScrolledOut") and with
// its entries taken away ("Empty"): entries out of view must cost next to nothing. The first opening of
// the full inventory (its 100 cells made from nothing in a fresh scene) and of the hero shop is timed in
// CPU time, with the atlases that opening had to decode ("decoded": the loading screen should have).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "allocation_counter.h"
#include "bare_frame.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_service.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/game_data.h"
#include "game/game.h"
#include "game/ui/scenes/scene_main.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::BareFrame;
using game::GameData;
using Element = game::Scene_Main::Element;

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
        // Every inventory slot holds a piece, so the inventory's grid is full.
        for (int slot = GameData::FirstFreeInventorySlot(); slot >= 0;
             slot = GameData::FirstFreeInventorySlot())
            GameData::PutEquipmentInSlot(slot, slot % 196);
        GameData::SaveEquipment();
        GameData::playerCharacter = 0;
        GameData::tutorial = true;
        GameData::rateApp = true;
        GameData::SetTimer("DailyReward", now.AddDays(1));
        GameData::SavePlayer();
        GameData::SaveHeroes();
        GameData::SaveSettings();
        EnterMain();
    }

    // The loading scene routes to the main scene once the game data is loaded and no mode is set.
    void EnterMain() {
        engine.LoadSceneNow("Load");
        for (int i = 0; i < kLoadFramesAtMost && engine.scene().name() != "Main"; ++i) engine.Frame(kFrame);
        if (engine.scene().name() != "Main") {
            std::fprintf(stderr, "bench_menu: the loading scene never opened the main scene\n");
            std::exit(1);
        }
        engine.RunFrames(kSettleFrames, kFrame);
    }
    game::Scene_Main& Hub() { return *engine.scene().FindObjectOfType<game::Scene_Main>(true); }
    // The scroll area of a dialog's part (e.g. "Canvas/InventoryDialog/Tabs/Tab0Content"), or nullptr.
    engine::UiScrollArea* AreaIn(const std::string& path) {
        engine::GameObject* canvas = engine.scene().Find("Canvas", true);
        engine::Transform* part =
            canvas ? canvas->transform().Find(path.substr(path.find('/') + 1)) : nullptr;
        return part ? part->gameObject().GetComponentInChildren<engine::UiScrollArea>(true) : nullptr;
    }

    engine::Engine engine;
    engine::RenderService* render = nullptr;
};

MainScene& Main() {
    static MainScene scene;
    return scene;
}

double Micros(Clock::duration d, int64_t n) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(n);
}

// What a timed screen shows.
enum class Screen {
    Hub,
    Inventory,
    InventoryScrolledOut,
    InventoryEmpty,
    Shop,
    ShopScrolledOut,
    ShopEmpty,
    HeroShop,
    HeroShopAtItsEnd
};

struct ScreenRow {
    Screen screen;
    const char* name;
    Element dialog;    // Element::Frame for the hub itself
    const char* list;  // the part whose scroll area holds the entries
    int view;          // 0 as built, 1 every entry scrolled out of view, 2 no entries, 3 scrolled to its end
};

constexpr const char* kInventoryList = "Canvas/InventoryDialog/Tabs/Tab0Content";
constexpr const char* kShopList = "Canvas/ShopDialog/Tabs/Tab0Content";
constexpr const char* kHeroShopList = "Canvas/CharacterShopDialog/Content/CharacterShop";
constexpr ScreenRow kScreens[] = {
    {Screen::Hub, "Hub", Element::Frame, "", 0},
    {Screen::Inventory, "Inventory100", Element::Inventory, kInventoryList, 0},
    {Screen::InventoryScrolledOut, "Inventory100ScrolledOut", Element::Inventory, kInventoryList, 1},
    {Screen::InventoryEmpty, "InventoryEmpty", Element::Inventory, kInventoryList, 2},
    {Screen::Shop, "EquipmentShop", Element::Shop, kShopList, 0},
    {Screen::ShopScrolledOut, "EquipmentShopScrolledOut", Element::Shop, kShopList, 1},
    {Screen::ShopEmpty, "EquipmentShopEmpty", Element::Shop, kShopList, 2},
    {Screen::HeroShop, "HeroShop", Element::CharacterShop, kHeroShopList, 0},
    {Screen::HeroShopAtItsEnd, "HeroShopAtItsEnd", Element::CharacterShop, kHeroShopList, 3},
};

// Opens the row's dialog and puts its list in the row's view; returns how many entries the list holds.
int Prepare(MainScene& main, const ScreenRow& row) {
    if (row.dialog != Element::Frame) {
        main.Hub().Show(row.dialog);
        main.engine.RunFrames(kSettleFrames, kFrame);
    }
    engine::UiScrollArea* area = *row.list ? main.AreaIn(row.list) : nullptr;
    engine::Transform* content = area ? area->content.Get() : nullptr;
    const int entries = content ? static_cast<int>(content->children().size()) : 0;
    if (content && row.view == 1) {
        // A content far longer than its entries, scrolled to its end: every entry lies above the area.
        area->SetContentLength(area->ContentLength() + 100000);
        area->SetPosition(1);
    } else if (content && row.view == 2) {
        for (engine::Transform* child : content->children()) child->gameObject().SetActive(false);
    } else if (content && row.view == 3) {
        area->SetPosition(1);
    }
    main.engine.RunFrames(2, kFrame);
    return entries;
}

// Closes the row's dialog and puts its list back as built.
void Restore(MainScene& main, const ScreenRow& row) {
    engine::UiScrollArea* area = *row.list ? main.AreaIn(row.list) : nullptr;
    if (engine::Transform* content = area ? area->content.Get() : nullptr) {
        for (engine::Transform* child : content->children()) child->gameObject().SetActive(true);
        if (row.view == 1) area->SetContentLength(area->ContentLength() - 100000);
        if (row.view == 1 || row.view == 3) area->SetPosition(0);
    }
    if (row.dialog != Element::Frame) {
        main.Hub().Hide(row.dialog);
        main.engine.RunFrames(kSettleFrames, kFrame);
    }
}

// Each iteration: one whole engine frame (update, then draw) and the bare replay of its draw, interleaved
// so they meet the same machine load.
void BM_MainSceneFrame(benchmark::State& state) {
    MainScene& main = Main();
    const ScreenRow& row = kScreens[state.range(0)];
    state.SetLabel(row.name);
    const int entries = Prepare(main, row);
    BareFrame bare(*main.render);
    Clock::duration updateTime{}, drawTime{}, bareTime{};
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
        {
            testing_support::AllocationCounter counter;
            main.render->DrawFrame();
            allocations += counter.Count();
        }
        const auto t2 = Clock::now();
        bare.Draw();
        const auto t3 = Clock::now();
        updateTime += t1 - t0;
        drawTime += t2 - t1;
        bareTime += t3 - t2;
        ++n;
    }
    const double updateUs = Micros(updateTime, n), drawUs = Micros(drawTime, n), bareUs = Micros(bareTime, n);
    state.counters["entries"] = entries;
    state.counters["update_us"] = updateUs;
    state.counters["draw_us"] = drawUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = bareUs > 0 ? (updateUs + drawUs) / bareUs : 0;
    state.counters["draw_ratio"] = bareUs > 0 ? drawUs / bareUs : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(n);
    const engine::DrawCounts& c = main.render->lastCounts();
    state.counters["quads"] = c.quads;
    state.counters["sdl_calls"] = c.calls;
    state.counters["culled"] = c.culled;
    state.counters["recorded_calls"] = static_cast<double>(bare.recording.calls.size());
    Restore(main, row);
}
BENCHMARK(BM_MainSceneFrame)
    ->DenseRange(0, std::size(kScreens) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

double ThreadCpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct FirstOpenRow {
    const char* name;
    Element dialog;
    const char* list;
};
constexpr FirstOpenRow kFirstOpens[] = {
    {"Inventory100", Element::Inventory, kInventoryList},
    {"HeroShop", Element::CharacterShop, kHeroShopList},
};

// The first opening of a dialog in a fresh main scene: the dialog shown and its first frame, in CPU time.
// Each iteration enters the main scene anew, untimed.
void BM_FirstOpen(benchmark::State& state) {
    MainScene& main = Main();
    const FirstOpenRow& row = kFirstOpens[state.range(0)];
    state.SetLabel(row.name);
    double worst = 0;
    size_t decoded = 0;
    for (auto _ : state) {
        main.EnterMain();
        const size_t before = main.render->decodedAtlasCount();
        const double start = ThreadCpuMillis();
        main.Hub().Show(row.dialog);
        main.engine.Frame(kFrame);
        main.render->DrawFrame();
        const double spent = ThreadCpuMillis() - start;
        state.SetIterationTime(spent / 1e3);
        worst = std::max(worst, spent);
        decoded += main.render->decodedAtlasCount() - before;
    }
    state.counters["worst_ms"] = worst;
    state.counters["decoded"] = static_cast<double>(decoded);
    engine::UiScrollArea* area = main.AreaIn(row.list);
    state.counters["entries"] =
        area && area->content ? static_cast<double>(area->content->children().size()) : 0;
    main.EnterMain();
}
BENCHMARK(BM_FirstOpen)
    ->DenseRange(0, std::size(kFirstOpens) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
