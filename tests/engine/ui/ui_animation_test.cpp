/*
 * Plays show and hide animations on UI elements frame by frame and checks position, scale, alpha
 * and activity at chosen moments. The fixture supplies the engine, the input and Frame(dt), and
 * MakeElement gives each test an element with known slides, so expected values follow from 1280
 * units of travel in 0.5 s. A play call puts the element at its start at once, and later frames
 * move it on. However an animation ends, the element must be back at its authored place. The last
 * test checks the easing curves by themselves.
 */
#include "engine/ui/ui_animation.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/easing.h"
#include "ui_fixture.h"

namespace {

using engine::UiAnimation;
using engine::UiPlace;
using engine::UiScope;
using engine::Vec3;
using ui_test::FadeProbe;
using ui_test::UiFixture;

// The tests share one resting place, local (300, 200), which every finished or interrupted
// animation has to restore.
class Animations : public UiFixture {
  protected:
    // A dialog at (300, 200) under a root, with a 0.5 s slide in from the left and out to the right.
    UiAnimation& MakeElement(const char* name, engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine.scene().CreateObject(name, parent);
        go.SetLayer("UI");
        go.transform().SetLocalPosition({300, 200, 0});
        auto& a = go.AddComponent<UiAnimation>();
        // The values are enabled, place, point, and a timing of duration, delay and curve. Linear
        // keeps the expected positions a plain fraction of the distance.
        a.show.move = {true, UiPlace::LeftEdge, {}, {0.5f, 0, engine::UiEase::Linear}};
        a.hide.move = {true, UiPlace::RightEdge, {}, {0.5f, 0, engine::UiEase::Linear}};
        return a;
    }
    // Local, not world, so the expected numbers are in the parent's units even when the parent is
    // moved or scaled.
    static Vec3 Pos(const UiAnimation& a) { return a.transform().localPosition(); }
};

TEST_F(Animations, ShowSlidesInFromOneScreenAwayAndStopsRunningAtItsEnd) {
    UiAnimation& a = MakeElement("Dialog");
    a.gameObject().SetActive(false);
    UiAnimation::Show(a.gameObject());
    EXPECT_TRUE(a.gameObject().activeSelf()) << "show activates";
    EXPECT_TRUE(a.IsRunning());
    // The start place is applied by Show itself, before any frame: 300 - 1280 = -980.
    EXPECT_FLOAT_EQ(Pos(a).x, 300 - 1280);
    Frame(0.1f);
    // 0.1 s of 0.5 s is a fifth of the way: -980 + 256 = -724. Played between frames, the
    // animation already counts this first frame.
    EXPECT_FLOAT_EQ(Pos(a).x, 300 - 1280 + 0.1f * 1280 * 2);
    Frame(0.1f);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_TRUE(a.IsRunning());
    EXPECT_TRUE(UiAnimation::IsAnimating(a.gameObject()));
    Frame(0.1f);  // 0.5 s used up
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(UiAnimation::IsAnimating(a.gameObject()));
    EXPECT_EQ(Pos(a), (Vec3{300, 200, 0}));
    // One more frame shows that a finished animation no longer touches the position.
    Frame(0.1f);
    EXPECT_EQ(Pos(a), (Vec3{300, 200, 0}));
}

// The expected count is the duration divided by the frame length, rounded up: 0.5 s at 0.3 s takes
// 2 frames. Float error in the summed time must not cost an extra frame, such as a 31st at 60 per
// second.
TEST_F(Animations, RunningEndsInTheFrameTheTimeIsUsedUpAtAnyFrameRate) {
    struct Case {
        float duration, dt;
        int frames;
    };
    // Frame lengths that add up exactly to the duration, and ones that overshoot or fall short in floats.
    for (const Case& c :
         {Case{0.5f, 0.25f, 2}, Case{0.3f, 0.1f, 3}, Case{0.5f, 1.0f / 60, 30}, Case{0.5f, 1.0f / 30, 15},
          Case{0.5f, 0.3f, 2}, Case{0.5f, 1.0f, 1}, Case{0.7f, 0.1f, 7}}) {
        UiAnimation& a = MakeElement("Dialog");
        a.show.move.timing.time = c.duration;
        Frame(c.dt);
        a.PlayShow();
        int frames = 0;
        // The cap turns an animation that never ends into a failed count instead of a hanging
        // test.
        while (a.IsRunning() && frames < 1000) {
            Frame(c.dt);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.duration << " at " << c.dt;
        a.gameObject().Destroy();
        Frame(c.dt);
    }
}

TEST_F(Animations, PlayedFromATouchStartsMovingTheFrameAfter) {
    UiAnimation& a = MakeElement("Dialog");
    a.gameObject().SetActive(false);
    auto& button = MakeItem("Open", {100, 100});
    // The press is delivered while Frame runs, so Show is called in the middle of a frame here,
    // unlike in the tests that call it between frames.
    button.pressEvent.Subscribe([&] { UiAnimation::Show(a.gameObject()); });
    input.FingerDown(1, {100, 100});
    Frame(0.1f);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Pos(a).x, 300 - 1280) << "the frame it was played in does not count";
    Frame(0.1f);
    // Only the second frame counts: 0.1 s of 0.5 s, so -980 + 256 = -724.
    EXPECT_FLOAT_EQ(Pos(a).x, 300 - 1280 + 0.2f * 1280);
}

TEST_F(Animations, UnscaledByDefaultAndGameTimeWhenAsked) {
    UiAnimation& ui = MakeElement("PauseDialog");
    UiAnimation& game = MakeElement("InGame");
    game.show.useGameTime = true;
    // The scale is static on engine::Time and applies to both elements; only useGameTime makes one
    // of them follow it.
    engine::Time::SetScale(0);
    ui.PlayShow();
    game.PlayShow();
    // 40 frames are about 0.67 s of real time, more than the 0.5 s slide needs.
    for (int i = 0; i < 40; ++i) Frame(1.0f / 60);
    EXPECT_FALSE(ui.IsRunning()) << "a dialog animates while the game is paused";
    EXPECT_EQ(Pos(ui), (Vec3{300, 200, 0}));
    EXPECT_TRUE(game.IsRunning());
    EXPECT_FLOAT_EQ(Pos(game).x, 300 - 1280) << "a game-time animation does not move at time scale 0";
    engine::Time::SetScale(1);
    // 30 frames would be just 0.5 s; the 31st leaves room for rounding.
    for (int i = 0; i < 31; ++i) Frame(1.0f / 60);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(Animations, HideDeactivatesAtItsEndAndLeavesTheAuthoredLook) {
    UiAnimation& a = MakeElement("Dialog");
    auto& probe = a.gameObject().AddComponent<FadeProbe>();
    // Fades from the full alpha of 1 to 0.2, so halfway it is 1 - 0.8 / 2 = 0.6, while the slide
    // has covered 640 of its 1280 units.
    a.hide.fade = {true, 0.2f, {0.5f, 0, engine::UiEase::Linear}};
    a.PlayHide();
    Frame(0.25f);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Pos(a).x, 300 + 640);
    EXPECT_FLOAT_EQ(probe.alpha, 0.6f);
    Frame(0.25f);
    // The element is switched off first seen at its end, yet place and alpha are back at their
    // authored values, so activating it again would not show it off screen or faded.
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(Pos(a), (Vec3{300, 200, 0}));
    EXPECT_EQ(probe.alpha, 1);
}

TEST_F(Animations, ScopeChoosesTheElementItsChildrenOrBoth) {
    struct Case {
        UiScope scope;
        bool self, child, grandchild;
    };
    for (const Case& c : {Case{UiScope::Self, true, false, false}, Case{UiScope::Children, false, true, true},
                          Case{UiScope::SelfAndChildren, true, true, true}}) {
        UiAnimation& frame = MakeElement("Frame");
        UiAnimation& child = MakeElement("Child", &frame.transform());
        // Has no animation of its own, so reaching the grandchild proves that the search goes on
        // through plain objects.
        auto& plain = engine.scene().CreateObject("Plain", &child.transform());
        UiAnimation& grandchild = MakeElement("Grandchild", &plain.transform());
        for (UiAnimation* a : {&frame, &child, &grandchild}) a->gameObject().SetActive(false);
        // Needed for the Children scope, which does not activate the frame: under an inactive
        // parent the children would jump to their end instead of running.
        frame.gameObject().SetActive(true);  // the game activates the frame itself when it shows its children

        UiAnimation::Show(frame.gameObject(), c.scope);
        EXPECT_EQ(frame.IsRunning(), c.self) << static_cast<int>(c.scope);
        EXPECT_EQ(child.IsRunning(), c.child) << static_cast<int>(c.scope);
        EXPECT_EQ(grandchild.IsRunning(), c.grandchild) << static_cast<int>(c.scope);
        EXPECT_EQ(child.gameObject().activeSelf(), c.child);
        // True for the Children scope as well, where the frame itself is not running, so the query
        // covers what lies below the object.
        EXPECT_TRUE(UiAnimation::IsAnimating(frame.gameObject()));
        for (int i = 0; i < 30; ++i) Frame(1.0f / 60);
        EXPECT_FALSE(UiAnimation::IsAnimating(frame.gameObject()));

        UiAnimation::Hide(frame.gameObject(), c.scope);
        for (int i = 0; i < 30; ++i) Frame(1.0f / 60);
        EXPECT_EQ(frame.gameObject().activeSelf(), !c.self);
        // Asked only where the scope included the child; under Self it was never activated, so its
        // state would say nothing about Hide. activeSelf is the object's own flag, not its
        // parent's.
        if (c.child) {
            EXPECT_FALSE(child.gameObject().activeSelf()) << static_cast<int>(c.scope);
        }
        if (c.grandchild) {
            EXPECT_FALSE(grandchild.gameObject().activeSelf()) << static_cast<int>(c.scope);
        }
        frame.gameObject().Destroy();
        Frame();
    }
}

TEST_F(Animations, ShowUnderAnInactiveParentJumpsToTheEnd) {
    auto& parent = engine.scene().CreateObject("Closed");
    UiAnimation& a = MakeElement("Dialog", &parent.transform());
    a.gameObject().SetActive(false);
    parent.SetActive(false);
    // Show still sets the element's own active flag, so it is in place and visible as soon as the
    // parent opens.
    UiAnimation::Show(a.gameObject(), UiScope::Self);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FALSE(a.IsRunning()) << "nothing would drive it, so it must not report running forever";
    EXPECT_EQ(Pos(a), (Vec3{300, 200, 0}));
}

TEST_F(Animations, DeactivatingARunningElementEndsItsAnimation) {
    UiAnimation& a = MakeElement("Dialog");
    a.PlayShow();
    Frame(0.1f);
    Frame(0.1f);
    // Stopped after 0.2 s of 0.5 s; the element must not be left part-way, or it would reappear
    // there.
    a.gameObject().SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(Pos(a), (Vec3{300, 200, 0}));
}

TEST_F(Animations, ShowDuringHideReplaysFromTheEdgeWithTheSameRestingPlace) {
    UiAnimation& a = MakeElement("Dialog");
    a.PlayHide();
    Frame(0.1f);
    Frame(0.2f);  // part-way out to the right
    // After 0.3 s of 0.5 s x is 300 + 768 = 1068. Show must start from the remembered resting
    // place, 300 - 1280 = -980, and not from the current one, which would give -212.
    EXPECT_GT(Pos(a).x, 300);
    a.PlayShow();
    EXPECT_FLOAT_EQ(Pos(a).x, 300 - 1280);
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_EQ(Pos(a), (Vec3{300, 200, 0}));
}

TEST_F(Animations, PlacesCornersCentreAndPointUnderAScaledParent) {
    auto& parent = engine.scene().CreateObject("Scaled");
    parent.transform().SetPosition({100, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    struct Case {
        UiPlace place;
        float x, y;  // expected local start
    };
    // The element rests at local (300, 200) = world (700, 400); the screen is 1280 x 720 centred at (640,
    // 360).
    for (const Case& c :
         {Case{UiPlace::UpperRight, 300 + 640, 200 + 360}, Case{UiPlace::LowerLeft, 300 - 640, 200 - 360},
          Case{UiPlace::TopEdge, 300, 200 + 360}, Case{UiPlace::Centre, 270, 180},
          Case{UiPlace::Point, 5, 6}}) {
        UiAnimation& a = MakeElement("Dialog", &parent.transform());
        a.show.move.place = c.place;
        a.show.move.point = {5, 6, 0};
        a.PlayShow();
        EXPECT_FLOAT_EQ(Pos(a).x, c.x) << static_cast<int>(c.place);
        EXPECT_FLOAT_EQ(Pos(a).y, c.y) << static_cast<int>(c.place);
        a.gameObject().Destroy();
        Frame();
    }
}

TEST_F(Animations, ScaleFadeAndPulseStartAndEndWhereTheySay) {
    UiAnimation& a = MakeElement("Badge");
    a.transform().SetLocalScale({2, 2, 1});
    auto& probe = a.gameObject().AddComponent<FadeProbe>();
    auto& child = engine.scene().CreateObject("Label", &a.transform());
    auto& childProbe = child.AddComponent<FadeProbe>();
    a.show.move.enabled = false;
    a.show.scale = {true, {0, 0, 1}, {0.2f, 0, engine::UiEase::Linear}};
    a.show.fade = {true, 0, {0.2f, 0.1f, engine::UiEase::Linear}};
    a.show.pulse = {true, 1.5f, 2, {0.1f, 0.3f, engine::UiEase::Linear}};
    // The parts run side by side, so the longest decides: scale 0.2, fade 0.1 + 0.2 = 0.3, pulse
    // 0.3 + 2 x 0.1 = 0.5. The pulse time is per swell.
    EXPECT_FLOAT_EQ(a.show.Duration(), 0.5f);
    a.PlayShow();
    EXPECT_EQ(a.transform().localScale(), (Vec3{0, 0, 1}));
    EXPECT_EQ(probe.alpha, 0);
    EXPECT_EQ(childProbe.alpha, 0) << "children without their own fade fade with the element";
    Frame(0.1f);  // 0.1 s: half scale, fade just starting
    EXPECT_FLOAT_EQ(a.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(probe.alpha, 0);
    Frame(0.1f);  // 0.2 s
    // The fade's delay is taken off first: (0.2 - 0.1) / 0.2 = 0.5.
    EXPECT_FLOAT_EQ(probe.alpha, 0.5f);
    Frame(0.05f);  // 0.25 s: pulse not started
    EXPECT_FLOAT_EQ(a.transform().localScale().x, 2);
    Frame(0.1f);  // 0.35 s: top of the first swell
    // Halfway through the first swell the resting scale of 2 is multiplied by 1.5, giving 3. The
    // tolerance absorbs the summed frame times.
    EXPECT_NEAR(a.transform().localScale().x, 3, 1e-3);
    Frame(0.2f);  // 0.55 s: done
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(a.transform().localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(probe.alpha, 1);
}

TEST_F(Animations, AnEmptyAnimationEndsAtOnce) {
    UiAnimation& a = MakeElement("Dialog");
    // The slide is the only part MakeElement turns on for hiding, so nothing is left to play and
    // PlayHide must deactivate the element within the call, with no frame run.
    a.hide.move.enabled = false;
    a.PlayHide();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(a.gameObject().activeSelf());
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Goes through the enum's entries, so a curve added to them is checked here too.
    for (const auto& entry : engine::EnumEntries<engine::UiEase>()) {
        auto ease = static_cast<engine::UiEase>(entry.value);
        EXPECT_EQ(engine::Ease(ease, 0), 0) << entry.name;
        EXPECT_NEAR(engine::Ease(ease, 1), 1, 1e-6) << entry.name;
        EXPECT_NEAR(engine::Ease(ease, 2), 1, 1e-6) << entry.name << " clamps its input";
        float mid = engine::Ease(ease, 0.5f);
        // Curves may overshoot 0 to 1 on the way, but only within half a unit.
        EXPECT_TRUE(mid > -0.5f && mid < 1.5f) << entry.name;
    }
    // InQuad squares its input, 0.5 x 0.5 = 0.25; OutQuad mirrors it, 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(engine::Ease(engine::UiEase::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(engine::Ease(engine::UiEase::OutQuad, 0.5f), 0.75f);
}

}  // namespace
