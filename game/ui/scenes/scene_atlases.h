#pragma once
// The atlases a scene of the game draws, worked out before it is made so the loading screen before it
// can decode them: what its scene file and the templates it names draw (engine::CollectAtlasesOfScene),
// and what the game picks at run time. A mode's battle adds the hero who plays and the enemies and
// backgrounds of the stage set to be played; the hub adds every hero's figure sheet (the standing clip
// alone, a small part of a hero's art), which its hero views and shops show.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/atlas_needs.h"

namespace game {

engine::AtlasNames AtlasesOfScene(std::string_view scene);

// What else a scene's first frame would read from disk, read on the loading screen before it instead: the
// clip libraries and templates the game picks at run time. The hub: every hero figure's clips (the
// battle library its copy starts from, and its figure sheet's) and the stage map's pages.
struct SceneFiles {
    std::vector<std::string> clipLibraries, templates;
};
SceneFiles FilesOfScene(std::string_view scene);

}  // namespace game
