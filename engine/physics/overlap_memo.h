#pragma once
// The answers of Box2D's exact circle-against-polygon overlap test, kept for the inputs they were worked
// out for. A fighter standing still asks the same question step after step (its foot just on the
// ground, a wall just in front), and the exact test costs many times what the rest of its probe does.
// An answer is given again only for bit for bit the same inputs (circle, polygon and both placements),
// so it is always the answer the test itself would give.
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <cstdint>

namespace engine {

class OverlapMemo {
  public:
    // Whether a circle of that radius at center (unturned) overlaps the polygon placed at xf, as
    // b2TestOverlap answers it.
    bool CircleTouchesPolygon(b2Vec2 center, float radius, const b2PolygonShape& polygon,
                              const b2Transform& xf);

    // How many answers were worked out by the test rather than found (tests and diagnostics).
    uint64_t tests() const { return tests_; }

  private:
    // Every input of the test: the circle's radius and centre, the polygon's vertex count, skin and
    // placement, then its vertices (zero beyond the count). Compared by their bits.
    static constexpr size_t kKeySize = 9 + 2 * b2_maxPolygonVertices;
    using Key = std::array<float, kKeySize>;
    struct Slot {
        Key key{};
        bool used = false;
        bool touches = false;
    };
    static constexpr uint32_t kSlots = 64;  // a crowd's worth of fighters, each with a few probes

    std::array<Slot, kSlots> slots_{};
    uint64_t tests_ = 0;
};

}  // namespace engine
