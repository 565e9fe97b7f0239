/*
 * Draws TextMesh components headless and checks the pixels read back; glyph counts, line placement
 * and UTF-8 decoding are checked by calling LayoutText and NextCodepoint directly. AddText puts a
 * text at the world origin, and Find scans the whole screen for pixels of a given colour and
 * returns their bounds. Tests compare bounds and rough counts instead of exact pixels, so smoothed
 * glyph edges do not matter. A mesh changed after a Find needs a Redraw before the next one.
 */
#include "engine/render/text_mesh.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/draw_context.h"
#include "render_fixture.h"

using engine::Color;
using engine::TextAlignment;
using engine::TextAnchor;
using engine::TextMesh;
using render_test::RenderFixture;
using render_test::Rgb;

namespace {

// Bounds are inclusive: x0 = 10 and x1 = 12 give a width of 3. The start values are inside out so
// that the first pixel found sets all four; with a count of 0 the bounds mean nothing.
struct Box {
    int x0 = 100000, y0 = 100000, x1 = -1, y1 = -1, count = 0;
    int width() const { return x1 - x0 + 1; }
};

class TextMeshTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddMainCamera();
    }
    // The reference returned lets a test set colour, anchor or order before the first Find.
    TextMesh& AddText(const std::string& text, float size = 48) {
        auto& go = engine.scene().CreateObject("text");
        auto& t = go.AddComponent<TextMesh>();
        t.text = text;
        t.fontSize = size;
        return t;
    }
    // Screen pixels for which the test holds.
    Box Find(const std::function<bool(Rgb)>& test) {
        Box b;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x)
                if (test(PixelAtScreen(x, y))) {
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                    ++b.count;
                }
        return b;
    }
    // Counts anything that is not pure black, so it relies on a black background.
    static bool Lit(Rgb c) { return c.r + c.g + c.b > 0; }
    // White and Red demand strong channels and so leave out the dim pixels at smoothed edges.
    static bool White(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    static bool Red(Rgb c) { return c.r > 200 && c.g < 40 && c.b < 40; }
};

TEST_F(TextMeshTest, ColourCodePaintsTheTextAfterItAndLeavesTheRestInTheMeshColour) {
    // The code is ^C and eight hex digits, here giving red.
    AddText("WW^CFF0000FFWW");
    Box white = Find(White), red = Find(Red);
    ASSERT_GT(white.count, 50);
    ASSERT_GT(red.count, 50);
    EXPECT_LT(white.x1, red.x0);  // the coded half comes second
}

TEST_F(TextMeshTest, MalformedColourCodeIsShownAsText) {
    TTF_Font* font = engine::FontCache::Instance().Font(32);
    ASSERT_NE(font, nullptr);
    // A valid code yields no glyphs, which leaves a and b. Lower-case digits make it plain text, 2
    // + 8 + 2 = 12 glyphs, and so does a code that is too short, with 4.
    EXPECT_EQ(engine::LayoutText("^CFF0000FFab", font, TextAlignment::Left).glyphs.size(), 2u);
    EXPECT_EQ(engine::LayoutText("^Cff0000ffab", font, TextAlignment::Left).glyphs.size(), 12u);
    EXPECT_EQ(engine::LayoutText("^C12", font, TextAlignment::Left).glyphs.size(), 4u);
    AddText("^Cff0000ffab");
    EXPECT_EQ(Find(Red).count, 0);
    EXPECT_GT(Find(White).count, 100);
}

TEST_F(TextMeshTest, VerticalGradientRunsFromColourAtTheTopToSecondColourAtTheBottom) {
    auto& t = AddText("\xE2\x96\x88", 200);  // a full block glyph
    t.color = {1, 0, 0, 1};
    t.secondColor = {0, 0, 1, 1};
    t.gradient = true;
    Box box = Find(Lit);
    ASSERT_GT(box.count, 100);
    int cx = (box.x0 + box.x1) / 2;
    // Samples three pixels inside the edges, away from blended border pixels. The solid block has
    // ink at both ends of its middle column.
    Rgb top = PixelAtScreen(cx, box.y0 + 3), bottom = PixelAtScreen(cx, box.y1 - 3);
    EXPECT_GT(top.r, top.b);
    EXPECT_GT(bottom.b, bottom.r);
    t.gradient = false;  // off: one colour
    Redraw();
    EXPECT_EQ(Find([](Rgb c) { return c.b > 20; }).count, 0);
}

TEST_F(TextMeshTest, ScaleComesFromTheTransform) {
    auto& t = AddText("Score", 32);
    int plain = Find(Lit).width();
    t.SetScale({2, 2, 2});
    EXPECT_EQ(t.transform().localScale(), (engine::Vec3{2, 2, 2}));
    Redraw();
    int doubled = Find(Lit).width();
    // The tolerance leaves room for whole-pixel widths, which need not double exactly.
    EXPECT_NEAR(static_cast<float>(doubled) / plain, 2.0f, 0.15f);
}

// The anchor names the point of the text block that sits on the origin, so the text lies on the
// opposite side: UpperLeft puts it to the right and below, hence 1 and -1.
struct AnchorCase {
    TextAnchor anchor;
    int side;  // -1: text left of the origin, 1: right, 0: around it
    int up;    // 1: above the origin, -1: below, 0: around it
};

class TextAnchorTest : public TextMeshTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(TextAnchorTest, AnchorPutsTheOriginOnTheTextBlock) {
    const AnchorCase& c = GetParam();
    AddText("Anchor", 40).anchor = c.anchor;
    Box b = Find(Lit);
    ASSERT_GT(b.count, 0);
    if (c.side > 0) {
        // The origin is drawn at the centre of the 1280 by 720 screen, at 640, 360.
        EXPECT_GE(b.x0, 640);
    }
    if (c.side < 0) {
        EXPECT_LE(b.x1, 640);
    }
    if (c.side == 0) {
        EXPECT_TRUE(b.x0 < 640 && b.x1 > 640);
    }
    if (c.up > 0) {
        EXPECT_LE(b.y1, 360);  // screen y grows downwards
    }
    if (c.up < 0) {
        EXPECT_GE(b.y0, 360);
    }
    if (c.up == 0) {
        EXPECT_TRUE(b.y0 < 360 && b.y1 > 360);
    }
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAnchorTest,
                         ::testing::Values(AnchorCase{TextAnchor::UpperLeft, 1, -1},
                                           AnchorCase{TextAnchor::MiddleCenter, 0, 0},
                                           AnchorCase{TextAnchor::LowerRight, -1, 1},
                                           AnchorCase{TextAnchor::LowerCenter, 0, 1},
                                           AnchorCase{TextAnchor::MiddleRight, -1, 0}));

TEST_F(TextMeshTest, AlignmentLinesUpShorterLines) {
    TTF_Font* font = engine::FontCache::Instance().Font(32);
    ASSERT_NE(font, nullptr);
    struct Case {
        TextAlignment alignment;
        float expectedShift;  // of the short line, as a fraction of the width difference
    };
    for (Case c :
         {Case{TextAlignment::Left, 0}, Case{TextAlignment::Center, 0.5f}, Case{TextAlignment::Right, 1}}) {
        auto layout = engine::LayoutText("i\nWWWW", font, c.alignment);
        ASSERT_EQ(layout.lineWidths.size(), 2u);
        // The room the short line has to move in. With widths of 10 and 110 it is 100, so "i"
        // starts at 0, 50 or 100 for left, center and right.
        float slack = layout.lineWidths[1] - layout.lineWidths[0];
        EXPECT_NEAR(layout.glyphs[0].x, slack * c.expectedShift, 0.01f);
        // The line break makes no glyph of its own, so glyph 1 is the first W, one line height
        // down.
        EXPECT_EQ(layout.glyphs[1].line, 1);
        EXPECT_FLOAT_EQ(layout.glyphs[1].y, layout.lineHeight);
    }
}

TEST_F(TextMeshTest, HigherOrderDrawsOnTopAndFadeHidesIt) {
    auto& below = AddText("\xE2\x96\x88", 120);
    below.color = {0, 1, 0, 1};
    auto& above = AddText("\xE2\x96\x88", 120);
    above.color = {1, 0, 0, 1};
    // The mesh called "below" gets the higher order and so covers the other, although it was
    // created first.
    below.order = 2;
    above.order = 1;
    EXPECT_EQ(Find(Red).count, 0);
    below.SetAlphaMultiplier(0);
    Redraw();
    EXPECT_GT(Find(Red).count, 100);
}

TEST_F(TextMeshTest, Utf8IsReadByCodePointAndBrokenBytesDoNotStopIt) {
    std::string s = "a\xC3\xA9\xE2\x82\xAC\xFF";
    size_t i = 0;
    std::vector<uint32_t> cps;
    while (i < s.size()) cps.push_back(engine::NextCodepoint(s, i));
    EXPECT_EQ(cps, (std::vector<uint32_t>{'a', 0xE9, 0x20AC, 0xFFFD}));
    // The first two bytes of a three-byte sequence: the text ends too early, which gives the
    // replacement character.
    std::string cut = "\xE2\x82";
    i = 0;
    EXPECT_EQ(engine::NextCodepoint(cut, i), 0xFFFDu);
}

}  // namespace
