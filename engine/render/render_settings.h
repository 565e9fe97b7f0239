#pragma once
// Drawing settings: the sorting layers in drawing order (first drawn first) and the UI font.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_asset.h"

namespace engine {

struct RenderSettings : SettingsAsset<RenderSettings> {
    static constexpr std::string_view SettingsAssetName = "RenderSettings";
    template <class V>
    void Fields(V& v) {
        v("sortingLayers", sortingLayers);
        v("fontPath", fontPath);
        v("windowTitle", windowTitle);
    }

    std::vector<std::string> sortingLayers{"Background", "Default", "Characters", "Effects", "UI"};
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string windowTitle = "Brawl";

    // Position of a sorting layer in drawing order; an unknown name counts as "Default" (logged once).
    int SortingLayerIndex(const std::string& name) const;
};

}  // namespace engine
