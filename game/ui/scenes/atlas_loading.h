#pragma once
// What a loading screen does for the scenes after it: frees the atlas textures that neither it nor they
// draw, then decodes the atlases they draw, one a frame, so the loading screen keeps drawing while they
// load and the scenes' first frames find everything decoded. Without a renderer there is nothing to do.
#include <string>
#include <vector>

#include "engine/assets/atlas_needs.h"

namespace game {

class AtlasLoading {
  public:
    // Starts over for these scenes, seen from the loading scene `current`.
    void Begin(const std::string& current, const std::vector<std::string>& next);
    // Decodes the next atlas that needs it; false once none is left.
    bool Step();
    // Begun, and every atlas decoded.
    bool done() const { return begun_ && next_ >= pending_.size(); }
    // How many of the atlases the scenes draw are ready, of how many.
    size_t ready() const { return next_; }
    size_t total() const { return pending_.size(); }

  private:
    std::vector<std::string> pending_;
    size_t next_ = 0;
    bool begun_ = false;
};

}  // namespace game
