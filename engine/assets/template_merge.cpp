#include "engine/assets/template_merge.h"

#include <string>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

bool IsTyped(const json& component) {
    return component.is_object() && component.contains("type") && component["type"].is_string();
}

bool IsNamed(const json& object) {
    return object.is_object() && object.contains("name") && object["name"].is_string();
}

// The index in list of the nth entry (counting from 0) for which same(entry) holds, or list.size().
template <class Same>
size_t FindNth(const json& list, size_t nth, Same same) {
    for (size_t i = 0; i < list.size(); ++i)
        if (same(list[i]) && nth-- == 0) return i;
    return list.size();
}

// The nth component of a type in the derived list matches the nth of that type in the base list.
json MergeComponents(const json& base, const json& derived) {
    json out = base;
    std::vector<std::string> seen;
    for (const json& component : derived) {
        if (!IsTyped(component)) {
            out.push_back(component);  // the reader reports it
            continue;
        }
        const std::string type = component["type"].get<std::string>();
        size_t nth = 0;
        for (const std::string& s : seen) nth += s == type ? 1 : 0;
        seen.push_back(type);
        size_t at = FindNth(base, nth, [&](const json& c) { return IsTyped(c) && c["type"] == type; });
        if (at >= base.size()) {
            out.push_back(component);
            continue;
        }
        for (auto it = component.begin(); it != component.end(); ++it) out[at][it.key()] = it.value();
    }
    return out;
}

// Children match by name; among siblings of one name, the nth derived one matches the nth base one.
json MergeChildren(const json& base, const json& derived) {
    json out = base;
    std::vector<std::string> seen;
    for (const json& child : derived) {
        if (!IsNamed(child)) {
            out.push_back(child);
            continue;
        }
        const std::string name = child["name"].get<std::string>();
        size_t nth = 0;
        for (const std::string& s : seen) nth += s == name ? 1 : 0;
        seen.push_back(name);
        size_t at = FindNth(base, nth, [&](const json& c) { return IsNamed(c) && c["name"] == name; });
        if (at >= base.size())
            out.push_back(child);
        else
            out[at] = MergeOverBase(base[at], child);
    }
    return out;
}

}  // namespace

json MergeOverBase(const json& base, const json& derived) {
    if (!base.is_object() || !derived.is_object()) return derived;
    json out = base;
    for (auto it = derived.begin(); it != derived.end(); ++it) {
        const std::string& key = it.key();
        const json& value = it.value();
        const bool bothLists = out.contains(key) && out[key].is_array() && value.is_array();
        if (key == "components" && bothLists)
            out[key] = MergeComponents(out[key], value);
        else if (key == "children" && bothLists)
            out[key] = MergeChildren(out[key], value);
        else
            out[key] = value;
    }
    return out;
}

}  // namespace engine
