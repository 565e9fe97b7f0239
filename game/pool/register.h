#pragma once

namespace game {
// Registers the object pool's component type (idempotent).
void RegisterPoolComponents();
}  // namespace game
