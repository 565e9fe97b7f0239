// The window-to-screen mapping of touches and clicks goes through the same letterbox as the picture: the
// frame's corners are the screen's corners at any window shape, and a point on a bar is off the screen.
#include "engine/platform/display.h"

#include <gtest/gtest.h>

namespace {

using engine::Display;
using engine::Vec2;

struct Window {
    int width, height;
    Display::PixelRect frame;  // where the picture lies in it
};

class DisplayTest : public testing::TestWithParam<Window> {
  protected:
    void SetUp() override { Display::SetWindowSize(GetParam().width, GetParam().height); }
    void TearDown() override { Display::SetWindowSize(Display::kLogicalWidth, Display::kLogicalHeight); }
};

// Bars above and below (taller than 16:9), at the sides (wider), none; sizes whose scaled frame has a
// fraction, so a mapping that keeps the fraction instead of the picture's whole pixels is off.
INSTANTIATE_TEST_SUITE_P(
    Windows, DisplayTest,
    testing::Values(Window{1280, 720, {0, 0, 1280, 720}}, Window{900, 700, {0, 97, 900, 506}},
                    Window{640, 360, {0, 0, 640, 360}}, Window{1920, 1080, {0, 0, 1920, 1080}},
                    Window{1600, 1200, {0, 150, 1600, 900}}, Window{1000, 300, {233, 0, 533, 300}},
                    Window{2560, 1080, {320, 0, 1920, 1080}}));

TEST_P(DisplayTest, FrameIsThePicturesLetterbox) {
    const Display::PixelRect r = Display::FrameRect(GetParam().width, GetParam().height);
    const Display::PixelRect want = GetParam().frame;
    EXPECT_EQ(r.x, want.x);
    EXPECT_EQ(r.y, want.y);
    EXPECT_EQ(r.w, want.w);
    EXPECT_EQ(r.h, want.h);
}

TEST_P(DisplayTest, FrameCornersAndCentreAreTheScreens) {
    const Display::PixelRect f = GetParam().frame;
    struct Point {
        Vec2 window;
        Vec2 screen;
    };
    const float l = static_cast<float>(f.x), t = static_cast<float>(f.y);
    const float r = l + f.w, b = t + f.h;
    const Point points[] = {
        {{l, t}, {0, 720}},  // top-left: y points up on the screen
        {{r, t}, {1280, 720}},
        {{l, b}, {0, 0}},
        {{r, b}, {1280, 0}},
        {{(l + r) / 2, (t + b) / 2}, {640, 360}},
        {{l + f.w * 0.25f, t + f.h * 0.75f}, {320, 180}},
    };
    for (const Point& p : points) {
        const Vec2 s = Display::WindowToScreen(p.window);
        EXPECT_NEAR(s.x, p.screen.x, 1e-3) << p.window.x << "," << p.window.y;
        EXPECT_NEAR(s.y, p.screen.y, 1e-3) << p.window.x << "," << p.window.y;
    }
}

TEST_P(DisplayTest, PointsOnTheBarsAreOffTheScreen) {
    const Display::PixelRect f = GetParam().frame;
    const Window& w = GetParam();
    if (f.x > 0) {  // bars at the sides
        EXPECT_LT(Display::WindowToScreen({f.x / 2.0f, w.height / 2.0f}).x, 0);
        EXPECT_GT(Display::WindowToScreen({w.width - f.x / 2.0f, w.height / 2.0f}).x, 1280);
    }
    if (f.y > 0) {  // bars above and below
        EXPECT_GT(Display::WindowToScreen({w.width / 2.0f, f.y / 2.0f}).y, 720);
        EXPECT_LT(Display::WindowToScreen({w.width / 2.0f, w.height - f.y / 2.0f}).y, 0);
    }
}

}  // namespace
