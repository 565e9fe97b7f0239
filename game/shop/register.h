#pragma once

namespace game {
// Registers the component types of the shops and inventories (idempotent).
void RegisterShopComponents();
}  // namespace game
