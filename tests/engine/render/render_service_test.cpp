/*
 * Tests the way from sprites in a scene to pixels: placing, sorting, choice of camera, blending,
 * sprite lookup and the moment a headless frame is drawn. Most tests build a small scene, read
 * single pixels of the finished frame and compare them with the flat colours of the test atlas. A
 * test that changes the scene and reads again calls Redraw in between, since the fixture keeps the
 * last frame. Others look at the draw list, the quad count or a recording of draw calls, where
 * pixels would not show the difference.
 */
#include "engine/render/render_service.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

using engine::Color;
using engine::SpriteRenderer;
using engine::Vec3;
using render_test::RenderFixture;
using render_test::Rgb;

namespace {

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

class RenderServiceTest : public RenderFixture {
  protected:
    // By default the sprite sits at the origin in layer "Default" with order 0, so two sprites
    // added without more overlap fully and the order of the calls matters.
    SpriteRenderer& AddSprite(const std::string& name, const std::string& sprite, Vec3 position = {},
                              std::string layer = "Default", int order = 0) {
        auto& go = engine.scene().CreateObject(name);
        go.transform().SetPosition(position);
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = sprite;
        r.sortingLayer = std::move(layer);
        r.order = order;
        return r;
    }
};

// A 16 x 16 sprite with a centred pivot at (100, 50) covers x 92 to 108 and y 42 to 58: 106, 56 is
// inside and x 110 outside. White times the red tint gives pure red.
TEST_F(RenderServiceTest, SpriteIsDrawnAtItsPositionWithItsTint) {
    AddMainCamera();
    auto& s = AddSprite("s", "white", {100, 50, 0});
    s.color = {1, 0, 0, 1};
    EXPECT_EQ(PixelAtWorld(100, 50), kRed);
    EXPECT_EQ(PixelAtWorld(106, 56), kRed);
    EXPECT_EQ(PixelAtWorld(110, 50), kBlack);
    EXPECT_EQ(PixelAtWorld(0, 0), kBlack);
}

TEST_F(RenderServiceTest, NegativeScaleMirrorsTheSprite) {
    AddMainCamera();
    auto& s = AddSprite("s", "split");
    EXPECT_EQ(PixelAtWorld(-4, 0), kBlue);
    EXPECT_EQ(PixelAtWorld(4, 0), kYellow);
    // The pivot is at the centre, so the mirrored sprite covers the same square and only its
    // halves change places.
    s.transform().SetLocalScale({-1, 1, 1});
    Redraw();
    EXPECT_EQ(PixelAtWorld(-4, 0), kYellow);
    EXPECT_EQ(PixelAtWorld(4, 0), kBlue);
}

TEST_F(RenderServiceTest, ScaleRotationAndParentsPlaceTheSprite) {
    AddMainCamera();
    auto& parent = engine.scene().CreateObject("parent");
    parent.transform().SetPosition({200, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    auto& s = AddSprite("s", "split");
    s.transform().SetParent(&parent.transform());
    // Set after parenting, so that the sprite sits exactly on the parent at x 200 whatever place
    // it had before. The parent's scale of 2 makes it 32 units tall, from y -16 to 16: 12 is
    // inside and 20 outside.
    s.transform().SetLocalPosition({0, 0, 0});
    s.transform().SetLocalRotation(90);  // the left (blue) half turns to the bottom
    EXPECT_EQ(PixelAtWorld(200, -12), kBlue);
    EXPECT_EQ(PixelAtWorld(200, 12), kYellow);
    EXPECT_EQ(PixelAtWorld(200, 20), kBlack);
}

struct TurnCase {
    float degrees;
    // Positive angles turn counter-clockwise. The point (-4, 0) goes to (0, -4) at 90 degrees and
    // to about (-2.8, -2.8) at 45, written here as (-3, -3).
    float blueX, blueY;  // where the left (blue) half of the split sprite ends up
};

class RotationTest : public RenderServiceTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotationTest, RotationTurnsTheSpriteAboutItsPivot) {
    const TurnCase& c = GetParam();
    AddMainCamera();
    auto& s = AddSprite("s", "split");
    s.transform().SetLocalRotation(c.degrees);
    EXPECT_EQ(PixelAtWorld(c.blueX, c.blueY), kBlue) << c.degrees;
    // The yellow half lies opposite the blue one through the pivot, so its point is the same with
    // both signs flipped. A sprite turning about a corner would miss one of the two.
    EXPECT_EQ(PixelAtWorld(-c.blueX, -c.blueY), kYellow) << c.degrees;
}

INSTANTIATE_TEST_SUITE_P(Turns, RotationTest,
                         ::testing::Values(TurnCase{0, -4, 0}, TurnCase{90, 0, -4}, TurnCase{180, 4, 0},
                                           TurnCase{270, 0, 4}, TurnCase{-90, 0, 4}, TurnCase{45, -3, -3}));

TEST_F(RenderServiceTest, CameraZoomAndPositionMapWorldToScreen) {
    auto& cam = AddMainCamera();
    // The size is half the visible height: 720 / (2 * 180) = 2 pixels per unit. The sprite is then
    // 32 pixels wide, from 624 to 656 on screen, so 640 + 20 is already outside.
    cam.orthographicSize = 180;  // two pixels per world unit
    cam.transform().SetPosition({1000, 0, 0});
    AddSprite("s", "split", {1000, 0, 0});
    // Read by screen pixel, because PixelAtWorld assumes a camera at the origin with one pixel per
    // unit.
    EXPECT_EQ(PixelAtScreen(640 - 12, 360), kBlue);
    EXPECT_EQ(PixelAtScreen(640 + 12, 360), kYellow);
    EXPECT_EQ(PixelAtScreen(640 + 20, 360), kBlack);
}

struct SortCase {
    const char* name;
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    Rgb expected;  // A is red and made first, B is green
};

class SortingTest : public RenderServiceTest, public ::testing::WithParamInterface<SortCase> {};

// Both sprites cover the origin, so the one pixel shows which was drawn last. Order counts only
// within a layer, and the time of creation only when layer and order are equal.
TEST_P(SortingTest, LayerThenOrderThenCreationDecidesWhatIsOnTop) {
    const SortCase& c = GetParam();
    AddMainCamera();
    AddSprite("a", "red", {}, c.layerA, c.orderA);
    AddSprite("b", "green", {}, c.layerB, c.orderB);
    EXPECT_EQ(PixelAtWorld(0, 0), c.expected);
}

// In the unknown layer case red wins by its order of 1; if such a layer were sorted below
// "Default", green would be on top.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(SortCase{"LaterCreatedOnTop", "Default", 0, "Default", 0, kGreen},
                      SortCase{"HigherOrderOnTop", "Default", 1, "Default", 0, kRed},
                      SortCase{"LowerOrderBelow", "Default", 0, "Default", 3, kGreen},
                      SortCase{"LayerBeatsOrder", "Characters", -5, "Default", 10, kRed},
                      SortCase{"UiAboveEffects", "UI", 0, "Effects", 50, kRed},
                      SortCase{"BackgroundBelowAll", "Default", 0, "Background", 99, kRed},
                      SortCase{"UnknownLayerCountsAsDefault", "NoSuchLayer", 1, "Default", 0, kRed}),
    [](const auto& info) { return std::string(info.param.name); });

// The draw list stays in drawing order while renderers change their order and come and go in any order:
// each leaves its own place, even after a re-sort moved it.
TEST_F(RenderServiceTest, TheDrawListKeepsItsOrderAsRenderersComeGoAndMove) {
    std::vector<SpriteRenderer*> r;
    // Even sprites go to "Default" and odd ones to "Effects", with orders falling from 5 to 0.
    // "Default" then holds s4 (1), s2 (3), s0 (5) and "Effects" s5 (0), s3 (2), s1 (4): the
    // reverse of creation within each layer.
    for (int i = 0; i < 6; ++i)
        r.push_back(&AddSprite("s" + std::to_string(i), "red", {}, i % 2 ? "Effects" : "Default", 5 - i));
    auto drawn = [] {
        std::vector<std::string> names;
        for (const auto& entry : engine::Renderable::DrawOrder())
            names.push_back(entry.renderable->RenderObject().name());
        return names;
    };
    EXPECT_EQ(drawn(), (std::vector<std::string>{"s4", "s2", "s0", "s5", "s3", "s1"}));
    // Both changes are plain writes to fields, with no call to tell the draw list; the next
    // DrawOrder has to reflect them.
    r[0]->order = -1;                // to the front of its layer
    r[3]->sortingLayer = "Default";  // another layer, order 2
    EXPECT_EQ(drawn(), (std::vector<std::string>{"s0", "s4", "s3", "s2", "s5", "s1"}));
    for (int i : {3, 0, 5}) r[i]->SetEnabled(false);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"s4", "s2", "s1"}));
    // Sprites that are enabled again return to their sorted places, s0 first and s3 between s4 and
    // s2, not to the end of the list.
    r[0]->SetEnabled(true);
    r[3]->SetEnabled(true);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"s0", "s4", "s3", "s2", "s1"}));
}

TEST_F(RenderServiceTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    AddMainCamera();
    auto& a = AddSprite("a", "red", {-50, 0, 0});
    auto& b = AddSprite("b", "green", {50, 0, 0});
    // The two sprites are hidden in different ways, one through its object and one through its
    // component, and both must come back.
    a.gameObject().SetActive(false);
    b.SetEnabled(false);
    EXPECT_EQ(PixelAtWorld(-50, 0), kBlack);
    EXPECT_EQ(PixelAtWorld(50, 0), kBlack);
    a.gameObject().SetActive(true);
    b.SetEnabled(true);
    Redraw();
    EXPECT_EQ(PixelAtWorld(-50, 0), kRed);
    EXPECT_EQ(PixelAtWorld(50, 0), kGreen);
}

TEST_F(RenderServiceTest, UiLayerIsDrawnByTheUiCameraOnlyAndAfterTheWorld) {
    // Made first but deeper: it still draws after the main camera, whose background would hide it.
    auto& uiGo = engine.scene().CreateObject("UI Camera");
    auto& ui = uiGo.AddComponent<engine::Camera>();
    ui.isUi = true;
    // The higher depth makes this camera draw later, and its pass must leave the world's pixels
    // standing where it has no sprite.
    ui.depth = 1;
    ui.layers = {"UI"};
    ui.transform().SetPosition({5000, 0, 0});
    AddMainCamera({0, 0, 0.5f, 1});
    // The camera stands at x 5000, so the button at 5100 shows 100 pixels right of the screen's
    // centre, which is where PixelAtWorld(100, 0) looks.
    auto& button = AddSprite("button", "green", {5000 + 100, 0, 0}, "UI");
    // The object's layer is separate from the renderer's sorting layer passed above; the button is
    // given "UI" for both.
    button.gameObject().SetLayer("UI");
    AddSprite("world", "red", {0, 0, 0});
    EXPECT_EQ(PixelAtWorld(0, 0), kRed);
    EXPECT_EQ(PixelAtWorld(100, 0), kGreen);
    // Without the UI camera nothing draws the UI layer.
    uiGo.SetActive(false);
    Redraw();
    // The main camera's background shows again: 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(PixelAtWorld(100, 0), (Rgb{0, 0, 128}));
}

TEST_F(RenderServiceTest, FadedSpriteBlendsOverTheBackground) {
    AddMainCamera();
    auto& s = AddSprite("s", "white");
    s.SetAlphaMultiplier(0.5f);
    Rgb half = PixelAtWorld(0, 0);
    // White at half alpha over black gives about 127.5; the tolerance takes up rounding in the
    // blend.
    EXPECT_NEAR(half.r, 128, 2);
    s.SetAlphaMultiplier(0);
    Redraw();
    EXPECT_EQ(PixelAtWorld(0, 0), kBlack);
}

// A renderer keeps the sprite it found between frames: a new name, an atlas named and an atlas replaced
// are each seen on the next frame.
TEST_F(RenderServiceTest, TheSpriteFollowsItsNameItsAtlasAndAReplacedAtlas) {
    AddMainCamera();
    auto& s = AddSprite("s", "red");
    EXPECT_EQ(PixelAtWorld(0, 0), kRed);
    s.sprite = "green";  // written straight into the field, as data loading does
    Redraw();
    EXPECT_EQ(PixelAtWorld(0, 0), kGreen);
    // This is a copy, so the edits below stay out of the library until Add. Moving the rectangle
    // of "green" to x 48 puts it over the white pixels, which tells the two atlases apart by
    // colour.
    engine::SpriteAtlas other = *engine::SpriteLibrary::Instance().Atlas("test");
    other.name = "other";
    other.sprites["green"].x = 48;  // white
    engine::SpriteLibrary::Instance().Add(other);
    s.atlas = "other";
    Redraw();
    EXPECT_EQ(PixelAtWorld(0, 0), (Rgb{255, 255, 255}));
    // The copy keeps the name "other", so Add replaces that atlas while the renderer still has the
    // sprite it found in the old one.
    engine::SpriteAtlas replaced = *engine::SpriteLibrary::Instance().Atlas("other");
    replaced.sprites["green"].x = 32;  // split: blue on the left
    engine::SpriteLibrary::Instance().Add(replaced);
    Redraw();
    EXPECT_EQ(PixelAtWorld(-4, 0), kBlue);
    s.atlas.clear();
    Redraw();
    EXPECT_EQ(PixelAtWorld(-4, 0), kGreen) << "found by name again: the first atlas by file name";
}

TEST_F(RenderServiceTest, MissingSpriteIsLoggedOnceAndDrawsNothing) {
    engine::LogCapture log;
    AddMainCamera();
    AddSprite("a", "ghost");
    AddSprite("b", "ghost");
    // Two renderers over two frames miss the same name four times, and one message must come of
    // it.
    render->DrawFrame();
    render->DrawFrame();
    EXPECT_EQ(log.Count("no sprite named \"ghost\""), 1u);
    EXPECT_EQ(render->lastQuadCount(), 0);
}

TEST_F(RenderServiceTest, ScreenshotIsAReadablePngOfTheFrame) {
    AddMainCamera({0.2f, 0.4f, 0.6f, 1});
    AddSprite("s", "red", {0, 0, 0});
    auto file = dir_ / "shot.png";
    ASSERT_TRUE(render->SaveScreenshot(file.string()));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    // The loaded image may have another pixel layout, such as three bytes a pixel; the reader
    // below counts on four in R, G, B, A order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    auto at = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(640, 360), kRed);
    // The background's channels as bytes: 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153.
    EXPECT_EQ(at(10, 10), (Rgb{51, 102, 153}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    // A folder that does not exist makes the call return false.
    EXPECT_FALSE(render->SaveScreenshot((dir_ / "no_such_dir" / "shot.png").string()));
}

TEST_F(RenderServiceTest, EngineFramesDrawThroughTheDrawHook) {
    AddMainCamera();
    AddSprite("s", "red");
    engine.RunFrames(2);
    // The count is that of the last frame, not a sum: two frames of one sprite still give 1.
    EXPECT_EQ(render->lastQuadCount(), 1);
}

// Headless, nobody sees a frame: it is drawn once, when something first reads it after the engine ends it.
TEST_F(RenderServiceTest, AHeadlessFrameIsDrawnOnlyWhenRead) {
    AddMainCamera();
    AddSprite("s", "red");
    engine::DrawRecording recording;
    render->SetRecording(&recording);
    engine.RunFrames(3);
    EXPECT_TRUE(recording.calls.empty());
    // Asking for the quad count is itself a read, so it is this call that draws the waiting frame.
    // The check for an empty recording has to come before it.
    EXPECT_EQ(render->lastQuadCount(), 1);
    const size_t oneFrame = recording.calls.size();
    EXPECT_GT(oneFrame, 0u);
    // Reading again draws nothing more until the engine ends another frame.
    EXPECT_EQ(render->lastQuadCount(), 1);
    SDL_FreeSurface(render->ReadFrame());
    // The recording adds up calls over frames, so an unchanged size means nothing was drawn again;
    // after one more engine frame and a read it must be exactly twice as long.
    EXPECT_EQ(recording.calls.size(), oneFrame);
    engine.RunFrames(1);
    SDL_Surface* frame = render->ReadFrame();
    ASSERT_NE(frame, nullptr);
    SDL_FreeSurface(frame);
    EXPECT_EQ(recording.calls.size(), 2 * oneFrame);
    // The recording is a local variable, while the renderer lives on into TearDown, so it is
    // detached before it goes out of scope.
    render->SetRecording(nullptr);
}

}  // namespace
