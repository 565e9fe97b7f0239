#pragma once
// Where shipped data (assets/) and build-time generated art (generated/) are read from.
//
// Nothing is compiled in as an absolute path. The folders are found once, on first use, from the folder of
// the running executable (SDL's base path), in this order:
//   1. the environment: BRAWL_ASSETS names the shipped data folder and BRAWL_GENERATED the generated art
//      folder (each on its own; a folder named there is used or the search fails, never passed over);
//   2. the installed layout: <exe>/../share/brawl/assets and <exe>/../share/brawl/generated;
//   3. a build tree: the marker file the build writes into its top folder, beside the executable or one
//      folder up (tests and benchmarks sit one folder below the game), naming both folders.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AssetFolders {
    std::filesystem::path root;       // the shipped data: Resources/, templates/, scenes/
    std::filesystem::path generated;  // the generated art and sound: atlases/, clips/, sounds/
};

// What the search looks at. CurrentAssetPlaces() fills it for this process.
struct AssetPlaces {
    std::filesystem::path executableDir;
    std::optional<std::string> rootOverride;       // BRAWL_ASSETS
    std::optional<std::string> generatedOverride;  // BRAWL_GENERATED
    std::filesystem::path installedData;           // relative to executableDir: "../share/brawl"
    std::string buildMarker;                       // the build tree's marker file name
};

struct AssetSearch {
    std::optional<AssetFolders> found;
    std::string foundBy;             // which rule found them, for the log
    std::vector<std::string> tried;  // every place that was not used, in order, each with the reason
};

// The environment variables that override the search.
inline constexpr const char* kAssetRootVariable = "BRAWL_ASSETS";
inline constexpr const char* kGeneratedVariable = "BRAWL_GENERATED";

AssetPlaces CurrentAssetPlaces();
AssetSearch FindAssetFolders(const AssetPlaces& places);

struct AssetPaths {
    static std::filesystem::path Root();
    static std::filesystem::path Generated();
    static void SetRoot(std::filesystem::path root);
    static void SetGenerated(std::filesystem::path generated);
    // The search of this process, made on first use.
    static const AssetSearch& Search();
};

}  // namespace engine
