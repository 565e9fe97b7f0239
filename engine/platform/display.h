#pragma once
// The logical screen: 1280 x 720, letterboxed into any window. Screen coordinates are logical pixels
// with the origin at the bottom-left corner and y pointing up.
#include "engine/core/math.h"

namespace engine {

struct Display {
    static constexpr int kLogicalWidth = 1280;
    static constexpr int kLogicalHeight = 720;

    // A rectangle of whole window pixels (origin top-left, y down).
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Where the logical frame lies in a window (or drawable) of this size, as the picture is letterboxed
    // into it: the full width or height, the other side of the same shape (rounded down), centred.
    static PixelRect FrameRect(int windowWidth, int windowHeight);

    // Window pixels (origin top-left, y down) to logical screen coordinates, through the same letterbox
    // as the picture: the frame's corners are the screen's corners, a point on a bar lies off the screen.
    static Vec2 WindowToScreen(Vec2 windowPixels);
    // Logical screen coordinates to logical pixels for drawing (origin top-left, y down): the pixels of
    // the drawn frame and of its screenshot.
    static Vec2 ScreenToLogicalPixels(Vec2 screen) { return {screen.x, kLogicalHeight - screen.y}; }
    // Logical pixels back to logical screen coordinates.
    static Vec2 LogicalPixelsToScreen(Vec2 pixels) { return {pixels.x, kLogicalHeight - pixels.y}; }
    // The window's drawable size (set by the window).
    static void SetWindowSize(int width, int height);
    static Vec2 WindowSize();
};

}  // namespace engine
