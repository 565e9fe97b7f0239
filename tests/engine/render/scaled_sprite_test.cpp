// Sprites drawn by a UI camera at another size than their own by the software renderer come from
// copies made at that size: the frame drawn from copies is pixel for pixel the frame drawn by scaling, a size
// passed through in a scale animation gets no copy, the copies stay within their budgets, and a copy not
// drawn for a while goes.
#include "engine/render/scaled_sprite_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

using engine::ScaledSpriteCache;
using engine::SpriteRenderer;
using engine::Vec3;

namespace {

class ScaledSpriteTest : public render_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera = &AddMainCamera({0.1f, 0.2f, 0.3f, 1});
        camera->isUi = true;
    }
    SpriteRenderer& AddSprite(const char* sprite, Vec3 position, Vec3 scale) {
        auto& go = engine.scene().CreateObject("sprite");
        go.transform().SetPosition(position);
        go.transform().SetLocalScale(scale);
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = sprite;
        return r;
    }
    static int Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (size_t i = 0; i < a.size(); i += 4) n += std::memcmp(&a[i], &b[i], 4) != 0;
        return n;
    }
    const ScaledSpriteCache& cache() { return render->scaledSprites(); }
    engine::Camera* camera = nullptr;
    // Draws two frames the same way, by scaling and from copies, and counts the pixels that differ.
    int FromCopiesAgainstScaled() {
        render->scaledSprites().SetEnabled(false);
        const std::vector<uint8_t> scaled = Frame();
        render->scaledSprites().SetEnabled(true);
        return Differences(scaled, Frame());
    }
};

TEST_F(ScaledSpriteTest, AFrameDrawnFromCopiesIsTheFrameDrawnByScaling) {
    ASSERT_TRUE(cache().enabled());
    struct Case {
        const char* sprite;
        Vec3 position, scale;
        engine::Color color;
    };
    // Whole and fractional scales, shrunk, mirrored both ways, at fractional positions, tinted and faded,
    // and one cut by the screen's edge.
    const Case cases[] = {
        {"split", {-500, 200, 0}, {2, 2, 1}, engine::Color::White()},
        {"split", {-300, 200.5f, 0}, {1.5f, 3.25f, 1}, engine::Color::White()},
        {"split", {-100.3f, 200, 0}, {0.5f, 0.75f, 1}, engine::Color::White()},
        {"split", {100, 200, 0}, {-1.3f, 1.3f, 1}, engine::Color::White()},
        {"split", {300, 200, 0}, {2.2f, -1.7f, 1}, engine::Color::White()},
        {"white", {-500, -100, 0}, {3, 1, 1}, {1, 0.5f, 0.25f, 1}},
        {"red", {-300, -100, 0}, {2.5f, 2.5f, 1}, {1, 1, 1, 0.5f}},
        {"green", {-630, -300, 0}, {4, 4, 1}, engine::Color::White()},
        {"split", {0, 0, 0}, {1, 1, 1}, engine::Color::White()},  // its own size: no copy
    };
    for (const Case& c : cases) AddSprite(c.sprite, c.position, c.scale).color = c.color;
    const std::vector<uint8_t> copied = Frame();
    EXPECT_EQ(cache().made(), static_cast<int>(std::size(cases)) - 1) << "made on first use";
    EXPECT_EQ(Differences(copied, Frame()), 0);
    EXPECT_EQ(cache().made(), static_cast<int>(std::size(cases)) - 1) << "made once";
    render->scaledSprites().SetEnabled(false);
    EXPECT_EQ(cache().Size(), 0u);
    EXPECT_EQ(Differences(copied, Frame()), 0) << "against the frame drawn by scaling";
}

// The world's sprites (fighters running through their clips) draw scaled, as they always did.
TEST_F(ScaledSpriteTest, TheWorldCameraMakesNoCopies) {
    camera->isUi = false;
    AddSprite("split", {0, 0, 0}, {2, 2, 1});
    Frame();
    Frame();
    EXPECT_EQ(cache().made(), 0);
}

// A dialog opening by scale: its first size gets a copy (a sprite first shown may stay so), the sizes it
// passes through draw scaled, and the size it comes to rest at gets its copy the frame after.
TEST_F(ScaledSpriteTest, ASizeThatChangesEveryFrameKeepsNoCopies) {
    SpriteRenderer& pulse = AddSprite("split", {0, 0, 0}, {1.1f, 1.1f, 1});
    AddSprite("split", {200, 0, 0}, {0.5f, 0.5f, 1});  // the same sprite at rest, at a size not passed
    for (int frame = 0; frame < 90; ++frame) {
        pulse.transform().SetLocalScale({1.1f + 0.1f * frame, 1.1f + 0.1f * frame, 1});
        render->DrawFrame();
    }
    EXPECT_EQ(cache().made(), 2) << "the first sizes only";
    // The pulse ends at one size: its copy is made, and it and the resting sprite's stay.
    for (uint64_t frame = 0; frame <= ScaledSpriteCache::kSweepEvery; ++frame) render->DrawFrame();
    EXPECT_EQ(cache().made(), 3);
    EXPECT_EQ(cache().Size(), 2u);
    EXPECT_LE(cache().Pixels(), 16 * 10 * 16 * 10 + 8 * 8);
    const int made = cache().made();
    render->DrawFrame();
    EXPECT_EQ(cache().made(), made) << "the steady size's copy is still found after the others went";
}

// Cut by the screen's edge, a sprite draws from a copy at every size, passing or not: the scaled draw of a
// cut sprite samples it otherwise.
TEST_F(ScaledSpriteTest, ACutSpriteThatChangesSizeDrawsFromACopyOfEachSize) {
    SpriteRenderer& pulse = AddSprite("split", {-640, 0, 0}, {2, 2, 1});
    for (int frame = 0; frame < 10; ++frame) {
        pulse.transform().SetLocalScale({2.0f + 0.25f * frame, 2, 1});
        render->DrawFrame();
    }
    EXPECT_EQ(cache().made(), 10);
}

TEST_F(ScaledSpriteTest, CopiesStayWithinTheirPixelBudgetAndTheRestStillDraw) {
    // Copies of (784 + i) x 784 pixels: the budget holds the first few of them.
    int fit = 0;
    for (int64_t pixels = 0; (pixels += (784 + fit) * 784) <= ScaledSpriteCache::kMostPixels;) ++fit;
    ASSERT_GT(fit, 1);
    for (int i = 0; i < fit + 3; ++i) AddSprite("split", {0, 0, 0}, {49.0f + i / 16.0f, 49, 1});
    EXPECT_EQ(FromCopiesAgainstScaled(), 0);
    EXPECT_EQ(cache().made(), fit);
    EXPECT_LE(cache().Pixels(), ScaledSpriteCache::kMostPixels);
}

// Copies of many sizes, most of them given back: every one that stays is found again, none made twice.
TEST_F(ScaledSpriteTest, CopiesThatStayAreFoundAfterOthersGo) {
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 200; ++i)
        sprites.push_back(&AddSprite(i % 2 ? "split" : "red",
                                     {float(i % 20) * 30 - 300, float(i / 20) * 30 - 150, 0},
                                     {1.25f + 0.0625f * i, 1.5f, 1}));
    for (int frame = 0; frame * ScaledSpriteCache::kMostMadePerFrame < 200; ++frame) render->DrawFrame();
    ASSERT_EQ(cache().made(), 200) << "a frame makes a bounded number";
    for (size_t i = 0; i < sprites.size(); ++i)
        if (i % 3 != 0) sprites[i]->gameObject().SetActive(false);
    for (uint64_t frame = 0; frame <= ScaledSpriteCache::kForgetAfterFrames + ScaledSpriteCache::kSweepEvery;
         ++frame)
        render->DrawFrame();
    EXPECT_EQ(cache().Size(), 67u);
    EXPECT_EQ(cache().made(), 200) << "the ones drawn all along were found every frame";
}

TEST_F(ScaledSpriteTest, ACopyNotDrawnForAWhileIsGivenBack) {
    SpriteRenderer& sprite = AddSprite("split", {0, 0, 0}, {2, 2, 1});
    Frame();
    Frame();  // drawn in two frames: not a size passed through
    ASSERT_EQ(cache().made(), 1);
    ASSERT_GT(cache().Pixels(), 0);
    sprite.gameObject().SetActive(false);
    for (uint64_t i = 0; i < ScaledSpriteCache::kForgetAfterFrames + 60; ++i) render->DrawFrame();
    EXPECT_EQ(cache().Size(), 0u);
    EXPECT_EQ(cache().Pixels(), 0);
}

}  // namespace
