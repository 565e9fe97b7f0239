#pragma once

namespace engine {
// Registers the component types of drawing (idempotent).
void RegisterRenderComponents();
}  // namespace engine
