// The main scene as the player meets it, on a save file: from the title's start button into the hub,
// every full-screen dialog opened by its button and closed by its close button, another hero chosen in
// the hero list, a story stage picked on the map and started, the battle paused with the back key and
// left through the pause dialog, and the hub again. Every step is a tap or a key played as input; the
// frames of the hub, the hero information, the stage map and the stage information are written to the
// build's screenshots folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/levels/level.h"
#include "game/levels/main_stage_level.h"
#include "game/roster/character_list.h"
#include "game/roster/character_list_item.h"
#include "game/roster/character_selected.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"
#include "game/ui/hud/panel.h"
#include "game/ui/scenes/scene_main.h"
#include "screenshots.h"
#include "test_world.h"
#include "ui_input.h"

namespace {

using game::GameData;

class MainSceneWalkthroughTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        render = &InstallServices();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(engine::KeyValueStore::Instance().OpenFile(save));
        engine::Clock::SetFake(game::testing::kStartTime);
        GameData::Load();
        GameData::tutorial = true;
        GameData::rateApp = true;
        GameData::guide = 99;  // the guided tour is over, so its pointer stays out of the frames
        GameData::SetTimer("DailyReward", game::testing::kStartTime.AddDays(1));
        GameData::SavePlayer();
    }
    void TearDown() override {
        game::Level::state = game::Level::State::None;
        engine::KeyValueStore::Instance().Reset();  // the save file closes before its folder goes
        std::filesystem::remove_all(dir);
    }

    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Runs half seconds until the named scene is the running one (at most `seconds`).
    void RunUntilScene(const std::string& name, float seconds) {
        for (float waited = 0; waited < seconds && engine.scene().name() != name; waited += 0.5f)
            RunSeconds(0.5f);
    }
    void TapPixel(engine::Vec2 pixel) {
        test_support::PlayTap(pixel);
        RunSeconds(0.7f);
    }
    void Tap(const engine::Transform& target) {
        ASSERT_TRUE(target.gameObject().activeInHierarchy()) << target.gameObject().name();
        TapPixel(test_support::UiPixel(target));
    }
    // A tap on the centre of a hub object, wherever the layout puts it.
    void Tap(const std::string& pathInCanvas) {
        engine::GameObject* canvas = engine.scene().Find("Canvas", true);
        ASSERT_NE(canvas, nullptr);
        engine::Transform* t = canvas->transform().Find(pathInCanvas);
        ASSERT_NE(t, nullptr) << pathInCanvas;
        Tap(*t);
    }
    // A tap on a battle HUD object.
    void TapHud(const std::string& path) {
        ASSERT_NE(game::Panel::Get(), nullptr);
        engine::Transform* t = game::Panel::Get()->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        Tap(*t);
    }
    std::string Title() {
        auto* hub = dynamic_cast<game::Scene_Main*>(game::Scene::Get());
        return hub && hub->titleText ? hub->titleText->text : "(no hub)";
    }
    template <class T>
    T* Only() {
        return engine.scene().FindObjectOfType<T>(true);
    }

    // One folder per process: the suite runs as separate processes side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brawl-walkthrough-test-" + std::to_string(getpid()));
    std::filesystem::path save = dir / "progress.db";
    engine::RenderService* render = nullptr;
};

TEST_F(MainSceneWalkthroughTest, FromTheTitleThroughEveryDialogTheHeroListAndAStoryBattleBackToTheHub) {
    // A second hero is owned (and already greeted), so the hero list has an entry to choose.
    const int startHero = GameData::playerCharacter;
    const int otherHero = startHero == 0 ? 1 : 0;
    ASSERT_LT(otherHero, static_cast<int>(GameData::characters.size()));
    auto& owned = GameData::characters[static_cast<size_t>(otherHero)];
    owned.isUnlock = owned.isAlert = true;
    GameData::SaveHeroes();

    ASSERT_TRUE(engine.LoadSceneNow("Home"));
    RunSeconds(0.7f);
    TapPixel({640, 520});  // the title's START
    ASSERT_EQ(engine.scene().name(), "Main");
    RunSeconds(0.5f);
    EXPECT_EQ(Title(), "MAIN MENU");
    test_support::SaveScreenshot(*render, "main");

    struct Case {
        const char* button;
        const char* dialog;
        const char* title;
        const char* screenshot;  // or nullptr
    };
    const Case cases[] = {
        {"MainMenu/StageButton", "StageSelectDialog", "STAGE SELECT", nullptr},
        {"MainMenu/HeroButton", "CharacterBaseDialog", "CHARACTER INFO", "hero_base"},
        {"MainMenu/HeroShopButton", "CharacterShopDialog", "CHARACTER SHOP", nullptr},
        {"MainMenu/ShopButton", "ShopDialog", "SHOP", nullptr},
        {"MainMenu/InventoryButton", "InventoryDialog", "INVENTORY", nullptr},
        {"SubMenu/FreeCoinButton", "ActionRewardDialog", "FREE COIN", nullptr},
        {"SubMenu/AchievementButton", "AchievementDialog", "ACHIEVEMENT", nullptr},
        {"SubMenu/DailyRewardButton", "DailyRewardDialog", "DAILY REWARD", nullptr},
        {"SubMenu/SettingButton", "SettingDialog", "SETTING", nullptr},
        {"SubMenu/CreditButton", "CreditDialog", "CREDIT", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        Tap(k.button);
        EXPECT_EQ(Title(), k.title);
        if (k.screenshot) test_support::SaveScreenshot(*render, k.screenshot);
        Tap(std::string(k.dialog) + "/CloseButton");
        EXPECT_EQ(Title(), "MAIN MENU");
    }
    ASSERT_EQ(engine.scene().name(), "Main");

    // The hero list holds the other owned hero; its select button makes it the hero, kept in the file.
    game::CharacterList* list = Only<game::CharacterList>();
    ASSERT_NE(list, nullptr);
    game::CharacterListItem* entry = nullptr;
    for (engine::Transform* child : list->listArea->content->children())
        if (auto* item = child->gameObject().GetComponent<game::CharacterListItem>();
            item && !child->gameObject().IsDestroying() && item->characterId == otherHero)
            entry = item;
    ASSERT_NE(entry, nullptr) << "the owned hero is listed";
    Tap(entry->selectButton->transform());
    EXPECT_EQ(GameData::playerCharacter, otherHero);
    {
        engine::KeyValueStore onDisk;
        ASSERT_TRUE(onDisk.OpenFile(save));
        EXPECT_EQ(onDisk.GetInt("KVR_Player_Character"), otherHero);
    }
    const std::string heroName = Only<game::CharacterSelected>()->nameText->text;

    // The stage map, a story stage's information, and its start button.
    Tap("MainMenu/StageButton");
    ASSERT_EQ(Title(), "STAGE SELECT");
    test_support::SaveScreenshot(*render, "stage_map");
    engine::GameObject* canvas = engine.scene().Find("Canvas", true);
    engine::Transform* story = canvas->transform().Find("StageSelectDialog/Content/Story");
    ASSERT_NE(story, nullptr);
    auto* map = story->gameObject().GetComponent<game::StagePadControl>();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->stagePad.empty());
    const game::StagePadItem& first = *map->stagePad[0]->GetComponent<game::StagePad>()->stagePadItem[1];
    Tap(first.stageButton->transform());
    game::StageInfo* info = game::StageInfo::Get();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->stageText->text, "Stage 1-1");
    test_support::SaveScreenshot(*render, "stage_info");
    Tap(info->startButton->transform());

    // The loading scene opens the battle of the chosen mode and stage.
    EXPECT_EQ(GameData::gameMode, game::GameMode::StoryMode);
    EXPECT_EQ(GameData::playStage, 1);
    EXPECT_EQ(GameData::playSubStage, 1);
    RunUntilScene("BattleStoryMode", 5);
    ASSERT_EQ(engine.scene().name(), "BattleStoryMode");
    RunSeconds(0.5f);
    auto* level = dynamic_cast<game::MainStageLevel*>(game::Level::Get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->stage, 1);
    EXPECT_EQ(level->substage, 1);
    EXPECT_EQ(level->levelTitle, "Level 1-1");
    ASSERT_EQ(game::Level::state, game::Level::State::Ready);

    // Play, pause with the back key, and leave through the pause dialog's exit button.
    TapHud("StartDialog/Buttons/Play");
    ASSERT_EQ(game::Level::state, game::Level::State::Playing);
    test_support::PlayKeyPress("Escape");
    RunSeconds(0.7f);
    ASSERT_EQ(game::Level::state, game::Level::State::Paused);
    TapHud("PauseDialog/Buttons/Exit");
    EXPECT_EQ(GameData::gameMode, game::GameMode::None);

    // Through the loading scene back into the hub, with the chosen hero.
    RunUntilScene("Main", 5);
    ASSERT_EQ(engine.scene().name(), "Main");
    RunSeconds(0.7f);
    EXPECT_EQ(Title(), "MAIN MENU");
    EXPECT_EQ(Only<game::CharacterSelected>()->nameText->text, heroName);
}

}  // namespace
