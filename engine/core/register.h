#pragma once

namespace engine {
// Registers the component types of the core (idempotent).
void RegisterCoreComponents();
}  // namespace engine
