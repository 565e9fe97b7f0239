// Drawing cost follows what is on screen: culling, opaque draws without blending, one call per particle
// effect and per text, texts keep their textures, the draw and camera lists follow changes without a
// rebuild, a steady frame allocates nothing, and atlases are decoded ahead of the first frame.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "allocation_counter.h"
#include "engine/core/log.h"
#include "engine/render/active_list.h"
#include "engine/render/color_code.h"
#include "engine/render/draw_context.h"
#include "engine/render/lz4_image.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tiled_sprite.h"
#include "render_fixture.h"

using engine::Vec3;
using render_test::Rgb;

namespace {

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0};

// Helpers that fill the fixture's scene and measure the result. The scene owns the objects, and
// the tests change the returned components directly. Counts() draws a frame itself; before reading
// pixels again after a change, the tests call Redraw().
class DrawCostTest : public render_test::RenderFixture {
  protected:
    engine::SpriteRenderer& AddSprite(const std::string& sprite, Vec3 position = {}, int order = 0) {
        auto& go = engine.scene().CreateObject(sprite);
        go.transform().SetPosition(position);
        auto& r = go.AddComponent<engine::SpriteRenderer>();
        r.sprite = sprite;
        r.order = order;
        return r;
    }
    engine::TextMesh& AddText(const std::string& text, Vec3 position = {}) {
        auto& go = engine.scene().CreateObject("text");
        go.transform().SetPosition(position);
        auto& t = go.AddComponent<engine::TextMesh>();
        t.text = text;
        t.fontSize = 40;
        return t;
    }
    // All particles come from the one burst: with no emission and no start speed they lie on top
    // of each other, and equal start and end values keep their look constant. The fields are set
    // before Play() so that the burst starts with them.
    engine::ParticleEffect& AddBurst(int count, Vec3 position) {
        auto& go = engine.scene().CreateObject("burst");
        go.transform().SetPosition(position);
        auto& e = go.AddComponent<engine::ParticleEffect>();
        e.burst = count;
        e.emissionRate = 0;
        e.startSpeed = 0;
        e.startSize = e.endSize = 8;
        e.startColor = e.endColor = {0, 1, 0, 1};
        e.startLifetime = 10;
        e.maxParticles = count;
        e.Play();
        return e;
    }
    struct Box {
        // The corners start inside out, so the first lit pixel sets all four. If none is lit,
        // count stays 0 and the corners mean nothing.
        int x0 = 100000, y0 = 100000, x1 = -1, y1 = -1, count = 0;
    };
    // Lit screen pixels within a square of half size r around a world point.
    Box InkBox(float x, float y, int r) {
        Box b;
        // World origin is the screen's centre and world y points up, while pixel rows count down:
        // (300, -200) becomes (940, 560).
        const int cx = static_cast<int>(x + 640), cy = static_cast<int>(360 - y);
        for (int py = std::max(0, cy - r); py < std::min(720, cy + r); ++py)
            for (int px = std::max(0, cx - r); px < std::min(1280, cx + r); ++px) {
                Rgb c = PixelAtScreen(px, py);
                // Sums the channels, so white ink (765) counts but pure red or green (255) does
                // not. Use it for light text only.
                if (c.r + c.g + c.b < 300) continue;
                b.x0 = std::min(b.x0, px), b.y0 = std::min(b.y0, py);
                b.x1 = std::max(b.x1, px), b.y1 = std::max(b.y1, py);
                ++b.count;
            }
        return b;
    }
    // Returns a reference to the service's counts, not a copy, so read the values before another
    // frame is drawn.
    const engine::DrawCounts& Counts() {
        render->DrawFrame();
        return render->lastCounts();
    }
};

// The view spans world x from -640 to 640. Red covers 1992 to 2008 and is culled; green covers
// -654 to -638, so its centre is outside but its edge is not. Culling by position alone would lose
// it.
TEST_F(DrawCostTest, OffScreenSpritesAreCulledAndOnesCrossingTheEdgeAreDrawn) {
    AddMainCamera();
    AddSprite("red", {2000, 0, 0});
    AddSprite("green", {-646, 0, 0});  // 16 wide: its right 2 pixels show at the left edge
    const auto& c = Counts();
    EXPECT_EQ(c.culled, 1);
    EXPECT_EQ(c.quads, 1);
    EXPECT_EQ(PixelAtScreen(0, 360), kGreen);
    EXPECT_EQ(PixelAtScreen(3, 360), kBlack);
}

TEST_F(DrawCostTest, OpaqueSpritesAndTheCameraFillDrawWithoutBlendingFadedOnesBlend) {
    AddMainCamera({0.5f, 0.5f, 0.5f, 1});
    auto& sprite = AddSprite("red");
    EXPECT_EQ(Counts().blended, 0);
    EXPECT_EQ(PixelAtWorld(0, 0), kRed);
    sprite.SetAlphaMultiplier(0.5f);
    EXPECT_EQ(Counts().blended, 1);
    Redraw();
    // Half of red over the grey of 128: red is 255 / 2 + 128 / 2, about 191, and green is 128 / 2
    // = 64.
    EXPECT_NEAR(PixelAtWorld(0, 0).r, 191, 2);
    EXPECT_NEAR(PixelAtWorld(0, 0).g, 64, 2);
}

// A dialog opening from nothing: its sprite, text and particles at no alpha at all draw nothing and cost no
// SDL call; the least alpha a byte holds still draws.
TEST_F(DrawCostTest, QuadsFadedAllTheWayOutAreSkippedAndTheFaintestStillDraw) {
    AddMainCamera({0.5f, 0.5f, 0.5f, 1});
    auto& sprite = AddSprite("red");
    auto& text = AddText("Stage clear", {0, 200, 0});
    auto& burst = AddBurst(12, {-200, 100, 0});
    // The three pointers have different types, so the list has to name their common base.
    for (engine::Fadable* faded : std::initializer_list<engine::Fadable*>{&sprite, &text, &burst})
        faded->SetAlphaMultiplier(0);
    const auto& c = Counts();
    EXPECT_EQ(c.calls, 0);
    EXPECT_EQ(c.quads, 0);
    // A text counts once here, however many glyphs it has: 1 sprite + 1 text + 12 particles.
    EXPECT_EQ(c.transparent, 14) << "the sprite, the text and each particle";
    EXPECT_EQ(PixelAtWorld(0, 0), (Rgb{128, 128, 128}));
    // Alpha 1 of 255 is drawn, so the sprite leaves the transparent count, which falls from 14 to
    // 13.
    sprite.SetAlphaMultiplier(1.0f / 255);
    EXPECT_EQ(Counts().calls, 1);
    EXPECT_EQ(Counts().transparent, 13);
}

TEST_F(DrawCostTest, ParticlesOfAnEffectDrawThroughOneCallWhereTheyAre) {
    AddMainCamera();
    AddBurst(12, {-200, 100, 0});
    const auto& c = Counts();
    EXPECT_EQ(c.quads, 12);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(PixelAtWorld(-200, 100), kGreen);
    // 20 units from the centre, well past the 4 units that half a particle covers.
    EXPECT_EQ(PixelAtWorld(-180, 100), kBlack);
}

TEST_F(DrawCostTest, TextDrawsFromOneTextureKeptUntilItChangesAndPassedOnWhenItStops) {
    AddMainCamera();
    auto& text = AddText("HELLO", {300, -200, 0});
    const auto& c = Counts();
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(c.quads, 5);  // one per glyph shown
    const engine::TextTextureCache& texts = render->textTextures();
    // Later checks compare with this number, so they measure only what each change adds.
    const int uploads = texts.uploads();
    render->DrawFrame();
    render->DrawFrame();
    EXPECT_EQ(texts.uploads(), uploads);  // unchanged: nothing composed again
    Box ink = InkBox(300, -200, 120);
    EXPECT_GT(ink.count, 50);
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, 640 + 300, 4);  // centred on its position
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, 360 + 200, 6);

    // A changed text costs one more upload but no second texture.
    text.SetText("HELLO!");
    render->DrawFrame();
    EXPECT_EQ(texts.uploads(), uploads + 1);
    EXPECT_EQ(texts.Size(), 1u);  // refilled in place
    // The colour is written straight to the field, with no setter to announce it, so the cache has
    // to notice the difference when it draws.
    text.color = {1, 0, 0, 1};
    render->DrawFrame();
    EXPECT_EQ(texts.uploads(), uploads + 2);

    // A popup that goes away leaves its texture to the next text once a whole frame passed.
    text.gameObject().SetActive(false);
    render->DrawFrame();
    render->DrawFrame();
    // Without reuse the cache would now hold two textures, the hidden text's and this one's.
    AddText("-25");
    render->DrawFrame();
    EXPECT_EQ(texts.Size(), 1u);
}

TEST_F(DrawCostTest, ChangedOrderAndLayerResortTheDrawListWithoutReRegistering) {
    AddMainCamera();
    auto& red = AddSprite("red", {}, 0);
    AddSprite("green", {}, 1);
    EXPECT_EQ(PixelAtWorld(0, 0), kGreen);
    // A plain field write: the next read of the draw list has to find the new order by itself.
    red.order = 2;
    Redraw();
    EXPECT_EQ(PixelAtWorld(0, 0), kRed);
    // Red still has the higher order, 2 against 1, yet goes underneath, because the layer is
    // compared before the order.
    red.sortingLayer = "Background";
    Redraw();
    EXPECT_EQ(PixelAtWorld(0, 0), kGreen);
}

TEST_F(DrawCostTest, ASortingGroupDrawsItsPartsAboveLowerGroupsWhateverTheirOrders) {
    AddMainCamera();
    auto& red = AddSprite("red", {}, 1);
    auto& green = AddSprite("green", {}, 5);  // no group: group 0
    EXPECT_EQ(PixelAtWorld(0, 0), kGreen);
    auto& dialog = engine.scene().CreateObject("Dialog");
    auto& group = dialog.AddComponent<engine::SortingGroup>();
    group.order = 1;
    // Red joins the group by becoming a child of its object. It now sorts as group 1, order 1
    // against green's group 0, order 5, and the group decides.
    red.transform().SetParent(&dialog.transform());
    Redraw();
    EXPECT_EQ(PixelAtWorld(0, 0), kRed) << "the grouped part draws above, though its order is lower";
    group.SetEnabled(false);
    Redraw();
    EXPECT_EQ(PixelAtWorld(0, 0), kGreen) << "a disabled group sorts by order again";
    group.SetEnabled(true);
    // Red is in the higher group again, but green's layer now comes later, and layers are compared
    // before groups.
    green.sortingLayer = "UI";
    Redraw();
    EXPECT_EQ(PixelAtWorld(0, 0), kGreen) << "groups sort within a sorting layer";
}

// A tiled sprite repeats its 16-unit sprite to the right of its position over its width, centred on it
// vertically, and cuts the last tile where the width ends.
TEST_F(DrawCostTest, ATiledSpriteRepeatsItsSpriteOverItsWidthAndNoFurther) {
    AddMainCamera();
    auto& go = engine.scene().CreateObject("stars");
    go.transform().SetPosition({100, 0, 0});
    auto& bar = go.AddComponent<engine::TiledSprite>();
    bar.sprite = "red";
    // The tiles cover x from 100 to 116, 116 to 132 and 132 to 140. The samples below hit each
    // tile and both sides of the cut; an uncut third tile would reach 148 and colour 142.
    bar.dimensions = {40, 16};  // two whole tiles and half of a third
    Redraw();
    EXPECT_EQ(PixelAtWorld(98, 0), kBlack) << "nothing left of the position";
    for (float x : {102.f, 118.f, 134.f, 138.f}) EXPECT_EQ(PixelAtWorld(x, 0), kRed) << x;
    EXPECT_EQ(PixelAtWorld(142, 0), kBlack) << "the third tile is cut where the width ends";
    EXPECT_EQ(PixelAtWorld(110, 10), kBlack) << "as high as the bar";
    // The width now ends at 116, so the second tile's sample at 118 must go dark.
    bar.dimensions.x = 16;
    Redraw();
    EXPECT_EQ(PixelAtWorld(118, 0), kBlack);
}

TEST_F(DrawCostTest, CamerasDrawInDepthOrderAsTheyAreEnabledDisabledAndReordered) {
    // Both cameras fill the screen with their own colour, so the colour that shows tells which one
    // drew last.
    auto& low = AddMainCamera({1, 0, 0, 1});
    auto& go = engine.scene().CreateObject("second");
    auto& high = go.AddComponent<engine::Camera>();
    high.background = {0, 1, 0, 1};
    high.depth = 1;
    EXPECT_EQ(PixelAtWorld(0, 0), kGreen);
    // Now above the other camera's 1, so this one draws later and covers it.
    low.depth = 2;
    Redraw();
    EXPECT_EQ(PixelAtWorld(0, 0), kRed);
    low.SetEnabled(false);
    Redraw();
    EXPECT_EQ(PixelAtWorld(0, 0), kGreen);
}

TEST_F(DrawCostTest, ASteadyFrameMakesNoHeapAllocation) {
    AddMainCamera();
    AddSprite("red", {-100, 0, 0});
    // Far off screen, so that the culled path is measured for allocations as well.
    AddSprite("green", {5000, 0, 0});
    AddText("Score 1200");
    auto& burst = AddBurst(20, {100, 0, 0});
    // Keeps the effect looping and emitting during the measured frames instead of only holding its
    // burst.
    burst.loop = true;
    burst.emissionRate = 5;
    engine.RunFrames(5);  // textures, glyphs, text texture and buffers at their sizes
    // Counting starts after the warm-up frames, so only the three frames below have to be free of
    // allocations.
    testing_support::AllocationCounter allocations;
    engine.RunFrames(3);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(DrawCostTest, ATextReadiedBeforePlayChangesEveryFrameWithoutAllocating) {
    // A damage counter: each frame a new number, with digits never drawn before at this size, in colour.
    AddMainCamera();
    auto& counter = AddText("^CFF0000FF1");
    counter.text.reserve(32);  // the test's own string must not grow inside the count
    // Has to come before the counter starts: it readies what the changing digits will need, so
    // that no later frame allocates for them.
    counter.Preload();
    engine.RunFrames(1);
    testing_support::AllocationCounter allocations;
    // Runs six times, with 2, 17, 122, 857, 6002 and 42017. These strings are short enough for the
    // usual standard libraries to store without the heap, so the test's own work adds nothing to
    // the count.
    for (int value = 2; value <= 98765; value = value * 7 + 3) {
        // Overwrites the last digit, then appends one, so the text changes and grows by a glyph
        // each frame while the colour code in front stays intact. The shown digits go 1, 22, 271,
        // 2721 and end as 2727274.
        counter.text.replace(counter.text.size() - 1, 1, std::to_string(value % 10));
        counter.text.append(std::to_string(value).substr(0, 1));
        engine.RunFrames(1);
    }
    EXPECT_EQ(allocations.Count(), 0u);
    // The ten characters of the code draw no glyph, leaving seven quads for the seven digits.
    EXPECT_EQ(Counts().quads, static_cast<int>(engine::StripColorCodes(counter.text).size()));
}

TEST_F(DrawCostTest, AtlasesOfATreeAreDecodedBeforeTheFirstFrameFromEitherImageFormat) {
    // The generated atlases' LZ4 image and a PNG made by hand both load.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    // Encoded before the surface is filled again below: one surface serves both images, green for
    // the LZ4 file and red for the PNG, so the colour on screen shows which atlas was used.
    const auto lz4 = engine::EncodeLz4Image(static_cast<const uint8_t*>(s->pixels), 16, 16, s->pitch);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it.
    std::ofstream(dir_ / "atlases" / "fast.lz4", std::ios::binary)
        .write(reinterpret_cast<const char*>(lz4.data()), static_cast<std::streamsize>(lz4.size()));
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (dir_ / "atlases" / "slow.png").string().c_str());
    SDL_FreeSurface(s);
    std::ofstream(dir_ / "atlases" / "fast.json")
        << R"({"image": "fast.lz4", "sprites": {"f": {"x": 0, "y": 0, "w": 16, "h": 16}}})";
    std::ofstream(dir_ / "atlases" / "slow.json")
        << R"({"image": "slow.png", "sprites": {"s": {"x": 0, "y": 0, "w": 16, "h": 16}}})";
    AddMainCamera();
    auto& root = engine.scene().CreateObject("root");
    auto& child = engine.scene().CreateObject("child", &root.transform());
    child.AddComponent<engine::SpriteRenderer>().SetSprite("f", "fast");
    auto& hidden = engine.scene().CreateObject("hidden", &root.transform());
    hidden.AddComponent<engine::SpriteRenderer>().SetSprite("s", "slow");
    hidden.transform().SetPosition({100, 0, 0});
    hidden.SetActive(false);
    // Called before any frame is drawn, and reaches both atlases through the root's children.
    render->PreloadAtlasesOf(root);
    EXPECT_EQ(render->decodedAtlasCount(), 2u);  // inactive objects count: they may show later
    // Listens from here on, so a decode reported while drawing would be caught, including when the
    // hidden sprite first appears.
    engine::LogCapture log;
    EXPECT_EQ(PixelAtWorld(0, 0), kGreen);
    hidden.SetActive(true);
    Redraw();
    EXPECT_EQ(PixelAtWorld(100, 0), kRed);
    EXPECT_FALSE(log.Contains("decoded during play"));
}

// Measurements compare the engine's frame with its recording replayed through bare SDL: the replay must
// show the same picture, turned and mirrored sprites included.
TEST_F(DrawCostTest, ARecordedFrameReplayedThroughBareSdlShowsTheSamePicture) {
    AddMainCamera();
    struct Placed {
        float x, y, degrees, scaleX, scaleY;
    };
    // Mixes quarter turns, a 45 degree turn, uneven scales and negative scales, which mirror,
    // since each has to survive being recorded and replayed.
    const Placed placed[] = {{-300, 100, 0, 2, 2},  {-200, 100, 90, 2, 2},  {-100, 100, 270, 3, 2},
                             {0, 100, 45, 2, 2},    {100, 100, 0, -2, 2},   {200, 100, 0, 2, -2},
                             {300, 100, 90, -2, 1}, {-300, -100, 180, 2, 2}};
    for (const Placed& p : placed) {
        auto& sprite = AddSprite("split", {p.x, p.y, 0});
        sprite.transform().SetLocalRotation(p.degrees);
        sprite.transform().SetLocalScale({p.scaleX, p.scaleY, 1});
    }
    auto& faded = AddSprite("white", {0, -100, 0});
    // Adds a tint and half alpha, so that colour and blending have to be replayed too.
    faded.color = {1, 0.5f, 0.25f, 0.5f};
    engine::DrawRecording recording;
    // Attached for exactly one frame. It is a local object, so it is detached before anything else
    // draws.
    render->SetRecording(&recording);
    render->DrawFrame();
    render->SetRecording(nullptr);
    SDL_Surface* drawn = render->ReadFrame();
    ASSERT_NE(drawn, nullptr);
    // One call for each of the eight placed sprites and one for the faded one. The camera's fill
    // is not among them, which is why the screen is cleared by hand before the replay.
    ASSERT_EQ(recording.calls.size(), std::size(placed) + 1);

    SDL_Renderer* r = render->renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    recording.Replay(r);
    SDL_Surface* replayed = render->ReadFrame();
    ASSERT_NE(replayed, nullptr);
    int differing = 0;
    // Compares row by row over width times 4 bytes, because a row's pitch may include padding
    // whose content means nothing. Each row that differs adds 1.
    for (int y = 0; y < drawn->h; ++y)
        differing += std::memcmp(static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch,
                                 static_cast<const Uint8*>(replayed->pixels) + y * replayed->pitch,
                                 static_cast<size_t>(drawn->w) * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows of the replay that differ from the engine's frame";
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(replayed);
}

TEST(ActiveList, MembersLeavingDuringAWalkAreSkippedAndNewOnesWaitForTheNextWalk) {
    int a = 1, b = 2, c = 3, d = 4;
    engine::ActiveList<int> list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    std::vector<int> seen;
    // While visiting a, the walk loses b, which it has not reached, and gains d. Removing b must
    // not make it skip c, and d must not be visited yet.
    list.Walk([&](int& v) {
        seen.push_back(v);
        if (v == 1) {
            list.Remove(&b);
            list.Add(&d);
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    // The size already reflects both changes: a, c and d.
    EXPECT_EQ(list.size(), 3u);
    seen.clear();
    list.Walk([&](int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4}));
}

}  // namespace
