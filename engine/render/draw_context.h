#pragma once
// What a drawn component needs while one camera draws: the SDL renderer, the camera's world-to-pixel
// mapping, and the renderer's caches (atlas textures, glyph images, text textures).
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/scaled_sprite_cache.h"
#include "engine/render/text_texture_cache.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Camera;
struct ClipRect;
struct SpriteAtlas;
struct SpriteFrame;

// Atlas images as textures of one renderer. An atlas is decoded and uploaded once; its decoded pixels are
// freed as soon as the texture holds them. Loading screens decode what the next scene draws (Prepare);
// an atlas the draw path has to decode itself is decoded during play and logged as a warning naming it.
// An image that will not load is logged once and drawn as nothing.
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
        std::unordered_map<const SpriteFrame*, bool> opaque;  // sprites without a transparent texel
        // Whether the sprite's rectangle is fully opaque (it may draw without blending).
        bool IsOpaque(const SpriteFrame& frame) const {
            auto it = opaque.find(&frame);
            return it != opaque.end() && it->second;
        }
    };
    // The atlas's texture for drawing; decoded now (and warned about) when nothing prepared it.
    const Entry& Get(const SpriteAtlas& atlas);
    // Decodes and uploads the atlas unless that is done; true when it had to (a loading screen's step).
    bool Prepare(const SpriteAtlas& atlas);
    // Whether the atlas's texture is made (or known not to load) and current.
    bool Has(const SpriteAtlas& atlas) const;
    // Frees the textures of every atlas not named in `keep` (a scene change: what the next scene does
    // not draw).
    void Release(const std::set<std::string, std::less<>>& keep);
    size_t Size() const { return entries_.size(); }
    // Whether the atlas of that name has a texture now (tests, measurements).
    bool Holds(std::string_view atlas) const { return entries_.contains(atlas); }
    void Clear();

  private:
    Entry& Load(const SpriteAtlas& atlas);
    SDL_Renderer* renderer_;
    std::map<std::string, Entry, std::less<>> entries_;
};

// The UI font at any pixel size (SDL2_ttf); nothing when the font file is missing (logged once).
class FontCache {
  public:
    static constexpr int kSmallest = 4, kLargest = 256;  // pixel sizes outside are clamped
    static FontCache& Instance();
    ~FontCache();
    TTF_Font* Font(int pixelSize);
    // Sizes opened so far (measurements).
    int opened() const { return opened_; }
    void Clear();

  private:
    // The font file, read once: each size opens from memory, not by reading the file again.
    bool ReadFontFile();

    // One slot per pixel size, so opening a size never allocates a slot.
    std::array<TTF_Font*, kLargest + 1> fonts_{};
    std::vector<uint8_t> file_;
    std::string filePath_;
    bool failed_ = false;
    int opened_ = 0;
};

// One white image (ARGB8888) per glyph and pixel size; texts are composed from them.
class GlyphCache {
  public:
    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    struct Glyph {
        SDL_Surface* surface = nullptr;  // nullptr for blanks
        int width = 0, height = 0;
    };
    Glyph Get(int pixelSize, uint32_t codepoint);
    size_t Size() const { return count_; }
    void Clear();

  private:
    struct Entry {
        uint64_t key = 0;  // pixel size in the high half, code point in the low; 0: empty
        Glyph glyph;
    };
    // A table found by the key's hash and the entries after it, made with room up front: a glyph first
    // drawn in the middle of a battle (a damage number's new digit) costs its image, not a node of a
    // tree, and the thousands a loading screen makes ahead (each text at each size its opening scale
    // passes through) cost no shifting of a sorted list.
    size_t Locate(uint64_t key) const;
    void Grow();
    std::vector<Entry> entries_;
    size_t count_ = 0;
};

// The SDL calls of frames drawn while it is set on the renderer's resources, so a measurement can
// replay the same quads with the same textures through bare SDL.
struct DrawRecording {
    struct Call {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        int firstVertex = 0, vertexCount = 0;  // quads: four vertices each
    };
    std::vector<Call> calls;
    std::vector<SDL_Vertex> vertices;
    // Draws every recorded quad: an upright one-colour quad as a copy, a quarter-turned one as two
    // triangles (as the engine draws it), anything else as geometry.
    void Replay(SDL_Renderer* renderer) const;
};

// Everything a renderer keeps between frames for drawing.
struct DrawResources {
    // Batches of this many quads (a particle effect at its fullest) need no growing while a battle draws.
    static constexpr size_t kBatchQuadsReserved = 1024;
    explicit DrawResources(SDL_Renderer* renderer) : textures(renderer), texts(renderer), scaled(renderer) {
        batchVertices.reserve(4 * kBatchQuadsReserved);
        batchIndices.reserve(6 * kBatchQuadsReserved);
    }
    TextureCache textures;
    GlyphCache glyphs;
    TextTextureCache texts;
    ScaledSpriteCache scaled;
    std::vector<SDL_Vertex> batchVertices;  // reused by batched draws
    std::vector<int> batchIndices;
    DrawRecording* recording = nullptr;  // measurements only
    // The surface SDL's software renderer draws into, where blended fills are done straight into its
    // pixels (BlendFillRect); nullptr for other renderers.
    SDL_Surface* softwareTarget = nullptr;
    bool directFills = true;  // off: every fill goes through SDL (tests compare the two)
};

// What one camera's pass drew (tests and measurements).
struct DrawCounts {
    int quads = 0;        // quads shown: sprites, particles, and one per glyph of a text
    int calls = 0;        // SDL draw calls made
    int culled = 0;       // quads skipped because they lay outside the screen or their clip area
    int blended = 0;      // draw calls that blended
    int clippedAway = 0;  // drawn components skipped whole: they lay outside their clip area
    int transparent = 0;  // quads skipped because they were faded all the way out
    int directFills = 0;  // blended fills done straight into the software renderer's pixels
};

class DrawContext {
  public:
    DrawContext(SDL_Renderer* renderer, const Camera& camera, DrawResources& resources);
    ~DrawContext();  // leaves the renderer unclipped
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    const Camera& camera() const { return camera_; }
    TextureCache& textures() { return resources_.textures; }
    GlyphCache& glyphs() { return resources_.glyphs; }
    TextTextureCache& texts() { return resources_.texts; }
    // Logical pixels per world unit of this camera.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // World point to logical pixels (origin top-left, y down).
    Vec2 ToPixels(Vec2 world) const;

    // A textured quad (texture may be nullptr: plain colour). Corners in world units, counter-clockwise
    // from bottom-left; uv in texture fractions for the same corners; one colour per corner.
    // opaqueTexels: the texture region has no transparent texel, so with opaque colours it draws
    // without blending. shownQuads: how many quads it stands for (a text's glyphs).
    void DrawQuad(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uv[4], const Color colors[4],
                  bool opaqueTexels = false, int shownQuads = 1);

    // A sprite of an atlas texture (of that atlas version): as DrawQuad, but drawn upright by a UI camera
    // at another size than its own (or mirrored) it draws from a copy made at that size where the
    // renderer has one.
    void DrawSprite(SDL_Texture* texture, int atlasVersion, const Vec2 corners[4], const Vec2 uv[4],
                    const Color colors[4], bool opaqueTexels);

    // Quads of one texture drawn through one SDL call: BeginBatch, AddToBatch for each, EndBatch.
    void BeginBatch();
    void AddToBatch(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uv[4], const Color colors[4]);
    void EndBatch(SDL_Texture* texture);

    // Cuts what follows to a world rectangle (nullptr: the whole screen); a quad wholly outside it is
    // culled. SDL is told only when the rectangle changes, so a run of draws in one area costs one call.
    void SetClip(const ClipRect* world);

    const DrawCounts& counts() const { return counts_; }
    int quadsDrawn() const { return counts_.quads; }

  private:
    // Pixel vertices of a quad; false when the whole quad lies off the screen or is wholly transparent.
    bool ToVertices(const Vec2 corners[4], const Vec2 uv[4], const Color colors[4], SDL_Vertex v[4]);
    void DrawVertices(SDL_Texture* texture, const SDL_Vertex v[4], bool blend);
    // A blended upright quad of one colour filled straight into the software renderer's pixels; false
    // (nothing drawn) where that cannot be done: another renderer, a texture target, a scaled output.
    bool FillDirectly(const SDL_Vertex v[4]);
    // The copy of the texture's region the vertices show, made at the size they cover, with the
    // vertices' texture coordinates pointed at it; nullptr (vertices unchanged) when there is none.
    SDL_Texture* ScaledCopy(SDL_Texture* texture, int atlasVersion, SDL_Vertex v[4]);
    void Record(SDL_Texture* texture, bool blend, const SDL_Vertex* v, int count);

    SDL_Renderer* renderer_;
    const Camera& camera_;
    DrawResources& resources_;
    Vec2 cameraCenter_;
    float pixelsPerUnit_ = 1;
    DrawCounts counts_;
    bool clipping_ = false;
    SDL_Rect clip_{};  // logical pixels, while clipping_
};

SDL_Color ToSdlColor(Color c);
// Logical pixels per world unit of the camera.
float PixelsPerUnitOf(const Camera& camera);

}  // namespace engine
