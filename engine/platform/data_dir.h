#pragma once
// Where the game keeps its saved files: SDL's per-user preference folder, or the folder given with
// the --data-dir option.
#include <filesystem>
#include <string>

namespace engine {

// The data folder: the override when one is set, otherwise SDL's preference path for the game.
std::filesystem::path DefaultDataDir();
// Sets the folder the --data-dir option names; an empty path clears it.
void SetDataDirOverride(const std::filesystem::path& dir);
// Makes the folder when it is missing and checks that files can be made in it; false with the reason
// ("not a folder", "Read-only file system", ...) when it cannot hold saves.
bool PrepareDataDir(const std::filesystem::path& dir, std::string& why);

}  // namespace engine
