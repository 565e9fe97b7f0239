#pragma once
// Compares two frames read from the renderer (RGBA surfaces of one size) outside a rectangle: a
// clipped view must leave every pixel outside its frame as it was without the view's contents.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/math.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"

namespace test_support {

// The logical screen rectangle (pixels) covered by a world rectangle under a camera.
inline SDL_Rect ScreenRectOf(const engine::Camera& camera, engine::Vec2 worldMin, engine::Vec2 worldMax) {
    engine::Vec2 a = engine::Display::ScreenToLogicalPixels(camera.WorldToScreen(worldMin));
    engine::Vec2 b = engine::Display::ScreenToLogicalPixels(camera.WorldToScreen(worldMax));
    int x0 = static_cast<int>(std::min(a.x, b.x)), y0 = static_cast<int>(std::min(a.y, b.y));
    int x1 = static_cast<int>(std::max(a.x, b.x)) + 1, y1 = static_cast<int>(std::max(a.y, b.y)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Pixels that differ between the frames, outside `keep` (grown by a pixel each way for rounding) or,
// with inside set, within it.
inline int PixelsChanged(const SDL_Surface& a, const SDL_Surface& b, SDL_Rect keep, bool inside = false) {
    if (a.w != b.w || a.h != b.h) return -1;
    int changed = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            bool in = x >= keep.x - 1 && x <= keep.x + keep.w && y >= keep.y - 1 && y <= keep.y + keep.h;
            if (in != inside) continue;
            const auto* pa = static_cast<const Uint8*>(a.pixels) + y * a.pitch + x * 4;
            const auto* pb = static_cast<const Uint8*>(b.pixels) + y * b.pitch + x * 4;
            changed += std::memcmp(pa, pb, 4) != 0;
        }
    return changed;
}

}  // namespace test_support
