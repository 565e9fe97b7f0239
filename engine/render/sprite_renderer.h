#pragma once
// A sprite from an atlas, tinted, drawn at the object's transform (a negative scale mirrors it).
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/render_component.h"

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
};

}  // namespace engine
