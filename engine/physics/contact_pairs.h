#pragma once
// Internal records of the physics world: touching pairs and the contact events made from them.
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics/physics_world.h"

namespace engine {

ENGINE_ENUM(ContactPhase, Enter, Stay, Exit)

struct PhysicsWorld::Pair {
    uint64_t key = 0;  // lower collider id in the high half
    bool trigger = false;
    Collider* a = nullptr;  // the collider with the lower id
    Collider* b = nullptr;
    uint32_t idA = 0, idB = 0;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    Vec2 normal;            // from a towards b
    Vec2 relativeVelocity;  // b's velocity minus a's
    int pointCount = 0;
    std::array<ContactPoint, 2> points{};

    bool SameAs(const Pair& o) const { return key == o.key && trigger == o.trigger; }
    bool operator<(const Pair& o) const { return key != o.key ? key < o.key : trigger < o.trigger; }
};

struct PhysicsWorld::Event {
    ContactPhase phase = ContactPhase::Enter;
    bool cancelled = false;
    Pair pair;
};

}  // namespace engine
