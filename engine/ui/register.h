#pragma once

namespace engine {
// Registers the component types of the UI (idempotent).
void RegisterUiComponents();
}  // namespace engine
