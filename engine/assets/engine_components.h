#pragma once

namespace engine {
// Registers every component type of the engine layer with the registry (idempotent).
void RegisterEngineComponents();
}  // namespace engine
