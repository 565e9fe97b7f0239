#include "engine/physics/collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"

namespace engine {

Collider::~Collider() {
    // Normally OnDisable has taken it out already; this covers an owner freed without its hooks.
    if (world_) world_->ForgetCollider(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

Bounds Collider::bounds() const {
    if (world_) world_->FlushPending();
    if (!fixture_) return {};
    b2AABB box;
    const b2Shape* shape = fixture_->GetShape();
    shape->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
    // Polygons carry Box2D's thin skin; the bounds are those of the authored box.
    if (shape->GetType() == b2Shape::e_polygon) {
        b2Vec2 skin(shape->m_radius, shape->m_radius);
        box.lowerBound += skin;
        box.upperBound -= skin;
    }
    return {units::ToUnits(box.lowerBound), units::ToUnits(box.upperBound)};
}

bool Collider::OverlapPoint(Vec2 point) const {
    if (world_) world_->FlushPending();
    return fixture_ && fixture_->TestPoint(units::ToMeters(point));
}

}  // namespace engine
