// The game executable: a window to play in, or a headless run for tests and screenshots.
//
// Exit codes: 0 the run ended and everything it had to write was written; 1 the run ended but the saved
// progress (or the screenshot) could not be written in full; 2 nothing was run, because the command line,
// the game's data, the scene, the input script, the data folder or the screenshot path cannot be used.
#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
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
constexpr int kExitUnsaved = 1;
constexpr int kExitRefused = 2;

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

// The script of --input, or nothing (said on stderr) when it cannot be read or has any bad entry: a run
// that skipped some of its input would not be the run that was asked for.
std::optional<engine::InputScript> LoadInputScript(const std::string& file) {
    auto script = engine::InputScript::Load(file, /*logFaults=*/false);
    if (!script) {
        std::fprintf(stderr, "brawl: cannot read the input script \"%s\"\n", file.c_str());
        return std::nullopt;
    }
    const auto& faults = script->faults();
    if (faults.empty()) return script;
    std::fprintf(stderr, "brawl: the input script \"%s\" has %zu bad entries; nothing was played:\n",
                 file.c_str(), faults.size());
    for (size_t i = 0; i < faults.size() && i < engine::InputScript::kFaultsLogged; ++i)
        std::fprintf(stderr, "  %s\n", faults[i].c_str());
    if (faults.size() > engine::InputScript::kFaultsLogged)
        std::fprintf(stderr, "  ... and %zu more\n", faults.size() - engine::InputScript::kFaultsLogged);
    return std::nullopt;
}

// Whether the last frame can be written where --screenshot says, found before the first frame. A file that
// was not there is taken away again.
bool CheckScreenshotPath(const std::string& path) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    std::FILE* file = std::filesystem::is_directory(path, ec) ? nullptr : std::fopen(path.c_str(), "ab");
    if (!file) {
        std::fprintf(stderr, "brawl: the screenshot \"%s\" cannot be written (%s)\n", path.c_str(),
                     std::filesystem::is_directory(path, ec) ? "it is a folder" : std::strerror(errno));
        return false;
    }
    std::fclose(file);
    if (!existed) std::filesystem::remove(path, ec);
    return true;
}

// The store's last commit; false (said on stderr) when changes of this run did not reach the save.
bool SaveProgress() {
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    if (store.CommitNow()) return true;
    std::fprintf(stderr,
                 "brawl: %zu changes to the saved progress could not be written to %s (%s); they are lost\n",
                 store.PendingChanges(), store.File().string().c_str(),
                 std::string(engine::StoreFaultText(store.Fault())).c_str());
    return false;
}

// Whether the shipped data and the generated art were found (engine/core/asset_paths.h); says where they
// are, or every place looked at and how to point the game at them.
bool FindGameData() {
    const engine::AssetSearch& search = engine::AssetPaths::Search();
    if (search.found) {
        engine::Log().info("Game data from {} and art from {} (found by {})", search.found->root.string(),
                           search.found->generated.string(), search.foundBy);
        return true;
    }
    std::fprintf(stderr, "brawl: the game's data cannot be found. Looked at:\n");
    for (const std::string& place : search.tried) std::fprintf(stderr, "  %s\n", place.c_str());
    std::fprintf(stderr, "Install the game again, or set %s and %s to its data and art folders.\n",
                 engine::kAssetRootVariable, engine::kGeneratedVariable);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "brawl: %s\n%s", error.c_str(), app::UsageText().c_str());
        return kExitRefused;
    }
    if (options->help) {
        std::printf("%s", app::UsageText().c_str());
        return 0;
    }
    if (!FindGameData()) return kExitRefused;
    game::InstallGame();
    std::string scene = options->scene.empty() ? kFirstScene : options->scene;
    if (!engine::SceneFileExists(scene)) {
        std::fprintf(stderr, "brawl: no scene named \"%s\"\n", engine::LogExcerpt(scene).c_str());
        return kExitRefused;
    }
    std::optional<engine::InputScript> script;
    if (!options->inputScript.empty() && !(script = LoadInputScript(options->inputScript)))
        return kExitRefused;
    if (!options->screenshot.empty() && !CheckScreenshotPath(options->screenshot)) return kExitRefused;
    // A folder given on the command line must hold the saves; the player's own folder plays on without
    // saving when it cannot (the store says so).
    if (!options->dataDir.empty()) {
        if (!engine::PrepareDataDir(options->dataDir, error)) {
            std::fprintf(stderr, "brawl: the data folder \"%s\" cannot be used: %s\n",
                         options->dataDir.c_str(), error.c_str());
            return kExitRefused;
        }
        engine::SetDataDirOverride(options->dataDir);
    }
    engine::KeyValueStore::Instance().OpenFile(engine::DefaultDataDir() / kSaveFileName);

    engine::Engine engine;
    engine::RenderService& window = engine::InstallEngineServices(engine, {options->headless});
    if (script) engine::Input::Get()->PlayScript(std::move(*script));
    engine.LoadSceneNow(scene);
    RunLoop(engine, *options);
    int code = 0;
    if (!options->screenshot.empty() && !window.SaveScreenshot(options->screenshot)) code = kExitUnsaved;
    if (!SaveProgress()) code = kExitUnsaved;
    return code;
}
