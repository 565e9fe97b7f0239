#pragma once

namespace game {
// Registers the component types of the battle HUD (idempotent).
void RegisterHudComponents();
}  // namespace game
