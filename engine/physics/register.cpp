/*
 * Enters the rigidbody and the box and circle collider types in the shared component registry, one
 * call each.
 */
#include "engine/physics/register.h"

#include "engine/core/component_type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void RegisterPhysicsComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Rigidbody>();
    r.Register<BoxCollider>();
    r.Register<CircleCollider>();
}

}  // namespace engine
