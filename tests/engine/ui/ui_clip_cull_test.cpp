// What a scroll area holds wholly outside its rectangle costs nothing: such a drawn component is skipped
// before any draw work (counted as clipped away, never reaching the per-quad cut), and a sprite animator
// there stands still, going on from the same frame once it is scrolled back into view.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "engine/render/clip_library.h"
#include "engine/render/draw_context.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/text_texture_cache.h"
#include "engine/render/tiled_sprite.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_scroll_area.h"

namespace {

using engine::Vec3;
using render_test::Rgb;

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0};

// A scroll area over -50..50 on both axes (its item is 100 x 100 at the origin) whose content sits at a
// place and scale of the case's choosing.
class ClipCull : public render_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddMainCamera();
        auto& go = engine.scene().CreateObject("Area");
        go.AddComponent<engine::UiItem>().size = {100, 100};
        area = &go.AddComponent<engine::UiScrollArea>();
        content = &engine.scene().CreateObject("Content", &go.transform()).transform();
        area->content = engine::Ref<engine::Transform>(content);
    }
    // A 16 x 16 sprite (pivot at its centre) at a point of the content.
    engine::SpriteRenderer& AddSprite(Vec3 local, const char* sprite = "red") {
        auto& go = engine.scene().CreateObject("Cell", content);
        go.transform().SetLocalPosition(local);
        auto& r = go.AddComponent<engine::SpriteRenderer>();
        r.sprite = sprite;
        return r;
    }
    const engine::DrawCounts& Counts() {
        Redraw();
        PixelAtWorld(0, 0);  // draws the frame
        return render->lastCounts();
    }

    engine::UiScrollArea* area = nullptr;
    engine::Transform* content = nullptr;
};

struct Placement {
    const char* name;
    Vec3 contentAt;
    float contentScale;
    Vec3 spriteLocal;
    bool skipped;          // wholly outside: skipped before drawing
    float redAt, blackAt;  // world x on the axis y = 0 where the frame shows red, and black
};

// World x spans: a 16-unit sprite at x covers x - 8 .. x + 8 times the content's scale.
const Placement kPlacements[] = {
    {"inside", {}, 1, {0, 0, 0}, false, 5, 60},
    {"partly inside, cut at the edge", {}, 1, {48, 0, 0}, false, 45, 52},
    {"wholly outside", {}, 1, {100, 0, 0}, true, -1000, 100},
    {"touching the edge from outside", {}, 1, {58, 0, 0}, true, -1000, 55},
    {"outside until its content moves in", {-200, 0, 0}, 1, {220, 0, 0}, false, 20, 30},
    {"inside until its content moves out", {200, 0, 0}, 1, {-100, 0, 0}, true, -1000, 100},
    // Scaled four times: 48..112 reaches into the area; unscaled (72..88) it would lie outside.
    {"scaled into view", {}, 4, {20, 0, 0}, false, 49, 51},
    {"scaled out of view", {}, 4, {30, 0, 0}, true, -1000, 90},
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

class ClipCullPlacement : public ClipCull, public testing::WithParamInterface<Placement> {};

TEST_P(ClipCullPlacement, DrawsWhatReachesIntoTheAreaAndSkipsWhatLiesWhollyOutside) {
    const Placement& c = GetParam();
    content->SetLocalPosition(c.contentAt);
    content->SetLocalScale({c.contentScale, c.contentScale, 1});
    AddSprite(c.spriteLocal);
    const engine::DrawCounts& counts = Counts();
    EXPECT_EQ(counts.clippedAway, c.skipped ? 1 : 0);
    EXPECT_EQ(counts.quads, c.skipped ? 0 : 1);
    EXPECT_EQ(counts.culled, 0) << "a skipped sprite never reaches the per-quad cut";
    if (!c.skipped) {
        EXPECT_EQ(PixelAtWorld(c.redAt, 0), kRed);
    }
    EXPECT_EQ(PixelAtWorld(c.blackAt, 0), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Placements, ClipCullPlacement, testing::ValuesIn(kPlacements),
                         [](const testing::TestParamInfo<Placement>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(ClipCull, ATextOutsideGetsNoTextureUntilItIsScrolledIn) {
    auto& go = engine.scene().CreateObject("Label", content);
    go.transform().SetLocalPosition({0, -200, 0});
    auto& text = go.AddComponent<engine::TextMesh>();
    text.text = "Price 1500";
    text.fontSize = 20;
    EXPECT_EQ(Counts().clippedAway, 1);
    EXPECT_EQ(render->textTextures().uploads(), 0) << "laid out to be measured, never composed";
    go.transform().SetLocalPosition({0, -55, 0});  // its top half reaches into the area
    EXPECT_EQ(Counts().clippedAway, 0);
    EXPECT_GT(Counts().quads, 0);
    EXPECT_EQ(render->textTextures().uploads(), 1);
}

TEST_F(ClipCull, ATiledBarIsMeasuredByItsWidth) {
    auto& go = engine.scene().CreateObject("Bar", content);
    go.transform().SetLocalPosition({-300, 0, 0});
    auto& bar = go.AddComponent<engine::TiledSprite>();
    bar.sprite = "red";
    bar.dimensions = {240, 16};  // -300..-60: ends short of the area
    EXPECT_EQ(Counts().clippedAway, 1);
    bar.dimensions.x = 260;  // reaches -40
    EXPECT_EQ(Counts().clippedAway, 0);
    EXPECT_EQ(PixelAtWorld(-45, 0), kRed);
}

TEST_F(ClipCull, WithoutKnownBoundsOnlyAnEmptyOverlapSkipsAComponent) {
    auto& go = engine.scene().CreateObject("Sparks", content);
    go.transform().SetLocalPosition({300, 0, 0});
    go.AddComponent<engine::ParticleEffect>();
    EXPECT_EQ(Counts().clippedAway, 0) << "its particles are cut one by one";
    // An inner area beside the outer one: the overlap holds nothing, so nothing under it can show.
    auto& inner = engine.scene().CreateObject("Inner", content);
    inner.transform().SetLocalPosition({300, 0, 0});
    inner.AddComponent<engine::UiItem>().size = {100, 100};
    inner.AddComponent<engine::UiScrollArea>();
    go.transform().SetParent(&inner.transform());
    EXPECT_EQ(Counts().clippedAway, 1);
}

TEST_F(ClipCull, SteadyFramesOfAScrolledListAllocateNothing) {
    for (int i = 0; i < 20; ++i) {
        AddSprite({0, -30.0f * i, 0});
        auto& label = engine.scene().CreateObject("Label", content);
        label.transform().SetLocalPosition({0, -30.0f * i, 0});
        auto& text = label.AddComponent<engine::TextMesh>();
        text.text = "Entry " + std::to_string(i);
        text.fontSize = 12;
    }
    area->axis = engine::UiAxis::Vertical;
    area->SetContentLength(600);
    area->SetVisibleLength(100);
    area->SetPosition(0.5f);
    for (int i = 0; i < 3; ++i) {
        engine.Frame(1.0f / 60);
        render->DrawFrame();
    }
    EXPECT_GT(render->lastCounts().clippedAway, 20);
    testing_support::AllocationCounter counter;
    for (int i = 0; i < 10; ++i) {
        engine.Frame(1.0f / 60);
        render->DrawFrame();
    }
    EXPECT_EQ(counter.Count(), 0u);
}

// Clip "blink" of the test atlas: red, green, white, ten frames a second, looping, an event on frame 1.
class ClipCullAnimator : public ClipCull {
  protected:
    void SetUp() override {
        ClipCull::SetUp();
        engine::SpriteClip blink;
        blink.name = "blink";
        blink.fps = 10;
        blink.loop = true;
        blink.frames = {"red", "green", "white"};
        blink.events = {1};
        engine::ClipLibraries::Instance().Add({"lights", "test", {blink}});
        renderer = &AddSprite({200, 0, 0});
        animator = &renderer->gameObject().AddComponent<engine::SpriteAnimator>();
        animator->library = "lights";
        animator->SetClipEventCallback(
            [this](engine::SpriteAnimator&, const std::string&, int) { ++events; });
        animator->Play("blink");
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.1f);
    }

    engine::SpriteRenderer* renderer = nullptr;
    engine::SpriteAnimator* animator = nullptr;
    int events = 0;
};

TEST_F(ClipCullAnimator, StandsStillOutsideAndGoesOnFromTheSameFrameWhenScrolledBack) {
    renderer->transform().SetLocalPosition({0, 0, 0});
    Step(1);
    ASSERT_EQ(animator->CurrentFrame(), 1);
    EXPECT_EQ(events, 1);
    renderer->transform().SetLocalPosition({200, 0, 0});
    Step(7);
    EXPECT_EQ(animator->CurrentFrame(), 1) << "no one sees it: it stands still";
    EXPECT_EQ(renderer->sprite, "green");
    EXPECT_EQ(events, 1) << "and fires nothing";
    content->SetLocalPosition({-150, 0, 0});  // the content scrolls: the cell is half in view
    Step(1);
    EXPECT_EQ(animator->CurrentFrame(), 2);
    Step(2);
    EXPECT_EQ(animator->CurrentFrame(), 1);
    EXPECT_EQ(events, 2);
}

TEST_F(ClipCullAnimator, RunsOutsideOnceTheAreaNoLongerClips) {
    Step(2);
    EXPECT_EQ(animator->CurrentFrame(), 0);
    area->SetEnabled(false);
    Step(2);
    EXPECT_EQ(animator->CurrentFrame(), 2);
    area->SetEnabled(true);
    renderer->transform().SetParent(nullptr, true);  // out of the area's tree, at the same place
    Step(1);
    EXPECT_EQ(animator->CurrentFrame(), 0);
}

}  // namespace
