#pragma once
// The logical screen: 1280 x 720, letterboxed into any window. Screen coordinates are logical pixels
// with the origin at the bottom-left corner and y pointing up.
#include "engine/core/math.h"

namespace engine {

struct Display {
    static constexpr int kLogicalWidth = 1280;
    static constexpr int kLogicalHeight = 720;

    // Window pixels (origin top-left, y down) to logical screen coordinates, through the letterbox.
    static Vec2 WindowToScreen(Vec2 windowPixels);
    // Logical screen coordinates to logical pixels for drawing (origin top-left, y down): the pixels of
    // the drawn frame and of its screenshot.
    static Vec2 ScreenToLogicalPixels(Vec2 screen) { return {screen.x, kLogicalHeight - screen.y}; }
    // Logical pixels back to logical screen coordinates.
    static Vec2 LogicalPixelsToScreen(Vec2 pixels) { return {pixels.x, kLogicalHeight - pixels.y}; }
    // The window's drawable size and the letterbox viewport inside it (set by the window).
    static void SetWindowSize(int width, int height);
    static Vec2 WindowSize();
};

}  // namespace engine
