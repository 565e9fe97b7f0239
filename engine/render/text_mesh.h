#pragma once
// A text drawn with the UI font (SDL2_ttf): colour, an optional vertical two-colour gradient (colour at
// the top of each line, secondColor at the bottom), inline colour codes ("^C" + RRGGBBAA), scale from
// the transform, anchor and line alignment, sorting layer and order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/fadable.h"
#include "engine/render/renderable.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Where the transform's origin sits on the text block.
ENGINE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)
// How lines of different widths line up inside the block.
ENGINE_ENUM(TextAlignment, Left, Center, Right)

// One glyph of a laid-out text, in font pixels from the block's top-left corner (y down).
struct LaidOutGlyph {
    uint32_t codepoint = 0;
    float x = 0, y = 0;
    int line = 0;
    std::optional<Color> color;  // from a colour code
};

struct TextLayout {
    std::vector<LaidOutGlyph> glyphs;
    std::vector<float> lineWidths;
    float width = 0, height = 0, lineHeight = 0;
};

// Lays out text (colour codes applied, '\n' breaks lines) with the font; alignment moves lines in the block.
TextLayout LayoutText(const std::string& text, TTF_Font* font, TextAlignment alignment);
// The next code point of UTF-8 text at i (advancing i); malformed bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i);

class TextMesh : public Behaviour<TextMesh>, public Fadable, public Renderable {
public:
    static constexpr std::string_view kTypeName = "TextMesh";
    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("color", color);
        v("secondColor", secondColor);
        v("gradient", gradient);
        v("fontSize", fontSize);
        v("anchor", anchor);
        v("alignment", alignment);
        v("sortingLayer", sortingLayer);
        v("order", order);
    }

    std::string text;
    Color color = Color::White();       // the text's colour; the top colour of the gradient
    Color secondColor = Color::White(); // the bottom colour of the gradient
    bool gradient = false;
    float fontSize = 32;                // world units of the font's size at scale 1
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    std::string sortingLayer = "Default";
    int order = 0;

    void SetText(std::string value) { text = std::move(value); }
    // The text's scale is its transform's local scale.
    void SetScale(Vec3 scale);
    Vec3 scale() const;

    void SetAlphaMultiplier(float alpha) override { alphaMultiplier_ = alpha; }
    float AlphaMultiplier() const override { return alphaMultiplier_; }

    void OnEnable() override { RegisterRenderable(); }
    void OnDisable() override { UnregisterRenderable(); }

    const std::string& RenderSortingLayer() const override { return sortingLayer; }
    int RenderOrder() const override { return order; }
    GameObject& RenderObject() const override { return gameObject(); }
    void Render(DrawContext& context) override;

private:
    float alphaMultiplier_ = 1;
    // The last layout, kept while the text, size and alignment stay the same.
    std::string layoutText_;
    int layoutSize_ = 0;
    TextAlignment layoutAlignment_ = TextAlignment::Center;
    TextLayout layout_;
};

}  // namespace engine
