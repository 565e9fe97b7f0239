#pragma once
// The physics world: a Box2D world run as an engine service. Once a fixed step it teleports bodies whose
// transforms code moved, steps Box2D, writes positions back, finds the touching pairs (Box2D's contacts
// plus the overlaps Box2D never makes between two non-dynamic bodies) and delivers trigger and collision
// enter / stay / exit to every component of both objects. Bodies made or removed inside those callbacks
// take effect at once: Box2D is not stepping then.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/overlap_memo.h"
#include "engine/physics/probe_index.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;
struct b2Manifold;

namespace engine {

class Rigidbody;
class GameObject;

// What a query leaves out: the colliders of one object tree and/or of one body, and triggers if asked.
struct QueryFilter {
    const GameObject* excludeTree = nullptr;  // this object and all its children
    const Rigidbody* excludeBody = nullptr;
    bool includeTriggers = true;
};

// One circle of a batch (OverlapCircles): the layers it looks for and, after the call, the first
// collider found on them, the one OverlapCircle would answer. A caller that asks only whether anything
// touches sets anyTouching: found is then a collider that touches (nullptr exactly when OverlapCircle
// finds none), not always the first, and hint (what it found before, or nullptr) is tried before the rest.
struct CircleProbe {
    Vec2 center;
    float radius = 0;
    const LayerMask* mask = nullptr;  // nullptr looks for nothing
    Collider* found = nullptr;
    bool anyTouching = false;
    Collider* hint = nullptr;
};

class PhysicsWorld final : public EngineService {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world of the running engine, or nullptr.
    static PhysicsWorld* Get();

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // Colliders whose shape overlaps the circle (scene units), on the mask's layers. Results are
    // appended to `results` (cleared first); returns their number.
    int OverlapCircleAll(Vec2 center, float radius, const LayerMask& mask, std::vector<Collider*>& results,
                         const QueryFilter& filter = {});
    // The first such collider, or nullptr.
    Collider* OverlapCircle(Vec2 center, float radius, const LayerMask& mask, const QueryFilter& filter = {});
    Collider* OverlapPoint(Vec2 point, const LayerMask& mask, const QueryFilter& filter = {});
    // Every circle's first collider, as OverlapCircle finds it, through an index of the world's proxies
    // made again after each change, so a probe looks only at what is near it.
    void OverlapCircles(std::span<CircleProbe> probes, const QueryFilter& filter = {});
    // Colliders whose shape overlaps the axis-aligned box.
    int OverlapBoxAll(Vec2 min, Vec2 max, const LayerMask& mask, std::vector<Collider*>& results,
                      const QueryFilter& filter = {});

    // Number of touching pairs after the last step (tests and diagnostics).
    size_t ContactPairCount() const;
    size_t BodyCount() const;
    // The Box2D world underneath (debug drawing, profiling); read-only.
    const b2World& box2d() const { return *world_; }

    void PhysicsStep(float dt) override;
    void SceneUnloading(Scene& scene) override;

  private:
    friend class Collider;
    friend class Rigidbody;
    struct Pair;
    struct PairOrder;
    struct Event;
    struct QueryShape;

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb, bool report);
    void ForgetCollider(Collider& c);
    Rigidbody* BodyFor(const Collider& c) const;
    void DeliverIfIdle();
    void DeliverSide(const Event& e, bool sideA);
    void Attach(Collider& c);
    void Detach(Collider& c);
    void BuildFixture(Collider& c, b2Body* body, const Transform& bodyTransform);
    void FlushPending();
    void SyncToBox2D();
    void WriteBack();
    void GatherPairs();
    void GatherNonDynamicPairs();
    void TestNonDynamicPair(b2Fixture* own, b2Fixture* other);
    void AddPair(b2Fixture* fa, b2Fixture* fb, const b2Manifold* manifold, const b2Contact* contact);
    void DiffPairs();
    bool StayHeard(const Pair& p) const;
    void ListPassedStays();
    void EndPairsOf(Collider& c, bool report);
    void Deliver();
    void DropEverything();
    template <class T>
    static void Unregister(std::vector<T*>& list, T& item);
    template <class F>
    void Query(const QueryShape& shape, const LayerMask& mask, const QueryFilter& filter, F&& onHit);
    // Defined in physics_filter.h, inline: asked of every collider a probe meets.
    static inline bool Excluded(const b2Fixture& f, const Collider& c, const QueryFilter& filter);
    // Box2D's tree of proxies may have changed: a body or fixture came or went, was enabled or put on
    // another layer. The probe index is made again before its next use.
    void TreeChanged() { probeIndexStale_ = true; }
    // Proxies may have moved (a step, a teleport). Only a proxy Box2D put back into its tree gets a new
    // box there, and only that changes the tree: the index is made again when a box differs.
    void ProxiesMoved() { probeBoxesMoved_ = true; }
    void RefreshProbeIndex();

    struct ContactStarts;
    // One enabled non-dynamic fixture in the sweep that pairs kinematic bodies (metres).
    struct SweepItem {
        float maxX, minY, maxY;
        b2Fixture* fixture;
        Collider* collider;
        bool kinematic;
    };
    struct SweepKey {
        float minX;
        uint32_t item;
    };
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactStarts> starts_;  // velocities of contacts as they began, before the solver
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> pending_;  // enabled, waiting to find their body
    // The records of the touching pairs of the last step (held_) and of this step while gathering
    // (gathered_). After the diff the two swap: the exits of a step point at the records of the one before.
    std::vector<Pair> held_;
    std::vector<Pair> gathered_;
    std::vector<PairOrder> pairs_;   // touching pairs of the last step in key order, records in held_
    std::vector<PairOrder> order_;   // gathered_ in key order
    std::vector<PairOrder> sorted_;  // the next pairs_ while diffing
    std::vector<Event> events_;
    std::vector<Event> merged_;  // the rest of a delivery while stays passed over are put back into it
    size_t diffEvents_ = 0;      // events_ up to here are the diff's, in key order
    bool staysPassed_ = false;   // the diff left out stays that no component could hear
    std::vector<Collider*> scratch_;
    std::vector<SweepItem> sweepItems_;
    std::vector<SweepKey> sweepOrder_;
    uint32_t nextId_ = 0;
    bool delivering_ = false;
    size_t deliverIndex_ = 0;
    ProbeIndex probeIndex_;  // the broad phase's proxies as the circle probes look them up
    bool probeIndexStale_ = true;
    bool probeBoxesMoved_ = false;
    OverlapMemo overlapMemo_;  // the exact tests' answers the probes asked for lately
    uint32_t generation_ = 0;  // bumped when everything is dropped, so a running delivery stops
    PhysicsWorld* previous_ = nullptr;
};

// Queries on the current world; empty answers when there is none.
struct Physics {
    static Collider* OverlapCircle(Vec2 center, float radius, const LayerMask& mask,
                                   const QueryFilter& filter = {});
    static int OverlapCircleAll(Vec2 center, float radius, const LayerMask& mask,
                                std::vector<Collider*>& results, const QueryFilter& filter = {});
    static Collider* OverlapPoint(Vec2 point, const LayerMask& mask, const QueryFilter& filter = {});
    // Answers nothing found for every circle when there is no world.
    static void OverlapCircles(std::span<CircleProbe> probes, const QueryFilter& filter = {});
};

}  // namespace engine
