#pragma once

namespace game {

// Registers the scene controllers of the menu scenes.
void RegisterSceneComponents();

}  // namespace game
