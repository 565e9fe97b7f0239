/*
 * Places the 1280 x 720 picture inside a window and maps window pixels back onto it.
 * WindowToScreen passes the size last given to SetWindowSize to FrameRect, so its answers are
 * right for that size only.
 */
#include "engine/platform/display.h"

#include <algorithm>

namespace engine {

namespace {
Vec2 g_window{Display::kLogicalWidth, Display::kLogicalHeight};
}

Display::PixelRect Display::FrameRect(int windowWidth, int windowHeight) {
    const int w = kLogicalWidth, h = kLogicalHeight;
    if (windowWidth * h > windowHeight * w) {  // wider than the frame: bars at the sides
        const int framed = windowHeight * w / h;
        return {(windowWidth - framed) / 2, 0, framed, windowHeight};
    }
    const int framed = windowWidth * h / w;
    // A 1920 x 1200 window gives 1920 * 720 / 1280 = 1080 rows, starting at (1200 - 1080) / 2 =
    // 60.
    return {0, (windowHeight - framed) / 2, windowWidth, framed};
}

void Display::SetWindowSize(int width, int height) {
    g_window = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 Display::WindowSize() {
    return g_window;
}

Vec2 Display::WindowToScreen(Vec2 p) {
    const PixelRect frame = FrameRect(static_cast<int>(g_window.x), static_cast<int>(g_window.y));
    const float x = (p.x - frame.x) * kLogicalWidth / std::max(frame.w, 1);
    const float y = (p.y - frame.y) * kLogicalHeight / std::max(frame.h, 1);
    return {x, kLogicalHeight - y};
}

}  // namespace engine
