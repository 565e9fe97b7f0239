/*
 * Builds game objects from JSON and dumps them back to JSON. Read fills two lists, one owning the
 * objects and one pointing at those without a parent; ResolveRefs then links references by path,
 * and AdoptInto hands the objects to a scene. References are resolved after reading because a path
 * may lead to an object that comes later in the data. The dump is not input for Read: it nests
 * component values under "fields", where Read expects them beside "type".
 */
#include "engine/assets/object_tree.h"

#include <algorithm>
#include <array>

#include "engine/core/component_type.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
// Keys that Read accepts on an object. A new key must be added here as well as handled there, or
// it is reported as unknown. "template" is listed so that it gets its own message only.
const std::array<std::string_view, 10> kObjectKeys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "template"};
}

// Returns an object even for bad data: problems go to ctx.Report and reading goes on. Paths in
// reports grow with depth, so a bad tag on Wheel under the root Car is reported at
// "Car/Wheel.tag".
GameObject* ObjectTree::Read(const nlohmann::json& data, Transform* parent, const ReadContext& ctx,
                             const std::string& path) {
    auto owned = std::make_unique<GameObject>();
    GameObject* go = owned.get();
    // The raw pointer stays valid as the list grows, since only the owning pointers move. Objects
    // are stored parent first, before their children.
    objects.push_back(std::move(owned));
    if (parent)
        go->transform().SetParent(parent, false);
    else
        roots.push_back(go);
    if (!data.is_object()) {
        ctx.Report(path, "expected an object");
        return go;
    }
    std::string name = go->name();
    // The object's default name is the fallback. The report path is still the parent's here,
    // because this object's own name is not known yet.
    ReadValue(data.value("name", nlohmann::json(name)), name, ctx, path + ".name");
    go->SetName(name);
    std::string here = path.empty() ? name : path + "/" + name;
    if (data.contains("tag")) {
        std::string tag;
        ReadValue(data["tag"], tag, ctx, here + ".tag");
        go->SetTag(tag);
    }
    if (data.contains("layer")) {
        std::string layer;
        ReadValue(data["layer"], layer, ctx, here + ".layer");
        go->SetLayer(layer);
    }
    if (data.contains("active")) {
        bool active = true;
        ReadValue(data["active"], active, ctx, here + ".active");
        go->SetActive(active);
    }
    Transform& t = go->transform();
    if (data.contains("position")) {
        Vec3 p;
        ReadValue(data["position"], p, ctx, here + ".position");
        t.SetLocalPosition(p);
    }
    if (data.contains("rotation")) {
        float r = 0;
        ReadValue(data["rotation"], r, ctx, here + ".rotation");
        t.SetLocalRotation(r);
    }
    if (data.contains("scale")) {
        Vec3 s{1, 1, 1};
        ReadValue(data["scale"], s, ctx, here + ".scale");
        t.SetLocalScale(s);
    }
    if (data.contains("template")) ctx.Report(here, "template copies are only allowed in scenes");
    for (auto it = data.begin(); it != data.end(); ++it)
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end())
            ctx.Report(here + "." + it.key(), "unknown field");

    if (auto comps = data.find("components"); comps != data.end()) {
        if (!comps->is_array())
            ctx.Report(here + ".components", "expected a list");
        else
            for (size_t i = 0; i < comps->size(); ++i) {
                const auto& cj = (*comps)[i];
                std::string cpath = here + ".components[" + std::to_string(i) + "]";
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                    ctx.Report(cpath, "a component needs a \"type\"");
                    continue;
                }
                std::string type = cj["type"].get<std::string>();
                auto component = ComponentRegistry::Instance().Create(type);
                if (!component) {
                    ctx.Report(cpath, "unknown component type \"" + type + "\"");
                    continue;
                }
                // From here on reports name the component by type instead of by index, so two of
                // the same type on one object share a path.
                cpath = here + "." + type;
                if (cj.contains("enabled")) {
                    bool enabled = true;
                    ReadValue(cj["enabled"], enabled, ctx, cpath + ".enabled");
                    component->SetEnabled(enabled);
                }
                FieldReader reader(JsonData(cj), ctx, cpath);
                component->ReadFields(reader);
                // These two keys were consumed above rather than by ReadFields, so they are
                // exempted from the unknown field check.
                reader.ReportUnknown({"type", "enabled"});
                go->AddComponent(std::move(component));
            }
    }
    if (auto kids = data.find("children"); kids != data.end()) {
        if (!kids->is_array())
            ctx.Report(here + ".children", "expected a list");
        else
            for (const auto& child : *kids) Read(child, &t, ctx, here);
    }
    return go;
}

// With firstIsRoot, "Car/Body/Wheel" looks for "Body/Wheel" under a root named Car; without it,
// the whole path is searched from the first root.
GameObject* ObjectTree::FindByPath(std::string_view path, bool firstIsRoot) const {
    if (roots.empty()) return nullptr;
    if (!firstIsRoot) {
        Transform* t = roots.front()->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* root : roots) {
        if (root->name() != rootName) continue;
        // Roots may share a name, so a miss under one moves on to the next.
        if (Transform* t = root->transform().Find(rest)) return &t->gameObject();
    }
    return nullptr;
}

void ObjectTree::ResolveRefs(std::vector<PendingRef>& pending, const ReadContext& ctx, bool firstIsRoot) {
    for (auto& ref : pending) {
        GameObject* target = FindByPath(ref.targetPath, firstIsRoot);
        if (!target) {
            ctx.Report(ref.fieldPath, "broken reference \"" + ref.targetPath + "\"");
            continue;
        }
        if (!ref.assign(*target))
            ctx.Report(ref.fieldPath, "\"" + ref.targetPath + "\" has no component of the referenced type");
    }
    // Failed references are dropped too, so a later call does not report them again.
    pending.clear();
}

// Inactive objects and disabled components are written like the others, with their state as a
// value.
nlohmann::json DumpObject(const GameObject& object) {
    nlohmann::json out = {{"name", object.name()},
                          {"tag", object.tag()},
                          {"layer", object.layer()},
                          {"active", object.activeSelf()}};
    nlohmann::json& components = out["components"] = nlohmann::json::array();
    for (const auto& component : object.components()) {
        JsonWriter fields;
        fields.BeginObject();
        FieldWriter writer(fields);
        component->WriteFields(writer);
        fields.EndObject();
        components.push_back({{"type", component->Type().name},
                              {"enabled", component->enabled()},
                              {"fields", std::move(fields.Result())}});
    }
    nlohmann::json& children = out["children"] = nlohmann::json::array();
    for (const Transform* child : object.transform().children())
        children.push_back(DumpObject(child->gameObject()));
    return out;
}

// The whole tree is handed over before any active state is refreshed, so the refresh does not run
// on a half-adopted tree. The root pointers are kept, but ownership has left this object.
void ObjectTree::AdoptInto(Scene& scene) {
    for (auto& o : objects) scene.Append(std::move(o));
    objects.clear();
    for (GameObject* root : roots) root->RefreshActive(true);
}

}  // namespace engine
