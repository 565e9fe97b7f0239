#pragma once

namespace game {
// Registers the component types of combat (idempotent).
void RegisterCombatComponents();
}  // namespace game
