// The hero shop inside the shipped main scene, played by taps on a save file: one card per hero, a hero
// bought and then another chosen, each step writing exactly its keys to disk and taking exactly the
// price; the view control opens the hero information; the figures of cards scrolled out of the frame
// stand still. Heroes whose condition is met are unlocked and counted by the shop once, on the first
// visit of the hub, never again on a later one.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "character_shop_controls.h"
#include "engine/core/enum.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/sprite_animator.h"
#include "engine/ui/ui_system.h"
#include "game/data/game_data.h"
#include "game/data/game_data_keys.h"
#include "game/data/settings/character_settings.h"
#include "game/data/types.h"
#include "game/roster/character_info.h"
#include "game/roster/character_unlock.h"
#include "game/shop/character_shop.h"
#include "game/shop/character_shop_item.h"
#include "main_scene.h"
#include "screenshots.h"
#include "store_rows.h"

namespace {

using game::CharacterShop;
using game::CharacterShopItem;
using game::GameData;
using game::data_keys::Key;
using test_support::ChangedKeys;
using test_support::StoredLiteral;
using test_support::StoreRows;

constexpr int kKnight = 0, kArcher = 1;
constexpr int kUnlockCounter = static_cast<int>(game::AchievementType::UnlockCharacter);

class CharacterShopSceneTest : public test_support::MainSceneTest {
  protected:
    CharacterShop& Shop() {
        CharacterShop* shop = Only<CharacterShop>();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    CharacterShopItem& Entry(int hero) {
        for (const auto& item : Shop().Items())
            if (item && item->characterId == hero) return *item.Get();
        ADD_FAILURE() << "no entry for hero " << hero;
        return *Shop().Items().front().Get();
    }
    // The buttons an entry shows, by name.
    static std::string Shown(const CharacterShopItem& item) { return shop_test::ShownControls(item, false); }
    void OpenShop() {
        Tap("MainMenu/HeroShopButton");
        ASSERT_EQ(Title(), "CHARACTER SHOP");
    }
};

TEST_F(CharacterShopSceneTest, BuyAHeroThenChooseAnotherByTapsAndOpenTheHeroInformation) {
    const auto& heroes = game::CharacterSettings::Id();
    ASSERT_GT(heroes.size(), static_cast<size_t>(kArcher));
    const auto& archer = heroes[kArcher];
    ASSERT_EQ(archer.unlockType, game::UnlockCondition::Buy);
    ASSERT_EQ(archer.priceType, game::CurrencyType::Coin);
    const int price = archer.priceBuy;
    GameData::coin = price + 345;
    GameData::SavePlayer();

    EnterHub();
    OpenShop();
    RunSeconds(0.5f);
    ASSERT_EQ(Shop().Items().size(), engine::EnumCount<game::CharacterId>());
    EXPECT_EQ(Shown(Entry(kKnight)), "selected");
    EXPECT_EQ(Shown(Entry(kArcher)), "buy");
    test_support::SaveScreenshot(*render, "hero_shop");

    // Buying the archer: the price is taken, the hero is owned, announced, counted and chosen.
    StoreRows before = Rows();
    Tap(Entry(kArcher).buyButton->transform());
    StoreRows after = Rows();
    EXPECT_EQ(ChangedKeys(before, after),
              (std::set<std::string>{
                  "KVR_Player_Coin", "KVR_Player_Character", Key("KVR_Character", kArcher, "_Unlock"),
                  Key("KVR_Character", kArcher, "_Alert"), Key("KVR_Stat", kUnlockCounter, "_Value")}));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), "345");
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Character"), std::to_string(kArcher));
    EXPECT_EQ(Shown(Entry(kArcher)), "selected");
    EXPECT_EQ(Shown(Entry(kKnight)), "select");
    test_support::SaveScreenshot(*render, "hero_shop_bought");

    // Choosing the knight again writes the chosen hero only.
    before = after;
    Tap(Entry(kKnight).selectButton->transform());
    after = Rows();
    EXPECT_EQ(ChangedKeys(before, after), (std::set<std::string>{"KVR_Player_Character"}));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Character"), std::to_string(kKnight));
    EXPECT_EQ(Shown(Entry(kKnight)), "selected");
    EXPECT_EQ(Shown(Entry(kArcher)), "select");

    // The view control opens the hero information over the shop.
    engine::Transform* view = Entry(kArcher).transform().Find("View");
    ASSERT_NE(view, nullptr);
    Tap(*view);
    game::CharacterInfo* info = game::CharacterInfo::Get();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->gameObject().activeInHierarchy());
    EXPECT_EQ(info->characterId, kArcher);
    EXPECT_EQ(info->titleText->text, archer.name);
    test_support::SaveScreenshot(*render, "hero_shop_info");
    EXPECT_EQ(ChangedKeys(after, Rows()), std::set<std::string>{});
}

// The archer made a hero without condition: the hub's first build of the shop (when the hub wakes its
// dialogs) unlocks and counts it, and leaves it unannounced, so the unlock popup announces it; a later
// visit of the hub and of the shop counts nothing more.
TEST_F(CharacterShopSceneTest, AHeroWithoutConditionIsUnlockedAndCountedOnceAcrossTwoVisits) {
    auto heroes = std::make_unique<game::CharacterSettings>(game::CharacterSettings::Instance());
    ASSERT_GT(heroes->character.size(), static_cast<size_t>(kArcher));
    heroes->character[kArcher].unlockType = game::UnlockCondition::None;
    game::CharacterSettings::Override(std::move(heroes));
    const std::string unlockKey = Key("KVR_Character", kArcher, "_Unlock");
    const std::string alertKey = Key("KVR_Character", kArcher, "_Alert");
    const std::string countKey = Key("KVR_Stat", kUnlockCounter, "_Value");
    const StoreRows start = Rows();
    ASSERT_EQ(StoredLiteral(start, unlockKey), "0");
    ASSERT_EQ(StoredLiteral(start, countKey), "0");

    EnterHub();
    const StoreRows first = Rows();
    EXPECT_EQ(StoredLiteral(first, unlockKey), "1");
    EXPECT_EQ(StoredLiteral(first, countKey), "1");
    game::CharacterUnlockPopup* popup = Only<game::CharacterUnlockPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->nameText->text, game::CharacterSettings::Id()[kArcher].name);
    EXPECT_EQ(StoredLiteral(first, alertKey), "1") << "announced by the popup";
    OpenShop();
    EXPECT_EQ(Shown(Entry(kArcher)), "select");
    Tap("CharacterShopDialog/CloseButton");

    // The hub again, as after a battle, and its shop opened once more.
    ASSERT_TRUE(engine.LoadSceneNow("Main"));
    RunSeconds(2);
    OpenShop();
    EXPECT_EQ(Shown(Entry(kArcher)), "select");
    const StoreRows second = Rows();
    EXPECT_EQ(StoredLiteral(second, countKey), "1");
    EXPECT_EQ(GameData::stats[static_cast<size_t>(kUnlockCounter)], 1);
}

// One card of 370 per hero with gaps of 15 in a frame of 1,170: scrolled by 577.5 units the first card
// lies wholly left of the frame and the fifth and later ones wholly right of it; their figures stand
// still until scrolled back.
TEST_F(CharacterShopSceneTest, FiguresScrolledOutOfTheFrameStandStillUntilScrolledBack) {
    EnterHub();
    OpenShop();
    const int heroes = static_cast<int>(engine::EnumCount<game::CharacterId>());
    ASSERT_EQ(Shop().Items().size(), static_cast<size_t>(heroes));
    engine::UiScrollArea& area = *Shop().shopArea;
    ASSERT_FLOAT_EQ(area.ContentLength(), static_cast<float>(heroes * 370 + (heroes + 1) * 15));
    ASSERT_FLOAT_EQ(area.VisibleLength(), 1170);
    // The heroes whose figures moved on over a second and a half, watched every tenth of a second.
    const auto moving = [&] {
        const auto frames = [&] {
            std::vector<int> shown;
            for (const auto& item : Shop().Items()) {
                auto* figure =
                    item->characterPoint->gameObject().GetComponentInChildren<engine::SpriteAnimator>(true);
                shown.push_back(figure ? figure->CurrentFrame() : -1);
            }
            return shown;
        };
        const std::vector<int> start = frames();
        std::set<int> moved;
        for (int tick = 0; tick < 15; ++tick) {
            RunSeconds(0.1f);
            const std::vector<int> now = frames();
            for (size_t i = 0; i < now.size(); ++i)
                if (now[i] != start[i]) moved.insert(Shop().Items()[i]->characterId);
        }
        return std::vector<int>(moved.begin(), moved.end());
    };
    RunSeconds(0.1f);
    EXPECT_EQ(moving(), (std::vector<int>{0, 1, 2}));

    area.SetPosition(577.5f / (area.ContentLength() - area.VisibleLength()));
    RunSeconds(0.1f);
    EXPECT_EQ(moving(), (std::vector<int>{1, 2, 3, 4}));
    test_support::SaveScreenshot(*render, "hero_shop_scrolled");

    area.SetPosition(1);
    RunSeconds(0.1f);
    EXPECT_EQ(moving(), (std::vector<int>{heroes - 3, heroes - 2, heroes - 1}));
    test_support::SaveScreenshot(*render, "hero_shop_scrolled_to_the_end");
    area.SetPosition(0);
    RunSeconds(0.1f);
    EXPECT_EQ(moving(), (std::vector<int>{0, 1, 2}));
}

}  // namespace
