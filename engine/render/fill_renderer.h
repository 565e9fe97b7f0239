#pragma once
// A plain rectangle of one colour, no texture, centred on the object: `size` in world units before the
// object's scale. A shade laid over the whole screen draws as a blended fill, which costs the software
// renderer a fraction of a scaled, tinted copy of a sprite of the same size.
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/render_component.h"

namespace engine {

class FillRenderer : public Behaviour<FillRenderer, RenderComponent> {
  public:
    static constexpr std::string_view kTypeName = "FillRenderer";
    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("size", size);
        SortingFields(v);
    }

    Color color = Color::White();
    Vec2 size{100, 100};  // width and height; nothing is drawn unless both are positive

    void Render(DrawContext& context) override;
    bool DrawBounds(DrawContext&, ClipRect& world) override;

  private:
    // The rectangle's corners in world units; false when it has no area.
    bool Corners(Vec2 (&corners)[4]) const;
};

}  // namespace engine
