#pragma once
// Where shipped data (assets/) and build-time generated art (generated/) are read from.
#include <filesystem>

namespace engine {

struct AssetPaths {
    static std::filesystem::path Root();
    static std::filesystem::path Generated();
    static void SetRoot(std::filesystem::path root);
    static void SetGenerated(std::filesystem::path generated);
};

}  // namespace engine
