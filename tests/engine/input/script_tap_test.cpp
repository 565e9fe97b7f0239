// A scripted tap lands on what the drawn frame shows at its pixel: script positions are the pixels of the
// frame a screenshot writes (origin top-left, y down), whatever size the window has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_system.h"

namespace {

struct PixelRect {
    int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; left -1: nothing found
};

class ScriptedTapTest : public render_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::AddUiServices(engine);
        input = engine.GetService<engine::Input>();
        input->SetKeyMap({});
        engine::GameObject& camObject = engine.scene().CreateObject("UiCamera");
        camObject.transform().SetPosition({640, 360, 0});
        auto& camera = camObject.AddComponent<engine::Camera>();
        camera.isUi = true;
        camera.layers = {"UI"};
        camera.touchLayers = {"UI"};
    }
    void TearDown() override {
        engine::Display::SetWindowSize(engine::Display::kLogicalWidth, engine::Display::kLogicalHeight);
        RenderFixture::TearDown();
    }

    // A red button of 160 x 64 centred at a point of the UI's world (which is the screen, y up).
    engine::UiItem& MakeButton(engine::Vec2 at) {
        engine::GameObject& go = engine.scene().CreateObject("Button");
        go.SetLayer("UI");
        go.transform().SetPosition({at.x, at.y, 0});
        go.transform().SetLocalScale({10, 4, 1});  // the 16 x 16 sprite drawn 160 x 64
        auto& sprite = go.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = "red";
        auto& item = go.AddComponent<engine::UiItem>();
        item.size = {16, 16};
        return item;
    }

    // The red pixels' bounds in the drawn frame.
    PixelRect RedPixels() {
        PixelRect r;
        for (int y = 0; y < engine::Display::kLogicalHeight; ++y)
            for (int x = 0; x < engine::Display::kLogicalWidth; ++x) {
                if (!(PixelAtScreen(x, y) == render_test::Rgb{255, 0, 0})) continue;
                if (r.left < 0) r = {x, y, x, y};
                r.left = std::min(r.left, x), r.right = std::max(r.right, x);
                r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y);
            }
        return r;
    }

    void PlayTap(int x, int y) {
        const std::string at = "[" + std::to_string(x) + ", " + std::to_string(y) + "]";
        input->PlayScript(engine::InputScript::Parse(
            "[{\"frame\": 1, \"down\": " + at + "}, {\"frame\": 3, \"up\": true}]", "tap"));
        engine.RunFrames(4);
    }

    engine::Input* input = nullptr;
};

struct TapCase {
    const char* name;
    int windowWidth, windowHeight;  // the window the frame is letterboxed into
};

class ScriptedTapAtDrawnButton : public ScriptedTapTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ScriptedTapAtDrawnButton, PressesIt) {
    const TapCase& c = GetParam();
    engine::Display::SetWindowSize(c.windowWidth, c.windowHeight);
    // In the top-right quarter: the same tap mirrored top to bottom or left to right hits nothing.
    engine::UiItem& button = MakeButton({1000, 560});
    int clicks = 0;
    button.clickEvent.Subscribe([&] { ++clicks; });
    const PixelRect drawn = RedPixels();
    ASSERT_GE(drawn.left, 0) << "the button is not drawn";
    EXPECT_EQ(drawn.right - drawn.left + 1, 160);
    EXPECT_EQ(drawn.bottom - drawn.top + 1, 64);
    ASSERT_LT(drawn.bottom, engine::Display::kLogicalHeight / 2) << "the button is in the top half";

    PlayTap((drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2);
    EXPECT_EQ(clicks, 1);
    // Its corners' pixels are on it; the pixels just outside its top and bottom edges are not.
    for (auto [x, y] : {std::pair{drawn.left, drawn.top}, std::pair{drawn.right, drawn.bottom}}) {
        PlayTap(x, y);
        EXPECT_EQ(clicks, 2) << x << ", " << y;
        clicks = 1;
    }
    for (int y : {drawn.top - 2, drawn.bottom + 2}) {
        PlayTap((drawn.left + drawn.right) / 2, y);
        EXPECT_EQ(clicks, 1) << "a tap at row " << y << " is off the button";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScriptedTapAtDrawnButton,
                         ::testing::Values(TapCase{"LogicalSize", 1280, 720},
                                           TapCase{"LetterboxedInATallerWindow", 1600, 1200},
                                           TapCase{"PillarboxedInAWiderWindow", 1920, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
