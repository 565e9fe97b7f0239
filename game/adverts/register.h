#pragma once

namespace game {
// Registers the component types of the rewarded-video adverts (idempotent).
void RegisterAdvertComponents();
}  // namespace game
