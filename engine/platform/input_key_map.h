#pragma once
// The keyboard map: which key presses which named on-screen control, read from the KeyMap settings
// asset. A binding may press its control off-centre (the movement pad pressed towards one side):
// `point` is where on the control's hit area, each axis from -1 to 1 across it; up to ±2 lies past its
// edge, like a finger pushed beyond the pad's side.
//
//   {"bindings": [{"key": "J", "control": "Attack"}, {"key": "Left", "control": "Pad", "point": [-0.6, 0]}]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/settings_asset.h"

namespace engine {

struct KeyBinding {
    std::string key;      // SDL key name: "J", "Left", "Space", "Left Shift"
    std::string control;  // the control name a touch item registers under
    Vec2 point;  // where on the control (-1..1 across its hit area, up to ±2); the centre by default
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("control", control);
        v("point", point);
    }
};

struct KeyMap : SettingsAsset<KeyMap> {
    static constexpr std::string_view SettingsAssetName = "KeyMap";
    std::vector<KeyBinding> bindings;
    template <class V>
    void Fields(V& v) {
        v("bindings", bindings);
    }
};

}  // namespace engine
