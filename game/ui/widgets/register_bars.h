#pragma once

namespace game {

// Registers the health, stamina and layered boss bar panels.
void RegisterBarComponents();

}  // namespace game
