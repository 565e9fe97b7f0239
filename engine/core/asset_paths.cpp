#include "engine/core/asset_paths.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

// A folder holds the shipped data when it has its scenes, the generated art when it has its atlases.
constexpr const char* kRootProbe = "scenes";
constexpr const char* kGeneratedProbe = "atlases";
constexpr std::string_view kMarkerRootKey = "assets=";
constexpr std::string_view kMarkerGeneratedKey = "generated=";

// Why a folder cannot be used; empty when it can.
std::string Unusable(const fs::path& dir, const char* probe) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return "no folder there";
    if (!fs::is_directory(dir / probe, ec)) return fmt::format("it has no {} folder", probe);
    return {};
}

// SDL's base path ends in a separator; without it the parent is the folder above.
fs::path WithoutTrailingSeparator(fs::path dir) {
    return dir.has_filename() || !dir.has_parent_path() || dir == dir.root_path() ? dir : dir.parent_path();
}

struct Candidate {
    std::string name;
    fs::path root;
    fs::path generated;
};

// The folders a build tree's marker names: one "assets=" and one "generated=" line.
std::optional<Candidate> ReadMarker(const fs::path& file, std::vector<std::string>& tried) {
    std::ifstream in(file);
    if (!in) {
        tried.push_back(fmt::format("a build tree's marker {}: no file there", file.string()));
        return std::nullopt;
    }
    Candidate candidate{fmt::format("the build tree's marker {}", file.string()), {}, {}};
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(kMarkerRootKey)) candidate.root = line.substr(kMarkerRootKey.size());
        if (line.starts_with(kMarkerGeneratedKey))
            candidate.generated = line.substr(kMarkerGeneratedKey.size());
    }
    if (candidate.root.empty() || candidate.generated.empty()) {
        tried.push_back(fmt::format("{}: it does not name both folders", candidate.name));
        return std::nullopt;
    }
    return candidate;
}

// An override that is set is used as it is or fails the search; an empty one counts as not set.
std::optional<fs::path> Override(const std::optional<std::string>& value, const char* variable,
                                 const char* probe, AssetSearch& search, bool& failed) {
    if (!value || value->empty()) return std::nullopt;
    if (std::string why = Unusable(*value, probe); !why.empty()) {
        search.tried.push_back(fmt::format("{}={}: {}", variable, *value, why));
        failed = true;
        return std::nullopt;
    }
    // Made absolute, so the log names the folder whatever the working folder was.
    std::error_code ec;
    const fs::path absolute = fs::absolute(*value, ec);
    return ec ? fs::path(*value) : absolute;
}

// Whether the folder can be used; when not, says so among the places tried.
bool Usable(const std::string& candidate, const fs::path& dir, const char* probe, AssetSearch& search) {
    const std::string why = Unusable(dir, probe);
    if (!why.empty()) search.tried.push_back(fmt::format("{}: {} ({})", candidate, dir.string(), why));
    return why.empty();
}

// Takes the candidate when each folder that is not overridden can be used.
bool TryCandidate(const Candidate& candidate, const std::optional<fs::path>& root,
                  const std::optional<fs::path>& generated, AssetSearch& search) {
    if (!root && !Usable(candidate.name, candidate.root, kRootProbe, search)) return false;
    if (!generated && !Usable(candidate.name, candidate.generated, kGeneratedProbe, search)) return false;
    search.found = AssetFolders{root.value_or(candidate.root), generated.value_or(candidate.generated)};
    search.foundBy = candidate.name;
    if (root) search.foundBy += fmt::format(", with {}", kAssetRootVariable);
    if (generated) search.foundBy += fmt::format(", with {}", kGeneratedVariable);
    return true;
}
}  // namespace

AssetPlaces CurrentAssetPlaces() {
    AssetPlaces places;
    // SDL finds the executable's folder without SDL_Init.
    if (char* base = SDL_GetBasePath()) {
        places.executableDir = base;
        SDL_free(base);
    }
    if (const char* value = std::getenv(kAssetRootVariable)) places.rootOverride = value;
    if (const char* value = std::getenv(kGeneratedVariable)) places.generatedOverride = value;
    places.installedData = BRAWL_INSTALLED_DATA_DIR;
    places.buildMarker = BRAWL_BUILD_MARKER;
    return places;
}

AssetSearch FindAssetFolders(const AssetPlaces& places) {
    AssetSearch search;
    bool failed = false;
    const auto root = Override(places.rootOverride, kAssetRootVariable, kRootProbe, search, failed);
    const auto generated =
        Override(places.generatedOverride, kGeneratedVariable, kGeneratedProbe, search, failed);
    if (failed) return search;
    if (root && generated) {
        search.found = AssetFolders{*root, *generated};
        search.foundBy = fmt::format("{} and {}", kAssetRootVariable, kGeneratedVariable);
        return search;
    }
    if (places.executableDir.empty()) {
        search.tried.push_back("the executable's folder: unknown, so no folder beside it was looked at");
        return search;
    }
    const fs::path exe = WithoutTrailingSeparator(places.executableDir);
    const fs::path installed = (exe / places.installedData).lexically_normal();
    if (TryCandidate({"the installed layout", installed / "assets", installed / "generated"}, root, generated,
                     search))
        return search;
    for (const fs::path& dir : {exe, exe.parent_path()}) {
        const auto marker = ReadMarker(dir / places.buildMarker, search.tried);
        if (marker && TryCandidate(*marker, root, generated, search)) return search;
    }
    return search;
}

namespace {
struct Chosen {
    std::optional<fs::path> root;
    std::optional<fs::path> generated;
};
Chosen& chosen() {
    static Chosen folders;
    return folders;
}

// The searched folder, or an empty path (files are then looked up from the working folder) after saying
// once where the search looked.
fs::path Searched(fs::path AssetFolders::*folder) {
    const AssetSearch& search = AssetPaths::Search();
    if (search.found) return (*search.found).*folder;
    LogOnceLazy(spdlog::level::err, "asset folders not found", [&] {
        std::string line = "The game's data folders were not found; looked at:";
        for (const std::string& place : search.tried) line += "\n  " + place;
        return line;
    });
    return {};
}
}  // namespace

std::filesystem::path AssetPaths::Root() {
    auto& root = chosen().root;
    if (!root) root = Searched(&AssetFolders::root);
    return *root;
}
std::filesystem::path AssetPaths::Generated() {
    auto& generated = chosen().generated;
    if (!generated) generated = Searched(&AssetFolders::generated);
    return *generated;
}
void AssetPaths::SetRoot(std::filesystem::path p) {
    chosen().root = std::move(p);
}
void AssetPaths::SetGenerated(std::filesystem::path p) {
    chosen().generated = std::move(p);
}
const AssetSearch& AssetPaths::Search() {
    static const AssetSearch search = FindAssetFolders(CurrentAssetPlaces());
    return search;
}

}  // namespace engine
