#pragma once
// A sprite from an atlas, tinted, drawn at the object's transform (a negative scale mirrors it).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite_library.h"

namespace engine {

class SpriteRenderer : public Behaviour<SpriteRenderer, RenderComponent> {
  public:
    static constexpr std::string_view kTypeName = "SpriteRenderer";
    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("atlas", atlas);
        v("color", color);
        SortingFields(v);
    }

    std::string sprite;            // sprite name; empty draws nothing
    std::string atlas;             // empty: any atlas that has the sprite
    Color color = Color::White();  // tint

    void SetSprite(std::string_view name, std::string_view atlasName = {});

    void Render(DrawContext& context) override;
    bool DrawBounds(DrawContext&, ClipRect& world) override { return WorldBounds(world); }
    // The world rectangle the sprite covers as it draws now; false without a sprite to draw.
    bool WorldBounds(ClipRect& world);

  private:
    // The sprite found by name, kept while the names and the library's atlases stay the same: a search
    // by name costs more than the rest of a sprite's draw.
    SpriteLookup Lookup();
    // The sprite's corners in world units.
    void Corners(const SpriteFrame& frame, Vec2 (&corners)[4]) const;

    SpriteLookup lookup_;
    uint64_t lookupGeneration_ = 0;
    bool lookupNamedAtlas_ = false;  // the lookup was made in a named atlas
};

}  // namespace engine
