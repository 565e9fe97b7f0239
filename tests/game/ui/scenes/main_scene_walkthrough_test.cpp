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
#include "main_scene.h"
#include "screenshots.h"
#include "ui_input.h"

namespace {

using game::GameData;

using MainSceneWalkthroughTest = test_support::MainSceneTest;

TEST_F(MainSceneWalkthroughTest, FromTheTitleThroughEveryDialogTheHeroListAndAStoryBattleBackToTheHub) {
    // A second hero is owned (and already greeted), so the hero list has an entry to choose.
    const int startHero = GameData::playerCharacter;
    const int otherHero = startHero == 0 ? 1 : 0;
    ASSERT_LT(otherHero, static_cast<int>(GameData::characters.size()));
    auto& owned = GameData::characters[static_cast<size_t>(otherHero)];
    owned.isUnlock = owned.isAlert = true;
    GameData::SaveHeroes();

    EnterHub();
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
