#pragma once
// Copies of atlas sprites made at the size (and mirroring) the UI draws them at, for a renderer that
// scales in software: SDL's software renderer blends a plain copy many times faster than a scaled one, and a
// copy samples the whole sprite one way however much of it a clip or the screen's edge cuts off. A copy
// is made the first time a sprite shows at a size, unless the frame before asked for the same sprite at
// another size without a copy: a size passed through in a pulse or a dialog's opening scale draws scaled,
// as making a copy each frame costs more than the scaled draws it saves, and the size it comes to rest at
// gets its copy the frame after. A draw cut by a clip or the screen's edge has its copy made at once, as
// the scaled draw of a cut sprite is not the picture its copy gives.
// A copy drawn in one frame only is given back soon, and one not drawn for a while later. The copies are
// bounded in number, in pixels and in how many one frame makes; past that the rest draw scaled.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class ScaledSpriteCache {
  public:
    static constexpr size_t kMostCopies = 512;
    static constexpr int64_t kMostPixels = 4 * 1024 * 1024;  // 16 MB of ARGB copies
    static constexpr int kMostMadePerFrame = 64;
    static constexpr uint64_t kForgetAfterFrames = 600;  // ten seconds not drawn
    static constexpr uint64_t kSweepEvery = 30;          // frames between looks for copies to give back

    // Makes copies only where the renderer is SDL's software renderer; elsewhere Find gives nothing.
    explicit ScaledSpriteCache(SDL_Renderer* renderer);
    ~ScaledSpriteCache();
    ScaledSpriteCache(const ScaledSpriteCache&) = delete;
    ScaledSpriteCache& operator=(const ScaledSpriteCache&) = delete;

    bool enabled() const { return enabled_; }
    // Turns the copies off (every sprite drawn scaled, as before they existed: measurements, tests) or
    // back on where the renderer supports them; off, the copies made are given back.
    void SetEnabled(bool on);
    // The copy of `source` (a rectangle of the atlas texture of that version) at width x height pixels,
    // flipped as `flip` says, made now if there is none, unless the size is passing through (and not
    // `atOnce`: a cut draw); nullptr when there is none yet or none can be made (draw the source
    // scaled). Making one draws into it: the renderer's target, viewport and clip are put back after.
    SDL_Texture* Find(SDL_Texture* atlas, int atlasVersion, const SDL_Rect& source, int width, int height,
                      SDL_RendererFlip flip, bool atOnce = false);
    // Starts a frame; gives back the copies no longer drawn.
    void NextFrame();
    void Clear();

    size_t Size() const { return count_; }
    int64_t Pixels() const { return pixels_; }
    int made() const { return made_; }

  private:
    struct Key {
        int version, x, y, w, h, width, height, flip;
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key{};
        SDL_Texture* copy = nullptr;  // nullptr: the slot is free
        uint64_t firstFrame = 0, lastFrame = 0;
    };
    // Slots in a table made once, found by the key's hash and the next slots after it: a copy made
    // in the middle of a battle (a bar's new width) costs no allocation of the game's own.
    static constexpr size_t kSlots = 2 * kMostCopies;  // a power of two
    static size_t Home(const Key& k);
    size_t Locate(const Key& k) const;  // the key's slot, or the free slot where it would go
    void Erase(size_t slot);
    // Whether the frame before asked for the key's sprite without a copy at another size only (a size
    // passed through); notes the key for the next frame.
    bool PassingThrough(const Key& k);
    SDL_Texture* MakeCopy(SDL_Texture* atlas, const SDL_Rect& source, int width, int height,
                          SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    bool supported_ = false;
    bool enabled_ = false;
    std::vector<Slot> slots_;
    // Keys asked for without a copy this frame and in the frame before (as many as copies may be kept:
    // reserved once, so a frame notes them without allocating).
    std::vector<Key> seenNow_, seenBefore_;
    size_t count_ = 0;
    int64_t pixels_ = 0;
    uint64_t frame_ = 1;
    int madeThisFrame_ = 0;
    int made_ = 0;
};

}  // namespace engine
