// One offer of the equipment shop: what its set-up copies and shows, its three states with the lock
// edge, its price texts, and a purchase: what it pays, where the piece goes, what is saved and announced
// and in which order, and every refusal.
#include "game/shop/equipment_shop_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/core/log.h"
#include "equipment_shop_fixture.h"
#include "game/data/settings/game_settings.h"

namespace equipment_shop_test {
namespace {

using game::EquipmentShopItem;

// Tests one shop offer by instantiating the shipped template, setting it up for a piece from the
// fixture's table and then reading its controls or pressing OnBuy directly. Wallet, story stage
// and inventory are shared GameData state that a test writes by plain assignment, which redraws
// nothing: an offer changes its look at set-up, on Refresh or on its currency's scene event.
// Purchases are checked in GameData, in the key-value store and in the fixture's event log, whose
// entries capture the stored values, notice and flush count at the moment of each event. Refusals
// are checked by the absence of those same traces.
class EquipmentShopItemTest : public EquipmentShopTest {
  protected:
    // A copy of the shipped offer template, set up for one piece.
    EquipmentShopItem& Offer(int piece) {
        // Each call makes a new copy, and set-up reads the settings and draws the state at once,
        // so a test must put its prices, wallet and story stage in place before calling this.
        EquipmentShopItem& item = CopyOf<EquipmentShopItem>("equipment_shop_item");
        item.Setup(piece);
        return item;
    }
    enum class State { Buyable, TooExpensive, Locked };
    // Checks the controls as a group: exactly one of the three buttons may show, and the price
    // with its icon gives way to the requirement label when locked. Checking the hidden ones too
    // catches a redraw that turns on the new state without turning off the old.
    static void ExpectState(const EquipmentShopItem& item, State state) {
        EXPECT_EQ(Shown(item.buyButton), state == State::Buyable);
        EXPECT_EQ(Shown(item.disableButton), state == State::TooExpensive);
        EXPECT_EQ(Shown(item.lockButton), state == State::Locked);
        EXPECT_EQ(Shown(item.requireText), state == State::Locked);
        EXPECT_EQ(Shown(item.priceText), state != State::Locked);
        EXPECT_EQ(Shown(item.moneyIcon), state != State::Locked);
        EXPECT_TRUE(Shown(item.viewButton)) << "the view control always shows";
        if (state == State::Locked) {
            EXPECT_EQ(item.requireText->text, "");
        }
    }
    // Blank slots but for the listed ones, which hold piece 6.
    static void InventoryHolding(std::vector<int> held) {
        // Passing the present size keeps the number of slots, so the listed indices must be below
        // it: Hold uses at(), which throws for a slot outside the inventory.
        BlankInventory(static_cast<int>(GameData::equipments.size()));
        for (int slot : held) Hold(slot, 6);
    }
};

TEST_F(EquipmentShopItemTest, SetUpCopiesThePieceAndShowsItsNameStatAndRarity) {
    EquipmentShopItem& item = Offer(4);
    EXPECT_TRUE(item.isReady);
    EXPECT_EQ(item.equipmentId, 4);
    EXPECT_EQ(item.names, "Ring");
    EXPECT_EQ(item.iconName, "icon_glove_3");
    EXPECT_EQ(item.rarity, EquipmentRarity::Epic);
    EXPECT_EQ(item.unlockType, UnlockCondition::None);
    EXPECT_EQ(item.priceType, CurrencyType::Ruby);
    EXPECT_EQ(item.price, 1500);
    EXPECT_EQ(item.titleText->text, "Ring");
    EXPECT_EQ(item.descText->text, GameData::EquipmentBaseStatText(4));
    // The literal pins the wording itself; the comparison above would still pass if the helper's
    // text changed. The 40 is the base stat the fixture gives each piece.
    EXPECT_EQ(item.descText->text, "S2 +40");
    EXPECT_EQ(item.rarityBg->color, kRarityColors[3]);
    EXPECT_EQ(item.equipmentIcon->sprite, "icon_glove_3");
    EXPECT_EQ(item.equipmentIcon->sortingLayer, "Default");
    EXPECT_EQ(item.equipmentIcon->order, 5);

    // Piece 4 has no lock, so the copying of the unlock fields is shown on piece 1, which the
    // fixture locks behind stage 5.
    EquipmentShopItem& locked = Offer(1);
    EXPECT_EQ(locked.unlockType, UnlockCondition::Beat);
    EXPECT_EQ(locked.stageValue, 5);
}

TEST_F(EquipmentShopItemTest, AnIconNamedNullKeepsTheTemplatesSprite) {
    // The expected sprite is read from the library's template, not from a copy, so set-up can't
    // have touched it.
    const std::string templateSprite = engine::TemplateLibrary::Instance()
                                           .Get("equipment_shop_item")
                                           ->GetComponent<EquipmentShopItem>()
                                           ->equipmentIcon->sprite;
    EXPECT_EQ(Offer(6).equipmentIcon->sprite, templateSprite);
}

TEST_F(EquipmentShopItemTest, APieceOutsideTheSettingsLeavesTheOfferInert) {
    engine::LogCapture log;
    // The table holds pieces 0 to 6, so 7 is the first index past its end. The log capture is
    // already in place and stays through the press below.
    EquipmentShopItem& item = Offer(7);
    EXPECT_FALSE(item.isReady);
    EXPECT_EQ(item.titleText->text, "???");
    // Fifty times the cheapest on-sale price in coins, and all six slots are blank, so neither
    // money nor room explains the refusal.
    GameData::coin = 5000;
    item.OnBuy();
    EXPECT_EQ(GameData::coin, 5000);
    EXPECT_EQ(GameData::CountFreeInventorySlots(), 6);
    EXPECT_TRUE(log.Contains("DATA : equipment 7 is outside its table of 7"));
}

TEST_F(EquipmentShopItemTest, ShowsBuyableTooExpensiveOrLockedWithTheLockUpToItsStage) {
    // Piece 1 costs 2500 coins and needs stage 5 beaten: it stays locked while storyStage <= 5.
    const struct {
        int storyStage;
        int coins;
        State state;
    } cases[] = {
        {1, 99'999, State::Locked}, {4, 2500, State::Locked},       {5, 99'999, State::Locked},
        {6, 2500, State::Buyable},  {6, 2499, State::TooExpensive}, {20, 0, State::TooExpensive},
    };
    EquipmentShopItem& item = Offer(1);
    for (const auto& c : cases) {
        SCOPED_TRACE("story stage " + std::to_string(c.storyStage) + ", " + std::to_string(c.coins) +
                     " coins");
        GameData::storyStage = c.storyStage;
        GameData::coin = c.coins;
        // The same offer serves every row, so each state must also undo the one before it; without
        // this call it would keep showing the previous row's state.
        item.Refresh();
        ExpectState(item, c.state);
        if (c.state != State::Locked) {
            EXPECT_EQ(item.priceText->text, "2.5k");
            EXPECT_EQ(item.moneyIcon->sprite, game::GameSettings::CoinMiniIconName());
        }
    }
}

TEST_F(EquipmentShopItemTest, AnOfferWithoutALockIsNeverLocked) {
    GameData::storyStage = 0;
    // Exactly the price of piece 0: having just enough counts as affordable.
    GameData::coin = 100;
    EquipmentShopItem& item = Offer(0);
    ExpectState(item, State::Buyable);
}

TEST_F(EquipmentShopItemTest, PricesReadInTheShortFormWithTheirCurrencysIcon) {
    const struct {
        int piece;
        int price;
        const char* text;
        const std::string& icon;
    } cases[] = {
        {3, 999, "999", game::GameSettings::DiamondMiniIconName()},
        {4, 1500, "1.5k", game::GameSettings::RubyMiniIconName()},
        {5, 2'000'000, "2m", game::GameSettings::CoinMiniIconName()},
        {0, 1234, "1.23k", game::GameSettings::CoinMiniIconName()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Must come before Offer, since set-up copies the price. Only piece 0 really changes, from
        // 100 to 1234, to cover a price that needs two decimals.
        equipment().equipment[static_cast<size_t>(c.piece)].priceBuy = c.price;
        EquipmentShopItem& item = Offer(c.piece);
        EXPECT_EQ(item.priceText->text, c.text);
        EXPECT_EQ(item.moneyIcon->sprite, c.icon);
        EXPECT_TRUE(Shown(item.moneyIcon));
    }
}

TEST_F(EquipmentShopItemTest, RedrawsOnItsOwnCurrencysEventOnly) {
    GameData::diamond = 998;
    EquipmentShopItem& item = Offer(3);  // 999 diamonds
    ExpectState(item, State::TooExpensive);
    GameData::diamond = 999;
    // The 999 diamonds already cover the price here, so the offer staying too expensive shows that
    // it ignored the coin event, not that it redrew and found too little.
    Scene::TriggerEvent(SceneEvent::UpdateCoin);
    ExpectState(item, State::TooExpensive);
    Scene::TriggerEvent(SceneEvent::UpdateDiamond);
    ExpectState(item, State::Buyable);
}

TEST_F(EquipmentShopItemTest, ABuyPaysSavesPutsThePieceAnnouncesThenRaisesTheCurrencyAndEquipment) {
    GameData::ruby = 1600;
    InventoryHolding({0, 1});
    EquipmentShopItem& item = Offer(4);  // 1500 rubies
    // Slots 0 and 1 are held, so the piece must land in slot 2; the log then records that slot's
    // stored piece as each event runs.
    events->probeKey = SlotKey(2, "_EquipmentId");
    // Taken after set-up, so the difference counts only what the purchase flushes up to the first
    // event.
    const int64_t flushes = Store().FlushCount();
    item.OnBuy();

    EXPECT_EQ(GameData::ruby, 100);
    const GameData::EquipmentData& bought = GameData::equipments[2];
    EXPECT_FALSE(bought.isBlank);
    EXPECT_FALSE(bought.isEquip);
    EXPECT_EQ(bought.equipmentId, 4);
    EXPECT_EQ(bought.characterId, -1);
    EXPECT_EQ(bought.equipSlot, -1);
    EXPECT_EQ(bought.upgradeLevel, 0);
    EXPECT_EQ(bought.updateTime, kNow);
    EXPECT_EQ(Store().GetInt("KVR_Player_Ruby"), 100);
    EXPECT_EQ(Notice(), "Buy Complete");

    // Exactly two events, the currency's first; by the first both saves were made and the notice shown.
    ASSERT_EQ(events->Events(),
              (std::vector<SceneEvent>{SceneEvent::UpdateRuby, SceneEvent::UpdateEquipment}));
    const EventLog::Entry& first = events->entries[0];
    EXPECT_EQ(first.storedProbe, 4) << "the inventory was saved before the events";
    EXPECT_EQ(first.flushes - flushes, 2) << "one save of the wallet, one of the inventory";
    EXPECT_EQ(first.notice, "Buy Complete");
    EXPECT_EQ(item.buyButton->activeSelf(), false) << "the offer redrew on its currency's event";
    // 1600 - 1500 leaves 100 rubies, too few for a second Ring, so a redraw has to swap the buy
    // button for the disabled one.
    ExpectState(item, State::TooExpensive);
}

TEST_F(EquipmentShopItemTest, TheWalletIsSavedWithTheAmountAfterPaying) {
    GameData::coin = 250;
    EquipmentShopItem& item = Offer(0);
    item.OnBuy();
    ASSERT_EQ(events->entries.size(), 2u);
    // Read from the store while the first event ran: 250 - 100 = 150. A save made before paying
    // would have left 250 here.
    EXPECT_EQ(events->entries[0].storedCoin, 150);
    // The fallback of -99 keeps a missing row from passing as piece 0.
    EXPECT_EQ(Store().GetInt(SlotKey(0, "_EquipmentId"), -99), 0);
}

TEST_F(EquipmentShopItemTest, TwoBuysFillTheTwoLowestBlankSlots) {
    GameData::coin = 1000;
    // Leaves 1, 4 and 5 blank. The first buy takes 1 and the second skips the held 2 and 3 to take
    // 4, so slot 5 must stay blank.
    InventoryHolding({0, 2, 3});
    EquipmentShopItem& item = Offer(0);
    item.OnBuy();
    item.OnBuy();
    EXPECT_EQ(GameData::coin, 800);
    for (int slot : {1, 4}) {
        SCOPED_TRACE(slot);
        const auto& record = GameData::equipments[static_cast<size_t>(slot)];
        EXPECT_EQ(record.equipmentId, 0);
        EXPECT_FALSE(record.isEquip);
        EXPECT_EQ(record.upgradeLevel, 0);
        EXPECT_EQ(Store().GetInt(SlotKey(slot, "_EquipmentId"), -99), 0);
    }
    EXPECT_TRUE(GameData::equipments[5].isBlank);
}

TEST_F(EquipmentShopItemTest, TheLastBlankSlotIsBoughtThenTheFullInventoryRefusesAndKeepsTheMoney) {
    GameData::coin = 1000;
    InventoryHolding({0, 1, 2, 3, 4});
    EquipmentShopItem& item = Offer(0);
    item.OnBuy();
    EXPECT_EQ(Notice(), "Buy Complete");
    EXPECT_EQ(GameData::equipments[5].equipmentId, 0);
    ASSERT_EQ(GameData::coin, 900);
    // The successful buy left its own events and flushes; clearing the log and taking a new flush
    // count lets the checks below speak for the refused press alone.
    events->entries.clear();
    const int64_t flushes = Store().FlushCount();

    item.OnBuy();
    EXPECT_EQ(Notice(), "Inventory full !!");
    EXPECT_EQ(GameData::coin, 900);
    EXPECT_EQ(Store().FlushCount(), flushes) << "nothing saved";
    EXPECT_TRUE(events->entries.empty()) << "nothing raised";
}

TEST_F(EquipmentShopItemTest, TooLittleMoneyIsTestedBeforeTheFullInventoryAndSaysNothing) {
    GameData::coin = 99;
    // With 99 coins against a price of 100 and no blank slot, both refusals apply. The full
    // inventory would announce itself, so an empty notice shows that the money test came first.
    InventoryHolding({0, 1, 2, 3, 4, 5});
    EquipmentShopItem& item = Offer(0);
    // Starts the notice from a known empty text, so that the check after the press means nothing
    // was written.
    ClearNotice();
    const int64_t flushes = Store().FlushCount();
    item.OnBuy();
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(GameData::coin, 99);
    EXPECT_EQ(Store().FlushCount(), flushes);
    EXPECT_TRUE(events->entries.empty());
}

TEST_F(EquipmentShopItemTest, APressRetestsTheLockAndTheWalletThatShowedTheBuyControl) {
    GameData::coin = 5000;
    GameData::storyStage = 6;
    EquipmentShopItem& item = Offer(1);  // needs stage 5 beaten, 2500 coins
    ExpectState(item, State::Buyable);

    // Both changed without a redraw: the press buys nothing.
    GameData::storyStage = 5;
    // The wallet still holds 5000, so only the lock can refuse this press; the next one passes the
    // lock at stage 6 and fails by a single coin.
    item.OnBuy();
    GameData::storyStage = 6;
    GameData::coin = 2499;
    item.OnBuy();
    EXPECT_EQ(GameData::coin, 2499);
    // The coin count was overwritten between the two presses and can't reveal a sale by the first,
    // so the free slots and the empty event log answer for both.
    EXPECT_EQ(GameData::CountFreeInventorySlots(), 6);
    EXPECT_TRUE(events->entries.empty());

    // One stage further and with the price in hand, it sells.
    GameData::coin = 2500;
    // Still no Refresh since set-up: the sale goes through on the values at the time of the press,
    // and spending exactly 2500 leaves the wallet at 0.
    item.OnBuy();
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::equipments[0].equipmentId, 1);
}

}  // namespace
}  // namespace equipment_shop_test
