#pragma once
// Compares two frames read from the renderer (RGBA surfaces of one size) outside a rectangle: a
// clipped view must leave every pixel outside its frame as it was without the view's contents.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/clip_area.h"
#include "engine/render/render_service.h"
#include "engine/ui/ui_scroll_area.h"
#include "engine/ui/ui_system.h"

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

// Where a scroll area clips what it holds: its world rectangle, the camera that draws it and the screen
// rectangle they give. The test fails (and camera stays null) when the area clips nothing or has no
// camera.
struct ClipFrame {
    engine::ClipRect world;
    const engine::Camera* camera = nullptr;
    SDL_Rect screen{};
};
inline ClipFrame ClipFrameOf(const engine::UiScrollArea& area) {
    ClipFrame frame;
    if (!area.ClipWorldRect(frame.world)) {
        ADD_FAILURE() << "the scroll area clips nothing";
        return frame;
    }
    const engine::Camera* camera = engine::UiSystem::CameraFor(area.gameObject());
    if (!camera) {
        ADD_FAILURE() << "no camera draws the scroll area";
        return frame;
    }
    frame.camera = camera;
    frame.screen = ScreenRectOf(*camera, frame.world.min, frame.world.max);
    return frame;
}

// The pixels that change between a frame drawn with `contents` shown and one drawn with it hidden:
// outside `frame` (a clipped view changes none) and inside it (where the view shows). -1 for both when
// a frame cannot be read.
struct ContentsChange {
    int outside = -1;
    int inside = -1;
};
inline ContentsChange PixelsChangedByShowing(engine::RenderService& render, engine::GameObject& contents,
                                             SDL_Rect frame) {
    render.DrawFrame();
    SDL_Surface* shown = render.ReadFrame();
    contents.SetActive(false);
    render.DrawFrame();
    SDL_Surface* empty = render.ReadFrame();
    contents.SetActive(true);
    ContentsChange change;
    if (shown && empty) {
        change = {PixelsChanged(*shown, *empty, frame), PixelsChanged(*shown, *empty, frame, true)};
    } else {
        ADD_FAILURE() << "a frame could not be read";
    }
    SDL_FreeSurface(shown);
    SDL_FreeSurface(empty);
    return change;
}

}  // namespace test_support
