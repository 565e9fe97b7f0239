// The battle HUD's controls: holds, releases, the pad's sides and dashes, the back key and the keyboard.
#include <functional>

#include "engine/platform/input_key_map.h"
#include "hud_fixture.h"

namespace {

using game::Panel;
using Strings = std::vector<std::string>;

// Feeds fingers, keys and direct handler calls into the battle HUD and compares the commands it
// sends to the hero, which the fixture collects in order. A press first sends stop commands for
// what was held, then sets a flag or sends an action; frames repeat the held actions, and a
// release sends the matching stop. Tests clear the collected commands between steps so that a
// check sees one step alone. Control is switched on in the constructor, because nothing is sent
// while it is off.
class PanelInput : public hud_test::HudFixture {
  protected:
    PanelInput() { Panel::EnableControl(); }

    void Press(const char* path, int finger = 1) {
        input.FingerDown(finger, ScreenOf(At(path)));
        Frame();
    }
    void Lift(int finger = 1) {
        input.FingerUp(finger);
        // The frame lets the HUD notice the release; without it the pressed flags and stop
        // commands would not have changed yet.
        Frame();
    }
};

TEST_F(PanelInput, SetUpPutsTheGroupsInTheirStartState) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Panel::Get(), panel);
    EXPECT_FALSE(At("Control/Buttons/Item").activeSelf());
    EXPECT_FALSE(At("Control/Buttons/Switch").activeSelf());
    EXPECT_FALSE(At("BlackScreen").activeSelf());
    // The display's groups start active, while the frame and the dialogs start hidden until a Show
    // call.
    for (const char* path : {"Control", "Display", "Display/HealthBar", "Display/BossBar",
                             "Display/ComboPanel", "Navigator", "Control/Tutorial"})
        EXPECT_TRUE(At(path).activeSelf()) << path;
    for (const char* path :
         {"Frame", "StartDialog", "CompleteDialog", "FailDialog", "PauseDialog", "SettingDialog"})
        EXPECT_FALSE(At(path).activeSelf()) << path;
}

TEST_F(PanelInput, GuardAndChargeStartOnlyAfterTheirHoldTime) {
    struct Case {
        const char* button;
        const char* action;
        const char* stop;
        int frames;  // of 0.02 s while held
        int sent;    // actions sent
    };
    const Case cases[] = {
        {"Control/Buttons/Guard", "Guard", "GuardStop", 2, 0},  // 0.04 s: a tap
        {"Control/Buttons/Guard", "Guard", "GuardStop", 3, 1},  // 0.06 s: past 0.05 on the last frame
        {"Control/Buttons/Guard", "Guard", "GuardStop", 6, 4},  // then every frame
        {"Control/Buttons/Charge", "Charge", "ChargeStop", 2, 0},
        {"Control/Buttons/Charge", "Charge", "ChargeStop", 5, 3},
    };
    for (const Case& c : cases) {
        input.FingerDown(1, ScreenOf(At(c.button)));
        // The frame that sees the press already adds to the hold time. With a limit of 0.05 s, the
        // third frame reaches 0.06 s and sends the first action, so 6 frames send 4 and 5 frames
        // send 3.
        engine.Frame(0.02f);
        Frames(c.frames - 1);
        EXPECT_EQ(Count(c.action), c.sent) << c.button << " held " << c.frames;
        // The press itself sent stop commands, so they are dropped to leave the release alone in
        // the list.
        commands.clear();
        input.FingerUp(1);
        engine.Frame(0.02f);
        // The stop is sent even after a tap too short to start the action.
        EXPECT_EQ(commands, Strings{c.stop}) << c.button;
        // Letting go sets both hold times back to zero, so the next case starts its count afresh.
        EXPECT_EQ(panel->guardHoldTime + panel->chargeHoldTime, 0);
        commands.clear();
    }
}

TEST_F(PanelInput, ClearingLetsGoInItsOrderAndKeepsTheHoldTimes) {
    // The flags and times are set directly, so no handler has sent anything and the list holds
    // just what the clearing sends.
    panel->leftPressed = panel->rightPressed = panel->guardPressed = panel->chargePressed = true;
    panel->guardHoldTime = 0.3f;
    panel->chargeHoldTime = 0.2f;
    panel->ClearAllControlPress();
    EXPECT_EQ(commands, (Strings{"ForwardStop", "BackwardStop", "ChargeStop", "GuardStop"}));
    EXPECT_FALSE(panel->leftPressed || panel->rightPressed || panel->guardPressed || panel->chargePressed);
    // Clearing drops the flags but not the times; it is the release of the button that zeroes
    // them.
    EXPECT_FLOAT_EQ(panel->guardHoldTime, 0.3f);
    EXPECT_FLOAT_EQ(panel->chargeHoldTime, 0.2f);

    commands.clear();
    panel->leftPressed = panel->guardPressed = panel->chargePressed = true;
    panel->ClearActionControlPress();
    EXPECT_EQ(commands, (Strings{"ChargeStop", "GuardStop"}));
    // The action clearing leaves movement alone: the hero keeps walking and gets no ForwardStop or
    // BackwardStop.
    EXPECT_TRUE(panel->leftPressed);
    EXPECT_FALSE(panel->guardPressed || panel->chargePressed);
}

TEST_F(PanelInput, AHoldTimeOutlivesAClearing) {
    panel->OnGuardControlDown();
    // Three frames of 0.02 s bring the hold time to 0.06 s, just past the 0.05 s limit, so exactly
    // one Guard goes out.
    Frames(3);
    ASSERT_EQ(Count("Guard"), 1);
    panel->OnSkill1ControlDown();
    commands.clear();
    panel->OnGuardControlDown();
    // The time goes on from 0.06 to 0.08 s, so Guard follows in the very first frame. A count from
    // zero would be at 0.02 s and send nothing.
    Frames(1);
    EXPECT_EQ(commands, (Strings{"ForwardStop", "BackwardStop", "ChargeStop", "GuardStop", "Guard"}));
}

TEST_F(PanelInput, ButtonsSendTheirActionsAfterLettingGo) {
    struct Case {
        void (Panel::*handler)();
        Strings sent;
    };
    // These four stops are sent in this order even though nothing is held in this test.
    const Strings clear{"ForwardStop", "BackwardStop", "ChargeStop", "GuardStop"};
    auto after = [&clear](const char* action) {
        Strings s = clear;
        s.emplace_back(action);
        return s;
    };
    // Jump sends just the action stops, so a hero who is walking can jump without being halted.
    // Releasing attack sends nothing.
    const Case cases[] = {
        {&Panel::OnAttackControlDown, after("Attack")},
        {&Panel::OnSkill1ControlDown, after("Skill1")},
        {&Panel::OnSkill2ControlDown, after("Skill2")},
        {&Panel::OnSkill3ControlDown, after("Skill3")},
        {&Panel::OnUltimateControlDown, after("Ultimate")},
        {&Panel::OnTransformControlDown, after("TransformMode")},
        {&Panel::OnJumpControlDown, {"ChargeStop", "GuardStop", "Jump"}},
        {&Panel::OnAttackControlRelease, {}},
    };
    for (const Case& c : cases) {
        commands.clear();
        std::invoke(c.handler, *panel);
        EXPECT_EQ(commands, c.sent) << (c.sent.empty() ? "release" : c.sent.back());
    }
}

TEST_F(PanelInput, SlidingOnThePadFromLeftToRightTurnsTheHeroOnce) {
    engine::GameObject& pad = At("Control/Pad");
    const engine::Vec2 centre = ScreenOf(pad);
    input.FingerDown(1, centre);
    Frame();
    EXPECT_TRUE(panel->vpad->IsTouching()) << "the HUD's clearing of the press kept the pad's own touch";
    input.FingerMove(1, {centre.x - 80, centre.y});
    Frames(3);
    // A held side sends its command once per frame, so 3 frames give 3.
    EXPECT_EQ(Count("Backward"), 3);
    EXPECT_TRUE(panel->leftPressed);

    commands.clear();
    input.FingerMove(1, {centre.x + 80, centre.y});
    Frames(4);
    // The change of side stops the old direction once, however many frames follow, and the new
    // direction starts in the same frames: 4 frames give 4 Forward.
    EXPECT_EQ(Count("BackwardStop"), 1);
    EXPECT_EQ(Count("Forward"), 4);
    EXPECT_EQ(Count("Backward"), 0);
    EXPECT_TRUE(panel->rightPressed && !panel->leftPressed);

    // Back in the dead zone the hero stops while the finger stays down.
    commands.clear();
    // An offset of 5 falls inside the dead zone, where 80 did not. One ForwardStop in three frames
    // shows that the stop is sent on the change and not repeated.
    input.FingerMove(1, {centre.x + 5, centre.y});
    Frames(3);
    EXPECT_EQ(commands, Strings{"ForwardStop"});
    EXPECT_FALSE(panel->rightPressed);

    commands.clear();
    Lift();
    EXPECT_EQ(Count("Forward") + Count("Backward"), 0);
}

TEST_F(PanelInput, ThePadsEdgeDashesOnceUntilTheFingerLifts) {
    const engine::Vec2 centre = ScreenOf(At("Control/Pad"));
    input.FingerDown(1, centre);
    Frame();
    input.FingerMove(1, {centre.x - 400, centre.y});
    Frames(4);
    // The finger stays at the edge for 4 frames, yet one dash is sent; the pad's lock holds back
    // further ones.
    EXPECT_EQ(Count("Dash"), 1);
    EXPECT_TRUE(panel->vpad->IsForceLocked());
    // Lifting frees the lock, which is what lets the second touch dash again.
    Lift();
    commands.clear();
    input.FingerDown(1, centre);
    Frame();
    input.FingerMove(1, {centre.x + 400, centre.y});
    Frames(3);
    EXPECT_EQ(Count("Dash"), 1);
    // The dash comes in addition to walking: all 3 frames still send Forward.
    EXPECT_EQ(Count("Forward"), 3);
    input.FingerUp(1);
    Frame();
    EXPECT_FALSE(panel->rightPressed);
}

TEST_F(PanelInput, TheHudTakesTheBackKeyWhetherControlIsOnOrOff) {
    // Off before the fight starts (the start dialog) and after it ends (the result dialogs), on in play.
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "control on" : "control off");
        enabled ? Panel::EnableControl() : Panel::DisableControl();
        input.KeyDown("Escape");
        // Called directly, with no frame run, so the check below reads the key straight after the
        // HUD has handled it.
        panel->ProcessInput();
        EXPECT_FALSE(input.BackPressed()) << "the HUD takes the back key to the level's state control";
        // The key is let go so that the second round begins with a fresh press.
        input.KeyUp("Escape");
    }
}

TEST_F(PanelInput, NothingIsSentWhileControlIsOff) {
    Panel::DisableControl();
    panel->leftPressed = panel->guardPressed = true;
    // A hold time of 1 s is far past the 0.05 s limit, so with control on both flags would send
    // commands every frame.
    panel->guardHoldTime = 1;
    Frames(3);
    // The list was not cleared after DisableControl, so this also shows that switching control off
    // sends nothing itself.
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(Panel::IsControlEnabled());
}

TEST_F(PanelInput, ShippedKeysPressTheHudsControls) {
    input.SetKeyMap(engine::KeyMap::Instance());
    struct Case {
        const char* key;
        const char* action;
    };
    const Case cases[] = {{"J", "Attack"},       {"U", "Skill1"},        {"I", "Skill2"}, {"O", "Skill3"},
                          {"Space", "Ultimate"}, {"T", "TransformMode"}, {"W", "Jump"}};
    for (const Case& c : cases) {
        commands.clear();
        input.KeyDown(c.key);
        Frame();
        input.KeyUp(c.key);
        Frame();
        // The count covers both the press and the release, so letting go of the key must not send
        // the action again.
        EXPECT_EQ(Count(c.action), 1) << c.key;
    }
    commands.clear();
    input.KeyDown("K");
    // Four frames are 0.08 s, enough to pass the guard's hold limit from the keyboard as well.
    Frames(4);
    EXPECT_GE(Count("Guard"), 1);
    input.KeyUp("K");
    Frame();
    EXPECT_EQ(commands.back(), "GuardStop");
    commands.clear();
    input.KeyDown("D");
    Frames(2);
    // Movement has no hold limit: the first frame already sends Forward, so 2 frames give 2.
    EXPECT_EQ(Count("Forward"), 2);
    commands.clear();
    input.KeyUp("D");
    Frame();
    EXPECT_EQ(commands, Strings{"ForwardStop"});
}

}  // namespace
