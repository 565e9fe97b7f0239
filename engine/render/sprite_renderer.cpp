#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/clip_area.h"
#include "engine/render/draw_context.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name, std::string_view atlasName) {
    // Assigned in place: an animator sets a sprite every frame, and the strings keep their capacity.
    sprite.assign(name);
    atlas.assign(atlasName);
}

SpriteLookup SpriteRenderer::Lookup() {
    SpriteLibrary& library = SpriteLibrary::Instance();
    // The frame holds its own name and the atlas its own, so the check compares names, copying none.
    if (lookup_ && lookupGeneration_ == library.generation() && lookup_.frame->name == sprite &&
        lookupNamedAtlas_ == !atlas.empty() && (atlas.empty() || lookup_.atlas->name == atlas))
        return lookup_;
    lookup_ = sprite.empty() ? SpriteLookup{} : library.Find(sprite, atlas);
    lookupGeneration_ = library.generation();  // after Find, which may have read an atlas
    lookupNamedAtlas_ = !atlas.empty();
    return lookup_;
}

void SpriteRenderer::Corners(const SpriteFrame& f, Vec2 (&corners)[4]) const {
    WorldPlacement place = WorldPlacement::Of(transform());
    float left = -f.pivotX * f.w, bottom = -f.pivotY * f.h;
    corners[0] = place.Apply({left, bottom});
    corners[1] = place.Apply({left + f.w, bottom});
    corners[2] = place.Apply({left + f.w, bottom + f.h});
    corners[3] = place.Apply({left, bottom + f.h});
}

bool SpriteRenderer::WorldBounds(ClipRect& world) {
    SpriteLookup found = Lookup();
    if (!found) return false;
    Vec2 corners[4];
    Corners(*found.frame, corners);
    world = ClipRect::Around(corners);
    return true;
}

void SpriteRenderer::Render(DrawContext& context) {
    SpriteLookup found = Lookup();
    if (!found) return;
    const auto& tex = context.textures().Get(*found.atlas);
    if (!tex.texture || tex.width <= 0 || tex.height <= 0) return;
    const SpriteFrame& f = *found.frame;
    Vec2 corners[4];
    Corners(f, corners);
    float u0 = static_cast<float>(f.x) / tex.width, u1 = static_cast<float>(f.x + f.w) / tex.width;
    float v0 = static_cast<float>(f.y) / tex.height, v1 = static_cast<float>(f.y + f.h) / tex.height;
    Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    Color c = color;
    c.a *= alphaMultiplier_;
    Color colors[4] = {c, c, c, c};
    context.DrawSprite(tex.texture, found.atlas->version, corners, uv, colors, tex.IsOpaque(f));
}

}  // namespace engine
