#include "engine/core/asset_paths.h"

namespace engine {

namespace {
std::filesystem::path& root() {
    static std::filesystem::path p = BRAWL_DEFAULT_ASSET_DIR;
    return p;
}
std::filesystem::path& generated() {
    static std::filesystem::path p = BRAWL_DEFAULT_GENERATED_DIR;
    return p;
}
}  // namespace

std::filesystem::path AssetPaths::Root() {
    return root();
}
std::filesystem::path AssetPaths::Generated() {
    return generated();
}
void AssetPaths::SetRoot(std::filesystem::path p) {
    root() = std::move(p);
}
void AssetPaths::SetGenerated(std::filesystem::path p) {
    generated() = std::move(p);
}

}  // namespace engine
