// Blended fills done straight into the software renderer's pixels give the frame SDL's own fill gives,
// pixel for pixel: every colour and alpha, corners and sizes with fractions, across the screen's edges and
// inside a clip area; a surface that keeps no alpha gets its top byte as SDL writes it.
#include "engine/render/blended_fill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/fill_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_scroll_area.h"
#include "render_fixture.h"

using engine::Color;
using engine::FillRenderer;
using engine::Vec2;

namespace {

// Every byte value in every channel under the fill: a surface of pixels that run through them.
void FillWithEveryByte(SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) row[x] = static_cast<uint32_t>(x + y * s.w) * 2654435761u;
    }
}

int Differences(const SDL_Surface& a, const SDL_Surface& b) {
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        n += std::memcmp(static_cast<const uint8_t*>(a.pixels) + y * a.pitch,
                         static_cast<const uint8_t*>(b.pixels) + y * b.pitch,
                         static_cast<size_t>(a.w) * 4) != 0;
    return n;
}

// The same rectangle filled by SDL's software renderer and by BlendFillRect over the same pixels.
TEST(BlendFillRect, MatchesSdlsBlendedFillOnEitherPixelFormat) {
    struct Case {
        const char* what;
        SDL_Rect rect;
        SDL_Color color;
    };
    const Case cases[] = {
        {"a shade over all", {-20, -10, 300, 200}, {0, 0, 0, 153}},
        {"nearly clear", {5, 7, 100, 50}, {255, 255, 255, 1}},
        {"nearly opaque", {0, 0, 256, 128}, {12, 200, 77, 254}},
        {"opaque", {30, 40, 17, 9}, {90, 91, 92, 255}},
        {"half", {250, 120, 40, 40}, {255, 0, 128, 128}},  // past the right and bottom edges
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(SDL_GetPixelFormatName(format));
            SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, 256, 128, 32, format);
            SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 256, 128, 32, format);
            ASSERT_TRUE(bySdl && ours);
            FillWithEveryByte(*bySdl);
            FillWithEveryByte(*ours);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
            ASSERT_NE(renderer, nullptr);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRect(renderer, &c.rect);
            SDL_RenderFlush(renderer);
            EXPECT_TRUE(engine::BlendFillRect(*ours, c.rect, nullptr, c.color));
            EXPECT_EQ(Differences(*bySdl, *ours), 0);
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(bySdl);
            SDL_FreeSurface(ours);
        }
}

TEST(BlendFillRect, LeavesASurfaceOfAnotherFormatToSdl) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0x11223344);
    EXPECT_FALSE(engine::BlendFillRect(*s, {0, 0, 8, 8}, nullptr, {0, 0, 0, 128}));
    EXPECT_EQ(static_cast<uint32_t*>(s->pixels)[0], 0x11223344u) << "untouched";
    SDL_FreeSurface(s);
}

// Through the renderer: the frame with the engine's own fills against the frame with SDL's.
class DirectFillTest : public render_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddMainCamera({0.4f, 0.8f, 1, 1});
        // Sprites under the fills, so they blend over more than the background.
        for (int i = 0; i < 8; ++i) {
            auto& go = engine.scene().CreateObject("under");
            go.transform().SetPosition({float(i * 150 - 560), float((i % 3) * 100 - 100), 0});
            go.transform().SetLocalScale({8, 8, 1});
            go.AddComponent<engine::SpriteRenderer>().sprite = i % 2 ? "split" : "red";
        }
    }
    FillRenderer& AddFill(Vec2 position, Vec2 size, Color color) {
        auto& go = engine.scene().CreateObject("fill");
        go.transform().SetPosition({position.x, position.y, 0});
        auto& fill = go.AddComponent<FillRenderer>();
        fill.size = size;
        fill.color = color;
        fill.order = 5;
        return fill;
    }
    // Pixels that differ between the frame filled by SDL and the one filled directly; -1 when the
    // direct frame did not fill directly.
    int DirectAgainstSdl() {
        render->SetDirectFills(false);
        const std::vector<uint8_t> bySdl = Frame();
        if (render->lastCounts().directFills != 0) return -1;
        render->SetDirectFills(true);
        const std::vector<uint8_t> direct = Frame();
        if (render->lastCounts().directFills == 0) return -1;
        int n = 0;
        for (size_t i = 0; i < bySdl.size(); i += 4) n += std::memcmp(&bySdl[i], &direct[i], 4) != 0;
        return n;
    }
};

TEST_F(DirectFillTest, AFrameFilledDirectlyIsTheFrameSdlFills) {
    AddFill({0, 0}, {1536, 960}, {0, 0, 0, 0.6f});                      // a dialog's shade past every edge
    AddFill({-300.25f, 120.5f}, {200.5f, 90.75f}, {1, 0.5f, 0, 0.3f});  // corners and sizes with fractions
    AddFill({630, -350}, {40, 40}, {0.2f, 0.9f, 0.4f, 0.85f});          // cut by a corner of the screen
    FillRenderer& faded = AddFill({100, 100}, {300, 100}, {1, 1, 1, 1});
    faded.SetAlphaMultiplier(0.4f);  // a fading dialog's part
    EXPECT_EQ(DirectAgainstSdl(), 0);
}

TEST_F(DirectFillTest, AFillInAClipAreaStaysInsideIt) {
    auto& area = engine.scene().CreateObject("area");
    area.transform().SetPosition({-100.5f, 50, 0});
    area.AddComponent<engine::UiItem>().size = {300, 200};
    area.AddComponent<engine::UiScrollArea>();
    auto& go = engine.scene().CreateObject("fill", &area.transform());
    auto& fill = go.AddComponent<FillRenderer>();
    fill.size = {1000, 1000};
    fill.color = {0, 0, 0, 0.5f};
    fill.order = 5;
    EXPECT_EQ(DirectAgainstSdl(), 0);
}

}  // namespace
