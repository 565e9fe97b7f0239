// A real window's frames from the logo to the hub and back: the game played on a new save in a window
// (run it on a display; bench/frame_log.sh runs it under Xvfb with each renderer) through the logo, the
// title, the hub, the stage select and the stage information into story stage 1-1 by an input script,
// the stage played at the keyboard until it is won, the result dialog's exit back to the hub. Every
// frame is stepped by a 60th of a second, as a counted run of the game, and logged with its own CPU time
// (the thread's clock, which a loaded machine disturbs less than wall time), its wall time and its
// scene, with what its drawing made for the first time (glyph images, font sizes, text textures and their
// fills, atlases decoded, scaled sprite copies). Printed per scene: frames, median, p99 and max of both;
// then every frame over 16.7 ms of CPU time or over four times its scene's median, the loading screen's
// own frames aside, with what it made.
//   bench_frame_log [--log FILE] [--input SCRIPT]
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/render_service.h"
#include "engine/render/scaled_sprite_cache.h"
#include "engine/runtime/engine_services.h"
#include "game/data/game_data.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/ui/hud/panel.h"
#include "keyboard_player.h"
#include "ui_input.h"
#include "unloaded_save.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMostFrames = 60 * 240;
constexpr int kHubFramesAfter = 180;  // the hub's frames logged after the return from the battle
constexpr int kResultFrames = 180;    // the result dialog shown before its exit is tapped
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr double kMedianFactor = 4;
constexpr const char* kLoadScene = "Load";

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The monotonic clock in seconds, the clock `perf record -k mono` stamps its samples with, so a slow
// frame's samples can be picked out by its start and end.
double MonotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// What drawing had made by some point, to tell what one frame made.
struct DrawWork {
    long glyphs = 0, fontSizes = 0, textTextures = 0, textUploads = 0, atlases = 0, scaledCopies = 0;
    static DrawWork Of(engine::RenderService& render) {
        const engine::RenderService::TextWork text = render.textWork();
        return {static_cast<long>(text.glyphs),
                text.fontSizes,
                text.texturesMade,
                text.uploads,
                static_cast<long>(render.decodedAtlasCount()),
                render.scaledSprites().made()};
    }
    DrawWork operator-(const DrawWork& o) const {
        return {glyphs - o.glyphs,           fontSizes - o.fontSizes, textTextures - o.textTextures,
                textUploads - o.textUploads, atlases - o.atlases,     scaledCopies - o.scaledCopies};
    }
};

struct FrameRecord {
    int frame;
    std::string scene;
    double cpuMs, wallMs;
    double start;   // monotonic seconds
    DrawWork made;  // during the frame
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

struct SceneFigures {
    std::vector<double> cpu, wall;
    int firstFrame = -1;
};

// The run: where it stands in the walk from the logo to the hub and back.
class Walk {
  public:
    explicit Walk(engine::Engine& engine) : engine_(engine), player_(engine) {}

    // Plays one frame's part of the walk; false once the walk is over.
    bool Step(int frame) {
        const std::string& scene = engine_.scene().name();
        if (backInHub_ >= 0) return frame - backInHub_ < kHubFramesAfter;
        if (scene.rfind("Battle", 0) == 0) {
            inBattle_ = true;
            if (game::Level::IsPlaying()) player_.PlayFrame(frame);
            if (game::Level::IsComplete()) {
                completeAt_ = std::min(completeAt_, frame);
                // The result dialog's counters run for a while before the exit is tapped.
                if (!exitTapped_ && frame >= completeAt_ + kResultFrames) TapExit(frame);
            }
        } else if (inBattle_ && scene == "Main") {
            backInHub_ = frame;
        }
        return true;
    }
    bool returned() const { return backInHub_ >= 0; }
    bool won() const { return exitTapped_; }

  private:
    void TapExit(int frame) {
        player_.Hold(0);
        const engine::Transform* exit =
            game::Panel::Get() ? game::Panel::Get()->transform().Find("CompleteDialog/Buttons/Exit")
                               : nullptr;
        if (!exit || !exit->gameObject().activeInHierarchy()) return;
        test_support::PlayTap(*exit);
        exitTapped_ = true;
        std::printf("frame %d: the result dialog's exit tapped\n", frame);
    }

    engine::Engine& engine_;
    testing_support::KeyboardPlayer player_;
    bool inBattle_ = false, exitTapped_ = false;
    int completeAt_ = 1 << 30, backInHub_ = -1;
};

void PrintSummary(const std::vector<FrameRecord>& frames) {
    std::map<std::string, SceneFigures> scenes;
    std::vector<std::string> order;
    for (const FrameRecord& f : frames) {
        SceneFigures& s = scenes[f.scene];
        if (s.firstFrame < 0) {
            s.firstFrame = f.frame;
            order.push_back(f.scene);
        }
        s.cpu.push_back(f.cpuMs);
        s.wall.push_back(f.wallMs);
    }
    std::printf("\n%-18s %7s %9s %9s %9s %9s %9s %9s\n", "scene", "frames", "cpu med", "cpu p99", "cpu max",
                "wall med", "wall p99", "wall max");
    for (const std::string& name : order) {
        const SceneFigures& s = scenes[name];
        std::printf("%-18s %7zu %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", name.c_str(), s.cpu.size(),
                    Percentile(s.cpu, 0.5), Percentile(s.cpu, 0.99), Percentile(s.cpu, 1.0),
                    Percentile(s.wall, 0.5), Percentile(s.wall, 0.99), Percentile(s.wall, 1.0));
    }
    int over = 0;
    std::printf(
        "\nframes over %.1f ms of CPU time or %.0fx their scene's median (the loading screen aside):\n",
        kBudgetMs, kMedianFactor);
    for (const FrameRecord& f : frames) {
        if (f.scene == kLoadScene) continue;
        const double median = Percentile(scenes[f.scene].cpu, 0.5);
        if (f.cpuMs <= kBudgetMs && f.cpuMs <= kMedianFactor * median) continue;
        ++over;
        const DrawWork& m = f.made;
        std::printf(
            "  frame %5d %-18s cpu %7.2f ms  wall %7.2f ms  (median %.2f)  made: %ld glyphs, %ld font sizes, "
            "%ld text textures, %ld text fills, %ld atlases, %ld scaled copies\n",
            f.frame, f.scene.c_str(), f.cpuMs, f.wallMs, median, m.glyphs, m.fontSizes, m.textTextures,
            m.textUploads, m.atlases, m.scaledCopies);
    }
    if (over == 0) std::printf("  none\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string logPath, inputPath = BRAWL_BENCH_DIR "/frame_log_input.json";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--log") == 0) logPath = argv[i + 1];
        if (std::strcmp(argv[i], "--input") == 0) inputPath = argv[i + 1];
    }
    auto script = engine::InputScript::Load(inputPath);
    if (!script || !script->faults().empty()) {
        std::fprintf(stderr, "bench_frame_log: cannot use the input script %s\n", inputPath.c_str());
        return 2;
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brawl-frame-log-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    game::InstallGame();
    engine::KeyValueStore::Instance().OpenFile(dir / "progress.db");
    // A player past the tutorial (a new save's first battle), so the title opens the hub.
    game::GameData::Load();
    game::GameData::tutorial = true;
    game::GameData::SavePlayer();
    engine::KeyValueStore::Instance().CommitNow();
    // The walk then starts as a launch does: nothing loaded and the store only opened on its file, so the
    // loading screen's load is a launch's first and only one.
    engine::KeyValueStore::Instance().Reset();
    engine::KeyValueStore::Instance().OpenFile(dir / "progress.db");
    testing_support::ResetGameData();

    std::vector<FrameRecord> frames;
    frames.reserve(kMostFrames);
    bool returned = false;
    {
        engine::Engine engine;
        engine::RenderService& window = engine::InstallEngineServices(engine, {.headless = false});
        if (window.headless()) {
            std::fprintf(stderr, "bench_frame_log: no window could be opened (run it on a display)\n");
            return 2;
        }
        SDL_RendererInfo info;
        SDL_GetRendererInfo(window.renderer(), &info);
        std::printf("renderer: %s\n", info.name);
        engine::Input::Get()->PlayScript(std::move(*script));
        engine.LoadSceneNow("Start");
        Walk walk(engine);
        for (int frame = 0; frame < kMostFrames && walk.Step(frame); ++frame) {
            const std::string scene = engine.scene().name();
            const DrawWork before = DrawWork::Of(window);
            const double wallStart = MonotonicSeconds();
            const double cpuStart = ThreadCpuMs();
            engine.Frame(kFrame);
            const double cpu = ThreadCpuMs() - cpuStart;
            const double wall = (MonotonicSeconds() - wallStart) * 1e3;
            frames.push_back({frame, scene, cpu, wall, wallStart, DrawWork::Of(window) - before});
            if (engine::Input::Get()->QuitRequested()) break;
        }
        returned = walk.returned();
        if (!walk.won()) std::fprintf(stderr, "bench_frame_log: the stage was not won\n");
    }
    engine::KeyValueStore::Instance().Reset();
    std::filesystem::remove_all(dir);

    if (!logPath.empty()) {
        if (std::FILE* log = std::fopen(logPath.c_str(), "w")) {
            std::fprintf(log,
                         "frame\tscene\tcpu_ms\twall_ms\tstart_s\tglyphs\tfont_sizes\ttext_textures\t"
                         "text_fills\tatlases\tscaled_copies\n");
            for (const FrameRecord& f : frames) {
                const DrawWork& m = f.made;
                std::fprintf(log, "%d\t%s\t%.3f\t%.3f\t%.6f\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\n", f.frame,
                             f.scene.c_str(), f.cpuMs, f.wallMs, f.start, m.glyphs, m.fontSizes,
                             m.textTextures, m.textUploads, m.atlases, m.scaledCopies);
            }
            std::fclose(log);
        }
    }
    PrintSummary(frames);
    if (!returned) {
        std::fprintf(stderr, "bench_frame_log: the walk did not get back to the hub\n");
        return 1;
    }
    return 0;
}
