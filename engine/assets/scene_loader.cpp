/*
 * Turns a scene name into live objects in a Scene. A name is checked and made into a path under
 * the asset root, and its JSON comes from the read-ahead store or from disk. Plain entries are
 * read into an ObjectTree, their references are resolved and the tree is adopted; entries that
 * name a template are set aside and placed afterwards, so they follow the plain objects whatever
 * their place in the list. Problems go to a LoadReport and loading goes on with what is left. The
 * read-ahead store is shared by the free functions here and keyed by full file path.
 */
#include "engine/assets/scene_loader.h"

#include <map>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/asset_paths.h"
#include "engine/core/json_file.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
std::filesystem::path SceneFile(std::string_view name) {
    // The suffix is joined to the name as text, so a dot in a name is kept: "Arena.2" gives
    // "Arena.2.json".
    return AssetPaths::Root() / "scenes" / (std::string(name) + ".json");
}

bool IsPlainName(std::string_view name) {
    // Keeps a name inside the scenes folder: "Menu" passes, while "", "..", "sub/Menu" and
    // "sub\Menu" do not.
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

// Scene files parsed ahead of their load, each used by one load; by path, so a change of the asset root
// (tests) never loads a file of another root.
std::map<std::string, nlohmann::json, std::less<>>& ReadAhead() {
    static std::map<std::string, nlohmann::json, std::less<>> files;
    return files;
}

// A copy of a template placed in the scene, with the object keys it may override.
void PlaceTemplateCopy(Scene& scene, const nlohmann::json& j, const ReadContext& ctx,
                       const std::string& path) {
    // The caller has checked that the key exists, which operator[] on a const json requires. A
    // value that is not a string becomes an empty name and ends in the report below.
    std::string name = j["template"].is_string() ? j["template"].get<std::string>() : "";
    GameObject* original = name.empty() ? nullptr : TemplateLibrary::Instance().Get(name);
    if (!original) {
        ctx.Report(path, "no template named \"" + name + "\"");
        return;
    }
    // The copy is made first and then changed, so the library's original keeps its own values for
    // later copies.
    GameObject& copy = scene.Instantiate(*original);
    // nlohmann::json keeps object keys sorted, so the overrides are applied in alphabetical order
    // ("active" before "position") and not in the order of the file.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        std::string here = path + "." + key;
        if (key == "template") continue;
        if (key == "name") {
            std::string n;
            ReadValue(*it, n, ctx, here);
            copy.SetName(n);
        } else if (key == "tag") {
            std::string tag;
            ReadValue(*it, tag, ctx, here);
            copy.SetTag(tag);
        } else if (key == "position") {
            Vec3 p;
            ReadValue(*it, p, ctx, here);
            copy.transform().SetLocalPosition(p);
        } else if (key == "rotation") {
            float r = 0;
            ReadValue(*it, r, ctx, here);
            copy.transform().SetLocalRotation(r);
        } else if (key == "scale") {
            Vec3 s{1, 1, 1};
            ReadValue(*it, s, ctx, here);
            copy.transform().SetLocalScale(s);
        } else if (key == "active") {
            bool active = true;
            ReadValue(*it, active, ctx, here);
            copy.SetActive(active);
        } else {
            ctx.Report(here, "a template copy takes only name, tag, position, rotation, scale and active");
        }
    }
}
}  // namespace

bool SceneFileExists(std::string_view name) {
    std::error_code ec;
    // The name test comes first, so a name with a folder in it never reaches the file system. With
    // the error code, a failing lookup gives false instead of throwing.
    return IsPlainName(name) && std::filesystem::is_regular_file(SceneFile(name), ec);
}

bool CheckSceneFile(std::string_view name, std::string& reason) {
    if (!SceneFileExists(name)) {
        reason = "no scene named \"" + std::string(name) + "\"";
        return false;
    }
    LoadReport report;
    // The file is only parsed and its outer shape tested; the objects themselves are not read, so
    // problems inside them do not show up here.
    const auto json = ReadJsonFile(SceneFile(name), &report);
    if (!json) {
        reason = report.Lines().empty() ? "its file cannot be read" : report.Lines().front();
        return false;
    }
    // For JSON that is not an object, end() is only a placeholder; the condition below tests
    // is_object() first and so never dereferences it.
    const auto objects = json->is_object() ? json->find("objects") : json->end();
    if (!json->is_object() || objects == json->end() || !objects->is_array()) {
        reason = "its file holds no list of objects";
        return false;
    }
    return true;
}

void LoadSceneInto(Scene& scene, std::string_view name, LoadReport* report) {
    LoadReport scratch;
    // From here on r is valid whether or not the caller passed a report, so nothing below has to
    // test for null.
    LoadReport& r = report ? *report : scratch;
    if (!IsPlainName(name)) {
        r.Add(std::string(name), "", "not a scene name");
        return;
    }
    std::filesystem::path file = SceneFile(name);
    std::optional<nlohmann::json> json;
    if (auto ahead = ReadAhead().find(file.string()); ahead != ReadAhead().end()) {
        // The data is moved out before the erase destroys its entry. Each kept file thus serves
        // one load, and the next load of that scene reads the disk again.
        json = std::move(ahead->second);
        ReadAhead().erase(ahead);
    } else {
        json = ReadJsonFile(file, &r);
    }
    if (!json) return;
    std::vector<PendingRef> pending;
    ReadContext ctx{file.string(), &r, &pending};
    if (!json->is_object()) {
        ctx.Report("", "a scene file is an object with \"objects\"");
        return;
    }
    for (auto it = json->begin(); it != json->end(); ++it)
        if (it.key() != "objects") ctx.Report(it.key(), "unknown field");
    // copies points into *json, which therefore has to stay alive and unchanged until the copies
    // are placed.
    ObjectTree tree;
    std::vector<std::pair<const nlohmann::json*, std::string>> copies;
    if (auto objects = json->find("objects"); objects != json->end() && objects->is_array()) {
        for (size_t i = 0; i < objects->size(); ++i) {
            const auto& o = (*objects)[i];
            // An entry that is not an object also goes to tree.Read, which reports it. The path is
            // kept for later messages: a bad position in the third entry is reported at
            // "objects[2].position".
            if (o.is_object() && o.contains("template"))
                copies.emplace_back(&o, "objects[" + std::to_string(i) + "]");
            else
                tree.Read(o, nullptr, ctx, "");
        }
    } else {
        ctx.Report("objects", "expected a list");
    }
    // References are resolved while the tree holds just the plain objects, before adoption moves
    // them out of it. The template copies do not exist yet, so a path in the scene file cannot
    // lead into one.
    tree.ResolveRefs(pending, ctx, /*firstIsRoot=*/true);
    tree.AdoptInto(scene);
    for (const auto& [j, path] : copies) PlaceTemplateCopy(scene, *j, ctx, path);
    // What the scene's objects need when they first play (an inactive panel shown mid-battle) is made
    // ready while the scene loads.
    for (GameObject* root : scene.Roots()) root->Preload();
}

bool ReadSceneAhead(std::string_view name) {
    // A file that is already kept counts as false too, so false alone does not mean that the scene
    // is unreadable.
    if (!SceneFileExists(name) || IsSceneReadAhead(name)) return false;
    auto json = ReadJsonFile(SceneFile(name), nullptr);
    if (!json) return false;  // its load reads it again and reports why
    // The key must be built exactly as LoadSceneInto builds its own, or the kept file would not be
    // found.
    ReadAhead().emplace(SceneFile(name).string(), std::move(*json));
    return true;
}

bool IsSceneReadAhead(std::string_view name) {
    return ReadAhead().find(SceneFile(name).string()) != ReadAhead().end();
}

void ForgetScenesReadAhead() {
    ReadAhead().clear();
}

}  // namespace engine
