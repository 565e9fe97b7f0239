#pragma once
// Internal records of the physics world: touching pairs and the contact events made from them.
#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>
#include <array>

#include <cstdint>
#include <vector>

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
};

// A pair's place in the sorted list: its key and trigger flag, and where its record is.
struct PhysicsWorld::PairOrder {
    uint64_t key = 0;
    bool trigger = false;
    bool listed = false;  // this step's delivery lists an event of it (an enter, or a stay with a listener)
    uint32_t index = 0;

    bool operator<(const PairOrder& o) const { return key != o.key ? key < o.key : trigger < o.trigger; }
    // Whether the pair sorts after `p` / is the same pair as `p`.
    bool After(const Pair& p) const { return key != p.key ? key > p.key : trigger > p.trigger; }
    bool After(const PairOrder& p) const { return p < *this; }
    bool Matches(const PairOrder& p) const { return key == p.key && trigger == p.trigger; }
    bool Involves(uint32_t id) const {
        return static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id;
    }
};

// Box2D reports a contact's start inside the step, before the solver changes the velocities: the
// relative velocity of a collision enter is taken from there.
struct PhysicsWorld::ContactStarts final : b2ContactListener {
    struct Start {
        const b2Contact* contact;
        b2Vec2 relativeVelocity;  // body B minus body A, m/s
    };
    std::vector<Start> starts;
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())
            return;  // triggers carry none
        starts.push_back({contact, contact->GetFixtureB()->GetBody()->GetLinearVelocity() -
                                       contact->GetFixtureA()->GetBody()->GetLinearVelocity()});
    }
    const b2Vec2* Find(const b2Contact* contact) const {
        for (const auto& s : starts)
            if (s.contact == contact) return &s.relativeVelocity;
        return nullptr;
    }
};

// The pair's record stays where it was gathered until the step after next, so an event only points at it.
struct PhysicsWorld::Event {
    ContactPhase phase = ContactPhase::Enter;
    bool cancelled = false;
    const Pair* pair = nullptr;
};

}  // namespace engine
