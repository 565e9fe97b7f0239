#include "engine/assets/engine_components.h"

#include "engine/core/component_type.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

void RegisterEngineComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Transform>();
    r.Register<Camera>();
    // Each engine folder adds its component types here.
}

}  // namespace engine
