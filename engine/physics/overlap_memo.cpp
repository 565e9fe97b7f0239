/*
 * Answers circle-against-polygon overlaps from a small fixed table. The inputs are packed into a
 * key, the circle's centre picks one slot, and the exact test runs only if that slot does not
 * already hold the same key; its answer then replaces whatever was there.
 */
#include "engine/physics/overlap_memo.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>

#include <cstring>

namespace engine {

namespace {
// Where the circle is decides the slot (every fighter's probes stand somewhere else); a slot holds the
// last answer that fell in it.
uint32_t SlotOf(b2Vec2 center, uint32_t slots) {
    uint32_t h = 2166136261u;
    for (float value : {center.x, center.y}) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof(bits));
        h = (h ^ bits) * 16777619u;
    }
    // The remainder by 64 keeps just the low six bits, so higher bits are folded into them first.
    return (h ^ (h >> 15)) % slots;
}
}  // namespace

bool OverlapMemo::CircleTouchesPolygon(b2Vec2 center, float radius, const b2PolygonShape& polygon,
                                       const b2Transform& xf) {
    // Starts zeroed because memcmp reads the whole key, including the places past the polygon's
    // last vertex.
    Key key{};
    size_t n = 0;
    for (float value : {radius, center.x, center.y, static_cast<float>(polygon.m_count), polygon.m_radius,
                        xf.p.x, xf.p.y, xf.q.s, xf.q.c})
        key[n++] = value;
    for (int32_t i = 0; i < polygon.m_count && i < b2_maxPolygonVertices; ++i) {
        key[n++] = polygon.m_vertices[i].x;
        key[n++] = polygon.m_vertices[i].y;
    }
    Slot& slot = slots_[SlotOf(center, kSlots)];
    if (slot.used && std::memcmp(slot.key.data(), key.data(), sizeof(Key)) == 0) return slot.touches;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(center, 0);
    ++tests_;
    slot.key = key;
    slot.used = true;
    slot.touches = b2TestOverlap(&circle, 0, &polygon, 0, at, xf);
    return slot.touches;
}

}  // namespace engine
