#pragma once

namespace game {
// Registers the component types of the UI widgets (idempotent).
void RegisterWidgetComponents();
}  // namespace game
