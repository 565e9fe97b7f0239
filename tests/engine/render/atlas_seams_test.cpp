// A sprite packed among loud neighbours, drawn scaled at fractional positions, shows none of their pixels:
// the packer repeats every image's edge around it, so a sampler that reaches past the sprite's edge (a
// filtered draw, or a rounded nearest one) finds the sprite's own edge. Offscreen this draws with SDL's
// software renderer; tests/scripts/window_gtest.sh runs it in a window on a virtual X display with the
// OpenGL renderer and with the software one (BRAWL_WINDOW_TESTS set: the window and the renderer that
// SDL_RENDER_DRIVER names must be had).
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/asset_paths.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "test_world.h"
#include "tools/artgen/atlas.h"
#include "tools/artgen/output.h"

namespace {

namespace fs = std::filesystem;

constexpr artgen::Rgba kSprite{0, 160, 0, 255}, kLoud{255, 0, 255, 255};

// Scale quality "0" (nearest, the game's) or "1" (linear filtering).
class AtlasSeamsTest : public testing_support::TestWorld, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brawl_seams_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "atlases");
        previous_ = engine::AssetPaths::Generated();
        engine::AssetPaths::SetGenerated(dir_);
        engine::SpriteLibrary::Instance().Clear();
        WriteAtlas();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, GetParam());
        render = &engine::AddRenderServices(engine, {.headless = false, .vsync = false});
        ASSERT_TRUE(render->ok());
        if (const char* wanted =
                std::getenv("BRAWL_WINDOW_TESTS") ? std::getenv("SDL_RENDER_DRIVER") : nullptr) {
            SDL_RendererInfo info{};
            ASSERT_FALSE(render->headless()) << "no window could be opened";
            ASSERT_EQ(SDL_GetRendererInfo(render->renderer(), &info), 0);
            ASSERT_EQ(std::string(info.name), wanted);
        }
    }
    void TearDown() override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        engine::SpriteLibrary::Instance().Clear();
        engine::AssetPaths::SetGenerated(previous_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Nine images of one size, packed three by three: the one added fifth sits in the middle, with a loud
    // neighbour on every side and corner. Each neighbour differs by a pixel, so none is shared.
    void WriteAtlas() {
        artgen::AtlasBuilder builder("seams");
        for (int i = 0; i < 9; ++i) {
            artgen::Canvas c(24, 24);
            c.FillRect(0, 0, 24, 24, i == 4 ? kSprite : kLoud);
            if (i != 4) c.Set(12, 12, artgen::Rgba{255, 0, static_cast<uint8_t>(200 + i), 255});
            builder.Add(i == 4 ? "middle" : "loud_" + std::to_string(i), c, 12, 12, false);
        }
        const artgen::PackedAtlas atlas = builder.Pack(84);
        const artgen::Rect& middle = atlas.sprites[4].rect;
        ASSERT_TRUE(middle.x >= 24 && middle.y >= 24 && middle.x + 48 <= atlas.image.W() &&
                    middle.y + 48 <= atlas.image.H())
            << "not surrounded";
        const auto image = artgen::AtlasImageBytes(atlas.image);
        std::ofstream(dir_ / "atlases" / "seams.lz4", std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        std::ofstream(dir_ / "atlases" / "seams.json") << atlas.Json().dump();
    }

    engine::RenderService* render = nullptr;

  private:
    fs::path dir_, previous_;
};

TEST_P(AtlasSeamsTest, AScaledSpriteShowsNoneOfItsNeighboursPixels) {
    auto& camera = engine.scene().CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.isMain = true;
    camera.background = {0, 0, 0, 1};
    // Each scale at a few fractional offsets, so edges fall between pixels in different ways.
    const float scales[] = {0.5f, 1.3f, 2.f};
    const float offsets[] = {0.f, 0.25f, 0.5f, 0.37f};
    for (size_t s = 0; s < std::size(scales); ++s)
        for (size_t o = 0; o < std::size(offsets); ++o) {
            auto& go = engine.scene().CreateObject("sprite");
            go.transform().SetPosition(
                {-450.f + 300.f * s + offsets[o], 250.f - 150.f * o + offsets[o] * 1.5f, 0});
            go.transform().SetLocalScale({scales[s], scales[s], 1});
            go.AddComponent<engine::SpriteRenderer>().SetSprite("middle", "seams");
        }
    render->DrawFrame();
    SDL_Surface* frame = render->ReadFrame();
    ASSERT_NE(frame, nullptr);
    int sprite = 0, loud = 0;
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
            if (p[1] > 0 && p[0] == 0 && p[2] == 0) ++sprite;
            // Any red or blue at all came from a neighbour: the sprite is pure green on black.
            if (p[0] > 0 || p[2] > 0) {
                if (loud < 5) ADD_FAILURE() << "neighbour's colour at " << x << "," << y;
                ++loud;
            }
        }
    SDL_FreeSurface(frame);
    EXPECT_EQ(loud, 0);
    // The sprites did draw: 24 x 24 at each scale, four times.
    EXPECT_GT(sprite, 4 * (12 * 12 + 31 * 31 + 48 * 48) * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(NearestAndLinear, AtlasSeamsTest, testing::Values("0", "1"));

}  // namespace
