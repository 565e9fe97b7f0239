// The main scene hub, loaded from its shipped file and run headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/render_service.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "engine/services/links.h"
#include "engine/services/rate_dialog.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_scroll_area.h"
#include "engine/ui/ui_system.h"
#include "frame_diff.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/shop/equipment_shop.h"
#include "game/ui/scenes/scene_main.h"
#include "game/ui/widgets/scrolling_loop.h"
#include "screenshots.h"
#include "test_world.h"

namespace {

using game::GameData;
using game::GameMode;
using game::Scene_Main;
using game::SceneEvent;
using E = Scene_Main::Element;
using Strings = std::vector<std::string>;

// Fixture for the hub tests. A test sets GameData first, then calls Open, which loads a new Main
// scene and points hub at it. From there it drives the hub in three ways: direct calls, scene
// events, or operation names through Run. Shown flags and titles change at once while the
// animations need frames, so tests check state right after a call and object activity after
// Settle.
class SceneMainTest : public testing_support::TestWorld {
  protected:
    // The clock is faked before the reward timer is set, since both count from kStartTime. The
    // defaults keep the start quiet: the reward is a day away and rateApp is true, so neither the
    // daily reward nor the rate prompt opens. Tests that want one change these values before Open.
    void SetUp() override {
        InstallServices();
        engine::Clock::SetFake(game::testing::kStartTime);
        GameData::Load();
        SetDailyRewardDue(false);
        GameData::rateApp = true;
    }
    void TearDown() override {
        // Later is the answer that changes no saved progress, so closing a leftover dialog here
        // has no other effect.
        if (engine::RateDialog::IsOpen()) engine::RateDialog::Choose(engine::RateResult::Later);
    }

    void SetDailyRewardDue(bool due) {
        // Due means the timer ended a day before the faked now, not due means it ends a day after.
        // The hub looks at it about 0.1 seconds in, so set it before that.
        GameData::SetTimer("DailyReward", game::testing::kStartTime.AddDays(due ? -1 : 1));
    }
    // Loads the main scene and lets its first screen finish sliding in.
    Scene_Main& Open(float seconds = 0.1f + kSettle) {
        // EXPECT instead of ASSERT, because ASSERT can only be used in functions returning void
        // and this one returns the hub.
        EXPECT_TRUE(engine.LoadSceneNow("Main"));
        hub = dynamic_cast<Scene_Main*>(game::Scene::Get());
        EXPECT_NE(hub, nullptr);
        RunSeconds(seconds);
        return *hub;
    }
    // Long enough for any of the hub's animations to end.
    static constexpr float kSettle = 0.5f;
    void Settle() { RunSeconds(kSettle); }
    // Adding 0.5 rounds to the nearest frame at 60 a second, so a product that lands just under a
    // whole number loses no frame: 0.05 gives 3 frames, 0.1 gives 6, and Open's default of 0.6
    // gives 36.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Runs one of the hub's operations by the name a button or a delayed call gives.
    void Run(const char* operation) {
        // The lookup gives null for a name the hub does not register. The ASSERT then leaves only
        // Run; the calling test goes on with its next line.
        engine::ComponentMethod method = Scene_Main::StaticType().FindMethod(operation);
        ASSERT_NE(method, nullptr) << operation;
        method(*hub);
    }
    // The placeholder equals none of the expected titles, so a hub without its title text fails
    // the comparison instead of crashing the test. TouchLayers does the same with "(none)".
    std::string Title() const { return hub->titleText ? hub->titleText->text : "(no title)"; }
    Strings TouchLayers() const { return hub->uiControl ? hub->uiControl->touchLayers : Strings{"(none)"}; }
    // Not the opposite of MainScreenHidden: with only the menu hidden both return false. Expecting
    // this to be false therefore proves less than expecting MainScreenHidden to be true.
    bool MainScreenShown() const {
        for (E e : {E::Frame, E::MainMenu, E::SubMenu, E::Popup, E::CharacterSelected, E::CharacterList})
            if (!hub->IsShown(e)) return false;
        return true;
    }
    bool MainScreenHidden() const {
        for (E e : {E::Frame, E::MainMenu, E::SubMenu, E::Popup, E::CharacterSelected, E::CharacterList})
            if (hub->IsShown(e)) return false;
        return true;
    }

    // A member, so it is built before SetUp and also catches what is logged while services and
    // data load.
    engine::LogCapture log;
    // Null until a test loads the scene. It points into the loaded scene, so it has to be taken
    // again after each load, as Open does.
    Scene_Main* hub = nullptr;
};

// Each dialog by the operations the scene's buttons name.
struct FullScreen {
    // Looked up by Run exactly as spelled, "ShowharacterShop" included, so an entry must match the
    // hub's registered name letter for letter.
    const char* show;
    const char* hide;
    E element;
    const char* title;
};
const FullScreen kFullScreens[] = {
    {"ShowStageSelectDialog", "HideStageSelectDialog", E::StageSelect, "STAGE SELECT"},
    {"ShowCharacterBase", "HideCharacterBase", E::CharacterBase, "CHARACTER INFO"},
    {"ShowharacterShop", "HideCharacterShop", E::CharacterShop, "CHARACTER SHOP"},
    {"ShowShop", "HideShop", E::Shop, "SHOP"},
    {"ShowInventory", "HideInventory", E::Inventory, "INVENTORY"},
    {"ShowAction", "HideAction", E::ActionReward, "FREE COIN"},
    {"ShowAchievement", "HideAchievement", E::Achievement, "ACHIEVEMENT"},
    {"ShowSettingDialog", "HideSettingDialog", E::Setting, "SETTING"},
    {"ShowCreditDialog", "HideCreditDialog", E::Credit, "CREDIT"},
    {"ShowDailyReward", "HideDailyReward", E::DailyReward, "DAILY REWARD"},
};

TEST_F(SceneMainTest, StartsHiddenThenShowsTheMainScreenATenthOfASecondIn) {
    // Zero seconds round to zero frames, so the checks below see the hub after exactly one frame,
    // well before the 0.1 second mark.
    Open(0);
    engine.RunFrames(1);
    for (int i = 0; i < Scene_Main::kElementCount; ++i) EXPECT_FALSE(hub->IsShown(static_cast<E>(i))) << i;
    EXPECT_FALSE(hub->ElementObject(E::MainMenu)->activeSelf()) << "hidden until its show plays";
    EXPECT_EQ(TouchLayers(), (Strings{"UI", "Default"}));
    RunSeconds(0.1f);
    EXPECT_TRUE(MainScreenShown());
    EXPECT_EQ(Title(), "MAIN MENU");
    EXPECT_FALSE(hub->IsShown(E::DailyReward));
}

// The wake-up runs as the hub's file is loaded, on the frame of the screen before it: a list of a
// woken dialog is filled before the hub's first frame, and its dialog is asleep again.
TEST_F(SceneMainTest, TheLoadedHubWakesItsElementsBeforeItsFirstFrame) {
    ASSERT_TRUE(engine.LoadSceneNow("Main"));
    hub = dynamic_cast<Scene_Main*>(game::Scene::Get());
    ASSERT_NE(hub, nullptr);
    // The shop's dialog is already asleep again at this point, so the search has to include
    // inactive objects.
    auto* shop = engine.scene().FindObjectOfType<game::EquipmentShop>(true);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->content);
    EXPECT_GT(shop->content->children().size(), 0u) << "its offers are laid out already";
    EXPECT_FALSE(hub->ElementObject(E::Shop)->activeSelf());
    EXPECT_TRUE(hub->ElementObject(E::Frame)->activeSelf()) << "the frame stays up under its parts";
    // Laying the lists out a second time would add objects, so an unchanged count across the first
    // frame shows the wake-up ran once.
    const size_t objects = engine.scene().ObjectCount();
    engine.RunFrames(1);
    EXPECT_EQ(engine.scene().ObjectCount(), objects) << "the first frame wakes nothing again";
}

TEST_F(SceneMainTest, EachFullScreenDialogHasItsTitleReplacesTheMainScreenAndClosesBackToTheMenu) {
    Open();
    for (const FullScreen& k : kFullScreens) {
        SCOPED_TRACE(k.title);
        // Run by name instead of calling Show, so the operation that a scene button names is
        // covered too.
        Run(k.show);
        EXPECT_TRUE(hub->IsShown(k.element));
        EXPECT_EQ(Title(), k.title);
        EXPECT_TRUE(MainScreenHidden());
        // The hide below would be dropped while the dialog still slides in, so the animation has
        // to end first.
        Settle();
        EXPECT_TRUE(hub->ElementObject(k.element)->activeInHierarchy());
        Run(k.hide);
        EXPECT_FALSE(hub->IsShown(k.element));
        EXPECT_TRUE(MainScreenShown());
        EXPECT_EQ(Title(), "MAIN MENU");
        // Hiding clears the shown flag at once, but the object stays active while it slides out;
        // only after settling can it be expected inactive.
        Settle();
        EXPECT_FALSE(hub->ElementObject(k.element)->activeInHierarchy()) << "slid out";
    }
}

TEST_F(SceneMainTest, ARepeatedOrEarlyRequestIsDroppedAndRunsNothingAfterIt) {
    Open();
    hub->Show(E::Shop);
    // Two frames start the slide but are far too few to end it, so both requests below arrive in
    // mid-animation.
    engine.RunFrames(2);
    hub->Show(E::Shop);  // a double tap
    hub->Hide(E::Shop);  // closing while it still slides in
    EXPECT_TRUE(hub->IsShown(E::Shop)) << "the shop stays open";
    EXPECT_FALSE(MainScreenShown()) << "a refused hide does not bring the main screen back";
    Settle();

    // A second full-screen dialog may open over the first; a refused show of the first then keeps
    // the second's title.
    hub->Show(E::Setting);
    Settle();
    EXPECT_EQ(Title(), "SETTING");
    // The shop is still shown under the settings, so this show is refused and must not put "SHOP"
    // back as the title.
    hub->Show(E::Shop);
    EXPECT_EQ(Title(), "SETTING");
    // Closing either shows the main screen again.
    hub->Hide(E::Shop);
    EXPECT_TRUE(MainScreenShown());
    EXPECT_EQ(Title(), "MAIN MENU");
    EXPECT_TRUE(hub->IsShown(E::Setting));

    // The main screen's parts follow the same rule.
    Settle();
    // Both calls fall in the same frame: the hide is accepted and starts the slide, the show
    // arrives during it and is dropped, so both menu parts stay hidden.
    hub->HideMenu();
    hub->ShowMenu();  // still sliding out
    EXPECT_FALSE(hub->IsShown(E::MainMenu));
    EXPECT_FALSE(hub->IsShown(E::SubMenu));
}

TEST_F(SceneMainTest, TheMainScreenGroupsShowAndHideTheirParts) {
    Open();
    struct Case {
        const char* name;
        SceneEvent hide, show;
        std::vector<E> parts;
    };
    const Case cases[] = {
        {"menu", SceneEvent::HideMenu, SceneEvent::ShowMenu, {E::MainMenu, E::SubMenu}},
        {"frame", SceneEvent::HideFrame, SceneEvent::ShowFrame, {E::Frame}},
        {"popup", SceneEvent::HidePopup, SceneEvent::ShowPopup, {E::Popup}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        game::Scene::TriggerEvent(k.hide);
        for (E e : k.parts) EXPECT_FALSE(hub->IsShown(e));
        // Without this wait the show event would meet parts still sliding out and be refused.
        Settle();
        game::Scene::TriggerEvent(k.show);
        for (E e : k.parts) EXPECT_TRUE(hub->IsShown(e));
        Settle();
    }
    // Takes away only the two character parts; the menu must remain.
    hub->HideMainDialog();
    EXPECT_FALSE(hub->IsShown(E::CharacterSelected));
    EXPECT_FALSE(hub->IsShown(E::CharacterList));
    EXPECT_TRUE(hub->IsShown(E::MainMenu));
    // The frame animates only its children and stays up under them.
    hub->Hide(E::Frame);
    Settle();
    EXPECT_TRUE(hub->ElementObject(E::Frame)->activeSelf());
}

TEST_F(SceneMainTest, InformationDialogsLeaveOnlyTheUiLayerTouchableUntilTheLastCloses) {
    Open();
    game::Scene::TriggerEvent(SceneEvent::ShowCharacterInfo);
    EXPECT_TRUE(hub->IsShown(E::CharacterInfo));
    EXPECT_EQ(TouchLayers(), Strings{"UI"});
    EXPECT_EQ(Title(), "MAIN MENU") << "no title change";
    EXPECT_TRUE(MainScreenShown()) << "it lies over the hub";
    hub->Hide(E::CharacterInfo);  // still opening: dropped
    // A refused hide must not widen the touch layers, or the hub underneath would react while the
    // dialog is still up.
    EXPECT_EQ(TouchLayers(), Strings{"UI"});
    Settle();
    // Now two information dialogs are open. Closing the first keeps the touch limited to "UI", and
    // closing the second brings "Default" back.
    game::Scene::TriggerEvent(SceneEvent::ShowSkillInfo);
    Settle();
    game::Scene::TriggerEvent(SceneEvent::HideCharacterInfo);
    EXPECT_EQ(TouchLayers(), Strings{"UI"}) << "the skill information is still open";
    game::Scene::TriggerEvent(SceneEvent::HideSkillInfo);
    EXPECT_EQ(TouchLayers(), (Strings{"UI", "Default"}));

    struct Case {
        SceneEvent show, hide;
        E element;
    };
    for (const Case& k :
         {Case{SceneEvent::ShowStageInfo, SceneEvent::HideStageInfo, E::StageInfo},
          Case{SceneEvent::ShowEquipmentInfo, SceneEvent::HideEquipmentInfo, E::EquipmentInfo},
          Case{SceneEvent::ShowConsumableInfo, SceneEvent::HideConsumableInfo, E::ConsumableInfo}}) {
        SCOPED_TRACE(engine::EnumName(k.show));
        // Lets the dialog closed before this pass finish sliding out, which on the first pass is
        // the skill information.
        Settle();
        game::Scene::TriggerEvent(k.show);
        EXPECT_TRUE(hub->IsShown(k.element));
        EXPECT_EQ(TouchLayers(), Strings{"UI"});
        Settle();
        game::Scene::TriggerEvent(k.hide);
        EXPECT_FALSE(hub->IsShown(k.element));
        EXPECT_EQ(TouchLayers(), (Strings{"UI", "Default"}));
    }
}

TEST_F(SceneMainTest, ADueDailyRewardOpensFirstAndClosingItShowsTheMainScreen) {
    SetDailyRewardDue(true);
    // Three frames, 0.05 seconds, is before the hub's decision; the six frames that follow bring
    // it to 0.15, just past it.
    Open(0.05f);
    EXPECT_FALSE(hub->IsShown(E::DailyReward));
    RunSeconds(0.1f);
    EXPECT_TRUE(hub->IsShown(E::DailyReward));
    EXPECT_EQ(Title(), "DAILY REWARD");
    EXPECT_TRUE(MainScreenHidden());
    Settle();
    // The main screen has not been shown in this run yet, so closing the reward has to show it for
    // the first time, not merely restore it.
    hub->Hide(E::DailyReward);
    EXPECT_TRUE(MainScreenShown());
    EXPECT_EQ(Title(), "MAIN MENU");
}

TEST_F(SceneMainTest, TheRatePromptComesAtFourStoryPointsUntilRatedOrDeclined) {
    struct Case {
        int stage, subStage;
        bool rated, prompt;
    };
    // The prompt belongs to 1-5, 2-1, 3-1 and 4-1. The other rows are near misses such as 1-4, 1-6
    // and 5-1, and the last is a right point with the rating already settled.
    const Case cases[] = {
        {1, 5, false, true},  {2, 1, false, true},  {3, 1, false, true},  {4, 1, false, true},
        {1, 6, false, false}, {1, 4, false, false}, {2, 2, false, false}, {5, 1, false, false},
        {1, 1, false, false}, {1, 5, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.stage) + "-" + std::to_string(k.subStage) + (k.rated ? " rated" : ""));
        GameData::storyStage = k.stage;
        GameData::storySubStage = k.subStage;
        GameData::rateApp = k.rated;
        Open(0.05f);
        EXPECT_FALSE(engine::RateDialog::IsOpen());
        RunSeconds(0.1f);
        EXPECT_EQ(engine::RateDialog::IsOpen(), k.prompt);
        // Closes the prompt so that the next case starts without one, as its first check expects.
        if (engine::RateDialog::IsOpen()) engine::RateDialog::Choose(engine::RateResult::Later);
    }
}

TEST_F(SceneMainTest, RatingOrDecliningIsRememberedAndSavedLaterIsNot) {
    struct Case {
        engine::RateResult result;
        bool remembered;
    };
    for (const Case& k : {Case{engine::RateResult::Later, false}, Case{engine::RateResult::Rate, true},
                          Case{engine::RateResult::Decline, true}}) {
        SCOPED_TRACE(engine::EnumName(k.result));
        GameData::rateApp = false;
        // Stores false as the baseline, so a true read back later can only come from the answer
        // given in this pass.
        GameData::SavePlayer();
        GameData::storyStage = 1;
        GameData::storySubStage = 5;
        // Links recorded in an earlier pass would upset the count of one below.
        engine::Links::ClearRecorded();
        Open(0.2f);
        ASSERT_TRUE(engine::RateDialog::IsOpen());
        engine::RateDialog::Choose(k.result);
        engine.RunFrames(1);
        EXPECT_EQ(GameData::rateApp, k.remembered);
        // Memory is set to the opposite value so that the reload has to supply the right one. For
        // Rate it becomes false and true must come back; for Later it becomes true and the stored
        // false must come back.
        GameData::rateApp = !k.remembered;
        GameData::LoadPlayer();
        EXPECT_EQ(GameData::rateApp, k.remembered) << "as saved";
        if (k.result == engine::RateResult::Rate) {
            ASSERT_EQ(engine::Links::Recorded().size(), 1u);
            EXPECT_NE(engine::Links::Recorded()[0].find("/store/apps/details?id="), std::string::npos);
        }
    }
}

TEST_F(SceneMainTest, ChoosingAStageOrTheTutorialLeavesForTheLoadingSceneAQuarterSecondLater) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "stage");
        GameData::gameMode = GameMode::StoryMode;
        GameData::playStage = 3;
        GameData::playSubStage = 2;
        GameData::stageRewardSlots = 4;
        Open();
        if (tutorial)
            hub->OnTutorial();
        else
            game::Scene::TriggerEvent(SceneEvent::StageSelect);
        // Mode and stage are set at once, before the scene changes. The tutorial replaces 3, 2 and
        // 4 with stage 0, sub-stage 0 and one reward slot, while a chosen stage leaves them as
        // they were.
        EXPECT_EQ(GameData::gameMode, tutorial ? GameMode::Tutorial : GameMode::StoryMode);
        EXPECT_EQ(GameData::playStage, tutorial ? 0 : 3);
        EXPECT_EQ(GameData::playSubStage, tutorial ? 0 : 2);
        EXPECT_EQ(GameData::stageRewardSlots, tutorial ? 1 : 4);
        // Twelve frames, 0.2 seconds, is still short of the quarter second; six more reach 0.3 and
        // the loading scene.
        RunSeconds(0.2f);
        EXPECT_EQ(engine.scene().name(), "Main");
        RunSeconds(0.1f);
        EXPECT_EQ(engine.scene().name(), "Load");
    }
}

TEST_F(SceneMainTest, OpeningTheCreditsRestartsTheRollFromItsBeginning) {
    Open();
    hub->Show(E::Credit);
    RunSeconds(3);
    auto* roll = hub->ElementObject(E::Credit)->transform().Find("RollFrame/Roll");
    ASSERT_NE(roll, nullptr);
    auto* loop = roll->gameObject().GetComponent<game::ScrollingLoop>();
    ASSERT_NE(loop, nullptr);
    EXPECT_NE(roll->localPosition().y, loop->startPoint.y) << "it has been rolling";
    hub->Hide(E::Credit);
    Settle();
    hub->Show(E::Credit);
    // No frame runs between the show and this check, so the restart has to happen within Show
    // itself.
    EXPECT_EQ(roll->localPosition().y, loop->startPoint.y);
}

TEST_F(SceneMainTest, TheCreditRollDrawsNothingOutsideItsFrame) {
    Open();
    hub->Show(E::Credit);
    Settle();
    engine::Transform* frameObject = hub->ElementObject(E::Credit)->transform().Find("RollFrame");
    ASSERT_NE(frameObject, nullptr);
    auto* area = frameObject->gameObject().GetComponent<engine::UiScrollArea>();
    engine::Transform* roll = frameObject->Find("Roll");
    ASSERT_TRUE(area && roll);
    const test_support::ClipFrame frame = test_support::ClipFrameOf(*area);
    ASSERT_NE(frame.camera, nullptr);
    auto& render = *engine.GetService<engine::RenderService>();
    // Lines enter at the bottom edge, pass through and leave at the top one.
    for (float seconds : {0.0f, 4.0f, 5.0f}) {
        RunSeconds(seconds);
        const auto change = test_support::PixelsChangedByShowing(render, roll->gameObject(), frame.screen);
        EXPECT_EQ(change.outside, 0) << "at " << roll->localPosition().y;
        // Guards the check above, which a roll that draws nothing would also pass.
        EXPECT_GT(change.inside, 0) << "the roll shows";
    }
    test_support::SaveScreenshot(render, "main_credit_roll");
}

TEST_F(SceneMainTest, TheSettingTogglesShowTheStoredSettingsWithoutSavingThem) {
    // Set in memory only, so the stored settings keep their own values for the reload at the end
    // to tell apart.
    GameData::volumeMusic = 0;
    GameData::volumeSound = 1;
    GameData::vibrateEnabled = false;
    Open();
    hub->Show(E::Setting);
    Settle();
    // Gives null when the dialog has no child of that name, which the three ASSERTs below catch
    // before the toggles are read.
    auto toggle = [&](const char* name) {
        engine::Transform* t = hub->ElementObject(E::Setting)->transform().Find(name);
        return t ? t->gameObject().GetComponent<engine::UiToggle>() : nullptr;
    };
    ASSERT_NE(toggle("MusicToggle"), nullptr);
    ASSERT_NE(toggle("SoundToggle"), nullptr);
    ASSERT_NE(toggle("VibrateToggle"), nullptr);
    EXPECT_FALSE(toggle("MusicToggle")->IsOn());
    EXPECT_TRUE(toggle("SoundToggle")->IsOn());
    EXPECT_FALSE(toggle("VibrateToggle")->IsOn());
    // Memory holds 0 for the music while the store holds 1. Had setting the toggles triggered a
    // save, the reload would bring back 0.
    GameData::LoadSettings();
    EXPECT_EQ(GameData::volumeMusic, 1) << "the shown settings were not saved";
}

TEST_F(SceneMainTest, TheShippedSceneLoadsWithoutReports) {
    Open();
    EXPECT_EQ(log.Count("data:"), 0u);
    EXPECT_EQ(log.Count("Scene_Main"), 0u);
}

}  // namespace
