#pragma once

namespace game {
// Registers the component types of the levels and game modes (idempotent).
void RegisterLevelComponents();
}  // namespace game
