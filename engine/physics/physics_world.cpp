/*
 * Keeps engine objects and a Box2D world in line with each other. Rigidbodies get their Box2D body
 * at once, while colliders wait in pending_ until a step or a query attaches them to the nearest
 * body above, or to a static body of their own. A step copies moved transforms in, simulates,
 * writes results back, then works out and delivers contact events. The last position and rotation
 * stored on an object tell a move by code from one by Box2D, so whatever places a body must record
 * them too. Fixture user data leads queries from Box2D back to colliders.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/physics_filter.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/units.h"

namespace engine {

namespace {
PhysicsWorld* g_current = nullptr;
// Box2D rejects shapes thinner than its slop; a zero-sized collider becomes a tiny one.
constexpr float kMinExtent = 0.005f;
}  // namespace

// Removes in constant time by moving the last entry into the gap, so list order is not kept.
// Removing B from [A, B, C, D] gives [A, D, C], with D's index now 1. An item whose index does not
// lead back to itself is left alone.
template <class T>
void PhysicsWorld::Unregister(std::vector<T*>& list, T& item) {
    int i = item.registryIndex_;
    if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<size_t>(i)] != &item) return;
    list[static_cast<size_t>(i)] = list.back();
    list[static_cast<size_t>(i)]->registryIndex_ = i;
    list.pop_back();
    // Must come after the moved entry's index is set: when the item is itself the last entry, that
    // line writes to the same field and -1 has to win.
    item.registryIndex_ = -1;
}

// Remembers the world that was current before, so that worlds can nest and the destructor can hand
// the place back. Settings are read here once; later changes to the iteration counts do not reach
// this world.
PhysicsWorld::PhysicsWorld() : previous_(g_current) {
    const PhysicsSettings& settings = PhysicsSettings::Instance();
    world_ = std::make_unique<b2World>(units::ToMeters(settings.gravity));
    starts_ = std::make_unique<ContactStarts>();
    starts_->starts.reserve(64);
    // Room for a crowded battle's bodies and contacts, so a new peak mid-fight grows no list.
    constexpr size_t kBodies = 256, kPairs = 256;
    bodies_.reserve(kBodies);
    for (auto* list : {&colliders_, &pending_, &scratch_}) list->reserve(kBodies);
    for (auto* list : {&held_, &gathered_}) list->reserve(kPairs);
    for (auto* list : {&pairs_, &order_, &sorted_}) list->reserve(kPairs);
    events_.reserve(2 * kPairs);
    world_->SetContactListener(starts_.get());
    // Zero or negative counts in the settings become 1, so the solver runs at least one pass of
    // each kind.
    velocityIterations_ = std::max(1, settings.velocityIterations);
    positionIterations_ = std::max(1, settings.positionIterations);
    world_->SetAllowSleeping(true);
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies may outlive the world, so their links are cleared before it goes.
    DropEverything();
    if (g_current == this) g_current = previous_;
}

PhysicsWorld* PhysicsWorld::Get() {
    return g_current;
}

Vec2 PhysicsWorld::gravity() const {
    return units::ToUnits(world_->GetGravity());
}
void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity(units::ToMeters(gravity));
}

size_t PhysicsWorld::ContactPairCount() const {
    return pairs_.size();
}

size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(world_->GetBodyCount());
}

void PhysicsWorld::SceneUnloading(Scene&) {
    DropEverything();
}

// Empties the world by replacing the whole b2World, which takes all bodies and fixtures with it.
// The links on the engine objects are nulled first because they would point into freed memory
// afterwards. No exit events are sent.
void PhysicsWorld::DropEverything() {
    // The scene's objects end after this without reporting anything: they only lose their links here.
    for (Collider* c : colliders_) {
        c->world_ = nullptr;
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->rigidbody_ = nullptr;
        c->registryIndex_ = -1;
    }
    for (Rigidbody* rb : bodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->registryIndex_ = -1;
    }
    colliders_.clear();
    bodies_.clear();
    pending_.clear();
    // The records stay until the next gather: a delivery that ran this reads its pair to the end.
    pairs_.clear();
    events_.clear();
    diffEvents_ = 0;
    staysPassed_ = false;
    ++generation_;
    // Gravity is carried over from the old world, so a value set through SetGravity survives a
    // scene unload; the settings serve only when there is no old world.
    b2Vec2 g = world_ ? world_->GetGravity() : units::ToMeters(PhysicsSettings::Instance().gravity);
    world_ = std::make_unique<b2World>(g);
    TreeChanged();
    if (starts_) {
        starts_->starts.clear();
        // The new b2World knows nothing of the old one's listener, so it is set again.
        world_->SetContactListener(starts_.get());
    }
}

// ---- bodies ---------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& rb) {
    // A rigidbody already in a world is left as it is, which keeps it from being registered twice.
    if (rb.world_) return;
    const Transform& t = rb.transform();
    b2BodyDef def;
    switch (rb.bodyType_) {
        case RigidbodyType::Kinematic:
            def.type = b2_kinematicBody;
            break;
        case RigidbodyType::Static:
            def.type = b2_staticBody;
            break;
        default:
            def.type = b2_dynamicBody;
            break;
    }
    // Recording the pose the body is created with keeps the next sync from taking it for a
    // teleport.
    rb.lastPosition_ = t.position().xy();
    rb.lastRotation_ = t.rotation();
    def.position = units::ToMeters(rb.lastPosition_);
    def.angle = units::ToRadians(rb.lastRotation_);
    // These are the values RemoveBody saved, so a body taken out and put back goes on at the speed
    // it had.
    def.linearVelocity = units::ToMeters(rb.velocity_);
    def.angularVelocity = units::ToRadians(rb.angularVelocity_);
    def.fixedRotation = rb.fixedRotation_;
    def.gravityScale = rb.gravityScale_;
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    TreeChanged();
    rb.world_ = this;
    rb.registryIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    // Colliders below that were static (or on an outer body) now belong to this body.
    rb.gameObject().ForEachComponentInChildren<Collider>([&](Collider& c) {
        if (c.world_ != this || !c.fixture_ || c.rigidbody_ == &rb) return;
        // A collider with another live body between it and this one stays with that nearer body.
        if (BodyFor(c) != &rb) return;
        Detach(c);
        Attach(c);
    });
    rb.RefreshMass();
}

// Takes the body out but keeps its colliders registered. They are detached, and those still
// enabled are attached again elsewhere once this body can no longer be found. With report false,
// DeliverIfIdle is not called.
void PhysicsWorld::RemoveBody(Rigidbody& rb, bool report) {
    if (rb.world_ != this || !rb.body_) return;
    b2Body* body = rb.body_;
    rb.velocity_ = units::ToUnits(body->GetLinearVelocity());
    rb.angularVelocity_ = units::ToDegrees(body->GetAngularVelocity());
    // The colliders are collected first because Detach destroys fixtures, which would break a walk
    // along the body's own fixture list.
    scratch_.clear();
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        scratch_.push_back(reinterpret_cast<Collider*>(f->GetUserData().pointer));
    for (Collider* c : scratch_) {
        EndPairsOf(*c, report);
        Detach(*c);
    }
    world_->DestroyBody(body);
    TreeChanged();
    // Cleared before the colliders attach again: BodyFor skips a rigidbody without a body, so the
    // search goes on to an outer one or ends with none.
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    Unregister(bodies_, rb);
    // Colliders still enabled on an active object (only the body went away) find a new body now.
    for (Collider* c : scratch_)
        if (c->world_ == this && c->isActiveAndEnabled()) Attach(*c);
    if (report) DeliverIfIdle();
}

// Walks from the collider's own object up through its parents and returns the first rigidbody that
// has a body in this world. If the parent has none but the grandparent does, the grandparent's is
// used; nullptr means the collider needs a static body of its own.
Rigidbody* PhysicsWorld::BodyFor(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->body_ && rb->world_ == this)
            return rb;
    return nullptr;
}

// ---- colliders ------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
    // Registers the collider without making a fixture; that waits for FlushPending, so a rigidbody
    // added in the meantime is still found.
    if (c.world_) return;
    c.world_ = this;
    // Ids start at 1, and a collider that is removed and added again gets a new one.
    c.id_ = ++nextId_;
    c.registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    pending_.push_back(&c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c.world_ != this) return;
    // A collider can be removed before it was ever attached, and FlushPending must not meet it
    // afterwards.
    pending_.erase(std::remove(pending_.begin(), pending_.end(), &c), pending_.end());
    EndPairsOf(c, true);
    Detach(c);
    Unregister(colliders_, c);
    c.world_ = nullptr;
    DeliverIfIdle();
}

// Like RemoveCollider but silent: the pairs end unreported and nothing is delivered.
void PhysicsWorld::ForgetCollider(Collider& c) {
    if (c.world_ != this) return;
    pending_.erase(std::remove(pending_.begin(), pending_.end(), &c), pending_.end());
    EndPairsOf(c, false);
    // Events already queued may still name this collider, so they are marked cancelled. They are
    // not erased, which leaves the positions in events_ unchanged for a delivery that is under
    // way.
    for (auto& e : events_)
        if (e.pair->a == &c || e.pair->b == &c) e.cancelled = true;
    Detach(c);
    Unregister(colliders_, c);
    c.world_ = nullptr;
}

void PhysicsWorld::FlushPending() {
    if (pending_.empty()) return;
    for (size_t i = 0; i < pending_.size(); ++i) {
        Collider* c = pending_[i];
        // The fixture check keeps a collider that is already attached from getting a second
        // fixture.
        if (c->world_ == this && !c->fixture_) Attach(*c);
    }
    pending_.clear();
}

void PhysicsWorld::Attach(Collider& c) {
    Rigidbody* rb = BodyFor(c);
    b2Body* body = nullptr;
    if (rb) {
        body = rb->body_;
    } else {
        const Transform& t = c.transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        // Only colliders with a body of their own record a pose here; the others follow their
        // rigidbody, whose pose is tracked instead.
        c.lastPosition_ = t.position().xy();
        c.lastRotation_ = t.rotation();
        def.position = units::ToMeters(c.lastPosition_);
        def.angle = units::ToRadians(c.lastRotation_);
        body = world_->CreateBody(&def);
        c.ownBody_ = body;
    }
    c.rigidbody_ = rb;
    BuildFixture(c, body, c.transform());
    if (rb) rb->RefreshMass();
}

// Undoes Attach and does nothing without a fixture. The fixture goes first, then the collider's
// own static body if it has one. The rigidbody link is cleared before the mass is worked out again
// from what remains.
void PhysicsWorld::Detach(Collider& c) {
    if (!c.fixture_) return;
    c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    TreeChanged();
    c.fixture_ = nullptr;
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    if (Rigidbody* rb = std::exchange(c.rigidbody_, nullptr)) rb->RefreshMass();
}

// Makes the Box2D shape from the collider's present size, scale, layer and trigger flag, and
// stores what it used so that SyncToBox2D can spot later changes. The caller must have destroyed
// the old fixture, since c.fixture_ is simply overwritten.
void PhysicsWorld::BuildFixture(Collider& c, b2Body* body, const Transform& t) {
    Vec3 scale = t.lossyScale();
    c.builtScale_ = scale;
    // The shape in the body's frame: the collider's object may be a child of the body's object.
    b2Vec2 center = b2MulT(body->GetTransform(), units::ToMeters(t.TransformPoint(c.offset)));
    // Only the turn relative to the body goes into the shape: an object at 90 degrees on a body at
    // 30 gets a box turned by 60.
    float angle = units::ToRadians(t.rotation()) - body->GetAngle();
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (c.shape_ == Collider::Shape::Box) {
        const auto& size = static_cast<const BoxCollider&>(c).size;
        // The absolute value lets mirrored objects work: a width of 40 at scale -1 still gives a
        // half width of 20 units, converted to metres.
        float hx = std::max(kMinExtent, units::ToMeters(std::fabs(size.x * scale.x)) * 0.5f);
        float hy = std::max(kMinExtent, units::ToMeters(std::fabs(size.y * scale.y)) * 0.5f);
        box.SetAsBox(hx, hy, center, angle);
        def.shape = &box;
    } else {
        // A circle cannot become an ellipse, so the larger axis scale counts: radius 10 at scale
        // (-2, 1) gives 20.
        float r =
            static_cast<const CircleCollider&>(c).radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        circle.m_p = center;
        circle.m_radius = std::max(kMinExtent, units::ToMeters(std::fabs(r)));
        def.shape = &circle;
    }
    const LayerTable& layers = PhysicsSettings::Instance().Layers();
    c.layerName_ = c.gameObject().layer();
    c.layerSets_ = c.gameObject().layerSets();
    c.layer_ = layers.IndexOrDefault(c.layerName_);
    def.filter.categoryBits = layers.Category(c.layer_);
    def.filter.maskBits = layers.CollisionMask(c.layer_);
    def.density = 1;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isTrigger;
    c.builtTrigger_ = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = body->CreateFixture(&def);
    TreeChanged();
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::SyncToBox2D() {
    // Pending colliders are attached first, so the collider loop below already covers them in this
    // step.
    FlushPending();
    for (Rigidbody* rb : bodies_) {
        const Transform& t = rb->transform();
        Vec2 p = t.position().xy();
        float r = t.rotation();
        // The comparison is exact on purpose: the stored values were read from the transform
        // itself, so an untouched object matches bit for bit.
        if (p == rb->lastPosition_ && r == rb->lastRotation_) continue;
        // Code moved the object: the body jumps there.
        rb->body_->SetTransform(units::ToMeters(p), units::ToRadians(r));
        // SetTransform does not wake a body, and one left asleep would hang at its new place
        // instead of falling.
        rb->body_->SetAwake(true);
        rb->lastPosition_ = p;
        rb->lastRotation_ = r;
    }
    const LayerTable* layers = nullptr;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (!c.fixture_) continue;
        const Transform& t = c.transform();
        if (t.lossyScale() != c.builtScale_) {
            // A new scale (a mirrored object, say) needs a new shape; the contact keys stay.
            b2Body* body = c.fixture_->GetBody();
            // Only the fixture is replaced; the body stays, with its velocity. BuildFixture also
            // refreshes the stored layer and trigger state, so the checks further down then find
            // nothing to change.
            body->DestroyFixture(c.fixture_);
            c.fixture_ = nullptr;
            BuildFixture(c, body, t);
            if (c.rigidbody_) c.rigidbody_->RefreshMass();
        }
        // The name is compared only after a SetLayer: one set to the name it had keeps the filter.
        const GameObject& owner = c.gameObject();
        if (owner.layerSets() != c.layerSets_) {
            c.layerSets_ = owner.layerSets();
            if (owner.layer() != c.layerName_) {
                // The table is fetched at most once per sync, and only if some layer really
                // changed.
                if (!layers) layers = &PhysicsSettings::Instance().Layers();
                c.layerName_ = owner.layer();
                c.layer_ = layers->IndexOrDefault(c.layerName_);
                b2Filter filter;
                filter.categoryBits = layers->Category(c.layer_);
                filter.maskBits = layers->CollisionMask(c.layer_);
                c.fixture_->SetFilterData(filter);
                TreeChanged();
            }
        }
        if (c.isTrigger != c.builtTrigger_) {
            c.fixture_->SetSensor(c.isTrigger);
            c.builtTrigger_ = c.isTrigger;
        }
        // A collider without a rigidbody has no entry in bodies_, so its static body is moved
        // here.
        if (c.ownBody_) {
            Vec2 p = t.position().xy();
            float r = t.rotation();
            if (p != c.lastPosition_ || r != c.lastRotation_) {
                c.ownBody_->SetTransform(units::ToMeters(p), units::ToRadians(r));
                c.lastPosition_ = p;
                c.lastRotation_ = r;
            }
        }
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        b2Body* body = rb->body_;
        // Static, sleeping and disabled bodies were not moved by the step, so their transforms are
        // left untouched.
        if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
        Transform& t = rb->transform();
        Vec2 p = units::ToUnits(body->GetPosition());
        // Box2D knows only x and y, so the object's own z is kept.
        t.SetPosition({p.x, p.y, t.position().z});
        if (!rb->fixedRotation_) t.SetRotation(units::ToDegrees(body->GetAngle()));
        // What the transform holds after the round trip is what the next teleport check compares with.
        rb->lastPosition_ = t.position().xy();
        rb->lastRotation_ = t.rotation();
    }
}

// The order matters: contact starts are cleared before Step records new ones, and transforms are
// written back before Deliver, so callbacks read this step's positions.
void PhysicsWorld::PhysicsStep(float dt) {
    SyncToBox2D();
    starts_->starts.clear();
    world_->Step(dt, velocityIterations_, positionIterations_);
    ProxiesMoved();  // the step and the teleports of the sync before it
    WriteBack();
    GatherPairs();
    DiffPairs();
    Deliver();
}

// ---- queries --------------------------------------------------------------------------------

struct PhysicsWorld::QueryShape {
    const b2Shape* shape = nullptr;  // nullptr: a point test
    b2Transform xf;
    b2Vec2 point{0, 0};
    b2AABB aabb;
};

template <class F>
void PhysicsWorld::Query(const QueryShape& q, const LayerMask& mask, const QueryFilter& filter, F&& onHit) {
    // Lets a query find colliders enabled since the last step. Transforms moved since then are not
    // copied in, so bodies already in the world are tested where Box2D last had them.
    FlushPending();
    uint32_t bits = mask.bits();
    if (bits == 0) return;
    struct Callback final : b2QueryCallback {
        const QueryShape& q;
        uint32_t bits;
        const QueryFilter& filter;
        F& onHit;
        Callback(const QueryShape& q_, uint32_t b, const QueryFilter& f, F& h)
            : q(q_), bits(b), filter(f), onHit(h) {}
        bool ReportFixture(b2Fixture* f) override {
            auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
            // Returning true goes on with the search. With mask bits 1010 in binary, layer 3 (1 <<
            // 3 = 8) passes and layer 2 (4) is skipped.
            if (!c || !(bits & (1u << c->layer_))) return true;
            if (Excluded(*f, *c, filter)) return true;
            // The tree reports fixtures by their enlarged boxes, so an exact shape test has to
            // follow. Boxes and circles have a single child, hence the index 0.
            bool hit = q.shape
                           ? b2TestOverlap(q.shape, 0, f->GetShape(), 0, q.xf, f->GetBody()->GetTransform())
                           : f->TestPoint(q.point);
            return hit ? onHit(c) : true;
        }
    } callback(q, bits, filter, onHit);
    world_->QueryAABB(&callback, q.aabb);
}

namespace {
// The circle is centred on the origin; callers place it through the query's transform.
b2CircleShape MakeCircle(float radius) {
    b2CircleShape circle;
    circle.m_radius = std::max(kMinExtent, units::ToMeters(std::fabs(radius)));
    return circle;
}
}  // namespace

int PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, const LayerMask& mask,
                                   std::vector<Collider*>& results, const QueryFilter& filter) {
    results.clear();
    b2CircleShape circle = MakeCircle(radius);
    QueryShape q;
    q.shape = &circle;
    q.xf.Set(units::ToMeters(center), 0);
    circle.ComputeAABB(&q.aabb, q.xf, 0);
    auto onHit = [&](Collider* c) {
        results.push_back(c);
        return true;
    };
    Query(q, mask, filter, onHit);
    return static_cast<int>(results.size());
}

// Returns whichever hit the tree reports first, which need not be the nearest; returning false
// from onHit ends the search there.
Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, const LayerMask& mask,
                                      const QueryFilter& filter) {
    Collider* found = nullptr;
    b2CircleShape circle = MakeCircle(radius);
    QueryShape q;
    q.shape = &circle;
    q.xf.Set(units::ToMeters(center), 0);
    circle.ComputeAABB(&q.aabb, q.xf, 0);
    auto onHit = [&](Collider* c) {
        found = c;
        return false;
    };
    Query(q, mask, filter, onHit);
    return found;
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, const LayerMask& mask, const QueryFilter& filter) {
    Collider* found = nullptr;
    QueryShape q;
    q.point = units::ToMeters(point);
    // A box of zero size is enough here, since Box2D counts touching edges as overlap and
    // TestPoint then decides.
    q.aabb.lowerBound = q.point;
    q.aabb.upperBound = q.point;
    auto onHit = [&](Collider* c) {
        found = c;
        return false;
    };
    Query(q, mask, filter, onHit);
    return found;
}

int PhysicsWorld::OverlapBoxAll(Vec2 min, Vec2 max, const LayerMask& mask, std::vector<Collider*>& results,
                                const QueryFilter& filter) {
    results.clear();
    // The corners may come in any order: (10, 0) and (0, 20) become lo (0, 0) and hi (10, 20), so
    // half is (5, 10) and the centre (5, 10).
    Vec2 lo{std::min(min.x, max.x), std::min(min.y, max.y)};
    Vec2 hi{std::max(min.x, max.x), std::max(min.y, max.y)};
    Vec2 half = (hi - lo) * 0.5f;
    b2PolygonShape box;
    box.SetAsBox(std::max(kMinExtent, units::ToMeters(half.x)),
                 std::max(kMinExtent, units::ToMeters(half.y)));
    QueryShape q;
    q.shape = &box;
    q.xf.Set(units::ToMeters(lo + half), 0);
    box.ComputeAABB(&q.aabb, q.xf, 0);
    auto onHit = [&](Collider* c) {
        results.push_back(c);
        return true;
    };
    Query(q, mask, filter, onHit);
    return static_cast<int>(results.size());
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, const LayerMask& mask,
                                 const QueryFilter& filter) {
    PhysicsWorld* w = PhysicsWorld::Get();
    return w ? w->OverlapCircle(center, radius, mask, filter) : nullptr;
}

int Physics::OverlapCircleAll(Vec2 center, float radius, const LayerMask& mask,
                              std::vector<Collider*>& results, const QueryFilter& filter) {
    // Cleared here as well, so that without a world the caller is not left with hits from an
    // earlier call.
    results.clear();
    PhysicsWorld* w = PhysicsWorld::Get();
    return w ? w->OverlapCircleAll(center, radius, mask, results, filter) : 0;
}

Collider* Physics::OverlapPoint(Vec2 point, const LayerMask& mask, const QueryFilter& filter) {
    PhysicsWorld* w = PhysicsWorld::Get();
    return w ? w->OverlapPoint(point, mask, filter) : nullptr;
}

}  // namespace engine
