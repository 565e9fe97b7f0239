#pragma once
// A set of physics layers, by name. Written in data as {"layers": ["Ground", "Wall"]}.
//
//   auto mask = engine::LayerMask::Get("Characters", "Player");
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/physics_settings.h"

namespace engine {

class LayerMask {
  public:
    LayerMask() = default;

    // The mask of the named layers (unknown names are logged and left out).
    template <class... Names>
    static LayerMask Get(const Names&... names) {
        LayerMask mask;
        (mask.Add(std::string_view(names)), ...);
        return mask;
    }
    static LayerMask FromNames(const std::vector<std::string>& names);
    // A mask given as raw category bits (bit n = layer index n).
    static LayerMask FromBits(uint32_t bits);
    static LayerMask Everything() { return FromBits(0xFFFFFFFFu); }

    // Layer index of a name, or -1; and the name of an index (empty when out of range).
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);

    LayerMask& Add(std::string_view name);
    // Queries ask every step: the bits are worked out again only when the settings or the names changed.
    uint32_t bits() const {
        if (fromBits_) return rawBits_;
        if (resolvedVersion_ == PhysicsSettings::Version() && resolvedCount_ == names_.size())
            return resolvedBits_;
        return Resolve();
    }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits() & (1u << layer)) != 0; }
    bool Contains(std::string_view layerName) const { return Contains(NameToLayer(layerName)); }
    bool empty() const { return bits() == 0; }
    const std::vector<std::string>& names() const { return names_; }

    template <class V>
    void Fields(V& v) {
        v("layers", names_);
    }

  private:
    uint32_t Resolve() const;

    std::vector<std::string> names_;
    bool fromBits_ = false;
    uint32_t rawBits_ = 0;
    // Resolved bits, valid while the physics settings they came from are the current ones.
    static constexpr uint64_t kUnresolved = ~uint64_t{0};
    mutable uint64_t resolvedVersion_ = kUnresolved;
    mutable size_t resolvedCount_ = 0;
    mutable uint32_t resolvedBits_ = 0;
};

}  // namespace engine
