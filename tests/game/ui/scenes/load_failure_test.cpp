// A stage chosen on the hub whose battle scene cannot be loaded (its file missing, so the mode's row
// names a scene that does not exist, or its file broken or no scene) never strands the player on
// "Loading...": the loading scene logs why and goes back to the hub, whose notice line says the loading
// failed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/asset_paths.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"
#include "game/ui/scenes/scene_load.h"
#include "game/ui/scenes/scene_main.h"
#include "main_scene.h"
#include "screenshots.h"

namespace {

namespace fs = std::filesystem;
using game::GameData;

// The shipped data seen through a folder of links, where one scene file can be taken away or broken.
class LoadFailureTest : public test_support::MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        shipped = engine::AssetPaths::Root();
        fs::remove_all(assets);
        fs::create_directories(assets / "scenes");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "scenes"))
            fs::create_symlink(entry.path(), assets / "scenes" / entry.path().filename());
        engine::AssetPaths::SetRoot(assets);
    }
    void TearDown() override {
        engine::AssetPaths::SetRoot(shipped);
        fs::remove_all(assets);
        MainSceneTest::TearDown();
    }

    // From the hub: the stage map, stage 1-1's information and its start button.
    void StartStoryOneOne() {
        Tap("MainMenu/StageButton");
        engine::GameObject* canvas = engine.scene().Find("Canvas", true);
        ASSERT_NE(canvas, nullptr);
        engine::Transform* story = canvas->transform().Find("StageSelectDialog/Content/Story");
        ASSERT_NE(story, nullptr);
        auto* map = story->gameObject().GetComponent<game::StagePadControl>();
        ASSERT_TRUE(map && !map->stagePad.empty());
        const auto& first = *map->stagePad[0]->GetComponent<game::StagePad>()->stagePadItem[1];
        Tap(first.stageButton->transform());
        ASSERT_NE(game::StageInfo::Get(), nullptr);
        Tap(game::StageInfo::Get()->startButton->transform());
        ASSERT_EQ(GameData::gameMode, game::GameMode::StoryMode);
    }

    fs::path shipped;
    fs::path assets = fs::temp_directory_path() / ("brawl-load-failure-test-" + std::to_string(getpid()));
};

TEST_F(LoadFailureTest, ABattleThatCannotLoadSendsThePlayerBackToTheHubWithTheNotice) {
    const std::string battle(game::ModeRowOf(game::GameMode::StoryMode).battleScene);
    struct Case {
        const char* name;
        const char* contents;  // of the battle's scene file; nullptr: there is none
        const char* logged;    // the reason in the log
    };
    const Case cases[] = {
        {"missing", nullptr, "no scene named"},
        {"broken", "{\"objects\": [ {\"name\": ", "not valid JSON"},
        {"no_objects", "{\"name\": \"BattleStoryMode\"}", "holds no list of objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(assets / "scenes" / (battle + ".json"));
        if (c.contents) std::ofstream(assets / "scenes" / (battle + ".json")) << c.contents;
        EnterHub();
        engine::LogCapture log;
        StartStoryOneOne();
        RunUntilScene("Load", 2);
        ASSERT_EQ(engine.scene().name(), "Load");
        test_support::SaveScreenshot(*render, std::string("load_failed_loading_") + c.name);
        RunUntilScene("Main", 5);
        ASSERT_EQ(engine.scene().name(), "Main") << "back where the stage was chosen";
        EXPECT_EQ(engine.pendingScene(), "");
        EXPECT_EQ(log.Count(spdlog::level::err, "\"" + battle + "\" cannot be loaded"), 1u);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(GameData::gameMode, game::GameMode::None) << "no mode is played";

        // The notice has faded in on the hub's notice line, over the main menu.
        RunSeconds(1.5f);
        auto* hub = dynamic_cast<game::Scene_Main*>(game::Scene::Get());
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->noticeText);
        EXPECT_EQ(hub->noticeText->text, game::Scene_Load::kLoadFailedNotice);
        EXPECT_GT(hub->noticeText->color.a, 0.9f);
        EXPECT_EQ(Title(), "MAIN MENU");
        test_support::SaveScreenshot(*render, std::string("load_failed_back_on_the_hub_") + c.name);

        // The hub answers again: the stage map opens.
        Tap("MainMenu/StageButton");
        EXPECT_EQ(Title(), "STAGE SELECT");
    }
}

}  // namespace
