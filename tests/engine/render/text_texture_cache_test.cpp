// A text's texture is reused for shorter texts: the row under the new text and the column right of it
// must not keep the old text's pixels, or a scaled draw, which samples one pixel past its source
// rectangle, shows a line of the old glyphs under the new ones.
#include "engine/render/text_texture_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::TextTextureCache;

class TextTextureCacheTest : public ::testing::Test {
  protected:
    TextTextureCacheTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~TextTextureCacheTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The texture's pixel, read from the software texture.
    static uint32_t PixelAt(SDL_Texture* texture, int x, int y) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return 0xDEADBEEF;
        const uint32_t value = static_cast<const uint32_t*>(pixels)[y * (pitch / 4) + x];
        SDL_UnlockTexture(texture);
        return value;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(TextTextureCacheTest, AShorterTextClearsTheEdgeItsDrawCanSample) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    TextTextureCache cache(renderer);
    int hint = -1;
    TextTextureCache::Slot& slot = cache.For(1, hint);
    const std::vector<uint32_t> large(20 * 12, 0xFFFFFFFFu);
    ASSERT_TRUE(cache.Upload(slot, large.data(), 20, 12));
    const std::vector<uint32_t> small(8 * 5, 0xFF00FF00u);
    ASSERT_TRUE(cache.Upload(slot, small.data(), 8, 5));
    ASSERT_GE(slot.capacityWidth, 20);
    EXPECT_EQ(PixelAt(slot.texture, 3, 2), 0xFF00FF00u) << "the new text";
    for (int x = 0; x <= 8; ++x) EXPECT_EQ(PixelAt(slot.texture, x, 5), 0u) << "row under, x " << x;
    for (int y = 0; y < 5; ++y) EXPECT_EQ(PixelAt(slot.texture, 8, y), 0u) << "column right, y " << y;
}

}  // namespace
