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
    // {"image": "<name>.png", "fastImage": "<name>.bmp", "sprites": {"<sprite>":
    // {"x","y","w","h","pivotX","pivotY"}}}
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

    // Adds a sprite whose pivot is the canvas pixel point (px, py) (y down). With `trim` the transparent
    // border is cut away and the pivot moves with it.
    void Add(std::string sprite, Canvas canvas, float px, float py, bool trim = true);
    size_t Count() const { return items_.size(); }
    // Shelf-packs every sprite (tallest first) into an image at most `maxWidth` wide.
    PackedAtlas Pack(int maxWidth = 2048, int padding = 2) const;

  private:
    struct Item {
        std::string name;
        Canvas canvas;
        Rect src;
        float pivotX, pivotY;
    };
    std::string name_;
    std::vector<Item> items_;
};

}  // namespace artgen
