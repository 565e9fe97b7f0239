#pragma once
// Physics settings asset (Resources/PhysicsSettings.asset): gravity, solver iterations, the ordered
// layer names (each becomes one Box2D category bit) and the layer pairs that do not collide.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/settings_asset.h"

namespace engine {

// Layer names resolved onto category bits and the collision matrix as one mask per layer.
class LayerTable {
  public:
    static constexpr int kMaxLayers = 16;  // Box2D category bits are 16 wide

    const std::vector<std::string>& names() const { return names_; }
    // Index of the layer, or -1 when no layer has that name.
    int IndexOf(std::string_view name) const;
    // Index of the layer, or 0 ("Default") with one log line per unknown name.
    int IndexOrDefault(std::string_view name) const;
    uint16_t Category(int index) const { return static_cast<uint16_t>(1u << index); }
    // Categories the layer collides with.
    uint16_t CollisionMask(int index) const { return masks_[static_cast<size_t>(index)]; }
    bool Collides(int a, int b) const { return (masks_[static_cast<size_t>(a)] & Category(b)) != 0; }

  private:
    friend struct PhysicsSettings;
    std::vector<std::string> names_;
    std::array<uint16_t, kMaxLayers> masks_{};
    mutable std::vector<std::string> reportedUnknown_;
};

struct PhysicsSettings : SettingsAsset<PhysicsSettings> {
    static constexpr std::string_view SettingsAssetName = "PhysicsSettings";

    Vec2 gravity{0, -981};  // scene units per second squared
    int velocityIterations = 8;
    int positionIterations = 3;
    std::vector<std::string> layers{"Default"};
    std::vector<std::vector<std::string>> ignoredPairs;  // each entry: two layer names

    template <class V>
    void Fields(V& v) {
        v("gravity", gravity);
        v("velocityIterations", velocityIterations);
        v("positionIterations", positionIterations);
        v("layers", layers);
        v("ignoredPairs", ignoredPairs);
    }

    // The resolved layer table, built on first use (bad entries are logged and skipped).
    const LayerTable& Layers() const;

  private:
    // A copy of the settings builds its own table.
    struct TableCache {
        std::shared_ptr<LayerTable> table;
        TableCache() = default;
        TableCache(const TableCache&) {}
        TableCache& operator=(const TableCache&) {
            table.reset();
            return *this;
        }
    };
    mutable TableCache cache_;
};

}  // namespace engine
