#pragma once
// The atlases a scene of the game draws, worked out before it is made so the loading screen before it
// can decode them: what its scene file and the templates it names draw (engine::CollectAtlasesOfScene),
// and what the game picks at run time. A mode's battle adds the hero who plays and the enemies and
// backgrounds of the stage set to be played; the hub adds the chosen hero's figure, which stands on it. The
// other heroes' figures, which only the hub's hero lists and shops show, are decoded when those open: all
// of them at once would hold more than a battle's textures.
#include <string_view>

#include "engine/assets/atlas_needs.h"

namespace game {

engine::AtlasNames AtlasesOfScene(std::string_view scene);

}  // namespace game
