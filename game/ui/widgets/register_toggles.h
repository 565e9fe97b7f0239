#pragma once

namespace game {
// Registers the setting toggles and the tab control (idempotent).
void RegisterToggleComponents();
}  // namespace game
