// The contact half of the physics world: which pairs touch after a step, what changed since the last one,
// and the delivery of enter / stay / exit to the components of both objects.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/units.h"

namespace engine {

namespace {

Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

bool FiltersMatch(const b2Fixture* a, const b2Fixture* b) {
    const b2Filter& fa = a->GetFilterData();
    const b2Filter& fb = b->GetFilterData();
    return (fa.maskBits & fb.categoryBits) != 0 && (fa.categoryBits & fb.maskBits) != 0;
}

// Box2D's narrow phase for two shapes that Box2D itself never pairs (no dynamic body among them).
bool Collide(b2Manifold& m, const b2Fixture* fa, const b2Fixture* fb) {
    const b2Shape* sa = fa->GetShape();
    const b2Shape* sb = fb->GetShape();
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    bool circleA = sa->GetType() == b2Shape::e_circle;
    bool circleB = sb->GetType() == b2Shape::e_circle;
    if (circleA && circleB)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), xa, static_cast<const b2CircleShape*>(sb),
                         xb);
    else if (!circleA && circleB)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), xa,
                                  static_cast<const b2CircleShape*>(sb), xb);
    else if (!circleA && !circleB)
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), xa,
                          static_cast<const b2PolygonShape*>(sb), xb);
    else
        return false;  // circle against polygon: the caller swaps the fixtures
    return m.pointCount > 0;
}

// Whether a collision of this collider reaches a handler: its own object's or its body's object's.
bool ListensForCollisions(const Collider& c, const Rigidbody* body) {
    constexpr uint16_t kHooks = kCollisionEnterHook | kCollisionStayHook | kCollisionExitHook;
    return c.gameObject().HasHook(kHooks) || (body && body->gameObject().HasHook(kHooks));
}

}  // namespace

void PhysicsWorld::AddPair(b2Fixture* fa, b2Fixture* fb, const b2Manifold* manifold,
                           const b2Contact* contact) {
    Collider* ca = ColliderOf(fa);
    Collider* cb = ColliderOf(fb);
    if (!ca || !cb) return;
    const b2Body* ba = fa->GetBody();
    const b2Body* bb = fb->GetBody();
    Pair& p = gathered_.emplace_back();
    p.trigger = fa->IsSensor() || fb->IsSensor();
    p.a = ca;
    p.b = cb;
    p.bodyA = ca->rigidbody_;
    p.bodyB = cb->rigidbody_;
    if (manifold && !p.trigger) {
        const b2Vec2* atStart = contact && !starts_->starts.empty() ? starts_->Find(contact) : nullptr;
        p.relativeVelocity =
            units::ToUnits(atStart ? *atStart : bb->GetLinearVelocity() - ba->GetLinearVelocity());
    }
    // The normal and the points are worked out only where a collision handler can read them (most
    // touching pairs are fighters on the floor, whose objects have none).
    if (manifold && !p.trigger &&
        (ListensForCollisions(*ca, p.bodyA) || ListensForCollisions(*cb, p.bodyB))) {
        b2WorldManifold wm;
        wm.Initialize(manifold, ba->GetTransform(), fa->GetShape()->m_radius, bb->GetTransform(),
                      fb->GetShape()->m_radius);
        p.normal = {wm.normal.x, wm.normal.y};
        p.pointCount = std::min(manifold->pointCount, 2);
        for (int i = 0; i < p.pointCount; ++i)
            p.points[static_cast<size_t>(i)] = {units::ToUnits(wm.points[i]),
                                                units::ToUnits(wm.separations[i])};
    }
    if (cb->id_ < ca->id_) {
        std::swap(p.a, p.b);
        std::swap(p.bodyA, p.bodyB);
        p.normal = -p.normal;
        p.relativeVelocity = -p.relativeVelocity;
    }
    p.idA = p.a->id_;
    p.idB = p.b->id_;
    p.key = (static_cast<uint64_t>(p.idA) << 32) | p.idB;
}

void PhysicsWorld::GatherPairs() {
    gathered_.clear();
    for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching()) continue;
        AddPair(k->GetFixtureA(), k->GetFixtureB(), k->GetManifold(), k);
    }
    GatherNonDynamicPairs();
    // The records stay where they are; only their small keys are sorted. A key names one pair of
    // colliders, which touch one way (trigger or not) at a time: keys alone order this step's pairs.
    // A steady step gathers the same pairs in the same order as the one before: its order is kept.
    bool same = order_.size() == gathered_.size();
    for (size_t i = 0; same && i < order_.size(); ++i) same = gathered_[order_[i].index].key == order_[i].key;
    if (same) {
        for (PairOrder& o : order_) o.trigger = gathered_[o.index].trigger;
        return;
    }
    order_.clear();
    for (size_t i = 0; i < gathered_.size(); ++i)
        order_.push_back({gathered_[i].key, gathered_[i].trigger, false, static_cast<uint32_t>(i)});
    std::sort(order_.begin(), order_.end(),
              [](const PairOrder& l, const PairOrder& r) { return l.key < r.key; });
}

void PhysicsWorld::GatherNonDynamicPairs() {
    // Box2D pairs nothing unless one body is dynamic; kinematic bodies are checked here against the
    // other kinematic and the static ones. A sweep along x over the enabled non-dynamic fixtures finds the
    // candidates in one pass (the level is long in x); each candidate then gets the exact shape test.
    // Boxes are grown a little so that every pair the exact test calls overlapping is among them.
    constexpr float kMargin = 0.001f;  // metres, far above Box2D's overlap tolerance
    sweepItems_.clear();
    sweepOrder_.clear();
    bool anyKinematic = false;
    for (Collider* c : colliders_) {
        b2Fixture* f = c->fixture_;
        if (!f) continue;
        const b2Body* body = f->GetBody();
        b2BodyType type = body->GetType();
        if (type == b2_dynamicBody || !body->IsEnabled()) continue;
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        bool kinematic = type == b2_kinematicBody;
        anyKinematic |= kinematic;
        sweepOrder_.push_back({box.lowerBound.x - kMargin, static_cast<uint32_t>(sweepItems_.size())});
        sweepItems_.push_back({box.upperBound.x + kMargin, box.lowerBound.y - kMargin,
                               box.upperBound.y + kMargin, f, c, kinematic});
    }
    if (!anyKinematic) return;
    std::sort(sweepOrder_.begin(), sweepOrder_.end(), [](const SweepKey& l, const SweepKey& r) {
        return l.minX != r.minX ? l.minX < r.minX : l.item < r.item;
    });
    const size_t n = sweepOrder_.size();
    for (size_t i = 0; i < n; ++i) {
        const SweepItem& a = sweepItems_[sweepOrder_[i].item];
        for (size_t j = i + 1; j < n && sweepOrder_[j].minX <= a.maxX; ++j) {
            const SweepItem& b = sweepItems_[sweepOrder_[j].item];
            if (!a.kinematic && !b.kinematic) continue;
            if (b.minY > a.maxY || a.minY > b.maxY) continue;
            // Kinematic pairs are taken from the lower collider id, a kinematic-static one from the kinematic
            // side.
            bool aOwns = a.kinematic && (!b.kinematic || a.collider->id_ < b.collider->id_);
            if (aOwns)
                TestNonDynamicPair(a.fixture, b.fixture);
            else
                TestNonDynamicPair(b.fixture, a.fixture);
        }
    }
}

void PhysicsWorld::TestNonDynamicPair(b2Fixture* own, b2Fixture* other) {
    const b2Body* ownBody = own->GetBody();
    const b2Body* otherBody = other->GetBody();
    if (otherBody == ownBody) return;
    if (!FiltersMatch(own, other)) return;
    const b2Transform& xa = ownBody->GetTransform();
    const b2Transform& xb = otherBody->GetTransform();
    const b2Shape* sa = own->GetShape();
    const b2Shape* sb = other->GetShape();
    if (sa->GetType() == b2Shape::e_circle && sb->GetType() == b2Shape::e_circle) {
        // Two circles (projectiles crossing): a distance check instead of the general GJK test.
        b2Vec2 d = b2Mul(xb, static_cast<const b2CircleShape*>(sb)->m_p) -
                   b2Mul(xa, static_cast<const b2CircleShape*>(sa)->m_p);
        float r = sa->m_radius + sb->m_radius;
        if (b2Dot(d, d) >= r * r) return;
    } else if (!b2TestOverlap(sa, 0, sb, 0, xa, xb)) {
        return;
    }
    if (own->IsSensor() || other->IsSensor()) {
        AddPair(own, other, nullptr, nullptr);
        return;
    }
    b2Manifold m;
    if (Collide(m, own, other))
        AddPair(own, other, &m, nullptr);
    else if (Collide(m, other, own))
        AddPair(other, own, &m, nullptr);
    else
        AddPair(own, other, nullptr, nullptr);  // overlapping by the distance test, touching at a point
}

void PhysicsWorld::DiffPairs() {
    // Both lists are sorted: a merge finds what began, what goes on and what ended. A pair that goes on
    // makes an event only when a component on it takes stays: most touching pairs are heard by nobody
    // (a fighter standing on the floor), and their stays are put back only if one gains the call during
    // the delivery (ListPassedStays).
    sorted_.clear();
    staysPassed_ = false;
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < order_.size()) {
        if (j == order_.size() || (i < pairs_.size() && order_[j].After(pairs_[i]))) {
            events_.push_back({ContactPhase::Exit, false, &held_[pairs_[i++].index]});
            continue;
        }
        PairOrder next = order_[j++];
        const Pair& now = gathered_[next.index];
        const bool began = i == pairs_.size() || !next.Matches(pairs_[i]);
        if (!began) ++i;
        next.listed = began || StayHeard(now);
        if (next.listed)
            events_.push_back({began ? ContactPhase::Enter : ContactPhase::Stay, false, &now});
        else
            staysPassed_ = true;
        sorted_.push_back(next);
    }
    diffEvents_ = events_.size();
    pairs_.swap(sorted_);
    held_.swap(gathered_);  // the exits point at the last step's records, kept until the next gather
}

void PhysicsWorld::EndPairsOf(Collider& c, bool report) {
    if (pairs_.empty() || c.id_ == 0) return;
    uint32_t id = c.id_;
    // Most colliders that go touch nothing: their walk only reads keys.
    size_t first = 0;
    while (first < pairs_.size() && !pairs_[first].Involves(id)) ++first;
    size_t kept = first;
    for (size_t i = first; i < pairs_.size(); ++i) {
        const PairOrder& o = pairs_[i];
        if (!o.Involves(id)) {
            if (kept != i) pairs_[kept] = o;
            ++kept;
            continue;
        }
        if (!report) continue;
        const Pair& p = held_[o.index];
        // An enter not yet delivered (the collider goes during this very delivery) is taken back
        // instead of being followed by an exit for a contact nobody heard of.
        bool enterPending = false;
        for (size_t k = delivering_ ? deliverIndex_ + 1 : 0; k < events_.size(); ++k) {
            Event& e = events_[k];
            if (!e.cancelled && e.phase == ContactPhase::Enter && e.pair->SameAs(p)) {
                e.cancelled = true;
                enterPending = true;
            }
        }
        if (!enterPending) events_.push_back({ContactPhase::Exit, false, &p});
    }
    pairs_.resize(kept);
}

void PhysicsWorld::DeliverIfIdle() {
    if (!delivering_ && !events_.empty()) Deliver();
}

namespace {

uint16_t HookOf(ContactPhase phase, bool trigger) {
    switch (phase) {
        case ContactPhase::Enter:
            return trigger ? kTriggerEnterHook : kCollisionEnterHook;
        case ContactPhase::Stay:
            return trigger ? kTriggerStayHook : kCollisionStayHook;
        default:
            return trigger ? kTriggerExitHook : kCollisionExitHook;
    }
}

void CallHooks(GameObject& go, ContactPhase phase, bool trigger, Collider& other,
               const Collision& collision) {
    const uint16_t hook = HookOf(phase, trigger);
    // Most objects have nothing to do on most contacts (a fighter standing on the floor stays every step).
    if (!go.HasHook(hook) || go.IsDestroying() || !go.activeInHierarchy()) return;
    const auto& comps = go.components();
    // By index: a handler may add components to its own object.
    for (size_t k = 1; k < comps.size(); ++k) {
        Component* c = comps[k].get();
        if (!c->HasHook(hook) || c->IsDestroying()) continue;
        if (trigger) {
            if (phase == ContactPhase::Enter)
                c->OnTriggerEnter(other);
            else if (phase == ContactPhase::Stay)
                c->OnTriggerStay(other);
            else
                c->OnTriggerExit(other);
        } else {
            if (phase == ContactPhase::Enter)
                c->OnCollisionEnter(collision);
            else if (phase == ContactPhase::Stay)
                c->OnCollisionStay(collision);
            else
                c->OnCollisionExit(collision);
        }
        if (!go.activeInHierarchy()) return;
    }
}

// Whether a handler of this phase sits on either side: an object of a collider or of its body.
bool AnyListens(const Collider& a, const Collider& b, const Rigidbody* bodyA, const Rigidbody* bodyB,
                uint16_t hook) {
    return a.gameObject().HasHook(hook) || b.gameObject().HasHook(hook) ||
           (bodyA && bodyA->gameObject().HasHook(hook)) || (bodyB && bodyB->gameObject().HasHook(hook));
}

}  // namespace

bool PhysicsWorld::StayHeard(const Pair& p) const {
    return AnyListens(*p.a, *p.b, p.bodyA, p.bodyB, p.trigger ? kTriggerStayHook : kCollisionStayHook);
}

void PhysicsWorld::Deliver() {
    if (delivering_) return;
    delivering_ = true;
    uint32_t generation = generation_;
    uint32_t hookGains = GameObject::HookGains();
    // Callbacks may add events (a collider disabled in a handler): they are delivered in this same pass.
    for (deliverIndex_ = 0; deliverIndex_ < events_.size(); ++deliverIndex_) {
        const Event e = events_[deliverIndex_];
        const Pair& p = *e.pair;
        if (e.cancelled || !AnyListens(*p.a, *p.b, p.bodyA, p.bodyB, HookOf(e.phase, p.trigger))) continue;
        if (e.phase != ContactPhase::Exit) {
            // Enter and stay only while both colliders are still the ones that touched.
            if (!p.a->fixture_ || p.a->id_ != p.idA) continue;
            if (!p.b->fixture_ || p.b->id_ != p.idB) continue;
        }
        DeliverSide(e, true);
        if (generation != generation_) break;
        if (!events_[deliverIndex_].cancelled) {  // else side A took the other collider away
            DeliverSide(e, false);
            if (generation != generation_) break;
        }
        if (GameObject::HookGains() != hookGains) {
            // A handler added a component: a stay passed over may have a listener now.
            hookGains = GameObject::HookGains();
            ListPassedStays();
        }
    }
    events_.clear();
    diffEvents_ = 0;
    staysPassed_ = false;
    deliverIndex_ = 0;
    delivering_ = false;
}

void PhysicsWorld::ListPassedStays() {
    if (!staysPassed_ || deliverIndex_ >= diffEvents_) return;
    // The stays of the pairs after the one just delivered go back into the diff's part of the list, in
    // key order, as if the diff had listed them all; the events added since stay after them.
    const Pair& at = *events_[deliverIndex_].pair;
    const PairOrder here{at.key, at.trigger, false, 0};
    merged_.clear();
    size_t k = deliverIndex_ + 1;
    for (PairOrder& o : pairs_) {
        if (o.listed || !o.After(here)) continue;
        o.listed = true;
        const Pair& p = held_[o.index];
        for (; k < diffEvents_ && PairOrder{p.key, p.trigger, false, 0}.After(*events_[k].pair); ++k)
            merged_.push_back(events_[k]);
        merged_.push_back({ContactPhase::Stay, false, &p});
    }
    staysPassed_ = false;
    if (merged_.empty()) return;
    size_t added = merged_.size() - (k - deliverIndex_ - 1);
    merged_.insert(merged_.end(), events_.begin() + static_cast<std::ptrdiff_t>(k), events_.end());
    events_.resize(deliverIndex_ + 1);
    events_.insert(events_.end(), merged_.begin(), merged_.end());
    diffEvents_ += added;
}

void PhysicsWorld::DeliverSide(const Event& e, bool sideA) {
    const Pair& p = *e.pair;
    Collider& own = sideA ? *p.a : *p.b;
    Collider& other = sideA ? *p.b : *p.a;
    Rigidbody* ownBody = sideA ? p.bodyA : p.bodyB;
    Collision collision;
    if (!p.trigger) {
        collision.collider = &other;
        collision.rigidbody = sideA ? p.bodyB : p.bodyA;
        collision.ownCollider = &own;
        collision.normal = sideA ? p.normal : -p.normal;
        collision.relativeVelocity = sideA ? p.relativeVelocity : -p.relativeVelocity;
        collision.contactCount = p.pointCount;
        collision.contacts = p.points;
    }
    GameObject& go = own.gameObject();
    CallHooks(go, e.phase, p.trigger, other, collision);
    // A collider on a child also tells the object that carries its body, as the body is one thing.
    if (ownBody && &ownBody->gameObject() != &go)
        CallHooks(ownBody->gameObject(), e.phase, p.trigger, other, collision);
}

}  // namespace engine
