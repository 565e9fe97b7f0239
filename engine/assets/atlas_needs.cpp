/*
 * Walks a scene's JSON or the dump of an object tree and tries each distinct string against the
 * sprite, clip and template libraries, adding the atlases it finds to the caller's set. A string
 * that names a template sends the walk into that template's dump, by the same route. Each
 * collecting call starts a new walk, so what was already looked up is forgotten between calls
 * while the output set can gather several.
 */
#include "engine/assets/atlas_needs.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/asset_paths.h"
#include "engine/core/game_object.h"
#include "engine/core/json_file.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_library.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

class AtlasWalk {
  public:
    explicit AtlasWalk(AtlasNames& out) : out_(out) {}

    void Object(const GameObject& root) { Json(DumpObject(root)); }

    void Template(std::string_view name) {
        // The name is recorded before the template is read, so templates that name themselves or
        // each other cannot recurse forever. This also covers the starting template, whose name
        // has not passed through Name().
        if (!visited_.emplace(name).second) return;
        if (const GameObject* t = TemplateLibrary::Instance().Get(name)) Object(*t);
    }

    void Json(const nlohmann::json& j) {
        if (j.is_string()) {
            Name(j.get_ref<const std::string&>());
        } else if (j.is_structured()) {
            for (const auto& item : j) Json(item);
            if (j.is_object())
                for (const auto& [key, value] : j.items()) Name(key);  // maps keyed by sprite name
        }
    }

  private:
    // A string of the data: whatever it names that draws.
    void Name(const std::string& s) {
        // The tests below are independent: one string may be a sprite, an atlas and a template at
        // once, and each match counts.
        if (s.empty() || !seen_.emplace(s).second) return;
        SpriteLibrary& sprites = SpriteLibrary::Instance();
        if (std::string_view atlas = sprites.AtlasOfSprite(s); !atlas.empty()) out_.emplace(atlas);
        if (sprites.HasAtlasFile(s)) out_.emplace(s);
        if (fs::exists(AssetPaths::Generated() / "clips" / (s + ".json")))
            if (const ClipLibrary* library = ClipLibraries::Instance().Find(s);
                library && !library->atlas.empty())
                out_.emplace(library->atlas);
        if (TemplateLibrary::Instance().Exists(s)) Template(s);
    }

    AtlasNames& out_;
    std::set<std::string, std::less<>> visited_, seen_;
};

}  // namespace

void CollectAtlasesOf(const GameObject& root, AtlasNames& out) {
    AtlasWalk(out).Object(root);
}

void CollectAtlasesOfTemplate(std::string_view name, AtlasNames& out) {
    AtlasWalk(out).Template(name);
}

void CollectAtlasesOfScene(std::string_view scene, AtlasNames& out) {
    const fs::path file = AssetPaths::Root() / "scenes" / (std::string(scene) + ".json");
    if (auto json = ReadJsonFile(file.string(), nullptr)) AtlasWalk(out).Json(*json);
}

}  // namespace engine
