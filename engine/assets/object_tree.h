#pragma once
// The object-tree data format shared by templates and scenes:
//
//   {"name": "Hero", "tag": "Alliance", "layer": "Characters", "active": true,
//    "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//    "components": [{"type": "SpriteRenderer", "enabled": true, "sprite": "hero_idle_0"}],
//    "children": [ ...objects... ]}
//
// A scene file is {"objects": [ ...objects... ]}; in a scene an object may instead be
// {"template": "Arrow", "name": ..., "position": ..., "active": ...}, a copy of that template.
// References: {"ref": "Body/AttackPoint"} is a path of object names from the file's root object (in a
// scene, the first name is a root object's); templates by asset name; sprites, clips, sounds by name.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/json_data.h"
#include "engine/core/game_object.h"

namespace engine {

// A loaded tree that is not in any scene (a template), or the objects of a scene file before adoption.
class ObjectTree {
public:
    std::vector<std::unique_ptr<GameObject>> objects;  // every object of the tree, parents first
    std::vector<GameObject*> roots;

    // Builds one object and its subtree from data; never fails (problems are reported).
    GameObject* Read(const nlohmann::json& data, Transform* parent, const ReadContext& ctx, const std::string& path);
    // Resolves the path references met while reading. Template paths start below the one root;
    // scene paths name a root object first.
    void ResolveRefs(std::vector<PendingRef>& pending, const ReadContext& ctx, bool firstIsRoot);
    GameObject* FindByPath(std::string_view path, bool firstIsRoot) const;
    // Moves every object into the scene and runs their activation hooks, roots in order.
    void AdoptInto(Scene& scene);
};

}  // namespace engine
