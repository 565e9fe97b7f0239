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
//
// A template file may name a base template file: {"base": "hero_base", "name": "hero_mage", ...}. The
// file is laid over its base's data (with the base's own base merged in first; bases may chain):
//  - object keys (name, tag, layer, active, position, rotation, scale) given in the file replace the base's;
//  - a component matches the base's component of the same type (the second of a type matches the
//    base's second of it, and so on); the fields it gives are laid over the base's by the two rules
//    below, the others are kept; a component with no match is added after the base's;
//  - a field that holds a list of records (objects that are not references, like a fighter's
//    "setting" list) merges with the base's list by index: element i is laid over the base's element
//    i field by field, by these same two rules (so a list of records inside it merges too); elements
//    past the end of the base's list are added, and the base's elements past the end of the file's
//    list are kept (a shorter list changes the first elements only, [] changes none). Elements match
//    by position alone, never by a name field;
//  - every other field value replaces the base's whole: a plain value, a list of plain values
//    ("baseStatus", a size), a list of references, a lone record (a reference, a call);
//  - a child matches the base's child of the same name (by order among siblings of one name) and is
//    merged by these same rules, recursively; a child with no match is added after the base's.
// Nothing can be removed: a list of records cannot be shortened or replaced whole, so a base holds
// only the elements that every file over it has. Only a template's root names a base, and a base is
// a template file of its own (so it loads, and is checked, on its own too). A missing base or a cycle
// of bases is reported at the file's "base" and the file loads without it; problems in the merged
// data are reported against the file being loaded, at their path in the merged tree.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/json_data.h"

namespace engine {

// A loaded tree that is not in any scene (a template), or the objects of a scene file before adoption.
class ObjectTree {
  public:
    std::vector<std::unique_ptr<GameObject>> objects;  // every object of the tree, parents first
    std::vector<GameObject*> roots;

    // Builds one object and its subtree from data; never fails (problems are reported).
    GameObject* Read(const nlohmann::json& data, Transform* parent, const ReadContext& ctx,
                     const std::string& path);
    // Resolves the path references met while reading. Template paths start below the one root;
    // scene paths name a root object first.
    void ResolveRefs(std::vector<PendingRef>& pending, const ReadContext& ctx, bool firstIsRoot);
    GameObject* FindByPath(std::string_view path, bool firstIsRoot) const;
    // Moves every object into the scene and runs their activation hooks, roots in order.
    void AdoptInto(Scene& scene);
};

// A debug dump of an object and its subtree: its own keys and every component's fields (the transform
// first), written through the same field lists that load and clone them.
nlohmann::json DumpObject(const GameObject& object);

}  // namespace engine
