// The game executable: a window to play in, or a headless run for tests and screenshots.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/input.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/render_service.h"
#include "engine/runtime/engine_services.h"
#include "game/game.h"

namespace {

constexpr const char* kFirstScene = "Start";
constexpr const char* kSaveFileName = "progress.db";
constexpr int kDefaultHeadlessFrames = 600;  // ten seconds of play when no frame count is given
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a stalled window does not make the game jump ahead

// Runs the game until the frame count is reached or the window asks to quit. A counted run steps every
// frame by the same time, in a window too, so it plays the same as headless.
void RunLoop(engine::Engine& engine, const app::Options& options) {
    const int frames =
        options.frames >= 0 ? options.frames : (options.headless ? kDefaultHeadlessFrames : -1);
    engine::Input* input = engine::Input::Get();
    uint64_t last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        float dt = kHeadlessFrameTime;
        if (!options.headless && options.frames < 0) {
            uint64_t now = SDL_GetPerformanceCounter();
            dt = std::clamp(static_cast<float>((now - last) / ticksPerSecond), 0.0f, kLongestFrame);
            last = now;
        }
        engine.Frame(dt);
        if (input && input->QuitRequested()) break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "brawl: %s\n%s", error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::UsageText().c_str());
        return 0;
    }
    game::InstallGame();
    std::string scene = options->scene.empty() ? kFirstScene : options->scene;
    if (!engine::SceneFileExists(scene)) {
        std::fprintf(stderr, "brawl: no scene named \"%s\"\n", scene.c_str());
        return 2;
    }
    if (!options->dataDir.empty()) engine::SetDataDirOverride(options->dataDir);
    engine::KeyValueStore::Instance().OpenFile(engine::DefaultDataDir() / kSaveFileName);

    engine::Engine engine;
    engine::RenderService& window = engine::InstallEngineServices(engine, {options->headless});
    if (!options->inputScript.empty() && !engine::Input::Get()->PlayScript(options->inputScript)) {
        std::fprintf(stderr, "brawl: cannot read the input script \"%s\"\n", options->inputScript.c_str());
        return 2;
    }
    engine.LoadSceneNow(scene);
    RunLoop(engine, *options);
    if (!options->screenshot.empty() && !window.SaveScreenshot(options->screenshot)) return 1;
    return 0;
}
