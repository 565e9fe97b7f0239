#include "engine/platform/data_dir.h"

#include <SDL.h>

#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {
std::filesystem::path& Override() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

std::filesystem::path DefaultDataDir() {
    if (!Override().empty()) return Override();
    // SDL creates the folder; it needs no SDL_Init.
    if (char* pref = SDL_GetPrefPath("brawl-studio", "brawl")) {
        std::filesystem::path dir = pref;
        SDL_free(pref);
        return dir;
    }
    // Without a preference folder the game still saves, next to where it runs.
    std::error_code ec;
    std::filesystem::path fallback = std::filesystem::current_path(ec) / "save";
    Log().warn("No preference folder ({}); saving in {}", SDL_GetError(), fallback.string());
    return fallback;
}

void SetDataDirOverride(const std::filesystem::path& dir) {
    Override() = dir;
}

}  // namespace engine
