#pragma once
// Where the game keeps its saved files: SDL's per-user preference folder, or the folder given with
// the --data-dir option.
#include <filesystem>

namespace engine {

// The data folder: the override when one is set, otherwise SDL's preference path for the game.
std::filesystem::path DefaultDataDir();
// Sets the folder the --data-dir option names; an empty path clears it.
void SetDataDirOverride(const std::filesystem::path& dir);

}  // namespace engine
