#pragma once
// The composition root of the engine: plugs the floors above the core into it.

namespace engine {

// Registers every component type of the engine with the registry (idempotent).
void RegisterEngineComponents();

// Once per process, before the first engine: registers the engine's component types, takes scenes and
// templates from the object-tree files, and ends every frame with the store's commit.
void InstallEngineRuntime();

}  // namespace engine
