/*
 * Keeps one reusable texture for each drawn text and refills it as the text changes. For finds the
 * owner's slot or passes on an idle one, Scratch lends pixels to compose in, and Upload copies
 * pixels into the slot's texture, taking a larger one through TextureOfSize when they do not fit.
 * Slot ages are measured against frame_, so NextFrame has to run once a frame for idle slots to
 * come free. Upload does not touch a slot's content version, which is left to the caller.
 */
#include "engine/render/text_texture_cache.h"

#include <algorithm>

namespace engine {

TextTextureCache::~TextTextureCache() {
    for (Slot& s : slots_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    // A texture leaves ahead_ when a slot takes it, so the two loops destroy no texture twice.
    for (Ahead& a : ahead_) SDL_DestroyTexture(a.texture);
}

bool TextTextureCache::MakeAhead() {
    size_t count = 0;
    for (const AheadSize& size : kMadeAhead) count += static_cast<size_t>(size.count);
    ahead_.reserve(ahead_.size() + count);
    bool made = true;
    for (const AheadSize& size : kMadeAhead)
        for (int i = 0; i < size.count; ++i) {
            SDL_Texture* texture = NewTexture(size.width, size.height);
            if (!texture) {
                // A size that fails is skipped and the rest are still made; a text that later
                // needs it makes its own.
                made = false;
                continue;
            }
            // Cleared now, so that TextureOfSize can hand it over as holding no pixel.
            ClearRect(texture, {0, 0, size.width, size.height});
            ahead_.push_back({texture, size.width, size.height});
        }
    return made;
}

// Only an exact size matches. A 70 x 20 text is rounded up to 128 x 32 by Upload, which is one of
// the sizes in kMadeAhead. Erasing the entry passes ownership to the caller.
SDL_Texture* TextTextureCache::TextureOfSize(int width, int height, bool& cleared) {
    auto ahead = std::find_if(ahead_.begin(), ahead_.end(),
                              [&](const Ahead& a) { return a.width == width && a.height == height; });
    if (ahead != ahead_.end()) {
        SDL_Texture* texture = ahead->texture;
        ahead_.erase(ahead);
        cleared = true;
        return texture;
    }
    cleared = false;
    SDL_Texture* texture = NewTexture(width, height);
    if (texture) ++texturesMade_;
    return texture;
}

SDL_Texture* TextTextureCache::NewTexture(int width, int height) {
    // Static: texts are written with SDL_UpdateTexture and never locked, and a streaming texture
    // would keep a second, CPU copy of its pixels beside an OpenGL driver's.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// The hint is only a guess: the slot may have passed to another text since, so its owner is
// checked too. The returned reference lasts until a later call makes slots_ reallocate.
TextTextureCache::Slot& TextTextureCache::For(uint64_t owner, int& hint) {
    if (hint >= 0 && hint < static_cast<int>(slots_.size()) && slots_[hint].owner == owner) {
        slots_[hint].lastFrame = frame_;
        return slots_[hint];
    }
    // A text drawn in the frame before may still draw later in this one: only older slots are free.
    auto free =
        std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.lastFrame + 1 < frame_; });
    // In frame 10 a slot last used in frame 8 is free and one used in frame 9 is not; with none
    // free the list grows.
    if (free == slots_.end()) free = slots_.insert(slots_.end(), Slot{});
    free->owner = owner;
    // The texture and its sizes stay with the slot, so Upload can reuse it and knows how much of
    // the older text to clear.
    free->content = 0;
    free->lastFrame = frame_;
    hint = static_cast<int>(free - slots_.begin());
    return *free;
}

uint32_t* TextTextureCache::Scratch(int width, int height) {
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The buffer only grows, and each call overwrites the last image, so pixels must be uploaded
    // before the next text is composed.
    if (scratch_.size() < n) scratch_.resize(n);
    std::fill_n(scratch_.begin(), n, 0u);
    return scratch_.data();
}

bool TextTextureCache::Upload(Slot& slot, const uint32_t* pixels, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    int oldWidth = slot.width, oldHeight = slot.height;
    if (!slot.texture || slot.capacityWidth < width || slot.capacityHeight < height) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        // Some room to grow, so a counter gaining a digit refills the same texture.
        slot.capacityWidth = std::max(slot.capacityWidth, (width + 63) / 64 * 64);
        // Rounds up to steps of 64 by 16: 70 x 20 gives 128 x 32. The max keeps a side that was
        // already large enough from shrinking when only the other has to grow.
        slot.capacityHeight = std::max(slot.capacityHeight, (height + 15) / 16 * 16);
        bool cleared = false;
        slot.texture = TextureOfSize(slot.capacityWidth, slot.capacityHeight, cleared);
        slot.width = slot.height = 0;
        if (!slot.texture) {
            // Forgets the failed size, so the next attempt is sized from its own text alone.
            slot.capacityWidth = slot.capacityHeight = 0;
            return false;
        }
        // A new OpenGL texture holds whatever its memory held before (often another text's glyphs).
        oldWidth = cleared ? 0 : slot.capacityWidth;
        // Counting the whole texture as old makes ClearAround wipe all of it outside the text; 0
        // leaves just the one-pixel border to clear.
        oldHeight = cleared ? 0 : slot.capacityHeight;
    }
    SDL_Rect area{0, 0, width, height};
    if (SDL_UpdateTexture(slot.texture, &area, pixels, width * 4) != 0) return false;
    ClearAround(slot, width, height, oldWidth, oldHeight);
    slot.width = width;
    slot.height = height;
    ++uploads_;
    return true;
}

// Clears two strips that do not overlap. With 100 x 30 before, 70 x 20 now and room for 128 x 32,
// right is 101 and bottom 31: the first strip is 31 x 31 at x 70, the second 70 x 11 at y 20.
void TextTextureCache::ClearAround(Slot& slot, int width, int height, int oldWidth, int oldHeight) {
    const int right = std::min(std::max(width, oldWidth) + 1, slot.capacityWidth);
    const int bottom = std::min(std::max(height, oldHeight) + 1, slot.capacityHeight);
    if (right > width) ClearRect(slot.texture, {width, 0, right - width, bottom});
    if (bottom > height) ClearRect(slot.texture, {0, height, width, bottom - height});
}

void TextTextureCache::ClearRect(SDL_Texture* texture, const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const size_t needed = static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h);
    // Nothing else writes to zeros_, so a buffer that is already large enough is still all zero.
    if (zeros_.size() < needed) zeros_.assign(needed, 0u);
    SDL_UpdateTexture(texture, &rect, zeros_.data(), rect.w * 4);
}

}  // namespace engine
