#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite_library.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name, std::string_view atlasName) {
    // Assigned in place: an animator sets a sprite every frame, and the strings keep their capacity.
    sprite.assign(name);
    atlas.assign(atlasName);
}

void SpriteRenderer::Render(DrawContext& context) {
    if (sprite.empty()) return;
    SpriteLookup found = SpriteLibrary::Instance().Find(sprite, atlas);
    if (!found) return;
    const auto& tex = context.textures().Get(*found.atlas);
    if (!tex.texture || tex.width <= 0 || tex.height <= 0) return;
    const SpriteFrame& f = *found.frame;
    WorldPlacement place = WorldPlacement::Of(transform());
    float left = -f.pivotX * f.w, bottom = -f.pivotY * f.h;
    Vec2 corners[4] = {place.Apply({left, bottom}), place.Apply({left + f.w, bottom}),
                       place.Apply({left + f.w, bottom + f.h}), place.Apply({left, bottom + f.h})};
    float u0 = static_cast<float>(f.x) / tex.width, u1 = static_cast<float>(f.x + f.w) / tex.width;
    float v0 = static_cast<float>(f.y) / tex.height, v1 = static_cast<float>(f.y + f.h) / tex.height;
    Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    Color c = color;
    c.a *= alphaMultiplier_;
    Color colors[4] = {c, c, c, c};
    context.DrawQuad(tex.texture, corners, uv, colors, tex.IsOpaque(f));
}

}  // namespace engine
