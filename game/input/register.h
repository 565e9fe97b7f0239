#pragma once

namespace game {
// Registers the component types of the battle controls, the hero stat panel and the helpers (idempotent).
void RegisterInputComponents();
}  // namespace game
