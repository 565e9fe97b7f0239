// The battle HUD's dialogs and frame, the rewarded video, the direction arrow, and the class-wide
// operations with no HUD in the scene.
#include "allocation_counter.h"
#include "engine/core/time.h"
#include "engine/services/adverts.h"
#include "game/adverts/video_ads_helper.h"
#include "game/data/settings/game_settings.h"
#include "game/ui/hud/navigator_panel.h"
#include "hud_fixture.h"

namespace {

using game::Panel;

// Drives the whole battle HUD through its static Panel operations and checks which of its objects
// are active as frames pass. Opening a dialog brings up a frame shared by the dialogs; closing one
// starts a timed close that a later opening must cancel. The rewarded video and the direction
// arrow are followed over time in the same way. The PanelWithoutHud tests build just an engine, so
// the same operations have to cope with no current HUD. Advert state and the time scale are
// static, so the fixture's destructor restores them even when an assertion ends a test early.
class PanelDialogs : public hud_test::HudFixture {
  protected:
    PanelDialogs() { engine::Adverts::Reset(); }
    ~PanelDialogs() override {
        engine::Adverts::Reset();
        engine::Time::SetScale(1);
    }
    bool Active(const char* path) { return At(path).activeSelf(); }
};

TEST_F(PanelDialogs, ClosingADialogPutsTheFrameAwayAfterItsSlide) {
    Panel::ShowPauseDialog();
    EXPECT_TRUE(Active("Frame") && Active("PauseDialog"));
    panel->ShowSettingDialog();
    EXPECT_TRUE(Active("SettingDialog"));
    // 20 frames of 0.02 s give the opening 0.4 s to play before the close begins.
    Frames(20);
    Panel::HidePauseDialog();
    Frames(35);  // 0.7 s
    EXPECT_TRUE(Active("Frame"));
    // The frame is still up at 0.7 s and must be gone at 0.8 s, so a change to the close's length
    // has to stay between the two.
    Frames(5);
    EXPECT_FALSE(Active("Frame"));
    // Hiding the pause dialog has to take the setting dialog opened over it away too.
    for (const char* dialog : {"StartDialog", "CompleteDialog", "FailDialog", "PauseDialog", "SettingDialog"})
        EXPECT_FALSE(Active(dialog)) << dialog;
}

TEST_F(PanelDialogs, TheFramesCloseWaitsForGameTime) {
    Panel::ShowStartDialog();
    Frames(20);
    Panel::HideStartDialog();
    engine::Time::SetScale(0);
    // 60 frames would be 1.2 s at normal speed, longer than a whole close, but at scale 0 the
    // close makes no progress.
    Frames(60);
    EXPECT_TRUE(Active("Frame"));
    engine::Time::SetScale(1);
    Frames(40);
    EXPECT_FALSE(Active("Frame"));
}

TEST_F(PanelDialogs, ADialogOpenedWhileTheFrameClosesStaysOpen) {
    Panel::ShowStartDialog();
    Frames(20);
    Panel::HideStartDialog();
    Frames(15);  // 0.3 s into the close
    Panel::ShowPauseDialog();
    // Another second goes by, well past the point where the first close would have ended. If
    // opening a dialog did not cancel that close, the frame would vanish here under the open pause
    // dialog.
    Frames(50);
    EXPECT_TRUE(Active("Frame"));
    EXPECT_TRUE(Active("PauseDialog"));
}

TEST_F(PanelDialogs, RetryButtonsFollowWhetherTheLevelAllowsARetry) {
    // The dialogs are not closed between the two rounds, so showing one again has to read
    // allowRetry afresh and bring back the button hidden in the first round.
    for (bool allowed : {false, true}) {
        game::Level::allowRetry = allowed;
        Panel::ShowPauseDialog();
        Panel::ShowFailDialog();
        Panel::ShowCompleteDialog();
        for (const char* path :
             {"PauseDialog/Buttons/Retry", "FailDialog/Buttons/Retry", "CompleteDialog/Buttons/Retry"})
            EXPECT_EQ(Active(path), allowed) << path;
    }
}

TEST_F(PanelDialogs, GroupsSlideAndTheBlackScreenCovers) {
    Panel::Hide();
    // Hiding takes time, so the groups are checked after 0.6 s; showing them again turns them
    // active at once, with no frame needed.
    Frames(30);
    EXPECT_FALSE(Active("Control"));
    EXPECT_FALSE(Active("Display"));
    Panel::Show();
    EXPECT_TRUE(Active("Control") && Active("Display"));
    // The display's own widgets keep their state: a boss bar nobody took stays away.
    EXPECT_FALSE(At("Display/BossBar/Body").activeSelf());
    Panel::ShowBlackScreen();
    EXPECT_TRUE(Active("BlackScreen"));
}

TEST_F(PanelDialogs, WatchVideoDoesNothingWithoutAReadyAdvert) {
    Panel::ShowFailDialog();
    Frames(20);
    // The advert helper was not initialized in this test, so no video is ready. The call must then
    // leave the dialog open, since closing it would grant what a watched video grants.
    panel->WatchVideo();
    EXPECT_FALSE(engine::Adverts::IsShowing());
    // One second is longer than a frame's close takes, so a close started by mistake would show.
    Frames(50);
    EXPECT_TRUE(Active("FailDialog"));
    EXPECT_TRUE(Active("Frame"));
}

TEST_F(PanelDialogs, OnlyAWatchedVideoClosesTheFailDialog) {
    game::VideoAdsHelper::Initialize();
    // Waits for the advert service in steps of 0.05 s, up to 3 s in all, and stops as soon as a
    // video is ready.
    for (int i = 0; i < 60 && !game::VideoAdsHelper::IsReady(game::GameSettings::RewardVideoZoneId()); ++i)
        Frames(1, 0.05f);
    ASSERT_TRUE(game::VideoAdsHelper::IsReady(game::GameSettings::RewardVideoZoneId()));
    Panel::ShowFailDialog();
    Frames(20);
    // The answer has to be queued before the video starts, because it decides how that showing
    // ends.
    engine::Adverts::QueueHeadlessAnswer(engine::AdvertAnswer::Skipped);
    panel->WatchVideo();
    // A skipped video leaves the dialog up after a full second and does not prevent a second try.
    Frames(50);
    EXPECT_TRUE(Active("FailDialog"));
    engine::Adverts::QueueHeadlessAnswer(engine::AdvertAnswer::Finished);
    panel->WatchVideo();
    Frames(50);
    EXPECT_FALSE(Active("FailDialog"));
    EXPECT_FALSE(Active("Frame"));
}

TEST_F(PanelDialogs, TheArrowShowsItsSideForItsTime) {
    game::NavigatorPanel* arrows = Panel::GetNavigator();
    ASSERT_NE(arrows, nullptr);
    EXPECT_FALSE(Active("Navigator/Left") || Active("Navigator/Right"));
    arrows->ShowArrow(game::NavigateDirection::ToLeft, 2.5f);
    EXPECT_TRUE(Active("Navigator/Left"));
    Frames(20);  // 1 s
    // One arrow replaces the other at once, and the new one gets its own full 2.5 s.
    arrows->ShowArrow(game::NavigateDirection::ToRight, 2.5f);
    EXPECT_FALSE(Active("Navigator/Left"));
    EXPECT_TRUE(Active("Navigator/Right"));
    Frames(80);  // past the end of the left one's time: the right one is still up
    EXPECT_TRUE(Active("Navigator/Right"));
    // The left arrow's time also runs out during these frames: 20 + 80 + 40 frames of 0.02 s put
    // its call 2.8 s back. The right arrow is only at 2.4 s, so an expiry left over from the first
    // call must not take it down.
    Frames(40);  // 2.4 s
    EXPECT_TRUE(Active("Navigator/Right"));
    Frames(6);  // 2.52 s
    EXPECT_FALSE(Active("Navigator/Right"));

    arrows->ShowArrow(game::NavigateDirection::ToRight, 2.5f);
    // None hides the arrow on screen immediately, whatever time is passed with it.
    arrows->ShowArrow(game::NavigateDirection::None, 2.5f);
    EXPECT_FALSE(Active("Navigator/Left") || Active("Navigator/Right"));
}

TEST_F(PanelDialogs, TheHudStopsBeingCurrentWithItsObject) {
    ASSERT_EQ(Panel::Get(), panel);
    // Once the object is gone, Get must give null, not a pointer to a destroyed panel, and the
    // static queries fall back to their answers for no HUD.
    root->Destroy();
    Frame();
    EXPECT_EQ(Panel::Get(), nullptr);
    EXPECT_FALSE(Panel::IsControlEnabled());
}

// The fighters ask every step: each operation's line comes once, and once more after a log-once reset.
TEST(PanelWithoutHud, EachOperationIsReportedOncePerLogOnceReset) {
    engine::Engine engine;
    // The record of lines already logged outlives a single engine, so it is cleared before
    // counting.
    engine::ResetLogOnce();
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Panel::GetVPad(), nullptr);
        EXPECT_EQ(Panel::GetHealthBar(), nullptr);
    }
    EXPECT_EQ(log.Count("Panel.GetVPad: no battle HUD"), 1u);
    EXPECT_EQ(log.Count("Panel.GetHealthBar: no battle HUD"), 1u);
    engine::ResetLogOnce();
    Panel::GetVPad();
    Panel::GetVPad();
    // The two asks after the reset add one line, 1 + 1 = 2. GetHealthBar was not asked again, so
    // its count stays at 1.
    EXPECT_EQ(log.Count("Panel.GetVPad: no battle HUD"), 2u);
    EXPECT_EQ(log.Count("Panel.GetHealthBar: no battle HUD"), 1u);
}

// The fighters ask every step, so even an operation's first ask, the one that logs, builds no text.
TEST(PanelWithoutHud, AnOperationsFirstAskAllocatesNothing) {
    engine::Engine engine;
    engine::ResetLogOnce();
    // Counting starts after the engine is built and the log record is cleared, so the count covers
    // just the calls below, each of them a first ask that logs.
    testing_support::AllocationCounter allocations;
    EXPECT_EQ(Panel::GetVPad(), nullptr);
    EXPECT_EQ(Panel::GetHealthBar(), nullptr);
    Panel::ShowControl();
    Panel::UpdateSkillIcons(0);
    EXPECT_EQ(allocations.Count(), 0u);
}

// Every class-wide operation is harmless, and the accessors give nothing, with no HUD in the scene.
TEST(PanelWithoutHud, EveryClassWideOperationIsHarmless) {
    engine::Engine engine;
    engine::LogCapture log;
    ASSERT_EQ(Panel::Get(), nullptr);
    Panel::ShowStartDialog();
    Panel::ShowStartDialog();
    EXPECT_EQ(log.Count("Panel.ShowStartDialog: no battle HUD"), 1u);
    // The list takes static operations with no arguments and no result; those with arguments are
    // called after the loop. A new operation of this shape is covered once it is added here.
    for (void (*op)() : {&Panel::Show,
                         &Panel::Hide,
                         &Panel::ShowControl,
                         &Panel::HideControl,
                         &Panel::ShowDisplay,
                         &Panel::HideDisplay,
                         &Panel::ShowFrame,
                         &Panel::ShowStartDialog,
                         &Panel::HideStartDialog,
                         &Panel::ShowPauseDialog,
                         &Panel::HidePauseDialog,
                         &Panel::ShowCompleteDialog,
                         &Panel::ShowFailDialog,
                         &Panel::HideFailDialog,
                         &Panel::ShowBlackScreen,
                         &Panel::EnableControl,
                         &Panel::DisableControl,
                         &Panel::ClearAllControls,
                         &Panel::UpdateCoinPanel,
                         &Panel::UpdateDiamondPanel,
                         &Panel::UpdateRubyPanel,
                         &Panel::RefreshConsumables,
                         &Panel::SelectNextConsumable})
        op();
    Panel::UpdateSkillIcons(0);
    Panel::UpdateSkillIcons(0, 1);
    EXPECT_FALSE(Panel::IsControlEnabled());
    EXPECT_EQ(Panel::GetMainCamera(), nullptr);
    EXPECT_EQ(Panel::GetVPad(), nullptr);
    EXPECT_EQ(Panel::GetAttackControl(), nullptr);
    EXPECT_EQ(Panel::GetHealthBar(), nullptr);
    EXPECT_EQ(Panel::GetBossHealthBar(), nullptr);
    EXPECT_EQ(Panel::GetComboPanel(), nullptr);
    EXPECT_EQ(Panel::GetNavigator(), nullptr);
    EXPECT_EQ(Panel::GetTutorial(), nullptr);
}

}  // namespace
