#pragma once
// Compares a headless frame with a reference PNG kept under tests/engine/render/reference. Run the
// tests with BRAWL_WRITE_REFERENCE=1 to write the references from the current code instead.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/render_service.h"

namespace render_test {

inline std::filesystem::path ReferenceDir() {
    return std::filesystem::path(BRAWL_TEST_SOURCE_DIR) / "engine" / "render" / "reference";
}

struct FrameDifference {
    double meanChannelDifference = 0;  // 0..255 over every channel of every pixel
    double fractionFarOff = 0;         // pixels with a channel more than 48 apart
};

inline FrameDifference CompareSurfaces(SDL_Surface* a, SDL_Surface* b) {
    FrameDifference d;
    const int w = a->w, h = a->h;
    double sum = 0;
    long far = 0;
    for (int y = 0; y < h; ++y) {
        const Uint8* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const Uint8* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < w; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int diff = std::abs(pa[x * 4 + c] - pb[x * 4 + c]);
                sum += diff;
                worst = std::max(worst, diff);
            }
            far += worst > 48;
        }
    }
    d.meanChannelDifference = sum / (3.0 * w * h);
    d.fractionFarOff = static_cast<double>(far) / (static_cast<double>(w) * h);
    return d;
}

// Draws the current frame and checks it against reference/<name>.png within a small tolerance:
// text placed a pixel apart or rounded edges of scaled sprites pass, anything moved or missing fails.
inline void ExpectFrameMatchesReference(engine::RenderService& render, const std::string& name) {
    render.DrawFrame();
    SDL_Surface* frame = render.ReadFrame();
    ASSERT_NE(frame, nullptr);
    const std::filesystem::path path = ReferenceDir() / (name + ".png");
    if (std::getenv("BRAWL_WRITE_REFERENCE")) {
        std::filesystem::create_directories(path.parent_path());
        EXPECT_EQ(IMG_SavePNG(frame, path.string().c_str()), 0);
        SDL_FreeSurface(frame);
        return;
    }
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    SDL_Surface* reference = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!reference) {
        SDL_FreeSurface(frame);
        FAIL() << "no reference frame " << path;
    }
    EXPECT_EQ(reference->w, frame->w);
    EXPECT_EQ(reference->h, frame->h);
    if (reference->w == frame->w && reference->h == frame->h) {
        FrameDifference d = CompareSurfaces(frame, reference);
        EXPECT_LT(d.meanChannelDifference, 1.0) << name;
        EXPECT_LT(d.fractionFarOff, 0.003) << name;
        if (d.fractionFarOff >= 0.003) {
            auto failed = std::filesystem::temp_directory_path() / ("brawl_" + name + "_actual.png");
            IMG_SavePNG(frame, failed.string().c_str());
            ADD_FAILURE() << "the frame drawn is at " << failed;
        }
    }
    SDL_FreeSurface(reference);
    SDL_FreeSurface(frame);
}

}  // namespace render_test
