// An achievement claimed in the hub after a real battle reached its goal, on a save file: the kill
// counter one short of the first goal, story stage 1-1 started from the stage map and won at the
// keyboard, back through the loading scene into the hub, whose achievement button now carries the alert;
// the achievement's claim, tapped by an input script, pays the level and stores exactly that.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "game/data/game_data.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/levels/level.h"
#include "game/rewards/achievement.h"
#include "game/rewards/achievement_item.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"
#include "game/shop/character_shop.h"
#include "game/shop/character_shop_item.h"
#include "keyboard_player.h"
#include "menu_test_scene.h"
#include "reward_hub_fixture.h"

namespace reward_hub_test {
namespace {

using game::AchievementItem;
using game::AchievementType;
using game::GameData;
using game::Level;
using test_support::StoredLiteral;

using AchievementHubTest = RewardHubTest;

TEST_F(AchievementHubTest, AKillGoalReachedInAStoryBattleIsClaimedBackInTheHub) {
    const auto& slayer = game::AchievementSettings::Id()[0];
    ASSERT_EQ(slayer.statType, AchievementType::Kill);
    const int goal = slayer.level[0].unlockValue;
    const int reward = slayer.level[0].rewardValue;
    GameData::stats[static_cast<size_t>(AchievementType::Kill)] = goal - 1;
    GameData::SaveStats();

    EnterHub();
    ASSERT_EQ(Title(), "MAIN MENU");
    EXPECT_FALSE(Shown("SubMenu/AchievementButton/Alert")) << "one kill short of the goal";

    // Story stage 1-1 from the stage map, won at the keyboard.
    Tap("MainMenu/StageButton");
    auto* map =
        CanvasPart("StageSelectDialog/Content/Story").gameObject().GetComponent<game::StagePadControl>();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->stagePad.empty());
    Tap(map->stagePad[0]->GetComponent<game::StagePad>()->stagePadItem[1]->stageButton->transform());
    ASSERT_NE(game::StageInfo::Get(), nullptr);
    Tap(game::StageInfo::Get()->startButton->transform());
    RunUntilScene("BattleStoryMode", 5);
    ASSERT_EQ(engine.scene().name(), "BattleStoryMode");
    RunSeconds(0.5f);
    TapHud("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);
    testing_support::KeyboardPlayer player(engine);
    for (int frame = 0; frame < 60 * 90 && Level::state == Level::State::Playing; ++frame) {
        player.PlayFrame(frame);
        engine.RunFrames(1);
    }
    player.Hold(0);
    ASSERT_EQ(Level::state, Level::State::Complete);
    const int kills = GameData::stats[static_cast<size_t>(AchievementType::Kill)];
    ASSERT_GE(kills, goal);
    RunSeconds(1);
    TapHud("CompleteDialog/Buttons/Exit");
    RunUntilScene("Main", 5);
    ASSERT_EQ(engine.scene().name(), "Main");
    RunSeconds(0.7f);
    ASSERT_EQ(Title(), "MAIN MENU");
    EXPECT_TRUE(Shown("SubMenu/AchievementButton/Alert")) << "the goal is reached";
    test_support::SaveScreenshot(*render, "hub_achievement_alert");

    // The achievements: the kill counter and the first achievement's claim.
    Tap("SubMenu/AchievementButton");
    ASSERT_EQ(Title(), "ACHIEVEMENT");
    auto* panel = Only<game::Achievement>();
    ASSERT_NE(panel, nullptr);
    AchievementItem* item = testing_support::ListEntries<AchievementItem>(*panel->content).front();
    ASSERT_EQ(item->achievementId, 0);
    EXPECT_TRUE(item->claimButton->activeInHierarchy());
    EXPECT_EQ(item->descText->text, "Kill " + std::to_string(goal) + " Times");
    EXPECT_EQ(item->statText->text, std::to_string(kills) + " / " + std::to_string(goal));
    EXPECT_EQ(CanvasPart("AchievementDialog/Content/Achievement/Stats/Kill/Value")
                  .gameObject()
                  .GetComponent<engine::TextMesh>()
                  ->text,
              std::to_string(kills));
    test_support::SaveScreenshot(*render, "achievement");

    const int coin = GameData::coin;
    const auto before = Rows();
    Play(TapAt(item->claimButton->transform(), 1));
    const auto after = Rows();
    EXPECT_EQ(test_support::ChangedKeys(before, after),
              (std::set<std::string>{"KVR_Player_Coin", "KVR_Achievement0_Level"}));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), std::to_string(coin + reward));
    EXPECT_EQ(StoredLiteral(after, "KVR_Achievement0_Level"), "1");
    EXPECT_EQ(Only<game::Scene_Main>()->noticeText->text, "Receive " + std::to_string(reward) + " Coin");
    EXPECT_TRUE(item->star1->activeInHierarchy());
    EXPECT_TRUE(item->disableButton->activeInHierarchy());
    EXPECT_EQ(item->descText->text, "Kill " + std::to_string(slayer.level[1].unlockValue) + " Times");
    test_support::SaveScreenshot(*render, "achievement_claimed");

    Tap("AchievementDialog/CloseButton");
    EXPECT_EQ(Title(), "MAIN MENU");
    EXPECT_FALSE(Shown("SubMenu/AchievementButton/Alert")) << "nothing left to claim";
}

// Each entry of the achievement screen shows a picture of its own deed, apart from the small currency icon
// of its reward: no two entries share one, and none is a currency's.
TEST_F(AchievementHubTest, EveryAchievementShowsAnIconOfItsOwnBesideItsRewardsCurrency) {
    EnterHub();
    Tap("SubMenu/AchievementButton");
    ASSERT_EQ(Title(), "ACHIEVEMENT");
    auto* panel = Only<game::Achievement>();
    ASSERT_NE(panel, nullptr);
    const auto items = testing_support::ListEntries<AchievementItem>(*panel->content);
    ASSERT_EQ(items.size(), game::AchievementSettings::Id().size());
    using game::GameSettings;
    const std::set<std::string> currencies = {
        GameSettings::CoinIconName(),        GameSettings::DiamondIconName(),
        GameSettings::RubyIconName(),        GameSettings::CoinMiniIconName(),
        GameSettings::DiamondMiniIconName(), GameSettings::RubyMiniIconName()};
    std::set<std::string> shown;
    for (const AchievementItem* item : items) {
        SCOPED_TRACE(item->names);
        ASSERT_TRUE(item->achievementIcon && item->achievementIcon->gameObject().activeInHierarchy());
        const std::string& sprite = item->achievementIcon->sprite;
        EXPECT_TRUE(engine::SpriteLibrary::Instance().Find(sprite)) << "no sprite " << sprite;
        EXPECT_EQ(currencies.count(sprite), 0u) << sprite << " is a currency's icon";
        EXPECT_TRUE(shown.insert(sprite).second) << sprite << " is shown twice";
    }
    test_support::SaveScreenshot(*render, "achievement_icons");
}

// The hub's shops move counters while the achievements panel sleeps behind its closed dialog; the
// alert follows when the menu comes back.
TEST_F(AchievementHubTest, AHeroBoughtInTheHubLightsTheAlertWhenTheMenuComesBack) {
    const auto& recruiter = game::AchievementSettings::Id()[4];
    ASSERT_EQ(recruiter.statType, AchievementType::UnlockCharacter);
    ASSERT_EQ(recruiter.level[0].unlockValue, 1);
    GameData::coin = 5000;
    GameData::SavePlayer();
    EnterHub();
    EXPECT_FALSE(Shown("SubMenu/AchievementButton/Alert"));

    Tap("MainMenu/HeroShopButton");
    auto* shop = Only<game::CharacterShop>();
    ASSERT_NE(shop, nullptr);
    game::CharacterShopItem* archer = nullptr;
    for (auto* entry : testing_support::ListEntries<game::CharacterShopItem>(*shop->content))
        if (entry->characterId == 1) archer = entry;
    ASSERT_NE(archer, nullptr);
    Play(TapAt(archer->buyButton->transform(), 1));
    ASSERT_TRUE(GameData::characters[1].isUnlock);
    EXPECT_EQ(GameData::stats[static_cast<size_t>(AchievementType::UnlockCharacter)], 1);
    Tap("CharacterShopDialog/CloseButton");
    ASSERT_EQ(Title(), "MAIN MENU");
    EXPECT_TRUE(Shown("SubMenu/AchievementButton/Alert"));
}

}  // namespace
}  // namespace reward_hub_test
