/*
 * Turns layer names into category bits through the physics settings' layer table. Names are stored
 * as given and resolved lazily: bits() calls Resolve when its cached result no longer matches the
 * settings version or the number of names.
 */
#include "engine/physics/layer_mask.h"

#include "engine/core/log.h"
#include "engine/physics/physics_settings.h"

namespace engine {

LayerMask LayerMask::FromNames(const std::vector<std::string>& names) {
    LayerMask mask;
    for (const auto& n : names) mask.Add(n);
    return mask;
}

LayerMask LayerMask::FromBits(uint32_t bits) {
    LayerMask mask;
    mask.fromBits_ = true;
    mask.rawBits_ = bits;
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    return PhysicsSettings::Instance().Layers().IndexOf(name);
}

std::string LayerMask::LayerToName(int layer) {
    const auto& names = PhysicsSettings::Instance().Layers().names();
    if (layer < 0 || layer >= static_cast<int>(names.size())) return {};
    return names[static_cast<size_t>(layer)];
}

LayerMask& LayerMask::Add(std::string_view name) {
    // An unknown name is still stored, so it counts once the settings come to define it.
    if (NameToLayer(name) < 0) Log().warn("layer mask: no physics layer named \"{}\"", name);
    names_.emplace_back(name);
    resolvedVersion_ = kUnresolved;
    return *this;
}

uint32_t LayerMask::Resolve() const {
    // Data loading fills names_ directly, so the count tells whether the cache is still for them.
    const LayerTable& table = PhysicsSettings::Instance().Layers();
    uint32_t bits = 0;
    for (const auto& n : names_) {
        int index = table.IndexOf(n);
        // Layers at indexes 2 and 5 give 4 + 32 = 36; a repeated name just sets the same bit
        // again.
        if (index >= 0) bits |= 1u << index;
    }
    resolvedBits_ = bits;
    resolvedVersion_ = PhysicsSettings::Version();  // after Instance, which may have loaded them
    resolvedCount_ = names_.size();
    return resolvedBits_;
}

}  // namespace engine
