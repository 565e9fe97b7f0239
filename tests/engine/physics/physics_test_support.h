/*
 * Builds test objects from a short description and keeps a written record of the contact hooks
 * each one receives. Make turns a Spec into an object with an optional body, one collider and a
 * ContactLog; the test then runs steps and reads the log back as strings. Entries pile up in the
 * order the hooks ran until a test clears them.
 */
#pragma once
// Shared pieces of the physics tests: an engine with a physics world, body builders and a component
// that records the contact hooks its object receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "test_world.h"

namespace physics_test {

// Records "TE other", "TS other", "TX other", "CE other", "CS other", "CX other".
class ContactLog : public engine::Behaviour<ContactLog> {
  public:
    static constexpr std::string_view kTypeName = "TestContactLog";
    template <class V>
    void Fields(V&) {}

    std::vector<std::string> events;
    std::function<void(engine::Collider&)> onTriggerEnter;
    std::function<void(const engine::Collision&)> onCollisionEnter;
    // Overwritten by each collision enter, even with record off; stays and exits leave it alone.
    engine::Collision lastCollision;
    bool record = true;

    // The entry is written before the callback runs, so if the callback ends the contact, the exit
    // lands after its enter: "TE B", then "TX B".
    void OnTriggerEnter(engine::Collider& o) override {
        Add("TE", o);
        if (onTriggerEnter) onTriggerEnter(o);
    }
    void OnTriggerStay(engine::Collider& o) override { Add("TS", o); }
    void OnTriggerExit(engine::Collider& o) override { Add("TX", o); }
    void OnCollisionEnter(const engine::Collision& c) override {
        lastCollision = c;
        Add("CE", *c.collider);
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay(const engine::Collision& c) override { Add("CS", *c.collider); }
    void OnCollisionExit(const engine::Collision& c) override { Add("CX", *c.collider); }

    // Matches whole entries, so "TE B" does not count "TE Box".
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }

  private:
    void Add(const char* kind, engine::Collider& o) {
        if (record) events.push_back(std::string(kind) + " " + o.gameObject().name());
    }
};

// None adds no Rigidbody at all, while Static adds one of static type.
enum class Body { None, Dynamic, Kinematic, Static };
enum class Shape { Box, Circle };

// Tests fill this by position, as in {"Shot", {0, 0}, Body::Kinematic, true, Shape::Circle, 20},
// so the order of the fields matters.
struct Spec {
    std::string name;
    engine::Vec2 position;
    Body body = Body::None;
    bool trigger = false;
    Shape shape = Shape::Box;
    float size = 100;  // box side or circle diameter
    std::string layer = "Default";
};

class PhysicsFixture : public testing_support::TestWorld {
  protected:
    engine::GameObject& Make(const Spec& s, engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine.scene().CreateObject(s.name, parent);
        go.SetLayer(s.layer);
        go.transform().SetPosition(s.position);
        if (s.body != Body::None) {
            auto& rb = go.AddComponent<engine::Rigidbody>();
            // The last branch takes whatever is left, so a new Body value needs a branch of its
            // own or it becomes Static.
            rb.SetBodyType(s.body == Body::Dynamic     ? engine::RigidbodyType::Dynamic
                           : s.body == Body::Kinematic ? engine::RigidbodyType::Kinematic
                                                       : engine::RigidbodyType::Static);
        }
        if (s.shape == Shape::Box) {
            auto& box = go.AddComponent<engine::BoxCollider>();
            box.size = {s.size, s.size};
            box.isTrigger = s.trigger;
        } else {
            auto& circle = go.AddComponent<engine::CircleCollider>();
            circle.radius = s.size / 2;
            circle.isTrigger = s.trigger;
        }
        go.AddComponent<ContactLog>();
        return go;
    }
    // These three helpers dereference without a check: the object must have the component, and
    // BodyOf does not suit one made with Body::None.
    static ContactLog& LogOf(engine::GameObject& go) { return *go.GetComponent<ContactLog>(); }
    static engine::Rigidbody& BodyOf(engine::GameObject& go) { return *go.GetComponent<engine::Rigidbody>(); }
    static engine::Collider& ColliderOf(engine::GameObject& go) {
        return *go.GetComponent<engine::Collider>();
    }

    // Added while the fixture is being built, so the physics service is there before a test body
    // creates its first object.
    engine::PhysicsWorld& world = engine.AddService<engine::PhysicsWorld>();
};

}  // namespace physics_test
