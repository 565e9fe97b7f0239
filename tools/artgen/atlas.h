#pragma once
// Packs drawn sprites into one atlas image and describes each sprite's rectangle and pivot.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct PackedSprite {
    std::string name;
    Rect rect;            // in the atlas image
    float pivotX = 0.5f;  // fraction of the width from the left
    float pivotY = 0.0f;  // fraction of the height from the bottom
};

struct PackedAtlas {
    std::string name;
    Canvas image{1, 1};
    std::vector<PackedSprite> sprites;  // in the order they were added
    // {"image": "<name>.lz4", "sprites": {"<sprite>": {"x","y","w","h","pivotX","pivotY"}}}
    nlohmann::json Json() const;
};

// A clip of a sprite animation library.
struct ClipOut {
    std::string name;
    float fps = 10;
    bool loop = false;
    std::vector<std::string> frames;
    std::vector<int> events;
};

// {"atlas": "<atlas>", "clips": [{"name", "fps", "loop", "frames", "events"}]}
nlohmann::json ClipLibraryJson(const std::string& atlas, const std::vector<ClipOut>& clips);

class AtlasBuilder {
  public:
    explicit AtlasBuilder(std::string name) : name_(std::move(name)) {}

    // Pixels repeated around every packed image: a filtered draw at any scale reads at most one texel
    // past a sprite's edge, and finds the sprite's own edge there rather than its neighbour.
    static constexpr int kExtrude = 1;

    // Adds a sprite whose pivot is the canvas pixel point (px, py) (y down). With `trim` the transparent
    // border is cut away and the pivot moves with it. A sprite whose (trimmed) pixels equal an earlier
    // one's shares its image: both names get one rectangle, each keeps its own pivot.
    void Add(std::string sprite, const Canvas& canvas, float px, float py, bool trim = true);
    size_t Count() const { return sprites_.size(); }
    // Distinct images among the sprites.
    size_t ImageCount() const { return images_.size(); }
    // Shelf-packs every distinct image (tallest first), each with its edge pixels repeated kExtrude times
    // around it, into an image at most `maxWidth` wide.
    PackedAtlas Pack(int maxWidth = 2048) const;

  private:
    struct Image {
        Canvas pixels;
        std::vector<uint8_t> bytes;  // for finding repeats
    };
    struct Sprite {
        std::string name;
        size_t image;
        float pivotX, pivotY;
    };
    std::string name_;
    std::vector<Image> images_;
    std::vector<Sprite> sprites_;
};

}  // namespace artgen
