/*
 * Gives each test its own asset folder, a headless renderer and ways to read back what was drawn.
 * SetUp points the global asset path at the folder and empties the shared sprite and clip
 * libraries before the renderer is added; TearDown undoes this. The pixel readers draw once and
 * keep that frame, so a test that changes the scene after a read must call Redraw before the next
 * one. Frame stands apart: it draws on each call and leaves the kept frame alone.
 */
#pragma once
// A headless renderer over a small test atlas written into a temporary generated folder.
//   atlas "test" (64 x 16): "red", "green", "white" (16 x 16, pivot at the centre) and "split"
//   (16 x 16, left half blue, right half yellow, pivot at the centre).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/clip_library.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_library.h"
#include "test_world.h"

namespace render_test {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// Lets a failed gtest comparison print the colour's values instead of raw bytes.
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

class RenderFixture : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the counter does so
        // for tests within one process.
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("brawl_render_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_ / "atlases");
        std::filesystem::create_directories(dir_ / "clips");
        previousGenerated_ = engine::AssetPaths::Generated();
        engine::AssetPaths::SetGenerated(dir_);
        // The libraries are singletons and may still hold what an earlier test loaded from its own
        // folder.
        engine::SpriteLibrary::Instance().Clear();
        engine::ClipLibraries::Instance().Clear();
        WriteAtlas();
        engine::RenderOptions options;
        options.headless = true;
        render = &engine::AddRenderServices(engine, options);
        ASSERT_TRUE(render->ok());
        ASSERT_TRUE(render->headless());
    }
    void TearDown() override {
        if (frame_) SDL_FreeSurface(frame_);
        engine::SpriteLibrary::Instance().Clear();
        engine::ClipLibraries::Instance().Clear();
        engine::AssetPaths::SetGenerated(previousGenerated_);
        // With an error code remove_all reports a failure there instead of throwing, so a leftover
        // folder does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The painted strips and the rectangles in the JSON must agree: "split" starts at x 32, with
    // blue in 32..39 and yellow in 40..47.
    void WriteAtlas() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_RGBA32);
        auto fill = [&](int x, int w, Uint8 r, Uint8 g, Uint8 b) {
            SDL_Rect rect{x, 0, w, 16};
            SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
        };
        fill(0, 16, 255, 0, 0);
        fill(16, 16, 0, 255, 0);
        fill(32, 8, 0, 0, 255);
        fill(40, 8, 255, 255, 0);
        fill(48, 16, 255, 255, 255);
        IMG_SavePNG(s, (dir_ / "atlases" / "test.png").string().c_str());
        SDL_FreeSurface(s);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(dir_ / "atlases" / "test.json") << R"({"image": "test.png", "sprites": {
            "red":   {"x": 0,  "y": 0, "w": 16, "h": 16, "pivotX": 0.5, "pivotY": 0.5},
            "green": {"x": 16, "y": 0, "w": 16, "h": 16, "pivotX": 0.5, "pivotY": 0.5},
            "split": {"x": 32, "y": 0, "w": 16, "h": 16, "pivotX": 0.5, "pivotY": 0.5},
            "white": {"x": 48, "y": 0, "w": 16, "h": 16, "pivotX": 0.5, "pivotY": 0.5}}})";
    }

    // A main camera at the origin showing one world unit per logical pixel.
    engine::Camera& AddMainCamera(engine::Color background = {0, 0, 0, 1}) {
        auto& go = engine.scene().CreateObject("Main Camera");
        auto& cam = go.AddComponent<engine::Camera>();
        cam.isMain = true;
        cam.background = background;
        return cam;
    }

    // Draws the scene and returns the pixel at a world point of a camera at the origin (1 unit = 1 pixel).
    Rgb PixelAtWorld(float x, float y) {
        // World y points up and screen y down, hence the subtraction: (100, 50) is read at pixel
        // (740, 310).
        return PixelAtScreen(static_cast<int>(x + 640), static_cast<int>(360 - y));
    }
    // The point must lie inside the 1280 x 720 frame. If no frame could be read, the result is -1
    // in each channel, which equals no real pixel.
    Rgb PixelAtScreen(int px, int py) {
        if (!frame_) {
            render->DrawFrame();
            frame_ = render->ReadFrame();
        }
        EXPECT_NE(frame_, nullptr);
        if (!frame_) return {-1, -1, -1};
        const Uint8* p = static_cast<const Uint8*>(frame_->pixels) + py * frame_->pitch + px * 4;
        return {p[0], p[1], p[2]};
    }
    // The whole frame's pixels, drawn now.
    std::vector<uint8_t> Frame() {
        render->DrawFrame();
        SDL_Surface* s = render->ReadFrame();
        EXPECT_NE(s, nullptr);
        if (!s) return {};
        // Copies whole rows by pitch, so any padding at the end of a row is included.
        std::vector<uint8_t> pixels(static_cast<const uint8_t*>(s->pixels),
                                    static_cast<const uint8_t*>(s->pixels) + s->pitch * s->h);
        SDL_FreeSurface(s);
        return pixels;
    }
    // Forget the last read frame (after changing the scene).
    void Redraw() {
        if (frame_) SDL_FreeSurface(frame_);
        frame_ = nullptr;
    }

    engine::RenderService* render = nullptr;
    std::filesystem::path dir_;

  private:
    std::filesystem::path previousGenerated_;
    // Owned here: the frame kept by PixelAtScreen, freed by Redraw or TearDown; null means the
    // next read draws.
    SDL_Surface* frame_ = nullptr;
};

}  // namespace render_test
