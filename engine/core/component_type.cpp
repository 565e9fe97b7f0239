/*
 * Looks up component types and their operations by name and makes components through Find, so an
 * unknown name gives nullptr from FindMethod, Find and Create alike.
 */
#include "engine/core/component_type.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

ComponentMethod ComponentType::FindMethod(std::string_view method) const {
    for (const auto& [name, call] : methods)
        if (name == method) return call;
    return nullptr;
}

uint16_t NextComponentTypeIndex() {
    static uint16_t next = 0;
    // The count stops at 0xFFFF instead of wrapping to 0, so types numbered 0 to 0xFFFE stay
    // unique.
    return next < ComponentType::kNoTypeIndex ? next++ : ComponentType::kNoTypeIndex;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const ComponentType* type = Find(name);
    return type ? type->create() : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types_) names.push_back(name);
    // Hash map order is unspecified, so sorting gives a repeatable list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
