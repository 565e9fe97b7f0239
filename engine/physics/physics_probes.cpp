// Batched circle probes: each circle gets exactly the collider its own OverlapCircle would find, looked up
// in the probe index (only the proxies in the columns the circle spans, on the layers it asks for), with
// the exact shape test left out wherever a cheaper test already knows its answer for sure.
#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/physics/physics_filter.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"

namespace engine {

namespace {

// The same smallest radius as a single circle query gives.
constexpr float kMinRadius = 0.005f;

// Distances (metres) within which only the exact test can tell touching from missing. It is far above the
// exact test's own tolerance and float rounding at stage coordinates, so a sure answer is the exact one.
constexpr float kUnsure = 0.001f;

// A probe's circle in metres, unturned, with the box b2CircleShape::ComputeAABB gives it.
struct Circle {
    b2Vec2 center;
    float radius;
    b2AABB aabb;
};

// A fixture's own box (not the tree's enlarged one) always holds its shape.
bool SurelyApart(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x - b.upperBound.x > kUnsure || b.lowerBound.x - a.upperBound.x > kUnsure ||
           a.lowerBound.y - b.upperBound.y > kUnsure || b.lowerBound.y - a.upperBound.y > kUnsure;
}

enum class Sure { Miss, Hit, Unknown };

Sure CompareDistance(float distance, float reach) {
    if (distance < reach - kUnsure) return Sure::Hit;
    if (distance > reach + kUnsure) return Sure::Miss;
    return Sure::Unknown;
}

// A box as b2PolygonShape::SetAsBox makes it without a turn (fighters, the ground, walls): on an unturned
// body its faces' distances are differences of coordinates.
bool IsUprightBox(const b2Shape& shape) {
    if (shape.GetType() != b2Shape::e_polygon) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    // Compared by their bits (a normal of -0 is taken for a turned box, which only costs the longer test).
    static constexpr float kUpright[] = {0, -1, 1, 0, 0, 1, -1, 0};
    static_assert(sizeof(kUpright) == 4 * sizeof(b2Vec2));
    return polygon.m_count == 4 && std::memcmp(polygon.m_normals, kUpright, sizeof(kUpright)) == 0;
}

Sure AgainstUprightBox(b2Vec2 center, float reach, const b2PolygonShape& box, const b2Transform& xf) {
    const b2Vec2 lo = box.m_vertices[0] + xf.p, hi = box.m_vertices[2] + xf.p;
    const float sx = std::max(lo.x - center.x, center.x - hi.x);
    const float sy = std::max(lo.y - center.y, center.y - hi.y);
    const float separation = std::max(sx, sy);
    if (separation < -kUnsure) return Sure::Hit;
    if (separation > reach + kUnsure) return Sure::Miss;
    const float dx = std::max(sx, 0.0f), dy = std::max(sy, 0.0f);
    return CompareDistance(std::sqrt(dx * dx + dy * dy), reach);
}

// Circle against a convex polygon (both with their skins). A centre inside every face is inside the
// polygon; otherwise the centre's distance to the polygon is its distance to the nearest edge.
Sure AgainstPolygon(b2Vec2 center, float radius, const b2PolygonShape& polygon, const b2Transform& xf) {
    const float reach = radius + polygon.m_radius;
    const b2Vec2 local = b2MulT(xf, center);
    float separation = -b2_maxFloat;
    for (int i = 0; i < polygon.m_count; ++i)
        separation = std::max(separation, b2Dot(polygon.m_normals[i], local - polygon.m_vertices[i]));
    if (separation < -kUnsure) return Sure::Hit;  // the centre is inside
    if (separation > reach + kUnsure) return Sure::Miss;
    float nearest2 = b2_maxFloat;  // squared, so only the nearest edge takes a square root
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 a = polygon.m_vertices[i];
        const b2Vec2 edge = polygon.m_vertices[i + 1 < polygon.m_count ? i + 1 : 0] - a;
        const float length2 = b2Dot(edge, edge);
        const float t = length2 > 0 ? std::clamp(b2Dot(local - a, edge) / length2, 0.0f, 1.0f) : 0.0f;
        nearest2 = std::min(nearest2, b2DistanceSquared(local, a + t * edge));
    }
    // A centre on the boundary (separation about 0) is near an edge too, so the distance decides.
    return CompareDistance(std::sqrt(nearest2), reach);
}

Sure SureOverlap(const Circle& k, const b2Shape& shape, const b2Transform& xf) {
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& other = static_cast<const b2CircleShape&>(shape);
        return CompareDistance(b2Distance(k.center, b2Mul(xf, other.m_p)), k.radius + other.m_radius);
    }
    if (shape.GetType() == b2Shape::e_polygon)
        return AgainstPolygon(k.center, k.radius, static_cast<const b2PolygonShape&>(shape), xf);
    return Sure::Unknown;
}

// The sure answer for an upright box (IsUprightBox) on an unturned body, the shape most probes meet:
// inline, as every probe that meets a fighter, the ground or a wall asks it.
Sure SureAgainstUprightBox(const Circle& k, const b2Fixture& f) {
    const b2Transform& xf = f.GetBody()->GetTransform();
    if (xf.q.s != 0 || xf.q.c != 1) return Sure::Unknown;
    const auto& box = static_cast<const b2PolygonShape&>(*f.GetShape());
    return AgainstUprightBox(k.center, k.radius + box.m_radius, box, xf);
}

bool Touches(const Circle& k, b2Fixture& f, OverlapMemo& memo) {
    const b2Transform& xf = f.GetBody()->GetTransform();
    const b2Shape& shape = *f.GetShape();
    switch (SureOverlap(k, shape, xf)) {
        case Sure::Hit:
            return true;
        case Sure::Miss:
            return false;
        case Sure::Unknown:
            break;
    }
    // Only just touching or only just apart: the exact test decides, asked once for a circle and a
    // polygon that stay where they are.
    if (shape.GetType() == b2Shape::e_polygon)
        return memo.CircleTouchesPolygon(k.center, k.radius, static_cast<const b2PolygonShape&>(shape), xf);
    b2CircleShape circle;
    circle.m_radius = k.radius;
    b2Transform at;
    at.Set(k.center, 0);
    return b2TestOverlap(&circle, 0, &shape, 0, at, xf);
}

}  // namespace

void PhysicsWorld::OverlapCircles(std::span<CircleProbe> probes, const QueryFilter& filter) {
    FlushPending();
    RefreshProbeIndex();
    OverlapMemo& memo = overlapMemo_;
    // A batch asks a few masks in turn, often at one point (a fighter's front looks for fighters and for
    // walls): each mask's bits are looked up once, each point's circle and columns worked out once (the
    // columns only for a scan).
    const LayerMask* mask = nullptr;
    uint32_t bits = 0;
    Circle k;
    ProbeIndex::Span span{};
    bool placed = false, spanned = false;
    // Whether the circle touches the fixture of a collider the filter keeps (its own box `aabb`).
    const auto touches = [&](b2Fixture& f, const Collider& c, const b2AABB& aabb, bool uprightBox) {
        if (SurelyApart(k.aabb, aabb) || Excluded(f, c, filter)) return false;
        const Sure sure = uprightBox ? SureAgainstUprightBox(k, f) : Sure::Unknown;
        return sure == Sure::Hit || (sure == Sure::Unknown && Touches(k, f, memo));
    };
    for (CircleProbe& p : probes) {
        p.found = nullptr;
        if (p.mask != mask) {
            mask = p.mask;
            bits = mask ? mask->bits() : 0;
        }
        if (bits == 0) continue;
        const b2Vec2 center = units::ToMeters(p.center);
        const float r = std::max(kMinRadius, units::ToMeters(std::fabs(p.radius)));
        if (!placed || center.x != k.center.x || center.y != k.center.y || r != k.radius) {
            placed = true;
            k.radius = r;
            k.center = center;
            k.aabb.lowerBound = {center.x - r, center.y - r};
            k.aabb.upperBound = {center.x + r, center.y + r};
            spanned = false;
        }
        // What a fighter's probe touched at the step before it mostly touches still: found without a
        // scan when it is in the tree (its body enabled) on an asked layer and touches.
        if (Collider* hint = p.anyTouching ? p.hint : nullptr) {
            b2Fixture* f = hint->fixture_;
            if (f && f->GetBody()->IsEnabled() && ProbeIndex::Indexes(hint->layer_) &&
                (bits & (1u << hint->layer_)) &&
                touches(*f, *hint, f->GetAABB(0), IsUprightBox(*f->GetShape()))) {
                p.found = hint;
                continue;
            }
        }
        if (!spanned) {
            span = probeIndex_.Columns(k.aabb.lowerBound.x, k.aabb.upperBound.x);
            spanned = true;
        }
        // The circle's own query takes the first proxy in the tree's order that its box meets and whose
        // shape it touches: the one of lowest rank.
        uint32_t best = UINT32_MAX;
        probeIndex_.Scan(bits, span, [&](const ProbeIndex::Item& item, uint32_t rank) {
            if (rank >= best) return false;
            if (k.aabb.lowerBound.x > item.maxX || item.minX > k.aabb.upperBound.x ||
                k.aabb.lowerBound.y > item.maxY || item.minY > k.aabb.upperBound.y)
                return true;
            if (!touches(*item.fixtureProxy->fixture, *item.collider, item.fixtureProxy->aabb,
                         item.uprightBox))
                return true;
            // Any touching collider will do: the lists left stop at their first item.
            best = p.anyTouching ? 0 : rank;
            p.found = item.collider;
            return false;
        });
        // The index must answer what the tree answers.
        assert(p.anyTouching
                   ? (p.found != nullptr) == (OverlapCircle(p.center, p.radius, *p.mask, filter) != nullptr)
                   : p.found == OverlapCircle(p.center, p.radius, *p.mask, filter));
    }
}

namespace {
// A query for everything visits every proxy, in the order any narrower query visits its share; each of
// ours (a fixture with a collider, on a layer the index holds) is handed on with its tree box.
template <class F>
void VisitOurProxies(const b2BroadPhase& broadPhase, F&& visit) {
    struct Walk {
        const b2BroadPhase& broadPhase;
        F& visit;
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            auto* c = reinterpret_cast<Collider*>(proxy->fixture->GetUserData().pointer);
            // Not one of ours, or on no layer a probe asks for: no probe ever finds it.
            if (!c || !ProbeIndex::Indexes(c->layerIndex())) return true;
            visit(proxyId, proxy, *c, broadPhase.GetFatAABB(proxyId));
            return true;
        }
    } walk{broadPhase, visit};
    b2AABB everything;
    everything.lowerBound = {-b2_maxFloat, -b2_maxFloat};
    everything.upperBound = {b2_maxFloat, b2_maxFloat};
    broadPhase.Query(&walk, everything);
}
}  // namespace

void PhysicsWorld::RefreshProbeIndex() {
    if (!probeIndexStale_ && !probeBoxesMoved_) return;
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    // Box2D puts a proxy back into its tree (the only way the tree changes but for proxies coming and
    // going) only with a new box. So while every proxy is one of the index's and none has a new box, the
    // tree is the one the index was made from, its order too, and the index stays without a walk.
    if (!probeIndexStale_ && static_cast<size_t>(broadPhase.GetProxyCount()) == probeIndex_.size() &&
        probeIndex_.BoxesStay([&](int32_t proxy) -> const b2AABB& { return broadPhase.GetFatAABB(proxy); })) {
        probeBoxesMoved_ = false;
        return;
    }
    // Otherwise the index stays while a walk of the tree still meets the same proxies of ours, with the
    // same boxes, in the same order. The order decides which of two touching colliders a probe finds, and
    // the tree can turn its branches (a proxy put back elsewhere) while every box of ours stays as it
    // was. One walk both checks and makes the index again: the items before the first that differs are
    // kept, the rest added anew.
    size_t same = 0;
    bool differs = probeIndexStale_;
    if (differs) probeIndex_.Clear();
    VisitOurProxies(
        broadPhase, [&](int32_t proxy, const b2FixtureProxy* fixtureProxy, Collider& c, const b2AABB& box) {
            if (!differs) {
                if (probeIndex_.Holds(same, proxy, fixtureProxy, box)) {
                    ++same;
                    return;
                }
                differs = true;
                probeIndex_.KeepFirst(same);
            }
            probeIndex_.Add(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y, c.layer_,
                            proxy, fixtureProxy, &c, IsUprightBox(*fixtureProxy->fixture->GetShape()));
        });
    if (!differs && same != probeIndex_.size()) {
        differs = true;  // proxies of ours went away at the end of the walk
        probeIndex_.KeepFirst(same);
    }
    probeIndexStale_ = probeBoxesMoved_ = false;
    if (differs) probeIndex_.Build();
}

void Physics::OverlapCircles(std::span<CircleProbe> probes, const QueryFilter& filter) {
    if (PhysicsWorld* w = PhysicsWorld::Get()) {
        w->OverlapCircles(probes, filter);
        return;
    }
    for (CircleProbe& p : probes) p.found = nullptr;
}

}  // namespace engine
