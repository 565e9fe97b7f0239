// A new player's first hour, from an empty save folder to quitting: the logo, the loading scene and the
// title; the tutorial with every step done as its guide asks and its closing battle won; the main scene,
// which greets with the daily reward (day 1 claimed); the tour's first step (the tutorial's piece put
// on); story 1-1 won; a piece bought and put on; story 1-2 won; a status raised where the tour points;
// the next day (the script moves the clock): day 2 claimed and the daily battle won; the hero shop, where
// a hero is bought once the wallet reaches its price; and the window closed. The battles are fought at
// the keyboard, as long as each takes. Each step is checked on the save file, and at the end the file
// differs from the new save in exactly the rows the steps wrote, with the coins the run earned less the
// coins it spent.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/random.h"
#include "first_hour.h"
#include "game/data/game_data.h"
#include "game/data/game_data_keys.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level.h"
#include "game/levels/level_tutorial.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/daily_reward_item.h"
#include "game/roster/character_list.h"
#include "game/roster/character_list_item.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"
#include "game/shop/character_shop.h"
#include "game/shop/character_shop_item.h"
#include "game/shop/equipment_inventory.h"
#include "game/shop/equipment_inventory_item.h"
#include "game/shop/equipment_shop.h"
#include "game/shop/equipment_shop_item.h"
#include "game/shop/status_shop.h"
#include "game/shop/status_shop_item.h"
#include "game/ui/hud/panel.h"
#include "tutorial_player.h"
#include "ui_input.h"

namespace {

using game::GameData;
using game::Level;
using game::data_keys::Key;
using test_support::Keys;
using test_support::StoredLiteral;

// The session's own seed, and the day it begins on (the script's first clock entry).
constexpr uint32_t kSeed = 20250305;
constexpr const char* kFirstMorning = "2025-03-05 09:00:00";
constexpr const char* kNextMorning = "2025-03-06 10:00:00";
// Long enough for any first stage at the keyboard; a stage that is not won by then fails the run.
constexpr int kBattleLimitFrames = 60 * 60 * 4;

class FirstHourRun : public test_support::FirstHourTest {
  protected:
    // The coins the run earned less those it spent: on the hub's currency bar (the full-screen dialogs
    // cover it), as the player reads them, and in the file, exactly.
    void ExpectWallet() {
        const int coins = startCoins + earned - spent;
        EXPECT_TRUE(InCanvas("Popup/Coin").gameObject().activeInHierarchy()) << "the currency bar shows";
        EXPECT_EQ(InCanvas("Popup/Coin/Amount").gameObject().GetComponent<engine::TextMesh>()->text,
                  Money(coins));
        EXPECT_EQ(StoredLiteral(Rows(), "KVR_Player_Coin"), std::to_string(coins));
    }
    static std::string Money(int amount) { return GameData::ShortNumberText(amount, true); }
    static std::string Slot(int slot, const char* field) { return Key("KVR_Equipment", slot, field); }

    // The tour's pointer sits on `target`, which a finger can press; the finger lands there.
    void FollowPointerTo(const engine::Transform& target) {
        ASSERT_TRUE(Hub().guidePointer->activeInHierarchy()) << "the tour shows its pointer";
        const engine::Vec3 p = Hub().guidePointer->transform().position();
        const engine::Vec3 t = target.position();
        ASSERT_LT(std::abs(p.x - t.x), 0.01f) << target.gameObject().name();
        ASSERT_LT(std::abs(p.y - t.y), 0.01f) << target.gameObject().name();
        Press(target);
    }

    // ---- The daily reward ----
    std::vector<game::DailyRewardItem*> Days() {
        return Entries<game::DailyRewardItem>(The<game::DailyReward>().content);
    }
    // What each day shows: C claim, V claimed, - not yet.
    std::string Faces() {
        std::string out;
        for (const game::DailyRewardItem* day : Days())
            out += day->claimButton->activeInHierarchy()      ? 'C'
                   : day->completeButton->activeInHierarchy() ? 'V'
                   : day->disableButton->activeInHierarchy()  ? '-'
                                                              : '?';
        return out;
    }
    // Claims the day the dialog offers and closes it; the coins it paid go to `earned`.
    void ClaimDay(int day, const std::string& shot) {
        ASSERT_EQ(Title(), "DAILY REWARD");
        std::string faces(Days().size(), '-');
        for (int d = 0; d < day; ++d) faces[static_cast<size_t>(d)] = 'V';
        faces[static_cast<size_t>(day)] = 'C';
        ASSERT_EQ(Faces(), faces);
        Shot(shot);
        ExpectStored("claim the day", [&] { Press(Days()[static_cast<size_t>(day)]->claimButton); },
                     {"KVR_Player_Coin", "KVR_Player_DailyReward", "KVR_Timer_DailyReward"});
        earned += DailyRewardCoins(day);
        EXPECT_EQ(StoredLiteral(Rows(), "KVR_Player_DailyReward"), std::to_string(day + 1));
        faces[static_cast<size_t>(day)] = 'V';
        EXPECT_EQ(Faces(), faces);
        Press("DailyRewardDialog/CloseButton");
        EXPECT_EQ(Title(), "MAIN MENU");
        ExpectWallet();
    }

    // ---- Battles ----
    // One battle as one step: `enter` takes the player from the hub into the battle and presses play;
    // then the fight at the keyboard until it is over, the complete dialog, its NEXT button and the way
    // back to the hub. What it stored: the mode's own rows (known once it is over) and whatever the
    // battle moved (coins, counters, drops).
    void WinBattle(const std::function<void()>& enter, const std::string& shotName,
                   const std::function<Keys()>& modeRows, int rewardCoins) {
        const test_support::Holdings before = test_support::Holdings::Now();
        int frames = 0, picked = 0;
        bool won = false;
        ExpectStoredAfter(
            "win the battle",
            [&] {
                enter();
                ASSERT_EQ(Level::state, Level::State::Playing);
                for (int chunk = 0; chunk < kBattleLimitFrames / 600 && Level::IsPlaying(); ++chunk)
                    frames += Fight(600, true);
                ASSERT_EQ(Level::state, Level::State::Complete) << "after " << frames / 60 << " s";
                RunSeconds(1);
                ASSERT_TRUE(HudShown("CompleteDialog"));
                EXPECT_EQ(HudText("CompleteDialog/Content/Score"), Money(Level::score));
                picked = Level::coin;
                won = true;
                Shot(shotName);
                TapHud("CompleteDialog/Buttons/Continue");  // NEXT: back to the menus
                BackToHub();
            },
            [&] {
                Keys keys = MovedRows(before, test_support::Holdings::Now());
                const Keys own = modeRows();
                keys.insert(own.begin(), own.end());
                return keys;
            });
        ASSERT_TRUE(won);
        EXPECT_EQ(GameData::coin - before.coin, picked + rewardCoins)
            << "the coins picked up and the first-clear reward";
        earned += GameData::coin - before.coin;
        EXPECT_EQ(Title(), "MAIN MENU");
        ExpectWallet();
    }
    // A story sub-stage of chapter 1 from the stage map: its information, its start, and the win.
    void WinStory(int subStage, const std::string& mapShot, const std::string& winShot) {
        Press("MainMenu/StageButton");
        ASSERT_EQ(Title(), "STAGE SELECT");
        auto* map =
            InCanvas("StageSelectDialog/Content/Story").gameObject().GetComponent<game::StagePadControl>();
        ASSERT_NE(map, nullptr);
        ASSERT_FALSE(map->stagePad.empty());
        const game::StagePadItem& pad =
            *map->stagePad[0]->GetComponent<game::StagePad>()->stagePadItem.at(static_cast<size_t>(subStage));
        Press(pad.stageButton);
        game::StageInfo* info = game::StageInfo::Get();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->stageText->text, fmt::format("Stage 1-{}", subStage));
        Shot(mapShot);
        const auto& record =
            game::LevelSettings::StoryStage().at(1).subStage.at(static_cast<size_t>(subStage));
        WinBattle(
            [&] {
                Press(info->startButton);
                RunUntilScene("BattleStoryMode", 5);
                ASSERT_EQ(engine.scene().name(), "BattleStoryMode");
                RunSeconds(0.5f);
                ASSERT_EQ(Level::state, Level::State::Ready);
                EXPECT_EQ(HudText("StartDialog/Stage"), fmt::format("Level 1-{}", subStage));
                TapHud("StartDialog/Buttons/Play");
            },
            winShot,
            [&] {
                return Keys{"KVR_Player_StorySubStage",
                            fmt::format("KVR_Score_Story_Stage1_SubStage{}", subStage)};
            },
            test_support::BonusCoins(record.bonusClear));
        EXPECT_EQ(StoredLiteral(Rows(), "KVR_Player_StorySubStage"), std::to_string(subStage + 1));
    }

    // ---- The hero page ----
    // Puts on the piece of an inventory slot from the hero page's grid (through the tour's pointer when
    // it points there); `alsoStored` are the rows the tour adds.
    void PutOn(int slot, bool byPointer, const Keys& alsoStored) {
        if (byPointer)
            FollowPointerTo(InCanvas("MainMenu/HeroButton"));
        else
            Press("MainMenu/HeroButton");
        ASSERT_EQ(Title(), "CHARACTER INFO");
        RunSeconds(0.2f);
        auto& grid = *InCanvas("CharacterBaseDialog/Content/Inventory")
                          .gameObject()
                          .GetComponent<game::EquipmentInventory>();
        game::EquipmentInventoryItem* cell = nullptr;
        for (auto* c : Entries<game::EquipmentInventoryItem>(grid.content))
            if (c->inventoryId == slot) cell = c;
        ASSERT_NE(cell, nullptr) << "slot " << slot << " is on the hero page's grid";
        Shot(byPointer ? "hero_page_tour" : "hero_page");
        Keys keys = {Slot(slot, "_EquipSlot"), Slot(slot, "_CharacterId")};
        keys.insert(alsoStored.begin(), alsoStored.end());
        ExpectStored(
            "put the piece on",
            [&] {
                engine::Transform& equip = *cell->transform().Find("Equip");
                if (byPointer)
                    FollowPointerTo(equip);
                else
                    Press(equip);
            },
            keys);
        EXPECT_TRUE(GameData::equipments.at(static_cast<size_t>(slot)).isEquip);
        EXPECT_EQ(StoredLiteral(Rows(), Slot(slot, "_CharacterId")),
                  std::to_string(GameData::playerCharacter));
        Press("CharacterBaseDialog/CloseButton");
    }

    const int startCoins = game::GameSettings::CoinStart();
    // The hero shop's entry of the hero sold for coins at the lowest price, not yet owned.
    const game::CharacterShopItem* CheapestHeroForCoins() {
        const game::CharacterShopItem* cheapest = nullptr;
        for (const auto& item : The<game::CharacterShop>().Items())
            if (item && item->priceType == game::CurrencyType::Coin &&
                item->unlockType == game::UnlockCondition::Buy && !item->isUnlocked &&
                (!cheapest || item->price < cheapest->price))
                cheapest = item.Get();
        return cheapest;
    }

    int earned = 0, spent = 0;  // coins, over the whole session
};

TEST_F(FirstHourRun, FromANewSaveThroughTheTutorialTheFirstStagesTheShopsAndTheNextDayToQuitting) {
    engine::Random::Instance().Seed(kSeed);

    // ---- The logo, the loading scene that makes the new save, and the title.
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
    Play(fmt::format(R"([{{"frame": 1, "setClock": "{}"}}])", kFirstMorning), 30);
    EXPECT_EQ(VisibleTexts(), std::set<std::string>{"KNUCKLE HOUSE GAMES"});
    Shot("logo");
    RunUntilScene("Load", 3);
    ASSERT_EQ(engine.scene().name(), "Load");
    EXPECT_EQ(VisibleTexts(), std::set<std::string>{"Loading..."});
    Shot("loading");
    RunUntilScene("Home", 10);
    ASSERT_EQ(engine.scene().name(), "Home");
    RunSeconds(1);
    EXPECT_EQ(VisibleTexts(), (std::set<std::string>{"^CFFD54AFFBRAWL", "Tap to start your fight", "START"}));
    Shot("title");
    const test_support::StoreRows newSave = Rows();
    ASSERT_EQ(StoredLiteral(newSave, "KVR_Player_Coin"), std::to_string(startCoins));
    ASSERT_EQ(StoredLiteral(newSave, "KVR_Player_Tutorial"), "0");
    BeginSteps();

    // ---- The tutorial: entered from the title's start button, a minute and a half in.
    const engine::Transform* start = engine.scene().Find("StartDialog")->transform().Find("StartButton");
    ASSERT_NE(start, nullptr);
    const engine::Vec2 at = test_support::UiPixel(*start);
    ExpectStored("enter the tutorial",
                 [&] {
                     Play(
                         fmt::format(R"([{{"frame": 1, "advanceClock": 90}}, {{"frame": 2, "down": [{}, {}]}},
                                 {{"frame": 4, "up": true}}])",
                                     at.x, at.y),
                         4);
                     RunUntilScene("BattleTutorial", 3);
                 },
                 {"KVR_Player_Tutorial", Slot(0, "_EquipmentId"), Slot(0, "_UpdateTime")});
    ASSERT_EQ(engine.scene().name(), "BattleTutorial");
    RunSeconds(0.5f);
    auto* tutorial = dynamic_cast<game::Level_Tutorial*>(Level::Get());
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(Level::state, Level::State::Ready);
    EXPECT_EQ(HudText("StartDialog/Stage"), "Tutorial");
    EXPECT_EQ(GameData::equipments[0].equipmentId, game::GameSettings::EquipmentStart());
    Shot("tutorial_start");
    TapHud("StartDialog/Buttons/Play");
    ASSERT_EQ(Level::state, Level::State::Playing);

    // Every step as its guide asks, one screenshot a step once its guide shows.
    testing_support::TutorialPlayer guide{*engine.GetService<engine::Input>()};
    std::vector<std::string> steps;
    for (int frame = 0; frame < 60 * 60 && !tutorial->isBattle; ++frame) {
        guide.PlayFrame();
        engine.RunFrames(1);
        const std::string info = HudText("Display/InfoPanel/Body/Text");
        if (tutorial->isWaitingForAction && (steps.empty() || steps.back() != info)) {
            steps.push_back(info);
            Shot(fmt::format("tutorial_step{}", steps.size()));
        }
    }
    ASSERT_TRUE(tutorial->isBattle) << "stuck at step " << tutorial->step;
    EXPECT_EQ(steps, (std::vector<std::string>{"Tutorial 1 / 6", "Tutorial 2 / 6", "Tutorial 3 / 6",
                                               "Tutorial 4 / 6", "Tutorial 5 / 6", "Tutorial 6 / 6"}));
    ExpectStored("the tutorial's battle", [&] { Fight(60 * 90, true); }, {});
    ASSERT_EQ(Level::state, Level::State::Complete);
    RunSeconds(1);
    ASSERT_TRUE(HudShown("CompleteDialog"));
    EXPECT_EQ(HudText("CompleteDialog/Content/Mode"), "Tutorial");
    Shot("tutorial_complete");

    // ---- The main scene, which greets with the daily reward: day 1. Opening it writes the free video's
    // first timer (a timer first read is made then).
    ExpectStored("open the main scene",
                 [&] {
                     TapHud("CompleteDialog/Buttons/Continue");
                     BackToHub();
                     RunSeconds(0.5f);
                 },
                 {"KVR_Timer_ActionRewardVideo"});
    ClaimDay(0, "daily_reward_day1");
    Shot("hub");

    // ---- The tour's first step: the tutorial's piece put on where the pointer points.
    PutOn(0, true, {"KVR_Player_Guide"});
    EXPECT_EQ(StoredLiteral(Rows(), "KVR_Player_Guide"), "1");

    // ---- Story 1-1.
    WinStory(1, "stage_info_1_1", "story_1_1_won");

    // ---- The equipment shop: the first affordable piece of another kind, bought and put on.
    Press("MainMenu/ShopButton");
    ASSERT_EQ(Title(), "SHOP");
    Press("ShopDialog/Tabs/Tab0");
    const auto& pieces = game::EquipmentSettings::Id();
    const auto kindOf = [&](int piece) { return pieces.at(static_cast<size_t>(piece)).type; };
    game::EquipmentShopItem* offer = nullptr;
    for (game::EquipmentShopItem* item : Entries<game::EquipmentShopItem>(The<game::EquipmentShop>().content))
        if (!offer && item->buyButton->activeInHierarchy() &&
            test_support::Reachable(item->buyButton->transform()) &&
            kindOf(item->equipmentId) != kindOf(game::GameSettings::EquipmentStart()) &&
            pieces.at(static_cast<size_t>(item->equipmentId)).priceBuy <= GameData::coin)
            offer = item;
    ASSERT_NE(offer, nullptr) << "a piece of another kind is on sale for the coins held";
    const int price = pieces.at(static_cast<size_t>(offer->equipmentId)).priceBuy;
    EXPECT_EQ(offer->priceText->text, Money(price));
    Shot("equipment_shop");
    const int slot = GameData::FirstFreeInventorySlot();
    const int bought = offer->equipmentId;
    ExpectStored("buy a piece", [&] { Press(offer->buyButton); },
                 {"KVR_Player_Coin", Slot(slot, "_EquipmentId"), Slot(slot, "_UpdateTime")});
    spent += price;
    EXPECT_EQ(StoredLiteral(Rows(), Slot(slot, "_EquipmentId")), std::to_string(bought));
    EXPECT_EQ(Hub().noticeText->text, "Buy Complete");
    Press("ShopDialog/CloseButton");
    ExpectWallet();
    PutOn(slot, false, {});

    // ---- Story 1-2.
    WinStory(2, "stage_info_1_2", "story_1_2_won");

    // ---- The tour's second step: a status raised in the status shop.
    FollowPointerTo(InCanvas("MainMenu/ShopButton"));
    ASSERT_EQ(Title(), "SHOP");
    FollowPointerTo(InCanvas("ShopDialog/Tabs/Tab3"));
    auto statuses = Entries<game::StatusShopItem>(The<game::StatusShop>().content);
    ASSERT_FALSE(statuses.empty());
    game::StatusShopItem& status = *statuses[0];
    const int hero = GameData::playerCharacter;
    const int classLevel = game::CharacterSettings::Id().at(static_cast<size_t>(hero)).classLevel;
    const int statusPrice = GameData::StatusUpgradePrice(status.statusId, 1, classLevel);
    EXPECT_EQ(status.levelText->text, "Lv.1");
    EXPECT_EQ(status.priceText->text, Money(statusPrice));
    Shot("status_shop");
    const std::string statusKey = fmt::format("KVR_Character{}_Status{}Level", hero, status.statusId);
    ExpectStored("raise a status", [&] { FollowPointerTo(status.upgradeButton->transform()); },
                 {"KVR_Player_Coin", statusKey, "KVR_Stat5_Value", "KVR_Player_Guide"});
    spent += statusPrice;
    EXPECT_EQ(status.levelText->text, "Lv.2");
    EXPECT_EQ(Hub().noticeText->text, "Upgrade Complete");
    Press("ShopDialog/CloseButton");
    ExpectWallet();

    // ---- The next day: day 2 of the daily reward, and the daily battle.
    Play(fmt::format(R"([{{"frame": 1, "setClock": "{}"}}])", kNextMorning), 2);
    Press("SubMenu/DailyRewardButton");
    ClaimDay(1, "daily_reward_day2");

    game::StageInfo& daily = OpenStageInfo(test_support::kDailyBattle);
    ASSERT_TRUE(StartOffered(daily)) << "the day's battle is open";
    Shot("daily_battle_info");
    // A new day draws its rival and restarts the day's timer at the battle's entry; the win draws
    // tomorrow's rival and sets tomorrow's midnight, with the best score. A rival drawn the same as the
    // one stored before leaves its row as it was.
    const int storedRival = GameData::dailyBattleEnemy;
    WinBattle(
        [&] {
            // The day's draw is pinned to the pool's first rival, the brawler: which rival the seeded
            // draw gives moves with every earlier battle, and a boss is no fight for a second-day hero.
            engine::Random::Instance().Script({0});
            StartBattle(test_support::kDailyBattle);
            EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
            EXPECT_EQ(GameData::dailyBattleEnemy, 0) << "the pinned draw chose the day's rival";
            EXPECT_EQ(GameData::gameMode, game::GameMode::DailyBattleMode);
        },
        "daily_battle_won",
        [&] {
            Keys keys = {"KVR_Score_DailyBattle", "KVR_Timer_DailyBattle"};
            if (GameData::dailyBattleEnemy != storedRival) keys.insert("KVR_Player_DailyBattleEnemy");
            return keys;
        },
        test_support::BonusCoins(game::LevelSettings::DailyBattleStage().bonusClear));

    // ---- The hero shop: the cheapest hero sold for coins is bought once the wallet reaches its price;
    // short of it, the shop shows the price on its greyed button and a tap there stores nothing.
    Press("MainMenu/HeroShopButton");
    ASSERT_EQ(Title(), "CHARACTER SHOP");
    Shot("hero_shop");
    const game::CharacterShopItem* cheapest = CheapestHeroForCoins();
    ASSERT_NE(cheapest, nullptr) << "a hero is sold for coins";
    const int heroPrice = cheapest->price;
    EXPECT_EQ(heroPrice,
              game::CharacterSettings::Id().at(static_cast<size_t>(cheapest->characterId)).priceBuy);
    EXPECT_EQ(cheapest->priceText->text, Money(heroPrice));
    const bool affordable = GameData::coin >= heroPrice;
    EXPECT_EQ(cheapest->buyButton->activeInHierarchy(), affordable);
    EXPECT_EQ(cheapest->disableButton->activeInHierarchy(), !affordable);
    const int startHero = GameData::playerCharacter;
    const int heroAtEnd = affordable ? cheapest->characterId : startHero;
    if (affordable) {
        const int unlockCounter = static_cast<int>(game::AchievementType::UnlockCharacter);
        ExpectStored("buy a hero", [&] { Press(cheapest->buyButton); },
                     {"KVR_Player_Coin", "KVR_Player_Character", Key("KVR_Character", heroAtEnd, "_Unlock"),
                      Key("KVR_Character", heroAtEnd, "_Alert"), Key("KVR_Stat", unlockCounter, "_Value")});
        spent += heroPrice;
        EXPECT_EQ(Hub().noticeText->text, "Buy Complete");
        EXPECT_TRUE(cheapest->selectedEffect->activeInHierarchy()) << "the bought hero is the chosen one";
    } else {
        ExpectStored("a hero out of reach", [&] { Tap(cheapest->disableButton->transform()); }, {});
    }
    EXPECT_EQ(GameData::playerCharacter, heroAtEnd);
    Shot("hero_shop_after");
    Press("CharacterShopDialog/CloseButton");
    ExpectWallet();
    // The hub's hero list shows the owned heroes besides the chosen one, once it has rebuilt.
    RunSeconds(1);
    std::vector<int> listed;
    for (auto* entry : Entries<game::CharacterListItem>(The<game::CharacterList>().listArea->content))
        listed.push_back(entry->characterId);
    EXPECT_EQ(listed, affordable ? std::vector<int>{startHero} : std::vector<int>{});
    Shot("hub_end");

    // Every screen drew from atlases its loading screen had decoded.
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("decoded during play"), std::string::npos) << line;

    // ---- Quit: the file holds exactly what the steps wrote, and the wallet the run's coins.
    Quit();
    const test_support::StoreRows end = test_support::ReadStoreRows(save);
    EXPECT_EQ(test_support::ChangedKeys(newSave, end), stored);
    EXPECT_EQ(StoredLiteral(end, "KVR_Player_Coin"), std::to_string(startCoins + earned - spent));
    EXPECT_EQ(StoredLiteral(end, "KVR_Player_Tutorial"), "1");
    EXPECT_EQ(StoredLiteral(end, "KVR_Player_DailyReward"), "2");
    EXPECT_EQ(StoredLiteral(end, "KVR_Player_Guide"), "2");
    EXPECT_EQ(StoredLiteral(end, "KVR_Player_StorySubStage"), "3");
    EXPECT_EQ(StoredLiteral(end, "KVR_Player_Character"), std::to_string(heroAtEnd));
    EXPECT_EQ(StoredLiteral(end, Slot(0, "_EquipmentId")),
              std::to_string(game::GameSettings::EquipmentStart()));
    EXPECT_EQ(StoredLiteral(end, Slot(slot, "_EquipmentId")), std::to_string(bought));
    EXPECT_EQ(StoredLiteral(end, statusKey), "2");
}

}  // namespace
