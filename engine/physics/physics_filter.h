#pragma once
// What a query or probe skips: asked of every collider it meets, so the probes' loop has it inline.
// Only the world's own sources include this.
#include <box2d/b2_fixture.h>

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

inline bool PhysicsWorld::Excluded(const b2Fixture& f, const Collider& c, const QueryFilter& filter) {
    // The asker's own body first: a fighter's probes meet it at every step.
    if (filter.excludeBody && c.rigidbody_ == filter.excludeBody) return true;
    if (!filter.includeTriggers && f.IsSensor()) return true;
    return filter.excludeTree && c.transform().IsChildOf(filter.excludeTree->transform());
}

}  // namespace engine
