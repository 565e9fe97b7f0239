#pragma once
// What a drawn component needs while one camera draws: the SDL renderer, the camera's world-to-pixel
// mapping, atlas textures and glyph textures (both cached for the renderer's life).
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Camera;
struct SpriteAtlas;

// Atlas images as textures of one renderer; an image that will not load is logged once and drawn as nothing.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int version = 0;
    };
    const Entry& Get(const SpriteAtlas& atlas);
    void Clear();

private:
    SDL_Renderer* renderer_;
    std::map<std::string, Entry> entries_;
};

// The UI font at any pixel size (SDL2_ttf); nothing when the font file is missing (logged once).
class FontCache {
public:
    static FontCache& Instance();
    ~FontCache();
    TTF_Font* Font(int pixelSize);
    void Clear();

private:
    std::map<int, TTF_Font*> fonts_;
    bool failed_ = false;
};

// One texture per glyph and pixel size, drawn white and tinted per vertex.
class GlyphCache {
public:
    explicit GlyphCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    struct Glyph {
        SDL_Texture* texture = nullptr;  // nullptr for blanks
        int width = 0, height = 0;
    };
    const Glyph& Get(int pixelSize, uint32_t codepoint);
    size_t Size() const { return glyphs_.size(); }
    void Clear();

private:
    SDL_Renderer* renderer_;
    std::map<std::pair<int, uint32_t>, Glyph> glyphs_;
};

class DrawContext {
public:
    DrawContext(SDL_Renderer* renderer, const Camera& camera, TextureCache& textures, GlyphCache& glyphs);

    SDL_Renderer* renderer() const { return renderer_; }
    const Camera& camera() const { return camera_; }
    TextureCache& textures() { return textures_; }
    GlyphCache& glyphs() { return glyphs_; }
    // Logical pixels per world unit of this camera.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // World point to logical pixels (origin top-left, y down).
    Vec2 ToPixels(Vec2 world) const;

    // A textured quad (texture may be nullptr: plain colour). Corners in world units, counter-clockwise
    // from bottom-left; uv in texture fractions for the same corners; one colour per corner.
    void DrawQuad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uv[4], const Color colors[4]);
    int quadsDrawn() const { return quads_; }

private:
    SDL_Renderer* renderer_;
    const Camera& camera_;
    TextureCache& textures_;
    GlyphCache& glyphs_;
    Vec2 cameraCenter_;
    float pixelsPerUnit_ = 1;
    int quads_ = 0;
};

SDL_Color ToSdlColor(Color c);

}  // namespace engine
