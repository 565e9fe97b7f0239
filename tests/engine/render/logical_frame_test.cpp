/*
 * Checks how a window's output is turned back into the 1280 x 720 logical frame. Each case paints
 * an output by hand in a plain SDL surface: black all over, blue where the frame lies, and a red
 * block inside it. LogicalFrameRect says where to paint, and LogicalFrameOf then has to bring the
 * colours back to their logical pixels.
 */
#include "engine/render/logical_frame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

SDL_Surface* Output(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
    return s;
}

void Fill(SDL_Surface* s, SDL_Rect rect, Rgb c) {
    SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
}

Rgb PixelAt(const SDL_Surface* s, int x, int y) {
    // RGBA32 lays the bytes out as R, G, B, A on any platform; pitch is the length of a row in
    // bytes.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

struct OutputCase {
    const char* name;
    int width, height;
    SDL_Rect frame;  // where the logical frame lies in the output
};

class LogicalFrame : public ::testing::TestWithParam<OutputCase> {};

// The window's output holds the frame between black bars, scaled. Read back, the bars are gone and a
// block drawn at logical pixels (1000..1079, 128..191) is at those pixels again.
TEST_P(LogicalFrame, IsCutOutOfTheLetterboxAndScaledToTheLogicalSize) {
    const OutputCase& c = GetParam();
    const SDL_Rect frame = engine::LogicalFrameRect(c.width, c.height);
    EXPECT_EQ(frame.x, c.frame.x);
    EXPECT_EQ(frame.y, c.frame.y);
    EXPECT_EQ(frame.w, c.frame.w);
    EXPECT_EQ(frame.h, c.frame.h);

    SDL_Surface* output = Output(c.width, c.height);
    Fill(output, frame, {0, 0, 255});
    const float scale = frame.w / 1280.0f;
    // Truncates to whole output pixels. At 1001 x 700 the scale is about 0.782, so x 1000 lands on
    // 782 and x 1080 on 844: a block 62 pixels wide.
    auto at = [&](int logical, int origin) { return origin + static_cast<int>(logical * scale); };
    Fill(output,
         {at(1000, frame.x), at(128, frame.y), at(1080, frame.x) - at(1000, frame.x),
          at(192, frame.y) - at(128, frame.y)},
         {255, 0, 0});
    SDL_Surface* logical = engine::LogicalFrameOf(output);
    ASSERT_NE(logical, nullptr);
    EXPECT_EQ(logical->w, 1280);
    EXPECT_EQ(logical->h, 720);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1279, 719}, std::pair{640, 360}, std::pair{1040, 124}})
        EXPECT_EQ(PixelAt(logical, x, y), (Rgb{0, 0, 255})) << x << ", " << y;
    // These points lie 4 or more logical pixels inside the block's edges, which leaves room for
    // the rounding of both scalings.
    for (auto [x, y] : {std::pair{1004, 132}, std::pair{1075, 187}, std::pair{1040, 160}})
        EXPECT_EQ(PixelAt(logical, x, y), (Rgb{255, 0, 0})) << x << ", " << y;
    SDL_FreeSurface(logical);
}

// In "Taller", a width of 1600 gives a height of 1600 * 720 / 1280 = 900; the 300 rows left over
// make bars of 150 above and below.
INSTANTIATE_TEST_SUITE_P(Windows, LogicalFrame,
                         ::testing::Values(OutputCase{"LogicalSize", 1280, 720, {0, 0, 1280, 720}},
                                           OutputCase{"HighDpi", 2560, 1440, {0, 0, 2560, 1440}},
                                           OutputCase{"Taller", 1600, 1200, {0, 150, 1600, 900}},
                                           OutputCase{"Wider", 1920, 720, {320, 0, 1280, 720}},
                                           OutputCase{"SmallerAndOddSized", 1001, 700, {0, 68, 1001, 563}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
