#pragma once
// Textures of drawn texts, one per text. A text keeps its texture while it draws, refills it in place
// when its string or look changes (growing it only when it no longer fits), and a texture whose text
// has not drawn for a whole frame passes to the next text that needs one, so popups reuse textures.
// A window's cache makes textures of the sizes most texts take ahead (MakeAhead): a text that needs a
// new texture takes one made ahead of just the size it would make, so a dialog shown for the first time
// fills textures rather than makes them, and draws as it would from a texture of its own.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class TextTextureCache {
  public:
    // Room for as many texts as a busy battle screen shows at once (the HUD and the damage popups).
    static constexpr size_t kSlotsReserved = 64;
    // Pixels for composing any text of a battle screen (a long line at a large size), made up front.
    static constexpr size_t kScratchPixelsReserved = 512 * 64;
    // The textures made ahead: as many texts as a dialog shows at once, in the sizes labels, counters,
    // titles and large glyphs take (less than 1 MB).
    struct AheadSize {
        int width, height, count;
    };
    static constexpr AheadSize kMadeAhead[] = {{64, 16, 4},  {64, 32, 8},  {64, 48, 4},
                                               {128, 32, 8}, {128, 48, 8}, {192, 32, 4},
                                               {192, 48, 4}, {256, 48, 2}, {128, 128, 2}};

    explicit TextTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
        slots_.reserve(kSlotsReserved);
        scratch_.reserve(kScratchPixelsReserved);
    }
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    struct Slot {
        SDL_Texture* texture = nullptr;
        int capacityWidth = 0, capacityHeight = 0;  // the texture's size
        int width = 0, height = 0;                  // the part the text fills
        uint64_t owner = 0;                         // the text's creation serial
        uint64_t content = 0;                       // the owner's content version the texture holds
        uint64_t lastFrame = 0;
    };
    // Makes the textures of kMadeAhead, cleared; false when one could not be made.
    bool MakeAhead();
    // The slot of this owner (hint: the index it had last), or a free one handed over with content 0.
    Slot& For(uint64_t owner, int& hint);
    // Fills the slot with width x height ARGB8888 pixels; false (drawn as nothing) when no texture.
    bool Upload(Slot& slot, const uint32_t* pixels, int width, int height);
    // Scratch pixels for composing a text: width x height, cleared to transparent.
    uint32_t* Scratch(int width, int height);
    const uint32_t* ScratchPixels() const { return scratch_.data(); }
    // Starts a frame: slots not drawn during the last whole frame become free.
    void NextFrame() { ++frame_; }
    size_t Size() const { return slots_.size(); }
    int uploads() const { return uploads_; }
    // Textures made for texts as they were filled, not made ahead.
    int texturesMade() const { return texturesMade_; }
    // Textures made ahead that no text has taken yet.
    size_t AheadLeft() const { return ahead_.size(); }

  private:
    struct Ahead {
        SDL_Texture* texture;
        int width, height;
    };
    // A cleared texture of exactly that size: one made ahead, else a new one (nullptr: none could be
    // made). cleared: whether it holds no pixel yet.
    SDL_Texture* TextureOfSize(int width, int height, bool& cleared);
    // A blended texture for texts (its pixels undefined), or nullptr.
    SDL_Texture* NewTexture(int width, int height);
    // Clears what an older text left outside the new one's rectangle, one pixel further (a scaled draw
    // samples one pixel past its source rectangle). oldWidth x oldHeight: what the texture held before.
    void ClearAround(Slot& slot, int width, int height, int oldWidth, int oldHeight);
    // Makes a rectangle of the texture transparent.
    void ClearRect(SDL_Texture* texture, const SDL_Rect& rect);

    SDL_Renderer* renderer_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> scratch_;
    std::vector<uint32_t> zeros_;  // transparent pixels for ClearRect
    std::vector<Ahead> ahead_;     // made ahead, not taken yet
    uint64_t frame_ = 2;
    int uploads_ = 0;
    int texturesMade_ = 0;
};

}  // namespace engine
