#pragma once
// Rigidbody: makes its object (and the colliders on it and its children) one physics body. Dynamic
// bodies fall and are pushed; kinematic ones move only by their velocity; static ones never move.
// Code that moves the object's transform teleports the body; after each step the engine writes the
// positions of dynamic and kinematic bodies back to their transforms. Values are in scene units.
#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

ENGINE_ENUM(RigidbodyType, Dynamic, Kinematic, Static)

class PhysicsWorld;

class Rigidbody final : public Behaviour<Rigidbody> {
  public:
    static constexpr std::string_view kTypeName = "Rigidbody";
    template <class V>
    void Fields(V& v) {
        v("bodyType", bodyType_);
        v("simulated", simulated_);
        v("mass", mass_);
        v("gravityScale", gravityScale_);
        v("fixedRotation", fixedRotation_);
        v("velocity", velocity_);
    }
    ~Rigidbody() override;

    RigidbodyType bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType type);
    // A body that is not simulated takes no part in the world (no contacts, no queries) but keeps its values.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    // Kilograms; spread over the colliders by their area.
    float mass() const { return mass_; }
    void SetMass(float kilograms);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);

    // Linear velocity in scene units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A force in kg * scene units / s^2 at the centre of mass, applied over the next step.
    void AddForce(Vec2 force);
    // The body's position in scene units (the transform's when out of the world).
    Vec2 position() const;
    bool IsInWorld() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    void ApplySettings();
    void RefreshMass();

    RigidbodyType bodyType_ = RigidbodyType::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    float gravityScale_ = 1;
    bool fixedRotation_ = false;
    Vec2 velocity_{};  // authored start velocity, and the value kept while out of the world
    float angularVelocity_ = 0;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 lastPosition_{};
    float lastRotation_ = 0;
    int registryIndex_ = -1;
};

}  // namespace engine
