/*
 * Finds sprites by name in atlas descriptions that are read from disk the first time they are
 * asked for. A search by sprite name alone goes through spriteToAtlas_, which Add fills for every
 * atlas that enters; the first miss there scans the folder and the search is repeated. Names that
 * gave no atlas are remembered, so the disk is not asked again until Add or Clear drops them.
 * Pointers handed out last until their atlas is replaced or Clear runs; the generation moves at
 * both, which tells a holder such as SpriteRenderer to search again.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/asset_paths.h"
#include "engine/core/fields.h"
#include "engine/core/json_file.h"
#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

const SpriteFrame* SpriteAtlas::Find(std::string_view sprite) const {
    auto it = sprites.find(sprite);
    return it == sprites.end() ? nullptr : &it->second;
}

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

std::unique_ptr<SpriteAtlas> SpriteLibrary::ReadAtlasFile(const std::string& jsonPath,
                                                          std::string_view name) {
    LoadReport report;
    auto json = ReadJsonFile(jsonPath, &report);
    if (!json) return nullptr;
    // The object check comes first because indexing an array or a number by key throws; on an
    // object a missing key reads as null and is refused here.
    if (!json->is_object() || !(*json)["sprites"].is_object()) {
        report.Add(jsonPath, "", "expected {\"image\": ..., \"sprites\": {...}}");
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->name = std::string(name);
    // The image path is relative to the description: dir/ui.json read as "ui" without an image key
    // gives dir/ui.lz4.
    std::string image = json->value("image", atlas->name + ".lz4");
    atlas->imagePath = (fs::path(jsonPath).parent_path() / image).string();
    for (auto& [spriteName, s] : (*json)["sprites"].items()) {
        if (!s.is_object()) {
            report.Add(jsonPath, "sprites/" + spriteName, "expected an object");
            continue;
        }
        SpriteFrame f;
        f.name = spriteName;
        const auto& entry = s;  // clang before 16 cannot capture a structured binding in a lambda
        // A key that is absent or not a number leaves the field's default: a pivot stays 0.5,
        // while a size stays 0 and drops the sprite below.
        auto num = [&](const char* key, auto& out) {
            auto it = entry.find(key);
            if (it != entry.end() && it->is_number()) out = it->get<std::remove_reference_t<decltype(out)>>();
        };
        num("x", f.x);
        num("y", f.y);
        num("w", f.w);
        num("h", f.h);
        num("pivotX", f.pivotX);
        num("pivotY", f.pivotY);
        if (f.w <= 0 || f.h <= 0) {
            report.Add(jsonPath, "sprites/" + spriteName, "sprite has no size");
            continue;
        }
        atlas->sprites.emplace(spriteName, std::move(f));
    }
    return atlas;
}

const SpriteAtlas* SpriteLibrary::Atlas(std::string_view name) {
    if (auto it = atlases_.find(name); it != atlases_.end()) return it->second.get();
    if (missingAtlases_.contains(name)) return nullptr;
    fs::path json = AssetPaths::Generated() / "atlases" / (std::string(name) + ".json");
    std::unique_ptr<SpriteAtlas> atlas;
    if (fs::exists(json)) atlas = ReadAtlasFile(json.string(), name);
    if (!atlas) {
        Log().warn("no sprite atlas named \"{}\" in {}", name,
                   (AssetPaths::Generated() / "atlases").string());
        missingAtlases_.emplace(name);
        return nullptr;
    }
    return &Add(std::move(*atlas));
}

const SpriteAtlas& SpriteLibrary::Add(SpriteAtlas atlas) {
    atlas.version = nextVersion_++;
    ++generation_;
    // Copied now, as the atlas is moved from before the name is last used.
    std::string name = atlas.name;
    missingAtlases_.erase(name);
    auto owned = std::make_unique<SpriteAtlas>(std::move(atlas));
    // The first atlas to bring a sprite name keeps it: if b was added before a and both hold star,
    // a search without an atlas gives b's.
    for (const auto& [sprite, frame] : owned->sprites) spriteToAtlas_.try_emplace(sprite, name);
    auto& slot = atlases_[name];
    slot = std::move(owned);
    return *slot;
}

void SpriteLibrary::IndexAll() {
    // Set before the folder is looked at, so a folder that is not there is not looked for again
    // until Clear.
    indexed_ = true;
    fs::path dir = AssetPaths::Generated() / "atlases";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same sprite name resolves the same way on every run
    for (const auto& f : files) Atlas(f.stem().string());
}

// The view points into spriteToAtlas_, whose entries are not overwritten, so it lasts until Clear.
std::string_view SpriteLibrary::AtlasOfSprite(std::string_view sprite) {
    if (!indexed_) IndexAll();
    auto it = spriteToAtlas_.find(sprite);
    return it == spriteToAtlas_.end() ? std::string_view{} : std::string_view(it->second);
}

bool SpriteLibrary::HasAtlasFile(std::string_view name) const {
    if (atlases_.contains(name)) return true;
    std::error_code ec;
    return fs::exists(AssetPaths::Generated() / "atlases" / (std::string(name) + ".json"), ec);
}

SpriteLookup SpriteLibrary::Find(std::string_view sprite, std::string_view atlasName) {
    const SpriteAtlas* atlas = nullptr;
    if (!atlasName.empty()) {
        atlas = Atlas(atlasName);
    } else {
        auto it = spriteToAtlas_.find(sprite);
        if (it == spriteToAtlas_.end() && !indexed_) {
            IndexAll();
            it = spriteToAtlas_.find(sprite);
        }
        if (it != spriteToAtlas_.end()) atlas = Atlas(it->second);
    }
    const SpriteFrame* frame = atlas ? atlas->Find(sprite) : nullptr;
    if (!frame) {
        if (atlasName.empty())
            LogOnce(spdlog::level::warn, fmt::format("no sprite named \"{}\"", sprite));
        else
            LogOnce(spdlog::level::warn,
                    fmt::format("no sprite named \"{}\" in atlas \"{}\"", sprite, atlasName));
        return {};
    }
    return {atlas, frame};
}

// nextVersion_ goes on counting, so an atlas read again does not get the version it had before.
void SpriteLibrary::Clear() {
    atlases_.clear();
    missingAtlases_.clear();
    spriteToAtlas_.clear();
    indexed_ = false;
    ++generation_;
}

}  // namespace engine
