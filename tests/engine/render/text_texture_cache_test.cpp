// A text's texture is reused for other texts: after each upload the texture holds the new text and
// nothing else, or a draw (which, scaled, samples one pixel past its source rectangle) shows pieces of
// the old glyphs around the new ones.
#include "engine/render/text_texture_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::TextTextureCache;

class TextTextureCacheTest : public ::testing::Test {
  protected:
    TextTextureCacheTest() {
        // Room for the largest texture a case grows (read back through this surface).
        surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 128, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~TextTextureCacheTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The texture's pixel: the texture copied unblended, at its own size, onto the target surface (text
    // textures are static, so they cannot be locked and read).
    uint32_t PixelAt(SDL_Texture* texture, int x, int y) {
        int w = 0, h = 0;
        SDL_BlendMode mode;
        if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 ||
            SDL_GetTextureBlendMode(texture, &mode) != 0)
            return 0xDEADBEEF;
        const SDL_Rect all{0, 0, w, h};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const int copied = SDL_RenderCopy(renderer, texture, nullptr, &all);
        SDL_SetTextureBlendMode(texture, mode);
        if (copied != 0) return 0xDEADBEEF;
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }

    // Texels of the texture that differ from `color` inside width x height and from transparent outside.
    int StaleTexels(const TextTextureCache::Slot& slot, int width, int height, uint32_t color) {
        int stale = 0;
        for (int y = 0; y < slot.capacityHeight; ++y)
            for (int x = 0; x < slot.capacityWidth; ++x)
                stale += PixelAt(slot.texture, x, y) != (x < width && y < height ? color : 0u);
        return stale;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

struct Size {
    int width, height;
};
struct ReuseCase {
    const char* name;
    std::vector<Size> uploads;  // in order; the last one is checked
};

TEST_F(TextTextureCacheTest, TheTextureHoldsOnlyTheLastTextUploaded) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const ReuseCase cases[] = {
        {"shorter and lower", {{20, 12}, {8, 5}}},
        {"narrower but taller", {{40, 6}, {9, 14}}},
        {"lower but wider", {{10, 14}, {30, 3}}},
        {"long, short, then middling", {{60, 15}, {5, 4}, {33, 9}}},
        {"grown past its texture, then short", {{20, 10}, {70, 20}, {7, 3}}},
        {"the same size again", {{12, 7}, {12, 7}}},
    };
    for (const ReuseCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextTextureCache cache(renderer);
        int hint = -1;
        TextTextureCache::Slot& slot = cache.For(1, hint);
        uint32_t color = 0;
        for (const Size& size : c.uploads) {
            color = 0xFF000000u | (0x10203u * (color & 0xFF) + 0x405060u);  // a new colour each time
            const std::vector<uint32_t> pixels(static_cast<size_t>(size.width * size.height), color);
            ASSERT_TRUE(cache.Upload(slot, pixels.data(), size.width, size.height));
        }
        const Size last = c.uploads.back();
        EXPECT_EQ(slot.width, last.width);
        EXPECT_EQ(slot.height, last.height);
        int stale = 0;
        for (int y = 0; y < slot.capacityHeight; ++y)
            for (int x = 0; x < slot.capacityWidth; ++x) {
                const bool inside = x < last.width && y < last.height;
                stale += PixelAt(slot.texture, x, y) != (inside ? color : 0u);
            }
        EXPECT_EQ(stale, 0) << "texels other than the last text's, in a " << slot.capacityWidth << " x "
                            << slot.capacityHeight << " texture";
    }
}

// A slot handed to another text keeps its texture; the new owner's smaller text shows alone.
TEST_F(TextTextureCacheTest, ASlotPassedToAnotherTextHoldsOnlyTheNewText) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    TextTextureCache cache(renderer);
    int firstHint = -1, secondHint = -1;
    const std::vector<uint32_t> large(50 * 14, 0xFFFFFFFFu), small(6 * 4, 0xFF00FF00u);
    ASSERT_TRUE(cache.Upload(cache.For(1, firstHint), large.data(), 50, 14));
    cache.NextFrame();
    cache.NextFrame();
    TextTextureCache::Slot& slot = cache.For(2, secondHint);
    ASSERT_EQ(secondHint, firstHint) << "the first text's slot is free after a whole frame unused";
    EXPECT_EQ(slot.content, 0u);
    ASSERT_TRUE(cache.Upload(slot, small.data(), 6, 4));
    int stale = 0;
    for (int y = 0; y < slot.capacityHeight; ++y)
        for (int x = 0; x < slot.capacityWidth; ++x)
            stale += PixelAt(slot.texture, x, y) != (x < 6 && y < 4 ? 0xFF00FF00u : 0u);
    EXPECT_EQ(stale, 0);
}

// A text that needs a new texture takes one made ahead of just the size it would make (so it draws as from
// a texture of its own), cleared but for the text; other sizes are made as before.
TEST_F(TextTextureCacheTest, ATextTakesATextureMadeAheadOfTheSizeItWouldMake) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    struct AheadCase {
        const char* name;
        std::vector<Size> uploads;  // in order, by one text
        Size texture;               // the texture it holds at the end
        int made;                   // textures made rather than taken
    };
    const AheadCase cases[] = {
        {"a label", {{100, 40}}, {128, 48}, 0},
        {"a short counter", {{20, 12}}, {64, 16}, 0},
        {"a large glyph", {{90, 115}}, {128, 128}, 0},
        {"a long line", {{300, 20}}, {320, 32}, 1},
        {"grown in an opening scale", {{40, 10}, {60, 30}, {100, 40}}, {128, 48}, 0},
        {"grown past every size made", {{100, 40}, {200, 100}}, {256, 112}, 1},
    };
    for (const AheadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextTextureCache cache(renderer);
        ASSERT_TRUE(cache.MakeAhead());
        int hint = -1;
        TextTextureCache::Slot& slot = cache.For(1, hint);
        uint32_t color = 0xFF102030u;
        for (const Size& size : c.uploads) {
            color += 0x00030507u;
            const std::vector<uint32_t> pixels(static_cast<size_t>(size.width * size.height), color);
            ASSERT_TRUE(cache.Upload(slot, pixels.data(), size.width, size.height));
        }
        EXPECT_EQ(slot.capacityWidth, c.texture.width);
        EXPECT_EQ(slot.capacityHeight, c.texture.height);
        EXPECT_EQ(cache.texturesMade(), c.made);
        if (slot.capacityHeight <= surface->h && slot.capacityWidth <= surface->w) {
            EXPECT_EQ(StaleTexels(slot, c.uploads.back().width, c.uploads.back().height, color), 0);
        }
    }
}

}  // namespace
