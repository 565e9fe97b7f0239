#include "engine/render/text_mesh.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/color_code.h"
#include "engine/render/draw_context.h"

namespace engine {

uint32_t NextCodepoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

TextLayout LayoutText(const std::string& text, TTF_Font* font, TextAlignment alignment) {
    TextLayout out;
    if (!font) return out;
    out.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    float pen = 0;
    int line = 0;
    uint32_t previous = 0;
    out.lineWidths.push_back(0);
    for (const TextRun& run : ParseColorCodes(text)) {
        size_t i = 0;
        while (i < run.text.size()) {
            uint32_t cp = NextCodepoint(run.text, i);
            if (cp == '\n') {
                out.lineWidths[line] = pen;
                ++line;
                out.lineWidths.push_back(0);
                pen = 0;
                previous = 0;
                continue;
            }
            if (previous) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, cp));
            out.glyphs.push_back({cp, pen, line * out.lineHeight, line, run.color});
            int minx, maxx, miny, maxy, advance = 0;
            if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) pen += static_cast<float>(advance);
            previous = cp;
        }
    }
    out.lineWidths[line] = pen;
    out.width = *std::max_element(out.lineWidths.begin(), out.lineWidths.end());
    out.height = out.lineHeight * static_cast<float>(out.lineWidths.size());
    for (auto& g : out.glyphs) {
        float slack = out.width - out.lineWidths[g.line];
        if (alignment == TextAlignment::Center) g.x += slack * 0.5f;
        else if (alignment == TextAlignment::Right) g.x += slack;
    }
    return out;
}

void TextMesh::SetScale(Vec3 s) { transform().SetLocalScale(s); }

Vec3 TextMesh::scale() const { return transform().localScale(); }

void TextMesh::Render(DrawContext& context) {
    if (text.empty() || !(fontSize > 0)) return;
    WorldPlacement place = WorldPlacement::Of(transform());
    float screenSize = fontSize * std::fabs(place.scale.y) * context.PixelsPerUnit();
    if (!(screenSize >= 1)) return;
    // Glyphs are drawn at about the size they show on screen, so scaled texts stay sharp.
    int pixelSize = std::clamp(static_cast<int>(std::lround(screenSize)), 4, 256);
    TTF_Font* font = FontCache::Instance().Font(pixelSize);
    if (!font) return;
    if (pixelSize != layoutSize_ || text != layoutText_ || alignment != layoutAlignment_) {
        layout_ = LayoutText(text, font, alignment);
        layoutSize_ = pixelSize;
        layoutText_ = text;
        layoutAlignment_ = alignment;
    }
    const float k = fontSize / static_cast<float>(pixelSize);  // font pixels to local units
    int a = static_cast<int>(anchor);
    int column = a % 3, row = a / 3;
    float left = -layout_.width * k * (column * 0.5f);
    float top = layout_.height * k * (row * 0.5f);
    Color top0 = color, bottom0 = gradient ? secondColor : color;
    top0.a *= alphaMultiplier_;
    bottom0.a *= alphaMultiplier_;
    static const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const LaidOutGlyph& g : layout_.glyphs) {
        const GlyphCache::Glyph& glyph = context.glyphs().Get(pixelSize, g.codepoint);
        if (!glyph.texture) continue;
        float x0 = left + g.x * k, x1 = x0 + glyph.width * k;
        float y0 = top - g.y * k, y1 = y0 - glyph.height * k;  // y0 top, y1 bottom
        Vec2 corners[4] = {place.Apply({x0, y1}), place.Apply({x1, y1}), place.Apply({x1, y0}), place.Apply({x0, y0})};
        Color t = top0, b = bottom0;
        if (g.color) {
            t = b = *g.color;
            t.a *= alphaMultiplier_;
            b.a = t.a;
        }
        Color colors[4] = {b, b, t, t};
        context.DrawQuad(glyph.texture, corners, uv, colors);
    }
}

}  // namespace engine
