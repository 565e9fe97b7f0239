// One hero of the hero shop: the state it shows for each unlock rule, stage and wallet; heroes unlocked
// on the spot and counted once; buying (what is spent, saved and raised, in order, and what a press
// that no longer matches the shown state does); choosing; the view control; and its one registration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_shop_fixture.h"
#include "engine/core/log.h"
#include "engine/render/sprite_animator.h"
#include "game/roster/character_info.h"
#include "game/ui/scene/scene.h"

namespace {

using game::CharacterShopItem;
using game::CurrencyType;
using game::GameData;
using game::SceneEvent;
using game::UnlockCondition;
using shop_test::Key;
using shop_test::kUnlockCounter;
using shop_test::Offer;
using U = game::UnlockCondition;
using C = game::CurrencyType;

constexpr int kHero = 1;
const std::string kUnlockKey = Key("KVR_Character", kHero, "_Unlock");
const std::string kAlertKey = Key("KVR_Character", kHero, "_Alert");
const std::string kCountKey = Key("KVR_Stat", kUnlockCounter, "_Value");

using CharacterShopItemTest = shop_test::CharacterShopTest;

TEST(CharacterShopItemTexts, TheRequirementOfALockedHeroNamesItsStage) {
    EXPECT_EQ(CharacterShopItem::UnlockRequirement(3), "Clear Stage 3 to Unlock");
    EXPECT_EQ(CharacterShopItem::BuyRequirement(12), "Clear Stage 12 to Buy");
}

TEST_F(CharacterShopItemTest, SetUpCopiesTheHerosEntryAndStandsItsFigure) {
    Sell(kHero, {U::BeatAndBuy, 4, C::Diamond, 75});
    CharacterShopItem& item = Entry(kHero);
    EXPECT_TRUE(item.isReady);
    EXPECT_EQ(item.characterId, kHero);
    EXPECT_EQ(item.names, roster_test::HeroName(kHero));
    EXPECT_EQ(item.description, "About hero 1");
    EXPECT_EQ(item.characterTemplate.name, characters().character[kHero].templateRef.name);
    EXPECT_EQ(item.unlockType, U::BeatAndBuy);
    EXPECT_EQ(item.stageValue, 4);
    EXPECT_EQ(item.priceType, C::Diamond);
    EXPECT_EQ(item.price, 75);
    EXPECT_FALSE(item.isUnlocked);
    EXPECT_EQ(item.titleText->text, roster_test::HeroName(kHero));
    EXPECT_EQ(item.descText->text, "About hero 1");
    EXPECT_EQ(FigureAt(*item.characterPoint), roster_test::HeroSprite(kHero));
    auto* look = Shown(*item.characterPoint)[0]->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(look->sortingLayer, "Default");
    EXPECT_EQ(look->order, 5);
    EXPECT_NE(Shown(*item.characterPoint)[0]->GetComponentInChildren<engine::SpriteAnimator>(), nullptr);
}

// The entry shows the icon its hero's settings name; "null" (or nothing) shows none, also on a reused
// copy that showed another hero's icon before.
TEST_F(CharacterShopItemTest, TheEntryShowsTheHerosIconUnlessItNamesNone) {
    const struct {
        const char* iconName;
        bool shown;
    } kCases[] = {{"icon_hero_one", true}, {"null", false}, {"icon_hero_two", true}, {"", false}};
    engine::GameObject* copy = nullptr;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.iconName);
        characters().character[kHero].iconName = c.iconName;
        if (copy) game::Pool::Recycle(copy);
        CharacterShopItem& item = Entry(kHero);
        copy = &item.gameObject();
        ASSERT_NE(item.heroIcon.Get(), nullptr);
        EXPECT_EQ(item.heroIcon->gameObject().activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(item.heroIcon->sprite, c.iconName);
        }
    }
}

TEST_F(CharacterShopItemTest, AHeroOutsideTheRosterLeavesTheEntryInert) {
    engine::LogCapture capture;
    const int outside = static_cast<int>(GameData::characters.size());
    CharacterShopItem& item = Entry(outside);
    EXPECT_FALSE(item.isReady);
    EXPECT_FALSE(item.isListening);
    item.Refresh();  // returns at once: nothing to show, nothing to unlock
    item.OnBuy();
    item.OnSelect();
    EXPECT_EQ(Controls(item), "");
    EXPECT_EQ(UnlockCount(), 0);
    EXPECT_EQ(capture.Count("CharacterShopItem: hero " + std::to_string(outside) +
                            " is not in CharacterSettings or the save; its entry stays empty"),
              1u);
}

// What an entry shows, and whether showing it unlocked the hero, for each rule, stage and wallet.
TEST_F(CharacterShopItemTest, ShowsOneStatePerRuleStageAndWallet) {
    const struct {
        const char* name;
        Offer offer;
        int storyStage;
        int wallet;  // of the offer's currency
        bool owned, chosen;
        const char* shown;
        const char* text;  // the requirement or the price
        const char* icon;
        bool unlockedHere;
    } cases[] = {
        {"locked by its stage",
         {U::Beat, 3},
         3,
         0,
         false,
         false,
         "lock require",
         "Clear Stage 3 to Unlock",
         "",
         false},
        {"its stage beaten", {U::Beat, 3}, 4, 0, false, false, "select", "", "", true},
        {"no condition", {U::None}, 1, 0, false, false, "select", "", "", true},
        {"for sale behind its stage",
         {U::BeatAndBuy, 3, C::Coin, 1500},
         3,
         5000,
         false,
         false,
         "lock require",
         "Clear Stage 3 to Buy",
         "",
         false},
        {"for sale once its stage is beaten",
         {U::BeatAndBuy, 3, C::Coin, 1500},
         4,
         1500,
         false,
         false,
         "buy icon price",
         "1.5k",
         "icon_coin",
         false},
        {"for sale, the exact price in hand",
         {U::Buy, 0, C::Diamond, 50},
         1,
         50,
         false,
         false,
         "buy icon price",
         "50",
         "icon_diamond",
         false},
        {"too expensive by one",
         {U::Buy, 0, C::Ruby, 1'234'567},
         1,
         1'234'566,
         false,
         false,
         "disabled icon price",
         "1.23m",
         "icon_ruby",
         false},
        {"owned", {U::Buy, 0, C::Coin, 10}, 1, 0, true, false, "select", "", "", false},
        {"chosen", {U::Buy, 0, C::Coin, 10}, 1, 0, true, true, "selected", "", "", false},
        {"chosen, whatever its condition", {U::Beat, 9}, 1, 0, false, true, "selected", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::characters[kHero].isUnlock = c.owned;
        GameData::characters[kHero].isAlert = false;
        GameData::stats.assign(GameData::stats.size(), 0);
        GameData::playerCharacter = c.chosen ? kHero : 0;
        GameData::storyStage = c.storyStage;
        GameData::coin = GameData::diamond = GameData::ruby = 0;
        if (int* balance = c.offer.currency == C::Coin      ? &GameData::coin
                           : c.offer.currency == C::Diamond ? &GameData::diamond
                                                            : &GameData::ruby)
            *balance = c.wallet;
        Sell(kHero, c.offer);
        CharacterShopItem& item = Entry(kHero);
        EXPECT_EQ(Controls(item), c.shown);
        const std::string text = item.requireText->gameObject().activeSelf() ? item.requireText->text
                                 : item.priceText->gameObject().activeSelf() ? item.priceText->text
                                                                             : "";
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(item.moneyIcon->gameObject().activeSelf() ? item.moneyIcon->sprite : "", c.icon);
        EXPECT_EQ(item.isUnlocked, c.owned || c.unlockedHere);
        EXPECT_EQ(GameData::characters[kHero].isUnlock, c.owned || c.unlockedHere);
        EXPECT_EQ(UnlockCount(), c.unlockedHere ? 1 : 0);
        if (c.unlockedHere) {
            EXPECT_EQ(Stored(kUnlockKey), 1) << "saved";
            EXPECT_EQ(Stored(kCountKey), 1) << "saved";
            EXPECT_FALSE(GameData::characters[kHero].isAlert) << "left for the unlock popup to announce";
        }
        item.gameObject().Destroy();
        engine.Frame(kStep);
    }
}

// The stage edge: at storyStage = stageValue the hero stays locked; one stage later the next showing
// unlocks it, once however often it is shown.
TEST_F(CharacterShopItemTest, ABeatHeroUnlocksAtTheFirstShowingAfterItsStageAndCountsOnce) {
    Sell(kHero, {U::Beat, 3});
    GameData::storyStage = 3;
    CharacterShopItem& item = Entry(kHero);
    EXPECT_EQ(Controls(item), "lock require");
    GameData::storyStage = 4;
    item.Refresh();
    EXPECT_EQ(Controls(item), "select");
    for (int i = 0; i < 3; ++i) {
        item.gameObject().SetActive(false);
        item.gameObject().SetActive(true);
        item.Refresh();
    }
    EXPECT_EQ(UnlockCount(), 1);
    EXPECT_EQ(Stored(kCountKey), 1);
    EXPECT_EQ(item.OnUnlock(), false) << "an owned hero is not unlocked again";
    EXPECT_EQ(UnlockCount(), 1);
}

TEST_F(CharacterShopItemTest, ABeatAndBuyHeroIsNeverUnlockedWithoutAPurchase) {
    Sell(kHero, {U::BeatAndBuy, 2, C::Coin, 100});
    GameData::coin = 100;
    GameData::storyStage = 2;
    CharacterShopItem& item = Entry(kHero);
    item.OnBuy();  // a scripted press on the hidden buy control
    EXPECT_EQ(Controls(item), "lock require");
    EXPECT_EQ(GameData::coin, 100);
    GameData::storyStage = 9;
    for (int i = 0; i < 3; ++i) item.Refresh();
    EXPECT_EQ(Controls(item), "buy icon price");
    EXPECT_FALSE(item.isUnlocked);
    EXPECT_EQ(UnlockCount(), 0);
    item.OnBuy();
    EXPECT_TRUE(item.isUnlocked);
    EXPECT_EQ(GameData::coin, 0);
}

// A purchase takes the price and saves the wallet, marks the hero announced and saves, unlocks it and
// counts it and saves both, makes it the chosen hero and saves, raises the chosen hero's event, shows the
// notice, and last raises the currency's event: by the first event every save is made.
TEST_F(CharacterShopItemTest, BuyingSpendsSavesChoosesThenNotifiesInThatOrder) {
    const struct {
        const char* name;
        Offer offer;
        int wallet;
        const char* currencyEvent;
    } cases[] = {
        {"coins, some left", {U::Buy, 0, C::Coin, 1999}, 2500, "UpdateCoin"},
        {"diamonds, exactly the price", {U::BeatAndBuy, 0, C::Diamond, 50}, 50, "UpdateDiamond"},
        {"rubies", {U::Buy, 0, C::Ruby, 7}, 9, "UpdateRuby"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::characters[kHero] = GameData::characters[2];  // not owned, not announced
        GameData::stats.assign(GameData::stats.size(), 0);
        GameData::playerCharacter = 0;
        GameData::coin = GameData::diamond = GameData::ruby = 0;
        *(c.offer.currency == C::Coin      ? &GameData::coin
          : c.offer.currency == C::Diamond ? &GameData::diamond
                                           : &GameData::ruby) = c.wallet;
        noticeText->SetText("");
        Sell(kHero, c.offer);
        CharacterShopItem& item = Entry(kHero);
        const int64_t flushes = engine::KeyValueStore::Instance().FlushCount();
        log->raised.clear();
        item.OnBuy();

        EXPECT_EQ(log->Names(), (std::vector<std::string>{"UpdatePlayerCharacter", c.currencyEvent}));
        ASSERT_EQ(log->raised.size(), 2u);
        const shop_test::Raised& chosen = log->raised[0];
        EXPECT_EQ(chosen.flushes - flushes, 5) << "wallet, hero, hero and count, chosen hero";
        EXPECT_EQ(chosen.storedHero, kHero);
        EXPECT_EQ(chosen.storedUnlock, 1);
        EXPECT_EQ(chosen.storedAlert, 1);
        EXPECT_EQ(chosen.storedCount, 1);
        EXPECT_EQ(chosen.notice, "") << "the notice comes after the chosen hero's event";
        EXPECT_EQ(log->raised[1].notice, "Buy Complete") << "and before the currency's";
        EXPECT_EQ(GameData::GetCurrency(c.offer.currency), c.wallet - c.offer.price);
        if (c.offer.currency == C::Coin) {
            EXPECT_EQ(chosen.storedCoin, c.wallet - c.offer.price);
        }
        EXPECT_EQ(Controls(item), "selected");
        EXPECT_EQ(UnlockCount(), 1);
        item.gameObject().Destroy();
        engine.Frame(kStep);
    }
}

// The entries for sale follow their currency: a purchase leaves too little for another coin hero, and
// coins earned later make it affordable again; a diamond hero is not touched by either.
TEST_F(CharacterShopItemTest, EntriesForSaleFollowTheMoneyOfTheirCurrency) {
    Sell(1, {U::Buy, 0, C::Coin, 60});
    Sell(2, {U::Buy, 0, C::Coin, 60});
    Sell(3, {U::Buy, 0, C::Diamond, 5});
    GameData::coin = 100;
    GameData::diamond = 4;
    CharacterShopItem& first = Entry(1);
    CharacterShopItem& second = Entry(2);
    CharacterShopItem& third = Entry(3);
    ASSERT_EQ(Controls(second), "buy icon price");
    ASSERT_EQ(Controls(third), "disabled icon price");
    first.OnBuy();
    EXPECT_EQ(Controls(second), "disabled icon price");
    GameData::diamond = 5;  // not announced: the diamond entry has not been told
    GameData::AddCurrency(C::Coin, 20);
    game::Scene::TriggerEvent(SceneEvent::UpdateCoin);
    EXPECT_EQ(Controls(second), "buy icon price");
    EXPECT_EQ(Controls(third), "disabled icon price");
}

// The notice stays fully shown for one second between its one-second fade-in and its fade-out.
TEST_F(CharacterShopItemTest, TheBuyNoticeStaysForOneSecond) {
    Sell(kHero, {U::Buy, 0, C::Coin, 10});
    GameData::coin = 10;
    Entry(kHero).OnBuy();
    Advance(1.5f);
    EXPECT_FLOAT_EQ(noticeText->color.a, 1);
    Advance(1.0f);
    EXPECT_LT(noticeText->color.a, 1);
}

// A press that no longer matches what the entry showed (or never did) spends, saves and raises nothing.
TEST_F(CharacterShopItemTest, APressOnBuyReTestsTheLockOwnershipAndMoney) {
    const struct {
        const char* name;
        Offer offer;
        int storyStage;
        int wallet;
        bool owned;
    } cases[] = {
        {"one coin short", {U::Buy, 0, C::Coin, 100}, 1, 99, false},
        {"already owned", {U::Buy, 0, C::Coin, 100}, 1, 500, true},
        {"locked at its stage", {U::BeatAndBuy, 5, C::Coin, 100}, 5, 500, false},
        {"not for sale: unlocked by a stage", {U::Beat, 5, C::Coin, 0}, 5, 500, false},
        {"a negative price", {U::Buy, 0, C::Coin, -10}, 1, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::characters[kHero].isUnlock = c.owned;
        GameData::storyStage = c.storyStage;
        GameData::coin = c.wallet;
        GameData::stats.assign(GameData::stats.size(), 0);
        Sell(kHero, c.offer);
        CharacterShopItem& item = Entry(kHero);
        const std::string shown = Controls(item);
        const int64_t flushes = engine::KeyValueStore::Instance().FlushCount();
        log->raised.clear();
        item.OnBuy();
        EXPECT_EQ(GameData::coin, c.wallet);
        EXPECT_EQ(engine::KeyValueStore::Instance().FlushCount(), flushes);
        EXPECT_TRUE(log->raised.empty());
        EXPECT_EQ(GameData::playerCharacter, 0);
        EXPECT_EQ(GameData::characters[kHero].isUnlock, c.owned);
        EXPECT_EQ(Controls(item), shown);
        item.gameObject().Destroy();
        engine.Frame(kStep);
    }
}

// Choosing an owned hero saves it and raises the chosen hero's event, which every owned entry follows:
// the new one shows the chosen marker, the old one the choose control.
TEST_F(CharacterShopItemTest, ChoosingAnOwnedHeroSavesItAndMovesTheMarker) {
    Own({2});
    CharacterShopItem& first = Entry(0);
    CharacterShopItem& second = Entry(2);
    ASSERT_EQ(Controls(first), "selected");
    ASSERT_EQ(Controls(second), "select");
    log->hero = 2;
    second.OnSelect();
    EXPECT_EQ(GameData::playerCharacter, 2);
    ASSERT_EQ(log->Names(), std::vector<std::string>{"UpdatePlayerCharacter"});
    EXPECT_EQ(log->raised[0].storedHero, 2) << "saved before it is announced";
    EXPECT_EQ(Controls(first), "select");
    EXPECT_EQ(Controls(second), "selected");
}

TEST_F(CharacterShopItemTest, ChoosingAHeroNotOwnedDoesNothing) {
    Sell(kHero, {U::Buy, 0, C::Coin, 100});
    CharacterShopItem& item = Entry(kHero);
    const int64_t flushes = engine::KeyValueStore::Instance().FlushCount();
    item.OnSelect();
    EXPECT_EQ(GameData::playerCharacter, 0);
    EXPECT_EQ(engine::KeyValueStore::Instance().FlushCount(), flushes);
    EXPECT_TRUE(log->raised.empty());
}

TEST_F(CharacterShopItemTest, TheViewControlOpensTheHeroInformationForItsHero) {
    auto& panel = UiObject("CharacterInfo", {640, 360, 0}).AddComponent<game::CharacterInfo>();
    panel.titleText = &Text(panel.gameObject());
    Sell(kHero, {U::Buy, 0, C::Coin, 100});
    Entry(kHero).OnView();
    EXPECT_EQ(log->Names(), std::vector<std::string>{"ShowCharacterInfo"});
    EXPECT_EQ(panel.characterId, kHero);
    EXPECT_EQ(panel.titleText->text, roster_test::HeroName(kHero));
}

// An entry that counts its redraws.
class CountingItem : public CharacterShopItem {
  public:
    int refreshes = 0;
    void Refresh() override {
        ++refreshes;
        CharacterShopItem::Refresh();
    }
};

// For sale it follows its currency, owned it follows the chosen hero; each with one registration
// however often it is switched off and on.
TEST_F(CharacterShopItemTest, AnEntryKeepsOneRegistrationForSaleAndOwned) {
    Sell(kHero, {U::Buy, 0, C::Diamond, 30});
    GameData::diamond = 100;
    engine::GameObject& go = UiObject("Counted", {640, 360, 0});
    auto& item = go.AddComponent<CountingItem>();
    item.Setup(kHero);
    item.Setup(kHero);  // a reused copy set up again
    const auto redrawsOn = [&](SceneEvent event) {
        const int before = item.refreshes;
        game::Scene::TriggerEvent(event);
        return item.refreshes - before;
    };
    for (int i = 0; i < 3; ++i) {
        go.SetActive(false);
        go.SetActive(true);
    }
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateDiamond), 1);
    EXPECT_EQ(redrawsOn(SceneEvent::UpdatePlayerCharacter), 0);
    item.OnBuy();
    for (int i = 0; i < 3; ++i) {
        go.SetActive(false);
        go.SetActive(true);
    }
    EXPECT_EQ(redrawsOn(SceneEvent::UpdatePlayerCharacter), 1);
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateDiamond), 0);
    go.SetActive(false);
    EXPECT_EQ(redrawsOn(SceneEvent::UpdatePlayerCharacter), 0) << "a hidden entry does not listen";
}

// An unlock inside the redraw that the currency's event runs moves the entry to the chosen hero's event
// from the next delivery on: the entry is drawn once per delivery and listens once afterwards.
TEST_F(CharacterShopItemTest, AnUnlockDuringADeliveryMovesTheRegistrationOnce) {
    Sell(kHero, {U::Beat, 3});
    GameData::storyStage = 3;
    engine::GameObject& go = UiObject("Counted", {640, 360, 0});
    auto& item = go.AddComponent<CountingItem>();
    item.Setup(kHero);
    GameData::storyStage = 4;
    const int before = item.refreshes;
    game::Scene::TriggerEvent(SceneEvent::UpdateCoin);
    EXPECT_EQ(item.refreshes - before, 1);
    EXPECT_TRUE(item.isUnlocked);
    EXPECT_EQ(Controls(item), "");  // the counted entry has no controls
    const int after = item.refreshes;
    game::Scene::TriggerEvent(SceneEvent::UpdateCoin);
    EXPECT_EQ(item.refreshes, after);
    game::Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    EXPECT_EQ(item.refreshes, after + 1);
    EXPECT_EQ(UnlockCount(), 1);
}

}  // namespace
