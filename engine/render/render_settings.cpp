/*
 * Finds a sorting layer's drawing position by linear search, the first match winning if a name
 * repeats.
 */
#include "engine/render/render_settings.h"

#include <algorithm>

namespace engine {

int RenderSettings::SortingLayerIndex(const std::string& name) const {
    auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
    if (it != sortingLayers.end()) return static_cast<int>(it - sortingLayers.begin());
    LogOnce(spdlog::level::warn, fmt::format("unknown sorting layer \"{}\": drawn as \"Default\"", name));
    auto def = std::find(sortingLayers.begin(), sortingLayers.end(), "Default");
    // Without "Default" in the list this gives 0, even when the list is empty.
    return def != sortingLayers.end() ? static_cast<int>(def - sortingLayers.begin()) : 0;
}

}  // namespace engine
