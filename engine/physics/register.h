#pragma once

namespace engine {
// Registers the component types of physics (idempotent).
void RegisterPhysicsComponents();
}  // namespace engine
