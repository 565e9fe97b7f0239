#pragma once
// TiledSprite: one sprite repeated at its own size over a rectangle of `dimensions` (world units before
// the object's scale), from the object's position to the right and centred on it vertically. A last
// tile that does not fit is cut off, so a bar as wide as three sprites shows exactly three.
#include <string>

#include "engine/core/math.h"
#include "engine/render/render_component.h"

namespace engine {

class TiledSprite : public Behaviour<TiledSprite, RenderComponent> {
  public:
    static constexpr std::string_view kTypeName = "TiledSprite";
    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("atlas", atlas);
        v("color", color);
        v("dimensions", dimensions);
        SortingFields(v);
    }

    std::string sprite;            // sprite name; empty draws nothing
    std::string atlas;             // empty: any atlas that has the sprite
    Color color = Color::White();  // tint
    Vec2 dimensions{100, 100};     // width and height of the tiled rectangle

    void Render(DrawContext& context) override;
    bool DrawBounds(DrawContext& context, ClipRect& world) override;
};

}  // namespace engine
