// The game executable: a window to play in, or a headless run for tests and screenshots.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/assets/scene_loader.h"
#include "engine/platform/log.h"
#include "engine/render/render_service.h"
#include "game/game_components.h"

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
    game::RegisterGameComponents();
    std::string scene = options->scene.empty() ? "Empty" : options->scene;
    if (!engine::SceneFileExists(scene)) {
        std::fprintf(stderr, "brawl: no scene named \"%s\"\n", scene.c_str());
        return 2;
    }
    engine::Engine engine;
    engine::RenderOptions renderOptions;
    renderOptions.headless = options->headless;
    engine::RenderService& window = engine::AddRenderServices(engine, renderOptions);
    engine.LoadSceneNow(scene);
    int frames = options->frames < 0 ? 1 : options->frames;
    engine.RunFrames(frames);
    if (!options->screenshot.empty() && !window.SaveScreenshot(options->screenshot)) return 1;
    return 0;
}
