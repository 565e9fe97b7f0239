#pragma once
// Merging a template's data over its base's (the rules are documented with the format in object_tree.h).
#include <nlohmann/json.hpp>

namespace engine {

// The derived object's data laid over the base's: object keys and component fields given in the
// derived data replace the base's, components match by type (and by order among the same type),
// children match by name, recursively; a field holding a list of records merges with the base's by
// index; what matches nothing is added. Every key is merged, "base" included: the caller takes the
// root's "base" away first.
nlohmann::json MergeOverBase(const nlohmann::json& base, const nlohmann::json& derived);

}  // namespace engine
