#pragma once
// Copies of atlas sprites made at the size (and mirroring) they are drawn at, for a renderer that scales
// in software: SDL's software renderer blends a plain copy many times faster than a scaled one. A copy
// is made the second frame running that a sprite shows at one size, so a size passed through once (a
// slide, a pulse) costs no copy. The copies are bounded in number and pixels; when the budget is spent
// the rest draw scaled, and a copy not drawn for a while is given back.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class ScaledSpriteCache {
  public:
    static constexpr size_t kMostCopies = 512;
    static constexpr int64_t kMostPixels = 4 * 1024 * 1024;  // 16 MB of ARGB copies
    static constexpr uint64_t kForgetAfterFrames = 600;      // ten seconds not drawn

    // Makes copies only where the renderer is SDL's software renderer; elsewhere Find gives nothing.
    explicit ScaledSpriteCache(SDL_Renderer* renderer);
    ~ScaledSpriteCache();
    ScaledSpriteCache(const ScaledSpriteCache&) = delete;
    ScaledSpriteCache& operator=(const ScaledSpriteCache&) = delete;

    bool enabled() const { return enabled_; }
    // The copy of `source` (a rectangle of the atlas texture of that version) at width x height pixels,
    // flipped as `flip` says; nullptr while there is none (draw the source scaled).
    SDL_Texture* Find(SDL_Texture* atlas, int atlasVersion, const SDL_Rect& source, int width, int height,
                      SDL_RendererFlip flip);
    // Starts a frame; copies not drawn for kForgetAfterFrames are freed.
    void NextFrame();
    void Clear();

    size_t Size() const { return entries_.size(); }
    int64_t Pixels() const { return pixels_; }
    int made() const { return made_; }

  private:
    struct Key {
        int version, x, y, w, h, width, height, flip;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;  // nullptr: seen once so far, or no room for it
        uint64_t lastFrame = 0;
    };
    SDL_Texture* MakeCopy(SDL_Texture* atlas, const SDL_Rect& source, int width, int height,
                          SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    bool enabled_ = false;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    int64_t pixels_ = 0;
    uint64_t frame_ = 1;
    int made_ = 0;
};

}  // namespace engine
