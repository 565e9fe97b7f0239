#include "engine/assets/engine_components.h"

#include "engine/core/component_type.h"
#include "engine/core/transform.h"

namespace engine {

void RegisterEngineComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Transform>();
    // Each engine folder adds its component types here.
}

}  // namespace engine
