#pragma once
// Writes the frame the player sees now as <build>/screenshots/<name>.png, for a person to look at (no
// comparison: frames compared against a stored reference live in tests/engine/render/reference).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/render_service.h"

namespace test_support {

inline std::filesystem::path ScreenshotDir() {
#ifdef BRAWL_SCREENSHOT_DIR
    return BRAWL_SCREENSHOT_DIR;
#else
    return std::filesystem::temp_directory_path() / "brawl-screenshots";
#endif
}

// Writes any picture (a sheet a test composed) the same way.
inline void SaveSurface(SDL_Surface* frame, const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(ScreenshotDir(), error);
    // Written aside and renamed, so a second run of the suite side by side never leaves half a file.
    const std::filesystem::path path = ScreenshotDir() / (name + ".png");
    std::filesystem::path partial = path;
    partial += "." + std::to_string(getpid()) + ".part";
    EXPECT_EQ(IMG_SavePNG(frame, partial.string().c_str()), 0) << partial;
    std::filesystem::rename(partial, path, error);
    EXPECT_FALSE(error) << path << ": " << error.message();
}

inline void SaveScreenshot(engine::RenderService& render, const std::string& name) {
    render.DrawFrame();
    SDL_Surface* frame = render.ReadFrame();
    ASSERT_NE(frame, nullptr) << name;
    SaveSurface(frame, name);
    SDL_FreeSurface(frame);
}

}  // namespace test_support
