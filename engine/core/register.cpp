/*
 * Enters Transform, the only type registered here, in the registry Instance() returns.
 */
#include "engine/core/register.h"

#include "engine/core/component_type.h"
#include "engine/core/transform.h"

namespace engine {

void RegisterCoreComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Transform>();
}

}  // namespace engine
