#include "engine/platform/display.h"

#include <algorithm>

namespace engine {

namespace {
Vec2 g_window{Display::kLogicalWidth, Display::kLogicalHeight};
}

void Display::SetWindowSize(int width, int height) {
    g_window = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 Display::WindowSize() {
    return g_window;
}

Vec2 Display::WindowToScreen(Vec2 p) {
    float scale = std::min(g_window.x / kLogicalWidth, g_window.y / kLogicalHeight);
    float offsetX = (g_window.x - kLogicalWidth * scale) * 0.5f;
    float offsetY = (g_window.y - kLogicalHeight * scale) * 0.5f;
    float x = (p.x - offsetX) / scale;
    float y = (p.y - offsetY) / scale;
    return {x, kLogicalHeight - y};
}

}  // namespace engine
