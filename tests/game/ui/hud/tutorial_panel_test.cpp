// The tutorial's guide on the shipped battle HUD: one guide of the six at a time, placed on the control
// of the action being taught.
#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/enum.h"
#include "game/ui/hud/tutorial_panel.h"
#include "hud_fixture.h"

namespace {

using game::ActionType;
using game::GestureType;
using game::Panel;
using game::TutorialPanel;

// Checks the tutorial panel of the battle HUD, which shows one gesture guide at a time and moves
// itself onto the control of an action. ShowGuide takes both choices in one call, and the tests
// look at them separately: the guide through the active flags of the six guide objects, the place
// through the panel's world position. Hiding works on the panel or on the controls above it, so a
// guide can keep its own active flag while it is not visible. The last test runs frames to see
// that the hands are animated.
constexpr GestureType kGestures[] = {GestureType::Tap,       GestureType::Hold,      GestureType::DragLeft,
                                     GestureType::DragRight, GestureType::SwipeLeft, GestureType::SwipeRight};

class TutorialPanelTest : public hud_test::HudFixture {
  protected:
    // Dereferences the HUD's panel directly; the first test asserts that it exists.
    TutorialPanel& Tutorial() { return *Panel::GetTutorial(); }
    // The gestures whose guide is shown, in GestureType order.
    std::vector<GestureType> ShownGuides() {
        // Reads each guide's own flag, not its visibility, so a guide still counts as shown here
        // while the panel or the controls above it are hidden.
        std::vector<GestureType> shown;
        for (GestureType g : kGestures)
            if (Tutorial().GuideOf(g)->Get()->activeSelf()) shown.push_back(g);
        return shown;
    }
    engine::Vec3 PositionOf(const char* path) { return At(path).transform().position(); }
};

TEST_F(TutorialPanelTest, TheHudHoldsThePanelWithItsSixGuidesHidden) {
    ASSERT_NE(Panel::GetTutorial(), nullptr);
    EXPECT_EQ(&Tutorial().gameObject(), &At("Control/Tutorial"));
    EXPECT_TRUE(At("Control/Tutorial").activeSelf()) << "the HUD's set-up activates the panel";
    EXPECT_EQ(ShownGuides(), std::vector<GestureType>{});
    const char* guides[] = {"Control/Tutorial/TapGuide",       "Control/Tutorial/HoldGuide",
                            "Control/Tutorial/DragLeftGuide",  "Control/Tutorial/DragRightGuide",
                            "Control/Tutorial/SwipeLeftGuide", "Control/Tutorial/SwipeRightGuide"};
    // The paths are listed in the order of kGestures, so one index pairs a gesture with its
    // object; a change to one list needs the same change in the other.
    for (size_t i = 0; i < std::size(kGestures); ++i)
        EXPECT_EQ(Tutorial().GuideOf(kGestures[i])->Get(), &At(guides[i])) << guides[i];
}

TEST_F(TutorialPanelTest, EachGestureShowsItsOwnGuideAlone) {
    // Every order of change: each guide replaces whichever was on show.
    for (GestureType before : kGestures)
        for (GestureType g : kGestures) {
            // The pairs number 36 and include a gesture followed by itself, so showing the same
            // guide twice must leave it on.
            Tutorial().ShowGuide(before, ActionType::Attack);
            Tutorial().ShowGuide(g, ActionType::Attack);
            EXPECT_EQ(ShownGuides(), std::vector<GestureType>{g})
                << engine::EnumName(before) << " then " << engine::EnumName(g);
        }
}

TEST_F(TutorialPanelTest, EachActionPlacesThePanelOnItsControl) {
    struct Case {
        ActionType action;
        const char* control;
    };
    // Forward and Backward share the pad, while each of the other actions listed has a button of
    // its own.
    const Case cases[] = {
        {ActionType::Charge, "Control/Buttons/Charge"},
        {ActionType::Guard, "Control/Buttons/Guard"},
        {ActionType::Forward, "Control/Pad"},
        {ActionType::Backward, "Control/Pad"},
        {ActionType::Attack, "Control/Buttons/Attack"},
        {ActionType::Skill1, "Control/Buttons/Skill1"},
        {ActionType::Skill2, "Control/Buttons/Skill2"},
        {ActionType::Skill3, "Control/Buttons/Skill3"},
        {ActionType::Ultimate, "Control/Buttons/Ultimate"},
        {ActionType::TransformMode, "Control/Buttons/Transform"},
    };
    for (const Case& c : cases) {
        // From a control of its own first, so a case that does not move cannot pass by standing still.
        const ActionType other = c.action == ActionType::Guard ? ActionType::Charge : ActionType::Guard;
        // The detour uses Guard, or Charge when Guard is the case itself, so the panel is known to
        // stand elsewhere before the call under test.
        Tutorial().ShowGuide(GestureType::Tap, other);
        Tutorial().ShowGuide(GestureType::Tap, c.action);
        EXPECT_EQ(Tutorial().transform().position(), PositionOf(c.control)) << engine::EnumName(c.action);
    }
}

TEST_F(TutorialPanelTest, AnActionWithoutAControlOrAGestureWithoutAGuideChangesOnlyWhatItNames) {
    Tutorial().ShowGuide(GestureType::Hold, ActionType::Skill2);
    // Taken once before the loop as the place the panel must keep, since none of the actions below
    // has a control to move to.
    const engine::Vec3 atSkill2 = PositionOf("Control/Buttons/Skill2");
    for (ActionType action : {ActionType::Idle, ActionType::Jump, ActionType::Dash, ActionType::Escape,
                              ActionType::Fire, ActionType::ContinuousAttack}) {
        // The gesture half of the call still takes effect: the guide changes from Hold to
        // DragRight while the place stays at Skill2.
        Tutorial().ShowGuide(GestureType::DragRight, action);
        EXPECT_EQ(Tutorial().transform().position(), atSkill2) << engine::EnumName(action);
        EXPECT_EQ(ShownGuides(), std::vector<GestureType>{GestureType::DragRight});
    }
    // The reverse case: 99 matches no guide, so DragRight stays on show, yet the panel moves from
    // Skill2 to Attack.
    Tutorial().ShowGuide(static_cast<GestureType>(99), ActionType::Attack);
    EXPECT_EQ(ShownGuides(), std::vector<GestureType>{GestureType::DragRight}) << "no guide of its own";
    EXPECT_EQ(Tutorial().transform().position(), PositionOf("Control/Buttons/Attack"));
}

TEST_F(TutorialPanelTest, HideTakesThePanelAwayAndTheNextGuideBringsItBack) {
    Tutorial().ShowGuide(GestureType::Tap, ActionType::Attack);
    Tutorial().Hide();
    EXPECT_FALSE(At("Control/Tutorial").activeSelf());
    // Checked through the hierarchy, because hiding the panel is enough to take the guide off the
    // screen whatever the guide's own flag says.
    EXPECT_FALSE(At("Control/Tutorial/TapGuide").activeInHierarchy());
    // No separate call is needed to undo Hide; ShowGuide activates the panel again as well as
    // choosing the guide.
    Tutorial().ShowGuide(GestureType::SwipeLeft, ActionType::Forward);
    EXPECT_TRUE(At("Control/Tutorial").activeSelf());
    EXPECT_EQ(ShownGuides(), std::vector<GestureType>{GestureType::SwipeLeft});
    EXPECT_TRUE(At("Control/Tutorial/SwipeLeftGuide").activeInHierarchy());
}

// The guide belongs to the controls: it goes when they slide away (a pause, a result) and comes back with
// them.
TEST_F(TutorialPanelTest, TheGuideGoesAndComesBackWithTheControls) {
    Tutorial().ShowGuide(GestureType::Hold, ActionType::Guard);
    Panel::HideControl();
    // The controls slide away over several frames, so the guide's visibility is read only after
    // the animation has had time to end.
    Frames(30);
    EXPECT_FALSE(At("Control/Tutorial/HoldGuide").activeInHierarchy());
    Panel::ShowControl();
    Frames(30);
    EXPECT_TRUE(At("Control/Tutorial/HoldGuide").activeInHierarchy());
    // Nothing called ShowGuide again, so the Hold guide must have kept its choice while the
    // controls were away.
    EXPECT_EQ(ShownGuides(), std::vector<GestureType>{GestureType::Hold});
}

// The guides loop for as long as they show: the tap's hand presses and comes back, the drag's slides
// across the pad.
TEST_F(TutorialPanelTest, TheShownGuidesHandMoves) {
    struct Case {
        GestureType gesture;
        ActionType action;
        const char* hand;
    };
    for (const Case& c :
         {Case{GestureType::Tap, ActionType::Attack, "Control/Tutorial/TapGuide/Hand"},
          Case{GestureType::DragRight, ActionType::Forward, "Control/Tutorial/DragRightGuide/Hand"},
          Case{GestureType::SwipeLeft, ActionType::Backward, "Control/Tutorial/SwipeLeftGuide/Hand"}}) {
        // Each case starts from a hidden panel, so its guide is brought up afresh.
        Tutorial().Hide();
        Tutorial().ShowGuide(c.gesture, c.action);
        std::vector<float> xs, ys;
        for (int i = 0; i < 90; ++i) {
            Frame();
            // Local positions are recorded, so the panel's own move onto a control does not count
            // as movement of the hand.
            xs.push_back(At(c.hand).transform().localPosition().x);
            ys.push_back(At(c.hand).transform().localPosition().y);
        }
        // The distance between the smallest and largest value, which needs a non-empty list; the
        // 90 frames above provide it.
        const auto spread = [](const std::vector<float>& v) {
            return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
        };
        // The two ranges are added so that one limit serves hands that move along either axis: 20
        // across and 15 up gives 35 and passes, while a hand that stands still gives 0.
        EXPECT_GT(spread(xs) + spread(ys), 30) << c.hand;
    }
}

}  // namespace
