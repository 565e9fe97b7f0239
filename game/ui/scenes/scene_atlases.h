#pragma once
// The atlases a scene of the game draws, worked out before it is made so the loading screen before it
// can decode them: what its scene file and the templates it names draw (engine::CollectAtlasesOfScene),
// and what the game picks at run time. A mode's battle adds the hero who plays and the enemies and
// backgrounds of the stage set to be played; the hub adds every hero's figure sheet (the standing clip
// alone, a small part of a hero's art), which its hero views and shops show.
#include <string_view>

#include "engine/assets/atlas_needs.h"

namespace game {

engine::AtlasNames AtlasesOfScene(std::string_view scene);

}  // namespace game
