#include "engine/assets/template_merge.h"

#include <algorithm>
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

// A reference ({"ref": path}) is one value, not a record of fields.
bool IsRecord(const json& value) {
    return value.is_object() && !value.contains("ref");
}

bool IsRecordList(const json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), IsRecord);
}

json MergeRecord(const json& base, const json& derived);

// A field's value over the base's: a list of records merges by index (element i over the base's
// element i, extra elements added, the base's later ones kept); any other value replaces the base's.
json MergeField(const json& base, const json& derived) {
    if (!IsRecordList(base) || !IsRecordList(derived)) return derived;
    json out = base;
    for (size_t i = 0; i < derived.size(); ++i) {
        if (i < out.size())
            out[i] = MergeRecord(out[i], derived[i]);
        else
            out.push_back(derived[i]);
    }
    return out;
}

// The fields a record gives are merged over the base's (MergeField); the others are kept.
json MergeRecord(const json& base, const json& derived) {
    json out = base;
    for (auto it = derived.begin(); it != derived.end(); ++it)
        out[it.key()] = out.contains(it.key()) ? MergeField(out[it.key()], it.value()) : it.value();
    return out;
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
        out[at] = MergeRecord(out[at], component);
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
