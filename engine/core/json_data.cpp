/*
 * Lets field code that knows only DataValue and DataWriter read and build nlohmann::json. A view
 * pairs one stateless format object with an untyped pointer to a json node; reads cast the pointer
 * back, and a child is handed out as another such view, so nothing is copied until a scalar is
 * read. Writing fills the innermost open container, or the root when none is open.
 */
#include "engine/core/json_data.h"

namespace engine {

namespace {

using nlohmann::json;

// The cast is unchecked: node must be the address of a json value, as JsonData stores it.
const json& Node(const void* node) {
    return *static_cast<const json*>(node);
}

class JsonFormat final : public DataFormat {
  public:
    DataValue::Kind KindOf(const void* node) const override {
        switch (Node(node).type()) {
            case json::value_t::null:
                return DataValue::Kind::Null;
            case json::value_t::boolean:
                return DataValue::Kind::Bool;
            case json::value_t::number_integer:
            case json::value_t::number_unsigned:
                return DataValue::Kind::Integer;
            case json::value_t::number_float:
                return DataValue::Kind::Real;
            case json::value_t::string:
                return DataValue::Kind::Text;
            case json::value_t::array:
                return DataValue::Kind::List;
            case json::value_t::object:
                return DataValue::Kind::Object;
            default:
                return DataValue::Kind::Null;  // binary and discarded values carry no field data
        }
    }
    bool Bool(const void* node) const override {
        const json& j = Node(node);
        return j.is_boolean() && j.get<bool>();
    }
    // Any JSON number is accepted, so a real loses its fraction: 2.9 reads as 2.
    int64_t Integer(const void* node) const override {
        const json& j = Node(node);
        return j.is_number() ? j.get<int64_t>() : 0;
    }
    double Real(const void* node) const override {
        const json& j = Node(node);
        return j.is_number() ? j.get<double>() : 0.0;
    }
    std::string Text(const void* node) const override {
        const json& j = Node(node);
        return j.is_string() ? j.get<std::string>() : std::string();
    }
    // The type test matters because json's own size() answers 1 for a scalar.
    size_t Size(const void* node) const override {
        const json& j = Node(node);
        return j.is_array() || j.is_object() ? j.size() : 0;
    }
    DataValue Element(const void* node, size_t index) const override {
        const json& j = Node(node);
        if (!j.is_array() || index >= j.size()) return {};
        return JsonData(j[index]);
    }
    // Uses find because operator[] on a const object requires the key to exist.
    DataValue Member(const void* node, std::string_view key) const override {
        const json& j = Node(node);
        if (!j.is_object()) return {};
        auto it = j.find(key);
        return it == j.end() ? DataValue() : JsonData(*it);
    }
    void ForEachKey(const void* node, void (*visit)(void*, std::string_view), void* context) const override {
        const json& j = Node(node);
        if (!j.is_object()) return;
        for (auto it = j.begin(); it != j.end(); ++it) visit(context, it.key());
    }
};

const JsonFormat kJsonFormat;

}  // namespace

DataValue JsonData(const nlohmann::json& value) {
    return DataValue(&kJsonFormat, &value);
}

// Returns the value's final place, which Open keeps as the new innermost container. Those pointers
// hold because a parent gains no elements while its child is open.
nlohmann::json& JsonWriter::Put(nlohmann::json value) {
    if (open_.empty()) {
        result_ = std::move(value);
        return result_;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
        parent.push_back(std::move(value));
        return parent.back();
    }
    // The key is used up here, so nested objects may overwrite key_ freely. A repeated key
    // replaces the earlier value.
    json& slot = parent[key_];
    slot = std::move(value);
    return slot;
}

}  // namespace engine
