/*
 * Draws a sprite side by side along a rectangle's width, as one quad per tile. Render looks the
 * sprite up by name and atlas, then places each tile through the object's world placement;
 * DrawBounds gives the area of the same rectangle without looking at the sprite. Tiles repeat
 * across only: each is stretched to the full height of the rectangle.
 */
#include "engine/render/tiled_sprite.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/clip_area.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite_library.h"

namespace engine {

bool TiledSprite::DrawBounds(DrawContext&, ClipRect& world) {
    // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
    if (!(dimensions.x > 0) || !(dimensions.y > 0)) return false;
    const WorldPlacement place = WorldPlacement::Of(transform());
    const float bottom = -dimensions.y * 0.5f, top = dimensions.y * 0.5f;
    // The local origin is the middle of the left edge. All four corners are transformed, so a
    // rotated rectangle is covered too.
    const Vec2 corners[4] = {place.Apply({0, bottom}), place.Apply({dimensions.x, bottom}),
                             place.Apply({dimensions.x, top}), place.Apply({0, top})};
    world = ClipRect::Around(corners);
    return true;
}

void TiledSprite::Render(DrawContext& context) {
    if (sprite.empty() || !(dimensions.x > 0) || !(dimensions.y > 0)) return;
    SpriteLookup found = SpriteLibrary::Instance().Find(sprite, atlas);
    if (!found) return;
    const auto& tex = context.textures().Get(*found.atlas);
    if (!tex.texture || tex.width <= 0 || tex.height <= 0) return;
    const SpriteFrame& f = *found.frame;
    if (f.w <= 0 || f.h <= 0) return;
    WorldPlacement place = WorldPlacement::Of(transform());
    const float tileW = static_cast<float>(f.w);
    const float bottom = -dimensions.y * 0.5f, top = dimensions.y * 0.5f;
    const float u0 = static_cast<float>(f.x) / tex.width;
    const float v0 = static_cast<float>(f.y) / tex.height, v1 = static_cast<float>(f.y + f.h) / tex.height;
    Color c = color;
    // The fade goes into a copy, so the color field keeps its own alpha.
    c.a *= alphaMultiplier_;
    const Color colors[4] = {c, c, c, c};
    // Bounded by the width in whole sprites, so a huge width cannot stall a frame.
    const int tiles = std::min(1024, static_cast<int>(dimensions.x / tileW + 0.999f));
    // A width of 250 with 100-wide tiles gives int(2.5 + 0.999) = 3, the last running from 200 to
    // 250. A width of 300 gives int(3.999) = 3, with no empty fourth tile.
    for (int i = 0; i < tiles; ++i) {
        const float left = i * tileW;
        const float right = std::min(dimensions.x, left + tileW);
        // A cut tile shows only the matching left part of the frame, at its normal scale, instead
        // of being squeezed: 50 units left take 50 texels.
        const float u1 = (f.x + (right - left)) / static_cast<float>(tex.width);
        const Vec2 corners[4] = {place.Apply({left, bottom}), place.Apply({right, bottom}),
                                 place.Apply({right, top}), place.Apply({left, top})};
        // The same order as corners, from bottom left round to top left; v1, the frame's lower
        // edge, goes with the bottom corners.
        const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        context.DrawSprite(tex.texture, found.atlas->version, corners, uv, colors, tex.IsOpaque(f));
    }
}

}  // namespace engine
