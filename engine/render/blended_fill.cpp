#include "engine/render/blended_fill.h"

#include <cstdint>

namespace engine {

bool BlendFillRect(SDL_Surface& target, const SDL_Rect& rect, const SDL_Rect* clip, SDL_Color color) {
    const Uint32 format = target.format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_Rect area{0, 0, target.w, target.h};
    if (!SDL_IntersectRect(&area, &rect, &area)) return true;
    if (clip && !SDL_IntersectRect(&area, clip, &area)) return true;
    // Each channel becomes channel * (255 - a) / 255 + colour * a / 255, both divisions rounding down. An
    // RGB888 pixel keeps no alpha: its top byte is written as zero, as SDL writes it.
    const unsigned a = color.a;
    const uint16_t keep = static_cast<uint16_t>(255 - a);
    // The bytes of a pixel in memory, lowest first: blue, green, red, alpha.
    const uint8_t add[4] = {static_cast<uint8_t>(color.b * a / 255), static_cast<uint8_t>(color.g * a / 255),
                            static_cast<uint8_t>(color.r * a / 255), static_cast<uint8_t>(a)};
    const bool locked = SDL_MUSTLOCK(&target);
    if (locked && SDL_LockSurface(&target) != 0) return false;
    // Plain locals: the loops' bounds cannot change under the writes, so they vectorise.
    const int left = area.x, top = area.y, width = area.w, height = area.h, pitch = target.pitch;
    auto* const pixels = static_cast<uint8_t*>(target.pixels);
    for (int y = top; y < top + height; ++y) {
        uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch + static_cast<ptrdiff_t>(left) * 4;
        // One keep for every channel and a constant add per channel: the loop the compiler vectorises.
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 4; ++k) {
                uint8_t& byte = row[4 * x + k];
                byte = static_cast<uint8_t>(static_cast<uint16_t>(byte * keep) / 255 + add[k]);
            }
        if (format == SDL_PIXELFORMAT_RGB888)
            for (int x = 0; x < width; ++x) row[4 * x + 3] = 0;
    }
    if (locked) SDL_UnlockSurface(&target);
    return true;
}

}  // namespace engine
