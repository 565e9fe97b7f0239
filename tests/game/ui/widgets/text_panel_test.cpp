/*
 * Drives a TextPanel on a small scene built anew for each test and checks its isShown flag,
 * whether its object is active, which animations run, and what reaches its texts and effect. The
 * fixture builds a box with children and gives the panel only the box's animation; tests that need
 * the other parts assign them. Tests read the two animations through Running() and end them with
 * FinishAnimations(), so that a following "00" or "11" is the result of the last call alone.
 */
#include "game/ui/widgets/text_panel.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "test_world.h"

namespace {

using engine::UiAnimation;
using game::TextPanel;

// A box that fades in and out, with an animated child line, a title, a main text and an effect.
class TextPanelTest : public testing_support::TestWorld {
  protected:
    TextPanelTest() {
        engine::GameObject& box = engine.scene().CreateObject("Box");
        boxAnimation = &FadingAnimation(box);
        childAnimation = &FadingAnimation(engine.scene().CreateObject("Line", &box.transform()));
        title = &engine.scene().CreateObject("Title", &box.transform()).AddComponent<engine::TextMesh>();
        main = &engine.scene().CreateObject("Main", &box.transform()).AddComponent<engine::TextMesh>();
        effect =
            &engine.scene().CreateObject("Effect", &box.transform()).AddComponent<engine::ParticleEffect>();
        panel = &box.AddComponent<TextPanel>();
        // The child's animation is not handed to the panel, so a "1" in second place shows that
        // playing the box's animation reached its children.
        panel->animation = boxAnimation;
    }

    // Fades are set for both directions because the tests expect "11" after a show and after a
    // hide.
    static UiAnimation& FadingAnimation(engine::GameObject& go) {
        UiAnimation& a = go.AddComponent<UiAnimation>();
        a.show.fade = {true, 0, {0.2f, 0, engine::UiEase::Linear}};
        a.hide.fade = {true, 0, {0.2f, 0, engine::UiEase::Linear}};
        return a;
    }
    // Which animations are running: the box's, then its child's.
    std::string Running() const {
        return std::string(boxAnimation->IsRunning() ? "1" : "0") + (childAnimation->IsRunning() ? "1" : "0");
    }
    // Ends both animations without running frames; without this, an animation left from an earlier
    // call would still read as running.
    void FinishAnimations() {
        boxAnimation->Finish();
        childAnimation->Finish();
    }

    UiAnimation* boxAnimation = nullptr;
    UiAnimation* childAnimation = nullptr;
    engine::TextMesh* title = nullptr;
    engine::TextMesh* main = nullptr;
    engine::ParticleEffect* effect = nullptr;
    TextPanel* panel = nullptr;
};

TEST_F(TextPanelTest, ShowPlaysOnTheBoxAndItsChildrenOnceUnlessForced) {
    EXPECT_FALSE(panel->isShown);
    panel->Show(false);
    EXPECT_TRUE(panel->isShown);
    EXPECT_EQ(Running(), "11");
    FinishAnimations();

    panel->Show(false);
    EXPECT_EQ(Running(), "00") << "an unforced repeated show plays nothing";
    panel->Show(true);
    EXPECT_EQ(Running(), "11");
    EXPECT_TRUE(panel->isShown);
}

TEST_F(TextPanelTest, HidePlaysOnlyWhenShown) {
    // The object starts active although isShown is false, so an early Hide must go by the flag and
    // leave the object active.
    panel->Hide();
    EXPECT_EQ(Running(), "00") << "a box never shown plays nothing";
    EXPECT_FALSE(panel->isShown);
    EXPECT_TRUE(panel->gameObject().activeSelf());

    panel->Show(false);
    FinishAnimations();
    panel->Hide();
    EXPECT_FALSE(panel->isShown);
    EXPECT_EQ(Running(), "11");
    // The flag drops within Hide() itself, but the object is put away by the animation's end, so
    // frames have to pass before activeSelf() is checked.
    engine.RunFrames(20);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the hide animation ends with the box put away";

    // This second Hide finds isShown already false and must start nothing, even on an inactive
    // object.
    panel->Hide();
    EXPECT_EQ(Running(), "00");
    panel->Show(false);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(Running(), "11") << "a hidden box shows again without force";
}

TEST_F(TextPanelTest, TextsAndEffectGoToTheirParts) {
    panel->titleText = title;
    panel->mainText = main;
    panel->effect = effect;
    panel->SetTitle("ROUND 1");
    panel->SetText("FIGHT");
    EXPECT_EQ(title->text, "ROUND 1");
    EXPECT_EQ(main->text, "FIGHT");
    EXPECT_FALSE(effect->IsPlaying());
    panel->PlayEffect();
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(TextPanelTest, AbsentPartsMakeTheirOperationsDoNothing) {
    // This panel has no animation, texts or effect, yet isShown must still follow Show and Hide.
    TextPanel& bare = engine.scene().CreateObject("Bare").AddComponent<TextPanel>();
    bare.SetTitle("t");
    bare.SetText("m");
    bare.PlayEffect();
    bare.Show(false);
    EXPECT_TRUE(bare.isShown);
    bare.Hide();
    EXPECT_FALSE(bare.isShown);
    // The fixture's own parts stay untouched, which shows that a panel without parts does not pick
    // up those of another box in the scene.
    EXPECT_EQ(title->text, "");
    EXPECT_EQ(main->text, "");
    EXPECT_FALSE(effect->IsPlaying());
}

}  // namespace
