/*
 * Turns a text into one image and draws it as a quad. Prepare picks a pixel size from the world
 * scale and the zoom, and LayOut places the glyphs again when an input has changed. Each new
 * layout raises contentVersion_, and Render composes and uploads the image when the texture slot
 * holds another version. Corners brings the image from font pixels back to local units, for Render
 * and DrawBounds alike, and needs the layout that Prepare made.
 */
#include "engine/render/text_mesh.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/clip_area.h"
#include "engine/render/color_code.h"
#include "engine/render/draw_context.h"

namespace engine {

// Decodes one UTF-8 character at i, which must be below s.size(), and moves i past it. A malformed
// one gives U+FFFD and moves i by a single byte, so a loop over the text always gets on and picks
// up again at the next good character.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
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
    // The mask keeps the lead byte's payload: C3 A9 has one extra byte, so C3 & 1F = 3, and 3 << 6
    // | 29 = E9 (all in hex).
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
    LayoutTextInto(out, text, font, alignment);
    return out;
}

// Refills out in place, so its vectors keep their capacity. Without a font it is left empty, with
// no lines at all.
void LayoutTextInto(TextLayout& out, std::string_view text, TTF_Font* font, TextAlignment alignment) {
    out.glyphs.clear();
    out.lineWidths.clear();
    out.width = out.height = out.lineHeight = 0;
    if (!font) return;
    out.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    float pen = 0;
    int line = 0;
    // Kept outside the colour runs, like the pen and the line, so kerning also applies across a
    // colour change; 0 means no character before on this line.
    uint32_t previous = 0;
    out.lineWidths.push_back(0);
    ForEachColorRun(text, [&](std::string_view run, std::optional<Color> color) {
        size_t i = 0;
        while (i < run.size()) {
            uint32_t cp = NextCodepoint(run, i);
            if (cp == '\n') {
                out.lineWidths[line] = pen;
                ++line;
                out.lineWidths.push_back(0);
                pen = 0;
                previous = 0;
                continue;
            }
            if (previous) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, cp));
            out.glyphs.push_back({cp, pen, line * out.lineHeight, line, color});
            int minx, maxx, miny, maxy, advance = 0;
            if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
                pen += static_cast<float>(advance);
            previous = cp;
        }
    });
    // The last line has no newline to close it. A text that ends in a newline gets one more line
    // of width 0, and the height counts it.
    out.lineWidths[line] = pen;
    out.width = *std::max_element(out.lineWidths.begin(), out.lineWidths.end());
    out.height = out.lineHeight * static_cast<float>(out.lineWidths.size());
    for (auto& g : out.glyphs) {
        float slack = out.width - out.lineWidths[g.line];
        if (alignment == TextAlignment::Center)
            g.x += slack * 0.5f;
        else if (alignment == TextAlignment::Right)
            g.x += slack;
    }
}

void TextMesh::Preload() {
    constexpr size_t kShortText = 32, kLines = 4;
    const size_t length = std::max(kShortText, text.size());
    text.reserve(length);
    layoutText_.reserve(length);
    layout_.glyphs.reserve(length);
    layout_.lineWidths.reserve(kLines);
}

void TextMesh::SetScale(Vec3 s) {
    transform().SetLocalScale(s);
}

Vec3 TextMesh::scale() const {
    return transform().localScale();
}

namespace {
// Straight-alpha "over" of one colour with coverage a (0..255) onto an ARGB8888 pixel.
uint32_t Over(uint32_t dst, SDL_Color c, uint32_t a) {
    const uint32_t da = dst >> 24;
    // Coverage 128 over an opaque pixel gives 128 + 255 * 127 / 255 = 255; over an empty one it
    // gives 128 and the mix returns the source colour unchanged. A result of 0 leaves early, as
    // the mix divides by it.
    const uint32_t outA = a + da * (255 - a) / 255;
    if (outA == 0) return 0;
    auto mix = [&](uint32_t s, uint32_t d) { return (s * a + d * da * (255 - a) / 255) / outA; };
    return (outA << 24) | (mix(c.r, (dst >> 16) & 0xFF) << 16) | (mix(c.g, (dst >> 8) & 0xFF) << 8) |
           mix(c.b, dst & 0xFF);
}
Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void TextMesh::Compose(DrawContext& context, int width, int height, int pixelSize) const {
    uint32_t* pixels = context.texts().Scratch(width, height);
    const Color bottom = gradient ? secondColor : color;
    for (const LaidOutGlyph& g : layout_.glyphs) {
        const GlyphCache::Glyph glyph = context.glyphs().Get(pixelSize, g.codepoint);
        if (!glyph.surface) continue;
        // Rounded as in LayOut, which sized the image from the rounded positions.
        const int gx = static_cast<int>(std::lround(g.x)), gy = static_cast<int>(std::lround(g.y));
        for (int row = 0; row < glyph.height; ++row) {
            const int y = gy + row;
            if (y < 0 || y >= height) continue;
            // The gradient runs from the top of each glyph's box to its bottom, as the line's colours.
            Color c =
                g.color ? *g.color : Mix(color, bottom, (static_cast<float>(row) + 0.5f) / glyph.height);
            const SDL_Color sc = ToSdlColor(c);
            const auto* src = reinterpret_cast<const uint32_t*>(
                static_cast<const Uint8*>(glyph.surface->pixels) + row * glyph.surface->pitch);
            uint32_t* dst = pixels + static_cast<size_t>(y) * width;
            for (int col = 0; col < glyph.width; ++col) {
                const int x = gx + col;
                // Only the alpha of the glyph's surface is used: 128 there with a tint alpha of
                // 128 gives a coverage of 64.
                const uint32_t coverage = (src[col] >> 24) * sc.a / 255;
                if (coverage == 0 || x < 0 || x >= width) continue;
                dst[x] = Over(dst[x], sc, coverage);
            }
        }
    }
}

// 0 means nothing to draw. The negated comparisons also turn away NaN, and the sign of the scale
// is dropped: size 24 at scale -2 and 1.5 pixels per unit asks for 72, before the clamp.
int TextMesh::PixelSizeAt(float worldScaleY, float pixelsPerUnit) const {
    if (text.empty() || !(fontSize > 0)) return 0;
    const float screenSize = fontSize * std::fabs(worldScaleY) * pixelsPerUnit;
    if (!(screenSize >= 1)) return 0;
    // Glyphs are drawn at about the size they show on screen, so scaled texts stay sharp.
    return std::clamp(static_cast<int>(std::lround(screenSize)), FontCache::kSmallest, FontCache::kLargest);
}

bool TextMesh::LayOut(GlyphCache& glyphs, int pixelSize) {
    TTF_Font* font = FontCache::Instance().Font(pixelSize);
    if (!font) return false;
    // Colours move no glyph, but they are baked into the image, so a change of them must raise
    // contentVersion_ too.
    if (pixelSize != layoutSize_ || text != layoutText_ || alignment != layoutAlignment_ ||
        !(color == layoutColor_) || !(secondColor == layoutSecondColor_) || gradient != layoutGradient_) {
        LayoutTextInto(layout_, text, font, alignment);
        layoutSize_ = pixelSize;
        layoutText_ = text;
        layoutAlignment_ = alignment;
        layoutColor_ = color;
        layoutSecondColor_ = secondColor;
        layoutGradient_ = gradient;
        ++contentVersion_;
        // The image covers the block and every glyph's box (a glyph may reach past its advance).
        float w = layout_.width, h = layout_.height;
        shownGlyphs_ = 0;
        for (const LaidOutGlyph& g : layout_.glyphs) {
            const GlyphCache::Glyph glyph = glyphs.Get(pixelSize, g.codepoint);
            shownGlyphs_ += glyph.surface != nullptr;
            w = std::max(w, std::round(g.x) + glyph.width);
            h = std::max(h, std::round(g.y) + glyph.height);
        }
        imageWidth_ = static_cast<int>(std::ceil(w));
        imageHeight_ = static_cast<int>(std::ceil(h));
    }
    return shownGlyphs_ > 0 && imageWidth_ > 0 && imageHeight_ > 0;
}

bool TextMesh::Prepare(DrawContext& context, const WorldPlacement& place, int& pixelSize) {
    pixelSize = PixelSizeAt(place.scale.y, context.PixelsPerUnit());
    return pixelSize > 0 && LayOut(context.glyphs(), pixelSize);
}

// Lays the text out at each pixel size between two scale factors, which asks the cache for its
// glyphs ahead of drawing, and returns how many sizes had something to show. With an own size of
// 40, factors 0.5 and 1.5 cover 20 to 60, within the font cache's limits.
int TextMesh::PrepareGlyphs(GlyphCache& glyphs, float pixelsPerUnit, float smallest, float largest) {
    const float scaleY = WorldPlacement::Of(transform()).scale.y;
    const int own = PixelSizeAt(scaleY, pixelsPerUnit);
    if (own == 0) return 0;
    const int least = std::max(PixelSizeAt(scaleY * smallest, pixelsPerUnit), FontCache::kSmallest);
    const int most = std::max(PixelSizeAt(scaleY * largest, pixelsPerUnit), own);
    int sizes = 0;
    for (int size = least; size <= most; ++size)
        if (size != own) sizes += LayOut(glyphs, size);
    // Its own size last: the text's first draw at rest finds its layout made.
    return sizes + LayOut(glyphs, own);
}

void TextMesh::Corners(const WorldPlacement& place, int pixelSize, Vec2 (&corners)[4]) const {
    // A font size of 24 laid out at 48 pixels gives 0.5, which cancels the pixel size chosen.
    const float k = fontSize / static_cast<float>(pixelSize);  // font pixels to local units
    int a = static_cast<int>(anchor);
    // Value 4 gives column 1 and row 1, which centres the block on the origin; row 0 puts its top
    // there. The layout's size is used, not the image's, so an overhanging glyph does not shift
    // the text.
    int column = a % 3, row = a / 3;
    float left = -layout_.width * k * (column * 0.5f);
    float top = layout_.height * k * (row * 0.5f);
    float right = left + imageWidth_ * k, bottom = top - imageHeight_ * k;
    corners[0] = place.Apply({left, bottom});
    corners[1] = place.Apply({right, bottom});
    corners[2] = place.Apply({right, top});
    corners[3] = place.Apply({left, top});
}

bool TextMesh::DrawBounds(DrawContext& context, ClipRect& world) {
    const WorldPlacement place = WorldPlacement::Of(transform());
    int pixelSize = 0;
    if (!Prepare(context, place, pixelSize)) return false;
    Vec2 corners[4];
    Corners(place, pixelSize, corners);
    world = ClipRect::Around(corners);
    return true;
}

void TextMesh::Render(DrawContext& context) {
    const WorldPlacement place = WorldPlacement::Of(transform());
    int pixelSize = 0;
    if (!Prepare(context, place, pixelSize)) return;
    TextTextureCache::Slot& slot = context.texts().For(creationSerial(), textureSlot_);
    if (slot.content != contentVersion_) {
        Compose(context, imageWidth_, imageHeight_, pixelSize);
        // A failed upload leaves slot.content as it was, so the next draw tries again.
        if (!context.texts().Upload(slot, context.texts().ScratchPixels(), imageWidth_, imageHeight_)) return;
        slot.content = contentVersion_;
    }
    Vec2 corners[4];
    Corners(place, pixelSize, corners);
    // The image may fill only part of the texture: 100 pixels in a capacity of 128 end at 0.78125.
    float u1 = static_cast<float>(slot.width) / slot.capacityWidth,
          v1 = static_cast<float>(slot.height) / slot.capacityHeight;
    Vec2 uv[4] = {{0, v1}, {u1, v1}, {u1, 0}, {0, 0}};
    // White, because the colours are in the image already; fading changes only this alpha and
    // needs no new image.
    Color c{1, 1, 1, alphaMultiplier_};
    Color colors[4] = {c, c, c, c};
    context.DrawQuad(slot.texture, corners, uv, colors, false, shownGlyphs_);
}

}  // namespace engine
