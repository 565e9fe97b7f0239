#include "engine/platform/data_dir.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

bool PrepareDataDir(const std::filesystem::path& dir, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        why = ec ? ec.message() : "not a folder";
        return false;
    }
    // A file really made and taken away again: the folder's mode does not tell a read-only disk, and a
    // process allowed everything may still not write there.
    const std::filesystem::path probe = dir / (".brawl-write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0) {
        why = std::string("files cannot be made in it (") + std::strerror(errno) + ")";
        return false;
    }
    ::close(fd);
    std::filesystem::remove(probe, ec);
    return true;
}

}  // namespace engine
