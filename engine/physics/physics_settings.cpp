/*
 * Turns the layer names and ignored pairs of the physics settings into indexes, category bits and
 * a collision matrix. The table starts with each layer colliding with all layers, itself included,
 * and the ignored pairs then take bits away. It is built once per settings object and kept.
 */
#include "engine/physics/physics_settings.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

int LayerTable::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

int LayerTable::IndexOrDefault(std::string_view name) const {
    int index = IndexOf(name);
    if (index >= 0) return index;
    if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), name) == reportedUnknown_.end()) {
        reportedUnknown_.emplace_back(name);
        Log().warn("physics layer \"{}\" is not in PhysicsSettings: using \"Default\"", name);
    }
    return 0;
}

const LayerTable& PhysicsSettings::Layers() const {
    // Edits to layers or ignoredPairs after this first build do not reach the cached table.
    if (cache_.table) return *cache_.table;
    auto table = std::make_shared<LayerTable>();
    auto& names = table->names_;
    // Objects start on "Default", so it always exists, first unless the data places it.
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) {
        Log().warn("PhysicsSettings: no \"Default\" layer, adding it first");
        names.emplace_back("Default");
    }
    for (const auto& name : layers) {
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) {
            Log().warn("PhysicsSettings: layer \"{}\" is empty or repeated, skipped", name);
            continue;
        }
        if (names.size() >= LayerTable::kMaxLayers) {
            Log().warn("PhysicsSettings: more than {} layers, \"{}\" skipped", LayerTable::kMaxLayers, name);
            continue;
        }
        names.push_back(name);
    }
    // One low bit per layer: 3 names give (1 << 3) - 1 = 7, and the full 16 give 65535.
    uint16_t all = static_cast<uint16_t>((1u << names.size()) - 1u);
    table->masks_.fill(0);
    for (size_t i = 0; i < names.size(); ++i) table->masks_[i] = all;
    for (const auto& pair : ignoredPairs) {
        int a = pair.size() == 2 ? table->IndexOf(pair[0]) : -1;
        int b = pair.size() == 2 ? table->IndexOf(pair[1]) : -1;
        if (a < 0 || b < 0) {
            Log().warn("PhysicsSettings: ignored pair needs two known layer names, skipped");
            continue;
        }
        // Both directions are cleared so the matrix stays symmetric: ignoring layers 1 and 2 of
        // three turns mask 1 from 7 into 3 and mask 2 from 7 into 5.
        table->masks_[static_cast<size_t>(a)] &= static_cast<uint16_t>(~table->Category(b));
        table->masks_[static_cast<size_t>(b)] &= static_cast<uint16_t>(~table->Category(a));
    }
    cache_.table = std::move(table);
    return *cache_.table;
}

}  // namespace engine
