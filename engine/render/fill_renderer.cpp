/*
 * Draws an untextured rectangle by turning its size and the object's placement into four world
 * corners. Drawing and the reported bounds both go through the same corner calculation, so they
 * describe the same shape, rotation and scale included.
 */
#include "engine/render/fill_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/clip_area.h"
#include "engine/render/draw_context.h"

namespace engine {

bool FillRenderer::Corners(Vec2 (&corners)[4]) const {
    // Negated comparisons also refuse a NaN size, which `size.x <= 0` would let through.
    if (!(size.x > 0) || !(size.y > 0)) return false;
    const WorldPlacement place = WorldPlacement::Of(transform());
    const float halfW = size.x * 0.5f, halfH = size.y * 0.5f;
    corners[0] = place.Apply({-halfW, -halfH});
    corners[1] = place.Apply({halfW, -halfH});
    corners[2] = place.Apply({halfW, halfH});
    corners[3] = place.Apply({-halfW, halfH});
    return true;
}

bool FillRenderer::DrawBounds(DrawContext&, ClipRect& world) {
    Vec2 corners[4];
    if (!Corners(corners)) return false;
    world = ClipRect::Around(corners);
    return true;
}

void FillRenderer::Render(DrawContext& context) {
    Vec2 corners[4];
    if (!Corners(corners)) return;
    Color c = color;
    c.a *= alphaMultiplier_;
    // A NaN alpha is dropped here along with a fully faded one.
    if (!(c.a > 0)) return;
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Color colors[4] = {c, c, c, c};
    context.DrawQuad(nullptr, corners, uv, colors);
}

}  // namespace engine
