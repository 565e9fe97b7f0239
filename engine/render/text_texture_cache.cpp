#include "engine/render/text_texture_cache.h"

#include <algorithm>

namespace engine {

TextTextureCache::~TextTextureCache() {
    for (Slot& s : slots_)
        if (s.texture) SDL_DestroyTexture(s.texture);
}

TextTextureCache::Slot& TextTextureCache::For(uint64_t owner, int& hint) {
    if (hint >= 0 && hint < static_cast<int>(slots_.size()) && slots_[hint].owner == owner) {
        slots_[hint].lastFrame = frame_;
        return slots_[hint];
    }
    // A text drawn in the frame before may still draw later in this one: only older slots are free.
    auto free =
        std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.lastFrame + 1 < frame_; });
    if (free == slots_.end()) free = slots_.insert(slots_.end(), Slot{});
    free->owner = owner;
    free->content = 0;
    free->lastFrame = frame_;
    hint = static_cast<int>(free - slots_.begin());
    return *free;
}

uint32_t* TextTextureCache::Scratch(int width, int height) {
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (scratch_.size() < n) scratch_.resize(n);
    std::fill_n(scratch_.begin(), n, 0u);
    return scratch_.data();
}

bool TextTextureCache::Upload(Slot& slot, const uint32_t* pixels, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (!slot.texture || slot.capacityWidth < width || slot.capacityHeight < height) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        // Some room to grow, so a counter gaining a digit refills the same texture.
        slot.capacityWidth = std::max(slot.capacityWidth, (width + 63) / 64 * 64);
        slot.capacityHeight = std::max(slot.capacityHeight, (height + 15) / 16 * 16);
        slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         slot.capacityWidth, slot.capacityHeight);
        if (!slot.texture) {
            slot.capacityWidth = slot.capacityHeight = 0;
            return false;
        }
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_Rect area{0, 0, width, height};
    if (SDL_UpdateTexture(slot.texture, &area, pixels, width * 4) != 0) return false;
    ClearEdges(slot, width, height);
    slot.width = width;
    slot.height = height;
    ++uploads_;
    return true;
}

void TextTextureCache::ClearEdges(Slot& slot, int width, int height) {
    const int rowWidth = std::min(width + 1, slot.capacityWidth);
    const size_t needed = static_cast<size_t>(std::max(rowWidth, height));
    if (zeros_.size() < needed) zeros_.assign(needed, 0u);
    if (height < slot.capacityHeight) {
        SDL_Rect row{0, height, rowWidth, 1};
        SDL_UpdateTexture(slot.texture, &row, zeros_.data(), rowWidth * 4);
    }
    if (width < slot.capacityWidth) {
        SDL_Rect column{width, 0, 1, height};
        SDL_UpdateTexture(slot.texture, &column, zeros_.data(), 4);
    }
}

}  // namespace engine
