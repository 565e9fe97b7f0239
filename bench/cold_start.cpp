// Cold start to the home scene: the game's registration, the engine and its services (headless SDL
// renderer), the start scene with its logo, the loading scene's first visit (the save loaded, the
// adverts started, the atlases of the home and main scenes decoded) and the home scene's first frame.
// Each run is a new process (forked before anything is registered or loaded), so no cache of an
// earlier run helps; the save is a player past the tutorial. Printed per run and as the median of the
// runs: the thread's CPU time and the wall time of each part, and their sum (target 300 ms at most).
//
// Left out: the scripted waits of the start scene (the logo's 1 s) and of the loading scene (0.5 s, then
// three steps of 1.5 s), which only hold the screen. The frames are stepped by half a second, so those
// waits pass in a few frames while every piece of work they hide (one atlas decoded per frame) still
// runs in full; the frames spent on the waits are counted and printed.
//   bench_cold_start [--runs N]
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/render_service.h"
#include "engine/runtime/engine_services.h"
#include "game/data/game_data.h"
#include "game/game.h"

namespace {

// Long frames, so the scripted waits pass quickly; the engine caps the fixed steps of one frame.
constexpr float kWaitFrame = 0.5f;
constexpr int kMostFrames = 200;
constexpr double kTargetMs = 300;

enum Part { kInstall, kStart, kLoad, kHome, kParts };
constexpr std::array<const char*, kParts> kPartNames = {"install", "start", "load", "home"};

struct Clocks {
    double cpu = 0, wall = 0;  // ms
    static Clocks Now() {
        timespec c{}, w{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c);
        clock_gettime(CLOCK_MONOTONIC, &w);
        return {c.tv_sec * 1e3 + c.tv_nsec / 1e6, w.tv_sec * 1e3 + w.tv_nsec / 1e6};
    }
    Clocks operator-(const Clocks& o) const { return {cpu - o.cpu, wall - o.wall}; }
    Clocks& operator+=(const Clocks& o) {
        cpu += o.cpu, wall += o.wall;
        return *this;
    }
};

// What one run sends back to the parent.
struct RunFigures {
    std::array<Clocks, kParts> parts{};
    int frames = 0;
    bool reachedHome = false;
};

// A save past the tutorial, so the title's start opens the hub; written before the measured run.
void WriteSave(const std::filesystem::path& file) {
    engine::KeyValueStore::Instance().OpenFile(file);
    game::GameData::Load();
    game::GameData::tutorial = true;
    game::GameData::SavePlayer();
    engine::KeyValueStore::Instance().CommitNow();
    engine::KeyValueStore::Instance().Reset();
    game::GameData::isLoaded = false;
}

RunFigures ColdStart(const std::filesystem::path& save) {
    RunFigures figures;
    const Clocks begin = Clocks::Now();
    game::InstallGame();
    engine::KeyValueStore::Instance().OpenFile(save);
    engine::Engine engine;
    engine::InstallEngineServices(engine, {.headless = true});
    Clocks mark = Clocks::Now();
    figures.parts[kInstall] = mark - begin;
    if (!engine.LoadSceneNow("Start")) return figures;
    for (; figures.frames < kMostFrames; ++figures.frames) {
        const std::string scene = engine.scene().name();
        engine.Frame(kWaitFrame);
        const Clocks now = Clocks::Now();
        // A frame counts for the scene it began in; the home scene's first whole frame ends the run.
        const Part part = scene == "Start" ? kStart : scene == "Load" ? kLoad : kHome;
        figures.parts[part] += now - mark;
        mark = now;
        if (part == kHome) {
            figures.reachedHome = true;
            ++figures.frames;
            break;
        }
    }
    engine::KeyValueStore::Instance().Reset();
    return figures;
}

// Runs one cold start in a child process and reads its figures from a pipe.
bool RunInChild(const std::filesystem::path& save, RunFigures& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(fds[0]);
        const RunFigures figures = ColdStart(save);
        const bool sent = write(fds[1], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
        close(fds[1]);
        std::_Exit(sent ? 0 : 1);
    }
    close(fds[1]);
    const bool read_ok = read(fds[0], &out, sizeof out) == static_cast<ssize_t>(sizeof out);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read_ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brawl-cold-start-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path save = dir / "progress.db";
    // The save is written by a child too, so the parent stays as new as the runs' processes.
    {
        const pid_t child = fork();
        if (child == 0) {
            game::InstallGame();
            WriteSave(save);
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }

    std::vector<RunFigures> all;
    std::printf("%4s", "run");
    for (const char* name : kPartNames) std::printf(" %9s", (std::string(name) + " cpu").c_str());
    std::printf(" %9s %9s %7s\n", "total cpu", "total wall", "frames");
    for (int run = 0; run < runs; ++run) {
        RunFigures figures;
        if (!RunInChild(save, figures) || !figures.reachedHome) {
            std::fprintf(stderr, "bench_cold_start: run %d did not reach the home scene\n", run);
            std::filesystem::remove_all(dir);
            return 1;
        }
        Clocks total;
        std::printf("%4d", run);
        for (const Clocks& part : figures.parts) {
            std::printf(" %9.1f", part.cpu);
            total += part;
        }
        std::printf(" %9.1f %10.1f %7d\n", total.cpu, total.wall, figures.frames);
        all.push_back(figures);
    }
    std::filesystem::remove_all(dir);

    std::printf("\nmedian of %d runs (ms)   cpu      wall\n", runs);
    std::vector<double> totalCpu, totalWall;
    for (int part = 0; part < kParts; ++part) {
        std::vector<double> cpu, wall;
        for (const RunFigures& f : all) cpu.push_back(f.parts[part].cpu), wall.push_back(f.parts[part].wall);
        std::printf("  %-20s %8.1f %9.1f\n", kPartNames[part], Median(cpu), Median(wall));
    }
    for (const RunFigures& f : all) {
        Clocks total;
        for (const Clocks& part : f.parts) total += part;
        totalCpu.push_back(total.cpu), totalWall.push_back(total.wall);
    }
    std::printf("  %-20s %8.1f %9.1f   (target %.0f)\n", "to the home scene", Median(totalCpu),
                Median(totalWall), kTargetMs);
    return 0;
}
