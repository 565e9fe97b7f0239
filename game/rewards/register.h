#pragma once

namespace game {
// Registers the component types of the reward panels (idempotent).
void RegisterRewardComponents();
}  // namespace game
