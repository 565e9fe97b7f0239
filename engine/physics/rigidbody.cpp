/*
 * Keeps a component's physics settings and mirrors them into a Box2D body while it has one.
 * Enabling asks the current world for a body, and disabling or destruction gives it up through
 * world_. Setters store their value before touching body_, so a setting made outside the world is
 * kept, while a force is simply dropped there.
 */
#include "engine/physics/rigidbody.h"

#include <box2d/b2_body.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(*this, false);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(*this, true);
}

namespace {
b2BodyType ToBox2D(RigidbodyType type) {
    switch (type) {
        case RigidbodyType::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

void Rigidbody::ApplySettings() {
    if (!body_) return;
    // A new type or a body switched on or off moves or adds proxies in the world's tree.
    if (world_) world_->TreeChanged();
    b2BodyType type = ToBox2D(bodyType_);
    // SetType rebuilds contacts and mass even for a small change, so it runs only when the type
    // differs.
    if (body_->GetType() != type) body_->SetType(type);
    body_->SetGravityScale(gravityScale_);
    body_->SetFixedRotation(fixedRotation_);
    if (body_->IsEnabled() != simulated_) body_->SetEnabled(simulated_);
    // Comes last because SetType and SetFixedRotation can make Box2D recompute the mass from the
    // fixtures, which would undo mass_.
    RefreshMass();
}

void Rigidbody::RefreshMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures' own mass, so repeated calls do not scale an already scaled
    // inertia. With fixtures totalling 2 kg and mass_ at 6, the inertia is tripled.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    float kg = mass_ > 0 ? mass_ : 0.0001f;
    // Density is 1 on every fixture; scaling keeps the spread by area and sets the total.
    if (data.mass > 0) data.I *= kg / data.mass;
    data.mass = kg;
    body_->SetMassData(&data);
}

void Rigidbody::SetBodyType(RigidbodyType type) {
    bodyType_ = type;
    ApplySettings();
}

void Rigidbody::SetSimulated(bool simulated) {
    simulated_ = simulated;
    ApplySettings();
}

void Rigidbody::SetMass(float kilograms) {
    mass_ = kilograms;
    RefreshMass();
}

void Rigidbody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_) {
        body_->SetFixedRotation(fixed);
        RefreshMass();
    }
}

Vec2 Rigidbody::velocity() const {
    // The body's value wins, as the simulation changes it; velocity_ answers only without a body.
    return body_ ? units::ToUnits(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(units::ToMeters(velocity));
}

float Rigidbody::angularVelocity() const {
    return body_ ? units::ToDegrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a fixed-rotation body by a set angular velocity.
    angularVelocity_ = fixedRotation_ ? 0 : degreesPerSecond;
    if (body_ && !fixedRotation_) body_->SetAngularVelocity(units::ToRadians(degreesPerSecond));
}

void Rigidbody::AddForce(Vec2 force) {
    // The true wakes a sleeping body, which would otherwise ignore the force.
    if (body_ && body_->IsEnabled()) body_->ApplyForceToCenter(units::ForceToNewtons(force), true);
}

Vec2 Rigidbody::position() const {
    return body_ ? units::ToUnits(body_->GetPosition()) : transform().position().xy();
}

}  // namespace engine
