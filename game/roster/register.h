#pragma once

namespace game {
// Registers the component types of the hero roster and stage map (idempotent).
void RegisterRosterComponents();
}  // namespace game
