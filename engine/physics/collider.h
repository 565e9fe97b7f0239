#pragma once
// Colliders: box and circle shapes on an object. A collider belongs to the nearest enabled Rigidbody on
// its object or a parent; without one it is static. Its physics layer is its object's layer.
// Disabling a collider (or deactivating or destroying its object) takes it out of the world at once and
// reports the exits of its contacts.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody;
class PhysicsWorld;

// Axis-aligned box in scene units.
struct Bounds {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

class Collider : public Component {
  public:
    ~Collider() override;

    // The body this collider is part of (nullptr when static or out of the world).
    Rigidbody* attachedRigidbody() const { return rigidbody_; }
    // In the world: enabled on an active object and attached to a body.
    bool IsInWorld() const { return fixture_ != nullptr; }
    // World bounds of the shape in scene units (zero when not in the world).
    Bounds bounds() const;
    // Whether a world point (scene units) lies inside the shape.
    bool OverlapPoint(Vec2 point) const;
    // Layer index the collider uses now (-1 when not in the world).
    int layerIndex() const { return fixture_ ? layer_ : -1; }

    void OnEnable() final;
    void OnDisable() final;

    // Shared authored values (each concrete collider lists them in its fields).
    bool isTrigger = false;
    Vec2 offset{};
    float friction = 0.4f;
    float bounciness = 0;

  protected:
    enum class Shape { Box, Circle };
    explicit Collider(Shape shape) : shape_(shape) {}

    template <class V>
    void CommonFields(V& v) {
        v("isTrigger", isTrigger);
        v("offset", offset);
        v("friction", friction);
        v("bounciness", bounciness);
    }

  private:
    friend class PhysicsWorld;
    Shape shape_;
    PhysicsWorld* world_ = nullptr;  // set while registered
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody
    Rigidbody* rigidbody_ = nullptr;
    uint32_t id_ = 0;  // new on every enable; contacts are keyed by it
    int layer_ = 0;
    std::string layerName_;     // object layer the filter was built from
    uint32_t layerSets_ = 0;    // the object's layer setting count when the name was last compared
    Vec3 builtScale_{1, 1, 1};  // object scale the shape was built with
    bool builtTrigger_ = false;
    Vec2 lastPosition_{};  // static body: transform seen at the last sync
    float lastRotation_ = 0;
    int registryIndex_ = -1;
};

class BoxCollider final : public Behaviour<BoxCollider, Collider> {
  public:
    static constexpr std::string_view kTypeName = "BoxCollider";
    BoxCollider() : Behaviour(Shape::Box) {}
    template <class V>
    void Fields(V& v) {
        CommonFields(v);
        v("size", size);
    }
    Vec2 size{100, 100};  // scene units, before the object's scale
};

class CircleCollider final : public Behaviour<CircleCollider, Collider> {
  public:
    static constexpr std::string_view kTypeName = "CircleCollider";
    CircleCollider() : Behaviour(Shape::Circle) {}
    template <class V>
    void Fields(V& v) {
        CommonFields(v);
        v("radius", radius);
    }
    float radius = 50;  // scene units, times the larger of the object's x and y scale
};

// One contact as a component sees it: `collider` is the other side's, `ownCollider` its own.
struct ContactPoint {
    Vec2 point;        // world, scene units
    float separation;  // negative when overlapping, scene units
};

struct Collision {
    Collider* collider = nullptr;     // the other collider
    Rigidbody* rigidbody = nullptr;   // the other collider's body (nullptr when static)
    Collider* ownCollider = nullptr;  // this side's collider
    Vec2 normal;                      // from this side towards the other
    Vec2 relativeVelocity;            // the other body's velocity minus this side's, scene units/s
    int contactCount = 0;
    std::array<ContactPoint, 2> contacts{};
    GameObject& gameObject() const { return collider->gameObject(); }
};

}  // namespace engine
