// A plain fill covers its size times the object's scale in its colour, blends by its alpha and fade, turns
// with its object, and over the whole screen draws what an opaque sprite tinted the same colour draws.
#include "engine/render/fill_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/draw_context.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

using engine::Color;
using engine::FillRenderer;
using engine::Vec2;
using engine::Vec3;
using render_test::Rgb;

namespace {

class FillRendererTest : public render_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddMainCamera({0.4f, 0.8f, 1, 1});  // background (102, 204, 255)
    }
    FillRenderer& AddFill(Vec2 size, Color color, Vec3 scale = {1, 1, 1}, float degrees = 0) {
        auto& go = engine.scene().CreateObject("fill");
        go.transform().SetLocalScale(scale);
        go.transform().SetLocalRotation(degrees);
        auto& fill = go.AddComponent<FillRenderer>();
        fill.size = size;
        fill.color = color;
        return fill;
    }
    static bool Near(Rgb a, Rgb b) {
        return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
    }
};

TEST_F(FillRendererTest, CoversItsScaledSizeInItsBlendedColour) {
    const Rgb background{102, 204, 255};
    struct Case {
        const char* what;
        Vec2 size;
        Vec3 scale;
        float degrees, fade;
        Color color;
        Rgb inside;
        Vec2 insideAt, outsideAt;  // world points just within and just past an edge
    };
    const Case cases[] = {
        {"opaque", {100, 40}, {1, 1, 1}, 0, 1, {1, 0, 0, 1}, {255, 0, 0}, {49, 19}, {51, 21}},
        {"scaled", {10, 10}, {6, 3, 1}, 0, 1, {0, 1, 0, 1}, {0, 255, 0}, {29, 14}, {31, 16}},
        {"half alpha", {100, 100}, {1, 1, 1}, 0, 1, {0, 0, 0, 0.5f}, {51, 102, 128}, {0, 49}, {0, 51}},
        {"faded", {100, 100}, {1, 1, 1}, 0, 0.5f, {0, 0, 0, 1}, {51, 102, 128}, {49, 0}, {51, 0}},
        // A quarter turn of 200 x 20 stands 20 wide and 200 high.
        {"turned", {200, 20}, {1, 1, 1}, 90, 1, {1, 1, 1, 1}, {255, 255, 255}, {0, 95}, {15, 0}},
    };
    FillRenderer& fill = AddFill({}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill.size = c.size;
        fill.color = c.color;
        fill.SetAlphaMultiplier(c.fade);
        fill.transform().SetLocalScale(c.scale);
        fill.transform().SetLocalRotation(c.degrees);
        Redraw();
        EXPECT_TRUE(Near(PixelAtWorld(c.insideAt.x, c.insideAt.y), c.inside))
            << PixelAtWorld(c.insideAt.x, c.insideAt.y);
        EXPECT_EQ(PixelAtWorld(c.outsideAt.x, c.outsideAt.y), background);
    }
}

TEST_F(FillRendererTest, WithoutAreaOrAlphaItDrawsNothing) {
    AddFill({0, 100}, {1, 0, 0, 1});
    AddFill({100, -1}, {1, 0, 0, 1});
    AddFill({100, 100}, {1, 0, 0, 0});
    render->DrawFrame();
    EXPECT_EQ(render->lastCounts().calls, 0);
    EXPECT_EQ(PixelAtWorld(0, 0), (Rgb{102, 204, 255}));
}

// A screen shade was an opaque sprite tinted black and scaled past the screen's edges; the fill that
// replaces it gives the same picture, within a unit of rounding.
TEST_F(FillRendererTest, AShadeOverTheScreenDrawsAsTheTintedSpriteItReplaces) {
    auto& spriteObject = engine.scene().CreateObject("sprite shade");
    spriteObject.transform().SetLocalScale({100, 60, 1});  // the 16 x 16 sprite at 1600 x 960
    auto& sprite = spriteObject.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "white";
    sprite.color = {0, 0, 0, 0.6f};
    sprite.order = 1;
    auto& under = engine.scene().CreateObject("under");
    under.transform().SetLocalScale({10, 10, 1});
    under.AddComponent<engine::SpriteRenderer>().sprite = "split";
    const Vec2 points[] = {{-40, 0}, {40, 0}, {-600, 300}, {600, -300}};
    Rgb bySprite[4];
    for (int i = 0; i < 4; ++i) bySprite[i] = PixelAtWorld(points[i].x, points[i].y);
    sprite.SetEnabled(false);
    auto& fill = AddFill({16, 16}, {0, 0, 0, 0.6f}, {100, 60, 1});
    fill.order = 1;
    Redraw();
    for (int i = 0; i < 4; ++i) {
        const Rgb byFill = PixelAtWorld(points[i].x, points[i].y);
        EXPECT_TRUE(Near(byFill, bySprite[i])) << i << ": " << byFill << " against " << bySprite[i];
        EXPECT_NE(byFill, (Rgb{102, 204, 255})) << i << ": the shade darkens the screen";
    }
}

}  // namespace
