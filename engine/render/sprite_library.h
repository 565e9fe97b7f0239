#pragma once
// Sprites by name from the generated atlases. atlases/<atlas>.json lists the sprites of its image
// ("image": atlases/<atlas>.lz4 as generated, lz4_image.h; a PNG works too) as pixel rectangles with a pivot
// (fraction of the sprite, y from the bottom); one pixel is one scene unit. Several sprites may share one
// rectangle. Atlas descriptions are read on first use; images are decoded by the renderer's texture
// cache, on a loading screen before the scene that draws them.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

struct SpriteFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;  // pixels in the atlas image, origin top-left
    float pivotX = 0.5f, pivotY = 0.5f;
};

struct SpriteAtlas {
    std::string name;
    std::string imagePath;  // full path of the image
    std::map<std::string, SpriteFrame, std::less<>> sprites;
    int version = 0;  // changes when the atlas is replaced, so drawn textures are rebuilt

    const SpriteFrame* Find(std::string_view sprite) const;
};

struct SpriteLookup {
    const SpriteAtlas* atlas = nullptr;
    const SpriteFrame* frame = nullptr;
    explicit operator bool() const { return frame != nullptr; }
};

class SpriteLibrary {
  public:
    static SpriteLibrary& Instance();

    // The atlas of that name, read from the generated folder on first use; nullptr (logged once) if none.
    const SpriteAtlas* Atlas(std::string_view name);
    // A sprite by name: in the given atlas, or in any generated atlas when atlas is empty.
    // A missing sprite is logged once per name.
    SpriteLookup Find(std::string_view sprite, std::string_view atlas = {});
    // The name of the generated atlas holding that sprite; empty (and quiet) when none does.
    std::string_view AtlasOfSprite(std::string_view sprite);
    // Whether a generated atlas of that name exists (quiet).
    bool HasAtlasFile(std::string_view name) const;
    // Registers an atlas built in code or read from another folder (tests, tools); replaces one of the same
    // name.
    const SpriteAtlas& Add(SpriteAtlas atlas);
    // Reads an atlas description file; nullptr when it is missing or broken (reported in the log).
    static std::unique_ptr<SpriteAtlas> ReadAtlasFile(const std::string& jsonPath, std::string_view name);
    // Forgets everything (tests, generated folder changes).
    void Clear();
    // Changes whenever an atlas is added or everything is forgotten: a lookup kept from before may no
    // longer be what Find gives.
    uint64_t generation() const { return generation_; }

  private:
    void IndexAll();
    std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases_;
    std::set<std::string, std::less<>> missingAtlases_;
    std::map<std::string, std::string, std::less<>> spriteToAtlas_;
    bool indexed_ = false;
    int nextVersion_ = 1;
    uint64_t generation_ = 0;
};

}  // namespace engine
