// The shipped health, stamina and boss bar templates load cleanly, are wired, and work once copied.
#include <gtest/gtest.h>

#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/ui/widgets/auto_bar_panel.h"
#include "game/ui/widgets/auto_layer_bar_panel.h"
#include "test_world.h"

namespace {

using game::AutoBarPanel;
using game::AutoLayerBarPanel;

// Loads each shipped template by name and drives a copy of it in a running engine, so a template
// with a broken reference or a missing sprite fails here.
class BarTemplates : public testing_support::TestWorld {
  protected:
    // The UI system has to be in the engine before a test copies a bar into the scene.
    BarTemplates() { engine.AddService<engine::UiSystem>(); }

    engine::GameObject& Copy(const char* name) {
        engine::GameObject* original = engine::TemplateLibrary::Instance().Get(name);
        EXPECT_NE(original, nullptr) << name;
        return engine.scene().Instantiate(*original, {640, 600, 0}, 0);
    }

    // Every sprite drawn under the object exists in the generated atlases.
    static void ExpectSpritesExist(engine::GameObject& go) {
        // Uses EXPECT, so one run names every missing sprite instead of stopping at the first.
        for (engine::SpriteRenderer* r : go.GetComponentsInChildren<engine::SpriteRenderer>(true))
            EXPECT_TRUE(static_cast<bool>(engine::SpriteLibrary::Instance().Find(r->sprite, r->atlas)))
                << r->sprite;
    }

    // 400 steps of 0.02 s are 8 s. At the default speed a bar waits 25 steps and then needs 20 per
    // tenth, so even a drain from 1 to 0 takes 225 steps.
    void RunUntilSettled() { engine.RunFixedSteps(400); }
};

// Takes each bar through one life: filled at once to 0.8, a loss to 0.3 that the sub bar follows
// late, then emptied while hiding.
TEST_F(BarTemplates, PlayerBarsAreWiredAndFollowALoss) {
    struct Case {
        const char* name;
        bool hasText;
        const char* fill;
    };
    const Case cases[] = {{"health_bar", true, "bar_hud_health"}, {"stamina_bar", false, "bar_hud_stamina"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as a difference, so reports made before this copy do not count against it.
        const size_t reportsBefore = engine::LoadReport::TotalCount();
        engine::GameObject& go = Copy(c.name);
        EXPECT_EQ(engine::LoadReport::TotalCount(), reportsBefore);
        auto* panel = go.GetComponent<AutoBarPanel>();
        ASSERT_NE(panel, nullptr);
        // These are fatal checks because the lines below dereference all three.
        ASSERT_TRUE(panel->animation && panel->mainBar && panel->subBar);
        EXPECT_EQ(static_cast<bool>(panel->progressText), c.hasText);
        EXPECT_EQ(panel->mainBar->fill->gameObject().GetComponent<engine::SpriteRenderer>()->sprite, c.fill);
        ExpectSpritesExist(go);
        EXPECT_FALSE(panel->isShown);
        EXPECT_FALSE(panel->animation->gameObject().activeSelf()) << "hidden until shown";

        // The stamina bar has no text object, so for it this call also checks that SetText copes
        // with an unset progressText.
        panel->SetText("80");
        // With true both bars jump to the value; with false, as below, only the main bar does and
        // the sub bar stays at 0.8 until steps run.
        panel->SetValue(0.8f, true);
        panel->Show(true);
        EXPECT_TRUE(panel->animation->gameObject().activeSelf());
        panel->SetValue(0.3f, false);
        EXPECT_FLOAT_EQ(panel->mainBar->Value(), 0.3f);
        EXPECT_FLOAT_EQ(panel->subBar->Value(), 0.8f);
        // The main fill keeps its left end where the full fill's is.
        const engine::Transform& fill = *panel->mainBar->fill;
        // The full fill is 400 wide and spans -200 to 200. At 0.3 it is 120 wide, and centred on
        // -140 it spans -200 to -80, so the left end has not moved.
        EXPECT_NEAR(fill.localPosition().x, -0.7f * 400 / 2, 1e-3f);
        EXPECT_NEAR(fill.localScale().x, 0.3f, 1e-6f);
        RunUntilSettled();
        EXPECT_FLOAT_EQ(panel->subBar->Value(), 0.3f);

        // Giving the panel up: its routines keep running while the hidden body is off.
        panel->SetValue(0, false);
        panel->Hide();
        RunUntilSettled();
        EXPECT_FALSE(panel->animation->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(panel->subBar->Value(), 0);
    }
}

TEST_F(BarTemplates, BossBarSpreadsItsValueOverItsLayers) {
    const size_t reportsBefore = engine::LoadReport::TotalCount();
    engine::GameObject& go = Copy("boss_bar");
    EXPECT_EQ(engine::LoadReport::TotalCount(), reportsBefore);
    auto* panel = go.GetComponent<AutoLayerBarPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->animation && panel->progressText);
    // The loops below index slots 0 to 4, so any other size must end the test here.
    ASSERT_EQ(panel->layerBar.size(), 5u);
    for (const game::LayerBar& slot : panel->layerBar) ASSERT_TRUE(slot.mainBar && slot.subBar);
    ExpectSpritesExist(go);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(panel->layerSize, 3);

    // As a boss takes the bar: layers, value, show.
    panel->SetLayerCount(4);
    panel->SetValue(1, true);
    panel->Show(false);
    // No step has run since Show, so the flag changes in the call itself, not when the animation
    // ends.
    EXPECT_TRUE(panel->IsShown());
    // 0.625 of 4 layers is 2.5 layers: two full slots, one at 0.5 and the fourth empty.
    panel->SetValue(0.625f, false);  // the third of four layers half full
    const float expected[] = {1, 1, 0.5f, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(panel->layerBar[i].mainBar->Value(), expected[i], 1e-5f) << i;
    // The fourth slot's main bar is already at 0, while its sub bar still holds the 1 from the
    // immediate fill.
    EXPECT_FLOAT_EQ(panel->layerBar[3].subBar->Value(), 1);
    EXPECT_FLOAT_EQ(panel->layerBar[4].subBar->Value(), 0) << "a slot beyond the layers in use stays empty";
    RunUntilSettled();
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(panel->layerBar[i].subBar->Value(), expected[i], 1e-5f) << i;
    // Each layer draws above the one below it, and its trailing bar between the two.
    auto order = [](const engine::Ref<engine::UiProgressBar>& bar) {
        return bar->fill->gameObject().GetComponent<engine::SpriteRenderer>()->order;
    };
    // Starts at 1 because each slot is compared with the one below. Together the checks give one
    // strictly rising chain: main 0, sub 1, main 1, sub 2 and so on.
    for (int i = 1; i < 5; ++i) {
        EXPECT_GT(order(panel->layerBar[i].subBar), order(panel->layerBar[i - 1].mainBar));
        EXPECT_GT(order(panel->layerBar[i].mainBar), order(panel->layerBar[i].subBar));
    }
}

}  // namespace
