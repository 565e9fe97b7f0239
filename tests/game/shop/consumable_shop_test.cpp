// The consumable shop: which consumables it offers and where, each offer's four states and its texts,
// and a purchase: what it pays, saves and raises, in which order, and when it is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consumable_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/data/settings/game_settings.h"
#include "game/shop/consumable_info.h"
#include "game/shop/consumable_shop.h"
#include "game/shop/consumable_shop_item.h"

namespace {

using consumable_test::kCount;
using consumable_test::kMaxAmount;
using consumable_test::kPrice;
using game::ConsumableShop;
using game::ConsumableShopItem;
using game::CurrencyType;
using game::FireKind;
using game::GameData;
using game::SceneEvent;
using game::UnlockCondition;

// An offer's centre sits half an item plus one gap in from contentOrigin: x = 1080 / 2 + 10 = 550,
// y = -(90 / 2 + 10) = -55. Rows then repeat every 90 + 10 = 100 units, so the positions and
// lengths expected below all follow from these three values.
constexpr float kItemWidth = 1080;
constexpr float kItemHeight = 90;
constexpr float kSpace = 10;

// Builds real shops over the fixture's tables and reads back what their offers show. An offer is
// drawn from the data as it stands when its shop is built, so a test edits Entry, Hold and
// GameData first and asks for the offer afterwards. The helpers here remove no earlier shop, so a
// loop over cases keeps adding to the scene.
class ConsumableShopTest : public consumable_test::ConsumableTest {
  protected:
    // The shop built over the fixture's consumables with a kind filter.
    ConsumableShop& MakeShop(bool displayAllType, FireKind displayType) {
        engine::UiScrollArea& area = MakeArea("ShopArea", {-550, 212, 0});
        engine::GameObject& go = engine.scene().CreateObject("Shop");
        // The object stays inactive while its fields are filled in, so the shop first becomes
        // active with its area, filter and sizes in place. Callers read the offers straight after
        // MakeShop without running a frame, so the list has to exist once the object is switched
        // on again.
        go.SetActive(false);
        auto& shop = go.AddComponent<ConsumableShop>();
        shop.itemPrefab.name = "consumable_shop_item";
        shop.shopArea = &area;
        shop.shopAxes = engine::UiAxis::Vertical;
        shop.displayAllType = displayAllType;
        shop.displayType = displayType;
        shop.displayWidth = 1100;
        shop.displayHeight = 410;
        shop.displayItemWidth = kItemWidth;
        shop.displayItemHeight = kItemHeight;
        shop.displayItemSpace = kSpace;
        go.SetActive(true);
        return shop;
    }
    std::vector<ConsumableShopItem*> Items(const ConsumableShop& shop) {
        return Entries<ConsumableShopItem>(*shop.content);
    }
    // One offer from the shipped template, set up for a consumable.
    ConsumableShopItem& Offer(int id) {
        // Asks for all kinds, so the result does not depend on the entry's type; an entry taken
        // off sale would still have no offer. Every call builds a new shop, so two calls with one
        // id give two separate items.
        ConsumableShop& shop = MakeShop(true, FireKind::Bullet);
        // Matched by id and not by position: with consumable 2 off sale, the third row belongs to
        // consumable 3.
        for (ConsumableShopItem* item : Items(shop))
            if (item->consumableId == id) return *item;
        // ADD_FAILURE records the failure and carries on. A fatal assertion needs a function
        // returning void, and this one must return a reference.
        ADD_FAILURE() << "no offer of " << id;
        return *Items(shop).front();
    }

    // Which state control shows, by name; "" when none does, "several" when more than one.
    static std::string State(const ConsumableShopItem& item) {
        // Holds the last visible control's name, and the count decides whether that name can be
        // reported. With buy and lock both visible it ends as "lock" with shown at 2, and the
        // answer is "several", so a test expecting a single state fails.
        std::string state;
        int shown = 0;
        const std::pair<const char*, const engine::GameObject*> controls[] = {
            {"buy", item.buyButton.Get()},
            {"disabled", item.disableButton.Get()},
            {"lock", item.lockButton.Get()},
            {"full", item.fullButton.Get()}};
        for (const auto& [name, control] : controls)
            if (Shown(control)) {
                state = name;
                ++shown;
            }
        return shown > 1 ? "several" : state;
    }
    // An unset reference counts as hidden, so a false result does not tell a missing text from one
    // that is switched off.
    static bool Shows(const engine::Ref<engine::TextMesh>& text) {
        return text && text->gameObject().activeSelf();
    }
    static bool Shows(const engine::Ref<engine::SpriteRenderer>& icon) {
        return icon && icon->gameObject().activeSelf();
    }
};

TEST_F(ConsumableShopTest, OffersTheConsumablesOnSaleOfTheShownKindInIdOrder) {
    Entry(0).type = FireKind::Bullet;
    // Being off sale beats the kind filter: 2 is absent even from the list of all kinds.
    Entry(2).sellInShop = false;
    struct Case {
        bool displayAllType;
        FireKind displayType;
        std::vector<int> offers;
    } cases[] = {
        {false, FireKind::Support, {1, 3}},
        {false, FireKind::Bullet, {0}},
        {true, FireKind::Bullet, {0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "all " << c.displayAllType << ", kind " << engine::EnumName(c.displayType));
        ConsumableShop& shop = MakeShop(c.displayAllType, c.displayType);
        // The id list and the built items are compared with the same expectation separately, so a
        // shop that picks the right ids but builds other rows still fails.
        EXPECT_EQ(shop.Offers(), c.offers);
        std::vector<int> shown;
        const std::vector<ConsumableShopItem*> items = Items(shop);
        for (size_t i = 0; i < items.size(); ++i) {
            shown.push_back(items[i]->consumableId);
            EXPECT_TRUE(items[i]->isReady);
            // Each offer one item and one gap below the one before it, half an item and a gap in.
            const engine::Vec3 offset = items[i]->transform().position() - shop.contentOrigin;
            EXPECT_FLOAT_EQ(offset.x, kItemWidth / 2 + kSpace);
            // The third offer, i = 2, is centred at -55 - 2 * 100 = -255. Y falls as the list goes
            // down.
            EXPECT_FLOAT_EQ(offset.y,
                            -(kItemHeight / 2 + kSpace) - static_cast<float>(i) * (kItemHeight + kSpace));
        }
        EXPECT_EQ(shown, c.offers);
        const float n = static_cast<float>(c.offers.size());
        // Each row brings its own gap and one more closes the list: three offers take 3 * 100 + 10
        // = 310, a single one 110. The visible length stays at displayHeight, however short the
        // content is.
        EXPECT_FLOAT_EQ(shop.shopArea->ContentLength(), n * (kItemHeight + kSpace) + kSpace);
        EXPECT_FLOAT_EQ(shop.shopArea->VisibleLength(), 410);
        EXPECT_EQ(shop.shopArea->axis, engine::UiAxis::Vertical);
        // The cursor is left where the next offer would be centred, after three offers at -55 -
        // 300 = -355.
        EXPECT_FLOAT_EQ(shop.cursor.y, -(kItemHeight / 2 + kSpace) - n * (kItemHeight + kSpace));
    }
}

TEST_F(ConsumableShopTest, WithNoOfferTheListIsOneGapLong) {
    // With every entry made a Bullet, the Support filter matches none, and the length formula for
    // zero rows leaves just the closing gap of 10.
    for (auto& entry : consumables->consumable) entry.type = FireKind::Bullet;
    ConsumableShop& shop = MakeShop(false, FireKind::Support);
    EXPECT_TRUE(Items(shop).empty());
    EXPECT_FLOAT_EQ(shop.shopArea->ContentLength(), kSpace);
}

// The rows pin an order of precedence: full is decided first, then the lock, then the wallet.
// "full and locked" and "full and too dear" both give full, and a locked offer with the price in
// hand still gives lock.
TEST_F(ConsumableShopTest, AnOfferShowsTheOneStateItsAmountLockAndWalletCallFor) {
    struct Case {
        const char* what;
        UnlockCondition unlock;
        // Beat needs storyStage to be greater than this value, not equal to it: with 3 here, stage
        // 3 is still locked and stage 4 opens the offer. With None the value is ignored, as the
        // row with 5 at stage 0 shows.
        int stageValue;
        int storyStage;
        int coin;
        int held;
        const char* state;
    } cases[] = {
        {"beat 3 at stage 1", UnlockCondition::Beat, 3, 1, kPrice, 0, "lock"},
        {"beat 3 at stage 2", UnlockCondition::Beat, 3, 2, kPrice, 0, "lock"},
        {"beat 3 at stage 3", UnlockCondition::Beat, 3, 3, kPrice, 0, "lock"},
        {"beat 3 at stage 4", UnlockCondition::Beat, 3, 4, kPrice, 0, "buy"},
        {"beat 3 at stage 4, too dear", UnlockCondition::Beat, 3, 4, kPrice - 1, 0, "disabled"},
        {"exactly the price", UnlockCondition::None, 0, 1, kPrice, 0, "buy"},
        {"one coin short", UnlockCondition::None, 0, 1, kPrice - 1, 0, "disabled"},
        {"no lock at stage 0", UnlockCondition::None, 5, 0, kPrice, 0, "buy"},
        {"one below the limit", UnlockCondition::None, 0, 1, kPrice, kMaxAmount - 1, "buy"},
        {"full", UnlockCondition::None, 0, 1, kPrice, kMaxAmount, "full"},
        {"over the limit", UnlockCondition::None, 0, 1, kPrice, kMaxAmount + 2, "full"},
        {"full and locked", UnlockCondition::Beat, 3, 3, kPrice, kMaxAmount, "full"},
        {"full and too dear", UnlockCondition::None, 0, 1, 0, kMaxAmount, "full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All the inputs are rewritten for every row, because the entry and GameData keep what the
        // previous row left in them.
        Entry(1).unlockType = c.unlock;
        Entry(1).stageValue = c.stageValue;
        GameData::storyStage = c.storyStage;
        GameData::coin = c.coin;
        Hold(1, c.held);
        ConsumableShopItem& item = Offer(1);
        EXPECT_EQ(State(item), c.state);
        EXPECT_EQ(item.isFull, c.held >= kMaxAmount);
        // The amount is not clamped to the limit: two units over reads "12/10", while isFull is
        // simply true from 10 upwards.
        EXPECT_EQ(item.amountText->text, std::to_string(c.held) + "/" + std::to_string(kMaxAmount));
        // Price and icon belong to the two states in which money decides. Lock and full hide them
        // both, and the requirement text appears for lock alone.
        const bool priced = State(item) == "buy" || State(item) == "disabled";
        EXPECT_EQ(Shows(item.priceText), priced);
        EXPECT_EQ(Shows(item.moneyIcon), priced);
        EXPECT_EQ(Shows(item.requireText), State(item) == "lock");
        if (State(item) == "lock") {
            EXPECT_EQ(item.requireText->text, "");
        }
    }
}

TEST_F(ConsumableShopTest, PricesAreShortNumbersBesideTheirCurrencysIcon) {
    struct Case {
        // The text is shortened from a thousand up: 999 stays as it is, 1500 becomes "1.5k" and
        // 2,000,000 becomes "2m", without a trailing ".0".
        int price;
        CurrencyType currency;
        const char* text;
        std::string icon;
    } cases[] = {
        {999, CurrencyType::Coin, "999", game::GameSettings::CoinMiniIconName()},
        {1500, CurrencyType::Diamond, "1.5k", game::GameSettings::DiamondMiniIconName()},
        {2'000'000, CurrencyType::Ruby, "2m", game::GameSettings::RubyMiniIconName()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Entry(2).priceBuy = c.price;
        Entry(2).priceType = c.currency;
        ConsumableShopItem& item = Offer(2);
        // A disabled offer still draws its price and icon, so both can be checked without putting
        // money in a wallet.
        EXPECT_EQ(State(item), "disabled");
        EXPECT_EQ(item.priceText->text, c.text);
        EXPECT_EQ(item.moneyIcon->sprite, c.icon);
    }
}

TEST_F(ConsumableShopTest, SetUpCopiesTheEntryAndKeepsTheTemplatesIconForNull) {
    // The word "null" is ordinary text in the entry that stands for no icon of its own; it must
    // not reach the sprite as a name.
    Entry(0).iconName = "null";
    const std::string templateIcon = Offer(0).consumableIcon->sprite;
    ConsumableShopItem& item = Offer(3);
    EXPECT_EQ(item.names, "C3");
    EXPECT_EQ(item.titleText->text, "C3");
    EXPECT_EQ(item.descText->text, "About C3");
    EXPECT_EQ(item.consumableIcon->sprite, "icon_consumable_3");
    EXPECT_EQ(item.consumableIcon->sortingLayer, "Default");
    EXPECT_EQ(item.consumableIcon->order, 4);
    EXPECT_EQ(Offer(0).consumableIcon->sprite, templateIcon);
    EXPECT_FALSE(templateIcon.empty());
}

TEST_F(ConsumableShopTest, AnIdOutsideTheTablesLeavesTheOfferNotReadyAndSaysSoOnce) {
    engine::LogCapture log;
    // Built while the saved amounts still match the settings, so that the shortened table further
    // down is met by Refresh and not by the shop's construction.
    ConsumableShopItem& item = Offer(0);
    ConsumableShopItem& fresh = engine.scene().CreateObject("Loose").AddComponent<ConsumableShopItem>();
    // Ids run from 0 to kCount - 1, so kCount is the first one past the end. Setup runs twice to
    // show that the message is logged once and not per call.
    for (int i = 0; i < 2; ++i) fresh.Setup(kCount);
    EXPECT_FALSE(fresh.isReady);
    EXPECT_EQ(log.Count("DATA : consumable 4 is outside its table of 4"), 1u);
    // Saved amounts shorter than the settings: nothing held, said once.
    GameData::consumables.resize(0);
    item.Refresh();
    item.Refresh();
    EXPECT_EQ(item.amountText->text, "0/" + std::to_string(kMaxAmount));
    EXPECT_EQ(log.Count("DATA : saved consumable 0 is outside its table of 0"), 1u);
}

TEST_F(ConsumableShopTest, AnOfferRedrawsOnItsCurrencysEventAndOnUpdateConsumable) {
    Entry(1).priceType = CurrencyType::Diamond;
    GameData::diamond = kPrice;
    ConsumableShopItem& item = Offer(1);
    ASSERT_EQ(State(item), "buy");
    // Writing GameData directly raises no event, so the offer goes on showing "buy" until an event
    // it listens to arrives.
    GameData::diamond = 0;
    game::Scene::TriggerEvent(SceneEvent::UpdateCoin);
    EXPECT_EQ(State(item), "buy") << "another currency's event leaves it";
    game::Scene::TriggerEvent(SceneEvent::UpdateDiamond);
    EXPECT_EQ(State(item), "disabled");
    Hold(1, kMaxAmount);
    game::Scene::TriggerEvent(SceneEvent::UpdateConsumable);
    // The diamond wallet is still empty here, so this also shows full winning over disabled on a
    // redraw.
    EXPECT_EQ(State(item), "full");
    EXPECT_EQ(item.amountText->text, "10/10");
}

TEST_F(ConsumableShopTest, ABuyPaysSavesSaysSoThenRaisesTheCurrencyThenTheConsumableEvent) {
    struct Case {
        CurrencyType currency;
        SceneEvent currencyEvent;
    } cases[] = {{CurrencyType::Coin, SceneEvent::UpdateCoin}, {CurrencyType::Ruby, SceneEvent::UpdateRuby}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.currency));
        Entry(2).priceType = c.currency;
        // Both wallets get the same sum, so paying from the wrong one would show: the one charged
        // drops to 7 and the other keeps kPrice + 7.
        GameData::coin = GameData::ruby = kPrice + 7;
        Hold(2, 3);
        ConsumableShopItem& item = Offer(2);
        // Cleared after the offer is built, so the comparison below covers just what the purchase
        // raises.
        recorder->events.clear();
        const int64_t flushes = Store().FlushCount();
        const std::string walletKey =
            c.currency == CurrencyType::Coin ? "KVR_Player_Coin" : "KVR_Player_Ruby";
        // What has happened by the time each event arrives.
        struct Seen {
            int wallet, held, storedWallet, storedHeld;
            int64_t flushes;
            std::string notice;
        };
        std::vector<Seen> seen;
        // The snapshot is taken inside the event, because a look after OnBuy could not tell
        // whether saving came before or after it. The callback holds references to locals of this
        // loop pass, so it is removed right after the purchase.
        recorder->onEvent = [&](SceneEvent) {
            seen.push_back({GameData::GetCurrency(c.currency), GameData::consumables[2].amount,
                            Store().GetInt(walletKey, -1), Store().GetInt("KVR_Consumable2_Amount", -1),
                            Store().FlushCount() - flushes, Notice()});
        };

        item.OnBuy();
        recorder->onEvent = nullptr;
        // Fatal, like the size check after it, since the lines below index seen[0].
        ASSERT_EQ(recorder->events, (std::vector<SceneEvent>{c.currencyEvent, SceneEvent::UpdateConsumable}));
        ASSERT_EQ(seen.size(), 2u);
        // Paid, saved, added and saved, and said, all before the first event.
        EXPECT_EQ(seen[0].wallet, 7);
        EXPECT_EQ(seen[0].held, 4);
        EXPECT_EQ(seen[0].storedWallet, 7);
        EXPECT_EQ(seen[0].storedHeld, 4);
        EXPECT_EQ(seen[0].flushes, 2) << "the wallet and the amounts, one save each";
        EXPECT_EQ(seen[0].notice, ConsumableShopItem::kBuyCompleteText);
        EXPECT_EQ(std::string(ConsumableShopItem::kBuyCompleteText), "Buy Complete");
        EXPECT_EQ(item.amountText->text, "4/10") << "the currency's event redrew the offer";
        // The other currencies are untouched.
        EXPECT_EQ(GameData::diamond, 0);
        EXPECT_EQ(
            GameData::GetCurrency(c.currency == CurrencyType::Coin ? CurrencyType::Ruby : CurrencyType::Coin),
            kPrice + 7);
    }
}

TEST_F(ConsumableShopTest, TheBuyNoticeStaysFullyShownForOneSecond) {
    GameData::coin = kPrice;
    Offer(0).OnBuy();
    ASSERT_EQ(Notice(), "Buy Complete");
    // The controller's configured colour is the reference for full opacity, so the test does not
    // assume an alpha of 1.
    const engine::Color full = scene->noticeTextColor;
    const auto alphaAfter = [&](float seconds) {
        // Runs 60 frames per second of time. Adding 0.5 rounds to the nearest frame, since a
        // product just under 66 would otherwise be cut to 65.
        engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f));
        return scene->noticeText->color.a;
    };
    // A second of fading in, then the hold.
    EXPECT_FLOAT_EQ(alphaAfter(1.1f), full.a);
    EXPECT_FLOAT_EQ(alphaAfter(0.8f), full.a) << "still held 0.9 s into the hold";
    EXPECT_LT(alphaAfter(0.4f), full.a) << "fading 0.3 s after the hold's end";
}

TEST_F(ConsumableShopTest, BuyingTheLastUnitBeforeTheLimitLeavesOnlyTheFullMarker) {
    // Money for five, so the limit and not the wallet is what stops the second purchase.
    GameData::coin = 5 * kPrice;
    Hold(0, kMaxAmount - 1);
    ConsumableShopItem& item = Offer(0);
    ASSERT_EQ(State(item), "buy");
    item.OnBuy();
    EXPECT_EQ(item.amountText->text, "10/10");
    EXPECT_EQ(State(item), "full");
    EXPECT_FALSE(Shows(item.priceText));
    EXPECT_FALSE(Shows(item.moneyIcon));
    EXPECT_FALSE(Shows(item.requireText));
    // A press that outran the redraw buys nothing more.
    item.OnBuy();
    EXPECT_EQ(GameData::consumables[0].amount, kMaxAmount);
    // Exactly one price is gone: the refused press must leave the wallet alone as well as the
    // amount.
    EXPECT_EQ(GameData::coin, 4 * kPrice);
}

// Each row breaks a single condition, so a refusal can be traced to one check. OnBuy has to test
// the current data itself, because the offer on screen still says "buy".
TEST_F(ConsumableShopTest, ABuyTheOfferNoLongerAllowsChangesNothing) {
    struct Case {
        const char* what;
        int storyStage;  // the offer needs stage 2 beaten
        int coin;
        int held;
        // Defaults to true so that just the last row has to name it.
        bool ready = true;
    } cases[] = {
        {"locked", 2, kPrice, 0},
        {"too dear", 3, kPrice - 1, 0},
        {"full", 3, kPrice, kMaxAmount},
        {"not set up", 3, kPrice, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entry(1).unlockType = UnlockCondition::Beat;
        Entry(1).stageValue = 2;
        // The offer was drawn buyable; then the state changed without a redraw.
        GameData::storyStage = 3;
        GameData::coin = kPrice;
        Hold(1, 0);
        ConsumableShopItem* item = &Offer(1);
        ASSERT_EQ(State(*item), "buy");
        // This component never went through Setup, so it has no consumable to sell even though
        // stage, money and amount would allow the purchase.
        if (!c.ready) item = &engine.scene().CreateObject("Loose").AddComponent<ConsumableShopItem>();
        GameData::storyStage = c.storyStage;
        GameData::coin = c.coin;
        Hold(1, c.held);
        scene->noticeText->SetText("");
        recorder->events.clear();
        // Taken after the state is changed and just before the press, so an equal count afterwards
        // means the refused purchase saved nothing.
        const int64_t flushes = Store().FlushCount();
        item->OnBuy();
        EXPECT_EQ(GameData::coin, c.coin);
        EXPECT_EQ(GameData::consumables[1].amount, c.held);
        EXPECT_EQ(Store().FlushCount(), flushes);
        EXPECT_TRUE(recorder->events.empty());
        EXPECT_EQ(Notice(), "");
    }
}

TEST_F(ConsumableShopTest, TheViewControlOpensTheConsumablesInformation) {
    engine::LogCapture log;
    ConsumableShopItem& item = Offer(2);
    recorder->events.clear();
    item.OnView();
    EXPECT_TRUE(recorder->events.empty()) << "no information panel in this scene";
    // The second press without a panel is there for the count below: the message is logged once,
    // not on every press.
    item.OnView();
    EXPECT_EQ(log.Count("no consumable information panel"), 1u);

    auto& info = engine.scene().CreateObject("Info").AddComponent<game::ConsumableInfo>();
    item.OnView();
    // One event in total, so the two earlier presses added none, and the panel already knows its
    // consumable when OnView returns.
    EXPECT_EQ(recorder->events, std::vector<SceneEvent>{SceneEvent::ShowConsumableInfo});
    EXPECT_EQ(info.consumableId, 2);
}

}  // namespace
