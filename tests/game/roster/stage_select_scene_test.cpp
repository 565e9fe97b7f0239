// The stage select dialog and the stage information dialog of the shipped main scene, run headless: the
// story map on a new save, a tap on a stage, the panel it opens, the start that leaves for the loading
// scene, and the frames the player sees.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_service.h"
#include "engine/render/screenshot_compare.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "engine/ui/ui_item.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/data/settings/level_settings.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"
#include "game/ui/scenes/scene_main.h"
#include "test_world.h"

namespace game {
namespace {

using E = Scene_Main::Element;

// Drives the shipped main scene through real input and compares rendered frames. SetUp prepares
// services, clock and save; a test then changes the save as it needs and calls Open, which loads
// the scene from that state. Changing data after Open would miss whatever the scene reads on
// loading.
class StageSelectSceneTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        render = &InstallServices();
        // The clock is pinned before the save is loaded and timers are set, so countdown texts and
        // reference frames come out the same on each run.
        engine::Clock::SetFake(testing::kStartTime);
        GameData::Load();
        // Due a full day after the pinned start, so it cannot come due during a test.
        GameData::SetTimer("DailyReward", testing::kStartTime.AddDays(1));
        GameData::rateApp = true;
        GameData::guide = 99;  // the guided tour is over, so its pointer stays out of the frames
    }

    void Open() {
        ASSERT_TRUE(engine.LoadSceneNow("Main"));
        // The cast gives null if the loaded scene is of another type, which the next check catches
        // before hub is used.
        hub = dynamic_cast<Scene_Main*>(Scene::Get());
        ASSERT_NE(hub, nullptr);
        RunSeconds(0.6f);
        hub->Show(E::StageSelect);
        // Gives the dialog time to finish opening before a test taps it or compares a frame.
        RunSeconds(0.6f);
    }
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so 0.6 seconds gives
    // 36 frames even if the float product falls slightly short.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    // The path starts below the Canvas. Hidden objects are found too, which the tests use to check
    // that another mode's content is inactive. A missing canvas or path gives null, so callers can
    // assert on it.
    engine::GameObject* Object(const std::string& path) {
        engine::GameObject* canvas = engine.scene().Find("Canvas", true);
        engine::Transform* t = canvas ? canvas->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    // A finger down and up on the object, through the engine's input as the player's touch.
    void Tap(const engine::GameObject& object) {
        // An object hidden by itself or by a parent cannot be touched, so the test stops here and
        // names it.
        ASSERT_TRUE(object.activeInHierarchy()) << object.name();
        const engine::Vec3 at = object.transform().position();
        // Input works in screen coordinates, so the object's position goes through the first UI
        // camera.
        const engine::Vec2 screen = engine::Camera::UiCameras().front()->WorldToScreen({at.x, at.y});
        engine::Input::Get()->FingerDown(0, screen);
        // The frames between down and up let the press be processed before the release. Both
        // happen at the same point, so the touch is a tap and not a drag.
        engine.RunFrames(2);
        engine::Input::Get()->FingerUp(0, screen);
        engine.RunFrames(2);
    }

    engine::RenderService* render = nullptr;
    // Null until Open has loaded the main scene.
    Scene_Main* hub = nullptr;
};

TEST_F(StageSelectSceneTest, StoryMapOpensOnTheFirstStageOfANewSave) {
    Open();
    ASSERT_TRUE(hub->IsShown(E::StageSelect));
    engine::GameObject* story = Object("StageSelectDialog/Content/Story");
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(story->activeInHierarchy());
    const StagePadControl& map = *story->GetComponent<StagePadControl>();
    ASSERT_EQ(map.stagePad.size(), static_cast<size_t>(LevelSettings::MaxStoryStage()));
    EXPECT_EQ(map.selectedIndex, 0);
    const StagePad& page = *map.stagePad[0]->GetComponent<StagePad>();
    // Index 1 is stage 1-1, since button 0 of a page is not set up. On a new save it carries the
    // effect and 1-2 is locked.
    const StagePadItem& first = *page.stagePadItem[1];
    EXPECT_TRUE(first.stageEffect->activeSelf()) << "the stage to play next";
    EXPECT_TRUE(page.stagePadItem[2]->lockIcon->activeSelf());
    EXPECT_EQ(Object("StageSelectDialog/Content/Challenge")->activeSelf(), false) << "one mode at a time";
    render_test::ExpectFrameMatchesReference(*render, "stage_select_story");
}

TEST_F(StageSelectSceneTest, TappingAStageOpensItsInformationAndStartLeavesForTheBattle) {
    Open();
    engine::GameObject* button = Object("StageSelectDialog/Content/Story/Pages");
    ASSERT_NE(button, nullptr);
    const StagePadControl& map = *Object("StageSelectDialog/Content/Story")->GetComponent<StagePadControl>();
    const StagePadItem& first = *map.stagePad[0]->GetComponent<StagePad>()->stagePadItem[1];
    ASSERT_NE(Object("StageInfoDialog/Content/StageInfo"), nullptr);
    ASSERT_NE(StageInfo::Get(), nullptr);
    Tap(*first.stageButton);
    RunSeconds(0.5f);
    ASSERT_TRUE(hub->IsShown(E::StageInfo));
    // Fetched after the tap has opened the dialog; the pointer is used only while the main scene
    // is still loaded.
    StageInfo* panel = StageInfo::Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stageText->text, "Stage 1-1");
    EXPECT_TRUE(panel->startButton->activeSelf());
    render_test::ExpectFrameMatchesReference(*render, "stage_info_story");

    Tap(*panel->startButton);
    // The chosen stage is already in GameData once the tap's frames have run. The scene change
    // needs longer, so the scene name is checked only after another 18 frames.
    EXPECT_EQ(GameData::gameMode, GameMode::StoryMode);
    EXPECT_EQ(GameData::playStage, 1);
    EXPECT_EQ(GameData::playSubStage, 1);
    EXPECT_EQ(GameData::stageRewardSlots, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(engine.scene().name(), "Load");
}

TEST_F(StageSelectSceneTest, DailyBattleTabShowsItsButtonAndCountdown) {
    // Set before Open, so the button finds the timer when the scene loads. The text is still
    // 03:00:00 after more than a second of frames, because running frames does not move the pinned
    // clock; the half second left over is cut off.
    GameData::SetTimer(LevelSettings::DailyBattleTimerKey(), testing::kStartTime.AddSeconds(3 * 3600 + 0.5));
    Open();
    engine::GameObject* tab = Object("StageSelectDialog/Content/ModeTabs/DailyBattleTab");
    ASSERT_NE(tab, nullptr);
    Tap(*tab);
    RunSeconds(0.2f);
    engine::GameObject* daily = Object("StageSelectDialog/Content/DailyBattle");
    ASSERT_TRUE(daily->activeInHierarchy());
    // Choosing a tab hides the content of the mode shown before.
    EXPECT_FALSE(Object("StageSelectDialog/Content/Story")->activeSelf());
    const StagePadItem* button =
        Object("StageSelectDialog/Content/DailyBattle/Pages/Daily/Button")->GetComponent<StagePadItem>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isCountingDown);
    EXPECT_EQ(button->cooldownText->text, "03:00:00");
    render_test::ExpectFrameMatchesReference(*render, "stage_select_daily");
    // The daily battle is still counting down, yet its button opens the panel, which then shows
    // the cooldown as well.
    Tap(*button->stageButton);
    RunSeconds(0.5f);
    ASSERT_TRUE(hub->IsShown(E::StageInfo));
    EXPECT_EQ(StageInfo::Get()->stageText->text, "Daily Battle");
    EXPECT_TRUE(StageInfo::Get()->cooldownText->gameObject().activeSelf());
    render_test::ExpectFrameMatchesReference(*render, "stage_info_daily");
}

}  // namespace
}  // namespace game
