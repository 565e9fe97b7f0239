// The stage map through the real main scene for a player who has beaten every stage: each page of the
// story and the challenge shows its stage's title and one button per sub-stage, and the first button of
// every page opens that stage's information and starts its battle, on the stage's own background. The
// map pages and a frame of each battle are written to the build's screenshots folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/render/text_mesh.h"
#include "game/data/game_data.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level.h"
#include "game/levels/main_stage_level.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"
#include "main_scene.h"
#include "screenshots.h"
#include "ui_input.h"

namespace {

using game::GameData;
using game::GameMode;

class StageMapPagesTest : public test_support::MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        // Every stage beaten: the map opens on its last page and every button is open.
        GameData::storyStage = game::LevelSettings::MaxStoryStage() + 1;
        GameData::challengeStage = game::LevelSettings::MaxChallengeStage() + 1;
        GameData::SavePlayer();
        // The heroes those stages unlock were already greeted, so no popup covers the map.
        for (auto& hero : GameData::characters) hero.isAlert = true;
        GameData::SaveHeroes();
    }

    game::StagePadControl& Map(const char* mode) {
        engine::GameObject* canvas = engine.scene().Find("Canvas", true);
        engine::Transform* t = canvas->transform().Find(std::string("StageSelectDialog/Content/") + mode);
        EXPECT_NE(t, nullptr) << mode;
        return *t->gameObject().GetComponent<game::StagePadControl>();
    }

    // Opens the map on a mode's tab and pages back from the last page to `page`.
    game::StagePadControl& OpenPage(const char* mode, int page, int count) {
        Tap("MainMenu/StageButton");
        EXPECT_EQ(Title(), "STAGE SELECT");
        Tap(std::string("StageSelectDialog/Content/ModeTabs/") + mode + "Tab");
        game::StagePadControl& map = Map(mode);
        EXPECT_EQ(static_cast<int>(map.stagePad.size()), count) << "a page a stage";
        EXPECT_EQ(map.selectedIndex, static_cast<int>(map.stagePad.size()) - 1)
            << "the map opens on the last beaten page";
        while (map.selectedIndex > page && !HasFatalFailure())
            Tap(std::string("StageSelectDialog/Content/") + mode + "/Previous");
        EXPECT_EQ(map.selectedIndex, page);
        return map;
    }

    // Taps the page's first button and the information's start, and checks the battle that opens.
    void StartFirstSubStage(const char* mode, GameMode gameMode, const char* battleScene, int stage,
                            int count, const std::string& shownName) {
        game::StagePadControl& map = OpenPage(mode, stage - 1, count);
        const game::StagePad* pad =
            map.stagePad[static_cast<size_t>(stage - 1)]->GetComponent<game::StagePad>();
        ASSERT_TRUE(pad->gameObject().activeInHierarchy());
        EXPECT_EQ(pad->stage, stage);
        const auto& table = gameMode == GameMode::StoryMode ? game::LevelSettings::StoryStage()
                                                            : game::LevelSettings::ChallengeStage();
        ASSERT_EQ(pad->stagePadItem.size(), table[static_cast<size_t>(stage)].subStage.size());
        engine::Transform* title = pad->transform().Find("Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->gameObject().GetComponent<engine::TextMesh>()->text, shownName);
        for (size_t k = 1; k < pad->stagePadItem.size(); ++k) {
            const game::StagePadItem& button = *pad->stagePadItem[k];
            EXPECT_TRUE(button.stageButton->activeInHierarchy()) << stage << "-" << k;
            EXPECT_FALSE(button.lockIcon->activeSelf()) << stage << "-" << k;
        }
        test_support::SaveScreenshot(*render, std::string("stage_map_") + mode + "_" + std::to_string(stage));

        Tap(pad->stagePadItem[1]->stageButton->transform());
        game::StageInfo* info = game::StageInfo::Get();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->stageText->text, "Stage " + std::to_string(stage) + "-1");
        Tap(info->startButton->transform());
        EXPECT_EQ(GameData::gameMode, gameMode);
        EXPECT_EQ(GameData::playStage, stage);
        EXPECT_EQ(GameData::playSubStage, 1);

        RunUntilScene(battleScene, 5);
        ASSERT_EQ(engine.scene().name(), battleScene);
        RunSeconds(0.5f);
        auto* level = dynamic_cast<game::MainStageLevel*>(game::Level::Get());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->stage, stage);
        EXPECT_EQ(level->substage, 1);
        TapHud("StartDialog/Buttons/Play");
        ASSERT_EQ(game::Level::state, game::Level::State::Playing);
        // The hero walks right for four seconds, towards the first foes.
        engine::Input::Get()->PlayScript(engine::InputScript::Parse(
            R"([{"frame": 1, "keyDown": "D"}, {"frame": 240, "keyUp": "D"}])", "walk"));
        RunSeconds(4.5f);
        test_support::SaveScreenshot(*render,
                                     std::string("stage_battle_") + mode + "_" + std::to_string(stage));

        test_support::PlayKeyPress("Escape");
        RunSeconds(0.7f);
        ASSERT_EQ(game::Level::state, game::Level::State::Paused);
        TapHud("PauseDialog/Buttons/Exit");
        RunUntilScene("Main", 5);
        ASSERT_EQ(engine.scene().name(), "Main");
        RunSeconds(0.7f);
    }
};

TEST_F(StageMapPagesTest, EveryPageShowsItsSubStagesAndStartsItsFirstOne) {
    EnterHub();
    struct Case {
        const char* mode;
        GameMode gameMode;
        const char* battleScene;
        int count;
        const char* title;
    };
    const Case cases[] = {
        {"Story", GameMode::StoryMode, "BattleStoryMode", game::LevelSettings::MaxStoryStage(), "Stage "},
        {"Challenge", GameMode::ChallengeMode, "BattleChallengeMode",
         game::LevelSettings::MaxChallengeStage(), "Challenge "},
    };
    for (const Case& c : cases) {
        for (int stage = 1; stage <= c.count; ++stage) {
            SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(stage));
            StartFirstSubStage(c.mode, c.gameMode, c.battleScene, stage, c.count,
                               c.title + std::to_string(stage));
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
