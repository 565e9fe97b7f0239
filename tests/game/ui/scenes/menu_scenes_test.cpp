// The start, loading and home scenes, loaded from their shipped files and run headless.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/scene_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "game/adverts/video_ads_helper.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/data/settings/game_settings.h"
#include "game/ui/scenes/scene_home.h"
#include "store_rows.h"
#include "test_world.h"

namespace {

namespace fs = std::filesystem;
using game::GameData;
using game::GameMode;

class MenuScenesTest : public testing_support::TestWorld {
  protected:
    void SetUp() override { InstallServices(); }

    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    const std::string& SceneName() { return engine.scene().name(); }

    // The texts the player can read now: every active, non-empty text of the scene.
    std::set<std::string> VisibleTexts() {
        std::set<std::string> texts;
        for (engine::TextMesh* t : engine.scene().FindObjectsOfType<engine::TextMesh>())
            if (!t->text.empty()) texts.insert(t->text);
        return texts;
    }

    // The scene was opened; one the game does not ship yet is asked for and the request logged.
    void ExpectOpened(const std::string& scene) {
        if (engine::SceneFileExists(scene))
            EXPECT_EQ(SceneName(), scene);
        else
            EXPECT_TRUE(log.Contains("no scene named \"" + scene + "\"")) << scene;
    }

    engine::LogCapture log;
};

TEST_F(MenuScenesTest, TheStartSceneShowsItsLogoForOneSecond) {
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
    EXPECT_NE(engine.scene().Find("Logo"), nullptr) << "the logo, hidden in the file, is shown";
    RunSeconds(0.95f);
    EXPECT_EQ(SceneName(), "Start");
    RunSeconds(0.1f);
    EXPECT_EQ(SceneName(), "Load");
}

TEST_F(MenuScenesTest, TheFirstVisitOfLoadLoadsTheProgressStartsTheAdvertsAndOpensHome) {
    ASSERT_TRUE(engine.LoadSceneNow("Load"));
    EXPECT_TRUE(GameData::IsLoaded());
    EXPECT_EQ(GameData::coin, game::GameSettings::CoinStart()) << "a new save";
    EXPECT_EQ(game::Scene::Get(), nullptr) << "the loading scene has no event bus";
    RunSeconds(0.45f);
    EXPECT_TRUE(engine::Adverts::GameId().empty());
    EXPECT_FALSE(game::VideoAdsHelper::isInitializing);
    RunSeconds(0.1f);
    EXPECT_FALSE(engine::Adverts::GameId().empty()) << "the adverts start half a second in";
    EXPECT_TRUE(game::VideoAdsHelper::isInitializing);
    RunSeconds(4.4f);
    EXPECT_TRUE(game::VideoAdsHelper::IsInitialized());
    EXPECT_FALSE(game::VideoAdsHelper::isInitializing);
    EXPECT_EQ(SceneName(), "Load");
    RunSeconds(0.1f);
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_NE(engine.scene().Find(game::VideoAdsHelper::kObjectName), nullptr)
        << "the helper's object came along into the home scene";
}

TEST_F(MenuScenesTest, LaterVisitsOfLoadOnlyRouteByTheGameMode) {
    struct Case {
        GameMode mode;
        float seconds;
        const char* scene;
    };
    const Case cases[] = {
        {GameMode::None, 0.5f, "Main"},
        {GameMode::StoryMode, 1.5f, "BattleStoryMode"},
        {GameMode::SpecialMode, 1.5f, "BattleSpecialMode"},
        {GameMode::Tutorial, 1.5f, "BattleTutorial"},
    };
    GameData::Load();
    game::VideoAdsHelper::Initialize();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scene);
        log.Clear();
        GameData::gameMode = k.mode;
        GameData::coin = 12345;  // in memory only: a reload would put the saved amount back
        ASSERT_TRUE(engine.LoadSceneNow("Load"));
        RunSeconds(k.seconds - 0.05f);
        EXPECT_EQ(log.Count("no scene named"), 0u);
        EXPECT_EQ(SceneName(), "Load");
        // After its wait the loading screen leaves once the next scene's atlases are decoded, one a frame:
        // the hub draws every hero's figure and icon.
        for (int frame = 0; frame < 600 && SceneName() == "Load" && !log.Contains("no scene named"); ++frame)
            engine.RunFrames(1);
        ExpectOpened(k.scene);
        EXPECT_EQ(GameData::coin, 12345) << "progress is loaded once per run";
        EXPECT_FALSE(log.Contains("Video Ads is already")) << "the adverts are started once per run";
        EXPECT_FALSE(log.Contains("Preparing for Video Ads")) << "the adverts are started once per run";
    }
}

TEST_F(MenuScenesTest, TheHomeSceneSlidesItsDialogInAndHasTheSceneServices) {
    GameData::volumeMusic = 0.25f;
    ASSERT_TRUE(engine.LoadSceneNow("Home"));
    auto* home = dynamic_cast<game::Scene_Home*>(game::Scene::Get());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->startDialog);
    const engine::Vec3 rest{0, -120, 0};
    engine.RunFrames(2);
    EXPECT_LT(home->startDialog->transform().localPosition().y, -360) << "starting below the screen";
    RunSeconds(0.6f);
    EXPECT_EQ(home->startDialog->transform().localPosition(), rest);
    ASSERT_TRUE(home->music);
    EXPECT_FLOAT_EQ(home->music->volume, 0.25f);

    game::Scene::ShowNotice("Welcome back", 1);
    EXPECT_TRUE(VisibleTexts().count("Welcome back"));
    GameData::volumeMusic = 1;
}

// A player who never entered the tutorial starts there; once it was entered, the start opens the main
// scene. Either way through the loading screen, which waits its time for that mode and then opens it.
TEST_F(MenuScenesTest, TheStartButtonOpensTheTutorialUntilItWasEnteredAndThenTheMainScene) {
    struct Case {
        bool tutorialEntered;
        GameMode mode;
        float loadingSeconds;
        const char* scene;
    };
    GameData::Load();
    for (const Case& k : {Case{false, GameMode::Tutorial, 1.5f, "BattleTutorial"},
                          Case{true, GameMode::None, 0.5f, "Main"}}) {
        SCOPED_TRACE(k.scene);
        log.Clear();
        GameData::tutorial = k.tutorialEntered;
        GameData::gameMode = GameMode::StoryMode;
        ASSERT_TRUE(engine.LoadSceneNow("Home"));
        engine.RunFrames(1);
        auto* home = dynamic_cast<game::Scene_Home*>(game::Scene::Get());
        ASSERT_NE(home, nullptr);
        home->OnStart();
        EXPECT_EQ(GameData::gameMode, k.mode);
        engine.RunFrames(1);
        EXPECT_EQ(SceneName(), "Load");
        RunSeconds(k.loadingSeconds - 0.05f);
        EXPECT_EQ(SceneName(), "Load");
        for (int frame = 0; frame < 600 && SceneName() == "Load"; ++frame) engine.RunFrames(1);
        EXPECT_EQ(SceneName(), k.scene);
        EXPECT_EQ(GameData::gameMode, k.mode);
        EXPECT_FALSE(log.Contains("no tutorial battle in this build"));
    }
}

// A first run as the player sees it: logo, loading, title; a tap on START; the save on disk.
class FirstRunTest : public MenuScenesTest {
  protected:
    void SetUp() override {
        MenuScenesTest::SetUp();
        const std::string id = std::to_string(getpid());
        file = fs::temp_directory_path() / ("first_run_" + id + ".db");
        script = fs::temp_directory_path() / ("first_run_" + id + ".json");
        RemoveFiles();
        ASSERT_TRUE(engine::KeyValueStore::Instance().OpenFile(file));
    }
    void TearDown() override {
        engine::KeyValueStore::Instance().Reset();  // the file closes before it is removed
        RemoveFiles();
    }
    void RemoveFiles() {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
        fs::remove(script);
    }

    // The stored value of a key as its SQL literal, read from the file itself; empty when the row is not
    // there.
    std::string StoredValue(const std::string& key) const {
        return test_support::StoredLiteral(test_support::ReadStoreRows(file), key);
    }

    fs::path file, script;
};

TEST_F(FirstRunTest, LogoLoadingAndTitleThenTheStartButton) {
    // The start button sits at (0, -160) of the UI: 160 below the screen's centre, on pixel row 520.
    std::ofstream(script) << R"([{"frame": 420, "down": [640, 520]}, {"frame": 425, "up": true}])";
    ASSERT_TRUE(engine::Input::Get()->PlayScript(script));
    ASSERT_TRUE(engine.LoadSceneNow("Start"));

    engine.RunFrames(30);
    EXPECT_EQ(VisibleTexts(), std::set<std::string>{"KNUCKLE HOUSE GAMES"});
    EXPECT_EQ(StoredValue("DataVersion"), "") << "nothing is saved before the loading scene";

    engine.RunFrames(60);
    EXPECT_EQ(SceneName(), "Load");
    EXPECT_EQ(VisibleTexts(), std::set<std::string>{"Loading..."});
    EXPECT_NE(StoredValue("DataVersion"), "") << "the loading scene stored a new save";
    EXPECT_EQ(StoredValue("KVR_Player_Coin"), std::to_string(game::GameSettings::CoinStart()));
    EXPECT_EQ(StoredValue("KVR_Player_Tutorial"), "0");

    engine.RunFrames(300);
    EXPECT_EQ(SceneName(), "Home");
    const std::set<std::string> title = {"^CFFD54AFFBRAWL", "Tap to start your fight", "START"};
    EXPECT_EQ(VisibleTexts(), title);

    EXPECT_EQ(GameData::gameMode, GameMode::None);
    engine.RunFrames(40);
    EXPECT_EQ(GameData::gameMode, GameMode::Tutorial);
    EXPECT_EQ(SceneName(), "Load");
    EXPECT_EQ(VisibleTexts(), std::set<std::string>{"Loading..."});
    engine.RunFrames(90);
    EXPECT_EQ(SceneName(), "BattleTutorial") << "a new player starts in the tutorial";
}

}  // namespace
