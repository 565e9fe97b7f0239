// A scroll area cuts what it holds to its rectangle: in drawing (through a headless renderer) and in
// touches (through the UI system).
#include "engine/render/draw_context.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_scroll_area.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using render_test::Rgb;

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0};

class ClipDrawing : public render_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddMainCamera();
    }
    // A scroll area at a point whose item (and so its clip) is a square of the given side.
    engine::UiScrollArea& AddArea(const char* name, Vec3 at, float side,
                                  engine::Transform* parent = nullptr) {
        auto& go = engine.scene().CreateObject(name, parent);
        go.transform().SetPosition(at);
        go.AddComponent<engine::UiItem>().size = {side, side};
        return go.AddComponent<engine::UiScrollArea>();
    }
    // A 16 x 16 sprite centred at a world point.
    engine::SpriteRenderer& AddSprite(const char* name, const char* sprite, Vec3 at,
                                      engine::Transform* parent = nullptr) {
        auto& go = engine.scene().CreateObject(name, parent);
        go.transform().SetPosition(at);
        auto& r = go.AddComponent<engine::SpriteRenderer>();
        r.sprite = sprite;
        return r;
    }
};

TEST_F(ClipDrawing, SpriteHalfInsideIsCutAtTheEdgeAndOneWhollyOutsideIsNotDrawn) {
    auto& area = AddArea("Area", {}, 40);  // clips to -20..20
    AddSprite("Half", "red", {20, 0, 0}, &area.transform());
    AddSprite("Outside", "green", {100, 0, 0}, &area.transform());
    AddSprite("Free", "green", {100, 100, 0});  // under no area
    EXPECT_EQ(PixelAtWorld(14, 0), kRed);
    EXPECT_EQ(PixelAtWorld(19, 0), kRed);
    EXPECT_EQ(PixelAtWorld(21, 0), kBlack) << "cut at the area's edge";
    EXPECT_EQ(PixelAtWorld(26, 0), kBlack);
    EXPECT_EQ(PixelAtWorld(100, 0), kBlack);
    EXPECT_EQ(PixelAtWorld(100, 100), kGreen) << "what no area holds draws as before";
    EXPECT_EQ(render->lastCounts().quads, 2);
    EXPECT_EQ(render->lastCounts().clippedAway, 1);

    area.SetEnabled(false);  // a disabled area clips nothing
    Redraw();
    EXPECT_EQ(PixelAtWorld(26, 0), kRed);
    EXPECT_EQ(PixelAtWorld(100, 0), kGreen);
    EXPECT_EQ(render->lastCounts().quads, 3);
}

TEST_F(ClipDrawing, NestedAreasClipToTheirOverlap) {
    auto& outer = AddArea("Outer", {}, 40);                              // -20..20
    auto& inner = AddArea("Inner", {15, 0, 0}, 20, &outer.transform());  // 5..25
    AddSprite("Cell", "red", {10, 0, 0}, &inner.transform());            // 2..18
    AddSprite("Beside", "green", {-30, 0, 0}, &inner.transform());       // outside the inner area
    EXPECT_EQ(PixelAtWorld(3, 0), kBlack);
    EXPECT_EQ(PixelAtWorld(6, 0), kRed);
    EXPECT_EQ(PixelAtWorld(17, 0), kRed);
    EXPECT_EQ(PixelAtWorld(-22, 0), kBlack);
    EXPECT_EQ(render->lastCounts().quads, 1);

    inner.transform().SetPosition({60, 0, 0});  // 50..70: no overlap with the outer area
    Redraw();
    EXPECT_EQ(PixelAtWorld(17, 0), kBlack);
    EXPECT_EQ(render->lastCounts().quads, 0);
    EXPECT_EQ(render->lastCounts().clippedAway, 2);
}

TEST_F(ClipDrawing, AreaWithoutAnItemClipsNothing) {
    auto& go = engine.scene().CreateObject("Area");
    go.AddComponent<engine::UiScrollArea>();
    AddSprite("Far", "red", {200, 0, 0}, &go.transform());
    EXPECT_EQ(PixelAtWorld(200, 0), kRed);
}

class ClipTouches : public ui_test::UiFixture {
  protected:
    ClipTouches() {
        // An area over 590..690 (x) holding a cell over 670..730 that reaches past its right edge, in
        // front of a backdrop item that no area holds.
        area = &MakeItem("Area", {640, 360}, {100, 100});
        area->gameObject().AddComponent<engine::UiScrollArea>();
        cell = &MakeItem("Cell", {700, 360}, {60, 60}, &area->transform());
        cell->transform().SetPosition({700, 360, -1});
        backdrop = &MakeItem("Backdrop", {700, 360}, {200, 200});
        backdrop->transform().SetPosition({700, 360, 1});
    }
    void Tap(Vec2 at) {
        input.FingerDown(1, at);
        Frame();
        input.FingerUp(1, at);
        Frame();
    }
    engine::UiItem* area = nullptr;
    engine::UiItem* cell = nullptr;
    engine::UiItem* backdrop = nullptr;
};

TEST_F(ClipTouches, TapOnTheClippedPartOfACellMissesItAndOnTheVisiblePartClicks) {
    ui_test::ItemLog cellLog(*cell), backdropLog(*backdrop);
    Tap({720, 360});  // on the cell, but past the area's edge
    EXPECT_EQ(cellLog.presses, 0);
    EXPECT_EQ(backdropLog.clicks, 1) << "the item behind the cut-away part takes the tap";
    Tap({680, 360});
    EXPECT_EQ(cellLog.clicks, 1);
    EXPECT_EQ(backdropLog.clicks, 1);
}

}  // namespace
