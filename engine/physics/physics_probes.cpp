// Batched circle probes: several circles answered from one walk of the broad phase. Each circle gets
// exactly the collider its own OverlapCircle would find; the walk is shared and the exact shape test is
// left out wherever a cheaper test already knows its answer for sure.
#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"

namespace engine {

namespace {

// The same smallest radius as a single circle query gives.
constexpr float kMinRadius = 0.005f;

// Distances (metres) within which only the exact test can tell touching from missing. It is far above the
// exact test's own tolerance and float rounding at stage coordinates, so a sure answer is the exact one.
constexpr float kUnsure = 0.001f;

struct Circle {
    b2CircleShape shape;
    b2Transform xf;
    b2AABB aabb;
    uint32_t bits = 0;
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

// Circle against a convex polygon (both with their skins). A centre inside every face is inside the
// polygon; otherwise the centre's distance to the polygon is its distance to the nearest edge.
Sure AgainstPolygon(b2Vec2 center, float radius, const b2PolygonShape& polygon, const b2Transform& xf) {
    const b2Vec2 local = b2MulT(xf, center);
    const float reach = radius + polygon.m_radius;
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
    const b2Vec2 center = k.xf.p;
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& other = static_cast<const b2CircleShape&>(shape);
        return CompareDistance(b2Distance(center, b2Mul(xf, other.m_p)), k.shape.m_radius + other.m_radius);
    }
    if (shape.GetType() == b2Shape::e_polygon)
        return AgainstPolygon(center, k.shape.m_radius, static_cast<const b2PolygonShape&>(shape), xf);
    return Sure::Unknown;
}

bool Touches(const Circle& k, b2Fixture& f) {
    const b2Transform& xf = f.GetBody()->GetTransform();
    switch (SureOverlap(k, *f.GetShape(), xf)) {
        case Sure::Hit:
            return true;
        case Sure::Miss:
            return false;
        case Sure::Unknown:
            break;
    }
    return b2TestOverlap(&k.shape, 0, f.GetShape(), 0, k.xf, xf);
}

}  // namespace

void PhysicsWorld::OverlapCircles(std::span<CircleProbe> probes, const QueryFilter& filter) {
    // Batches of a fixed size keep the circles on the stack.
    constexpr size_t kBatch = 8;
    for (CircleProbe& p : probes) p.found = nullptr;
    if (probes.size() > kBatch) {
        OverlapCircles(probes.first(kBatch), filter);
        OverlapCircles(probes.subspan(kBatch), filter);
        return;
    }
    FlushPending();
    std::array<Circle, kBatch> circles;
    b2AABB all;
    uint32_t open = 0;  // circles still looking, one bit each
    for (size_t i = 0; i < probes.size(); ++i) {
        Circle& k = circles[i];
        k.bits = probes[i].mask ? probes[i].mask->bits() : 0;
        if (k.bits == 0) continue;
        const float r = std::max(kMinRadius, units::ToMeters(std::fabs(probes[i].radius)));
        k.shape.m_radius = r;
        k.xf.Set(units::ToMeters(probes[i].center), 0);
        // The box b2CircleShape::ComputeAABB gives a circle at the origin of an unrotated transform.
        k.aabb.lowerBound = {k.xf.p.x - r, k.xf.p.y - r};
        k.aabb.upperBound = {k.xf.p.x + r, k.xf.p.y + r};
        if (open == 0) all = k.aabb;
        all.Combine(k.aabb);
        open |= 1u << i;
    }
    if (open == 0) return;
    // Each proxy is looked at as the broad phase's own query would: a circle takes part only where its box
    // meets the tree's box of the proxy, and the proxies come in the query's order, so each circle finds
    // the collider its own query would find first.
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    struct Batch {
        const b2BroadPhase& broadPhase;
        std::array<Circle, kBatch>& circles;
        std::span<CircleProbe> probes;
        const QueryFilter& filter;
        uint32_t open;
        // The open circles on one of the layers whose boxes meet a proxy's tree box, one bit each.
        uint32_t Near(const b2AABB& treeBox, uint32_t layer) const {
            uint32_t near = 0;
            for (uint32_t rest = open; rest; rest &= rest - 1) {
                const int i = std::countr_zero(rest);
                if ((circles[i].bits & layer) && b2TestOverlap(circles[i].aabb, treeBox)) near |= 1u << i;
            }
            return near;
        }
        // The circles near a proxy against its fixture.
        void Visit(int32 proxyId, uint32_t near) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            b2Fixture* f = proxy->fixture;
            const auto& c = *reinterpret_cast<Collider*>(f->GetUserData().pointer);
            if (Excluded(*f, c, filter)) return;
            for (; near; near &= near - 1) {
                const int i = std::countr_zero(near);
                const Circle& k = circles[i];
                if (SurelyApart(k.aabb, proxy->aabb) || !Touches(k, *f)) continue;
                probes[i].found = const_cast<Collider*>(&c);
                open &= ~(1u << i);
            }
        }
        // The tree walk's callback.
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            const auto* c = reinterpret_cast<const Collider*>(proxy->fixture->GetUserData().pointer);
            if (!c) return true;
            if (const uint32_t near = Near(broadPhase.GetFatAABB(proxyId), 1u << c->layer_))
                Visit(proxyId, near);
            return open != 0;
        }
    };
    // The proxies of a small world sit in a short list, scanned straight through: cheaper than the tree
    // walk's branches for the handful of circles a fighter sends each step.
    RefreshProbeIndex();
    Batch scan{broadPhase, circles, probes, filter, open};
    for (const ProbeBox& box : probeBoxes_) {
        if (scan.open == 0) break;
        b2AABB treeBox;
        treeBox.lowerBound = {box.minX, box.minY};
        treeBox.upperBound = {box.maxX, box.maxY};
        if (!b2TestOverlap(all, treeBox)) continue;
        if (const uint32_t near = scan.Near(treeBox, box.layer)) scan.Visit(box.proxy, near);
    }
#ifndef NDEBUG
    // The list must answer what the tree answers.
    std::array<Collider*, kBatch> scanned{};
    for (size_t i = 0; i < probes.size(); ++i) scanned[i] = std::exchange(probes[i].found, nullptr);
    Batch walk{broadPhase, circles, probes, filter, open};
    broadPhase.Query(&walk, all);
    for (size_t i = 0; i < probes.size(); ++i) assert(probes[i].found == scanned[i]);
#endif
}

void PhysicsWorld::RefreshProbeIndex() {
    if (!probeIndexStale_) return;
    probeIndexStale_ = false;
    probeBoxes_.clear();
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    // A query for everything visits every proxy, in the order any narrower query visits its share.
    struct Collect {
        const b2BroadPhase& broadPhase;
        std::vector<ProbeBox>& boxes;
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            const auto* c = reinterpret_cast<const Collider*>(proxy->fixture->GetUserData().pointer);
            if (!c) return true;  // not one of ours: no probe ever finds it
            const b2AABB& box = broadPhase.GetFatAABB(proxyId);
            boxes.push_back({box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y,
                             1u << c->layer_, proxyId});
            return true;
        }
    } collect{broadPhase, probeBoxes_};
    b2AABB everything;
    everything.lowerBound = {-b2_maxFloat, -b2_maxFloat};
    everything.upperBound = {b2_maxFloat, b2_maxFloat};
    broadPhase.Query(&collect, everything);
}

void Physics::OverlapCircles(std::span<CircleProbe> probes, const QueryFilter& filter) {
    if (PhysicsWorld* w = PhysicsWorld::Get()) {
        w->OverlapCircles(probes, filter);
        return;
    }
    for (CircleProbe& p : probes) p.found = nullptr;
}

}  // namespace engine
