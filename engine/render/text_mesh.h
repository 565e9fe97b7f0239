#pragma once
// A text drawn with the UI font (SDL2_ttf): colour, an optional vertical two-colour gradient (colour at
// the top of each line, secondColor at the bottom), inline colour codes ("^C" + RRGGBBAA), scale from
// the transform, anchor and line alignment, sorting layer and order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/render_component.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class GlyphCache;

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
// The same into out, whose lists keep their room: a text that changes every frame allocates nothing.
void LayoutTextInto(TextLayout& out, std::string_view text, TTF_Font* font, TextAlignment alignment);
// The next code point of UTF-8 text at i (advancing i); malformed bytes read as U+FFFD.
uint32_t NextCodepoint(std::string_view text, size_t& i);

class TextMesh : public Behaviour<TextMesh, RenderComponent> {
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
        SortingFields(v);
    }

    std::string text;
    Color color = Color::White();        // the text's colour; the top colour of the gradient
    Color secondColor = Color::White();  // the bottom colour of the gradient
    bool gradient = false;
    float fontSize = 32;  // world units of the font's size at scale 1
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;

    // Copied into the text's own room, which a steady display (a counter, a popup) keeps reusing.
    void SetText(std::string_view value) { text.assign(value); }
    // The text's scale is its transform's local scale.
    void SetScale(Vec3 scale);
    Vec3 scale() const;

    void Render(DrawContext& context) override;
    // Lays the text out (no drawing) to know the rectangle it covers.
    bool DrawBounds(DrawContext& context, ClipRect& world) override;
    // Room for the layout of a short text (a damage number, a timer, a label), so the first text shown
    // mid-battle allocates nothing.
    void Preload() override;
    // A loading screen's step: lays the text out and makes its glyphs at every pixel size it shows at
    // while its world scale goes from `smallest` to `largest` times the present one (an opening scale
    // or a pulse above it; 1 and 1: its present size alone), its present size last. Returns the sizes
    // it can be drawn at.
    int PrepareGlyphs(GlyphCache& glyphs, float pixelsPerUnit, float smallest = 1, float largest = 1);

  private:
    // The font size the text is drawn at with that world scale: about its size on screen; 0 when it
    // is not drawn (empty, or under a pixel).
    int PixelSizeAt(float worldScaleY, float pixelsPerUnit) const;
    // Lays the text out again at that size when its string, size or look changed since the last
    // layout; false when there is nothing to draw.
    bool LayOut(GlyphCache& glyphs, int pixelSize);
    // LayOut at the size the placement shows the text at (pixelSize); false when nothing is drawn.
    bool Prepare(DrawContext& context, const WorldPlacement& place, int& pixelSize);
    // The corners of the text's image in world units.
    void Corners(const WorldPlacement& place, int pixelSize, Vec2 (&corners)[4]) const;
    // Draws the laid-out text into the cache's scratch pixels: colours and the gradient are part of the
    // image, the fade is applied when it is drawn.
    void Compose(DrawContext& context, int width, int height, int pixelSize) const;

    // The last layout and look, kept while the text, size, alignment and colours stay the same.
    std::string layoutText_;
    int layoutSize_ = 0;
    TextAlignment layoutAlignment_ = TextAlignment::Center;
    Color layoutColor_, layoutSecondColor_;
    bool layoutGradient_ = false;
    TextLayout layout_;
    uint64_t contentVersion_ = 0;  // changes with the layout or the look
    int imageWidth_ = 0, imageHeight_ = 0;
    int shownGlyphs_ = 0;   // glyphs with ink
    int textureSlot_ = -1;  // where the text texture was found last
};

}  // namespace engine
