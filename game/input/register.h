#pragma once

namespace game {
// Registers the component types of the battle controls (idempotent).
void RegisterInputComponents();
}  // namespace game
