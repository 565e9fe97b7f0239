#pragma once
// What a loading screen does for the scenes after it: frees the atlas textures that neither it nor they
// draw, then decodes the atlases they draw, one a frame, so the loading screen keeps drawing while they
// load and the scenes' first frames find everything decoded. Without a renderer there are no atlases to
// decode. After the atlases it reads, one a frame, the scenes' files and the clip libraries and templates
// they pick at run time (scene_atlases.h), so neither the frame that builds a scene nor its first frame
// reads from disk.
#include <string>
#include <vector>

#include "engine/assets/atlas_needs.h"

namespace game {

class AtlasLoading {
  public:
    // Starts over for these scenes, seen from the loading scene `current`.
    void Begin(const std::string& current, const std::vector<std::string>& next);
    // Decodes the next atlas that needs it, or reads the next file; false once none is left.
    bool Step();
    // Begun, every atlas decoded and every file read.
    bool done() const { return begun_ && next_ >= pending_.size() && nextFile_ >= files_.size(); }
    // How many of the atlases the scenes draw are ready, of how many.
    size_t ready() const { return next_; }
    size_t total() const { return pending_.size(); }

  private:
    // A clip library, template or scene file to read, unless already read.
    struct File {
        enum class Kind { Clips, Template, Scene } kind;
        std::string name;
    };
    // Reads the file; false when it was already read (nothing done).
    static bool Read(const File& file);

    std::vector<std::string> pending_;
    size_t next_ = 0;
    std::vector<File> files_;
    size_t nextFile_ = 0;
    bool begun_ = false;
};

}  // namespace game
