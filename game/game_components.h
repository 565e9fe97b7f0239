#pragma once

namespace game {
// Registers every component type of the game (and of the engine) with the registry (idempotent).
void RegisterGameComponents();
}  // namespace game
