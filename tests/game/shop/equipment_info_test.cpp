// The equipment information panel: what each mode shows, the lock edge, and what each button spends,
// saves, tells and raises, in order, including the presses that must change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "equipment_info_fixture.h"
#include "game/data/settings/game_settings.h"
#include "game/ui/widgets/stage_info_item.h"

namespace equipment_info_test {
namespace {

using Buttons = std::vector<std::string>;

// ---- What each mode shows ----

TEST_F(EquipmentInfoTest, EachModeShowsItsButtonsAndPrice) {
    // The open functions are plain pointers, so the lambdas capture nothing and work only on
    // static state: GameData, the fixture's static helpers and the panel's static openers.
    struct Case {
        const char* name;
        void (*open)();  // fills the world and opens the panel
        int coin, diamond, story;
        Buttons shown;
        const char* price;  // nullptr: no price
    };
    // Most conditions appear as a pair on both sides of their edge: the price and one coin less,
    // kGloveStage and one stage more. The glove rows hold 0 coins because that piece is bought
    // with diamonds.
    const Case cases[] = {
        {"info", [] { EquipmentInfo::ShowInfo(kArmor); }, 99999, 0, 1, {}, nullptr},
        {"buy", [] { EquipmentInfo::ShowBuy(kArmor); }, kArmorPrice, 0, 1, {"buy"}, "1.5k"},
        {"buy, one coin short",
         [] { EquipmentInfo::ShowBuy(kArmor); },
         kArmorPrice - 1,
         0,
         1,
         {"buyDisable"},
         "1.5k"},
        {"buy, locked at the stage",
         [] { EquipmentInfo::ShowBuy(kGlove); },
         0,
         kGlovePrice,
         kGloveStage,
         {"lock"},
         nullptr},
        {"buy, a stage past it",
         [] { EquipmentInfo::ShowBuy(kGlove); },
         0,
         kGlovePrice,
         kGloveStage + 1,
         {"buy"},
         "50"},
        {"manage, unworn",
         [] {
             Own(1, kArmor);
             EquipmentInfo::ShowManage(1);
         },
         0,
         0,
         1,
         {"equip"},
         nullptr},
        {"manage, worn",
         [] {
             // The last argument is the wear slot: armor goes into 0, and the glove tests further
             // down use 1.
             Wear(1, kArmor, kHero, 0);
             EquipmentInfo::ShowManage(1);
         },
         0,
         0,
         1,
         {"unequip"},
         nullptr},
        {"sell, paid in coins whatever the piece costs",
         [] {
             // The glove costs diamonds, yet the row starts with no money at all and must still
             // show a sale price, since a sale takes nothing from the wallet.
             Own(2, kGlove);
             EquipmentInfo::ShowSell(2);
         },
         0,
         0,
         1,
         {"sell"},
         "12"},
        {"upgrade below the top level",
         [] {
             // The price grows by one step per level, and kMaxLevel - 1 costs two steps above the
             // base, so this is level 2 of 3.
             Own(0, kArmor, kMaxLevel - 1);
             EquipmentInfo::ShowUpgrade(0);
         },
         kArmorPrice + 2 * kUpgradeStep,
         0,
         1,
         {"upgrade"},
         "1.7k"},
        {"upgrade, one coin short",
         [] {
             Own(0, kArmor, kMaxLevel - 1);
             EquipmentInfo::ShowUpgrade(0);
         },
         kArmorPrice + 2 * kUpgradeStep - 1,
         0,
         1,
         {"upgradeDisable"},
         "1.7k"},
        {"upgrade at the top level",
         [] {
             // Nearly a million coins, so the missing upgrade button can only come from the level.
             Own(0, kArmor, kMaxLevel);
             EquipmentInfo::ShowUpgrade(0);
         },
         999999,
         0,
         1,
         {"maxLevel"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the pieces an earlier case left behind; the open function then puts in its own.
        BlankInventory(4);
        // Wallet and story come before the opening, because the filling reads them to choose
        // between the buy, disabled and lock buttons.
        GameData::coin = c.coin;
        GameData::diamond = c.diamond;
        GameData::storyStage = c.story;
        events->seen.clear();
        c.open();
        EXPECT_TRUE(panel->isReady);
        EXPECT_EQ(ShownButtons(), c.shown);
        EXPECT_EQ(PriceShown(), c.price != nullptr);
        if (c.price) {
            EXPECT_EQ(panel->priceText->text, c.price);
        }
        // One opening raises exactly one event; a second one would make the scene handle the same
        // panel twice.
        EXPECT_EQ(events->Names(), Buttons{"ShowEquipmentInfo"});
    }
}

// Calls Refresh directly instead of the openers, so the fields are checked without the scene
// event. Sell and Upgrade count in coins even for a piece bought with diamonds; the other modes
// keep the piece's own currency, also where the price is 0. The upgrade price still builds on the
// purchase number: kGlovePrice plus two steps at level 2.
TEST_F(EquipmentInfoTest, TheModesTakeTheirPriceFromTheirOwnSource) {
    Own(0, kGlove, 2);
    const struct {
        Mode mode;
        CurrencyType priceType;
        int price;
        int inventoryId;
        int maxLevel;
    } cases[] = {
        {Mode::Info, CurrencyType::Diamond, 0, -1, 0},
        {Mode::Buy, CurrencyType::Diamond, kGlovePrice, -1, 0},
        {Mode::Manage, CurrencyType::Diamond, 0, 0, 0},
        {Mode::Sell, CurrencyType::Coin, kGloveSell, 0, 0},
        {Mode::Upgrade, CurrencyType::Coin, kGlovePrice + 2 * kUpgradeStep, 0, kMaxLevel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.mode));
        // Info and Buy start from a piece of the table, the other modes from an inventory entry,
        // from which Refresh has to find the piece itself.
        if (c.mode == Mode::Info || c.mode == Mode::Buy) {
            panel->equipmentId = kGlove;
        } else {
            panel->inventoryId = 0;
        }
        ASSERT_TRUE(panel->Refresh(c.mode));
        EXPECT_EQ(panel->mode, c.mode);
        EXPECT_EQ(panel->priceType, c.priceType);
        EXPECT_EQ(panel->price, c.price);
        EXPECT_EQ(panel->inventoryId, c.inventoryId);
        EXPECT_EQ(panel->maxLevel, c.maxLevel);
        // The level comes from the entry. A piece that is only looked at or offered has no entry,
        // inventoryId -1, and counts as level 0 even though a level 2 glove is owned.
        EXPECT_EQ(panel->upgradeLevel, c.inventoryId < 0 ? 0 : 2);
    }
}

TEST_F(EquipmentInfoTest, TheTextsIconAndBadgesDescribeThePiece) {
    Own(3, kGlove, 2);
    EquipmentInfo::ShowManage(3);
    EXPECT_EQ(panel->names, "Light Glove");
    EXPECT_EQ(panel->titleText->text, "Light Glove");
    EXPECT_EQ(panel->descText->text, GameData::EquipmentStatAtLevelText(kGlove, 2));
    // Each bonus takes a line of its own, closed by a line break, also after the last one; a
    // percentage bonus carries the sign, a flat one does not.
    EXPECT_EQ(panel->bonusText->text, "- S3 +5\n- S5 +3%\n");
    EXPECT_EQ(panel->rarityText->text, "Rare");
    EXPECT_EQ(panel->rarityText->color, kRareColor);
    EXPECT_EQ(panel->typeText->text, "GLOVE");
    EXPECT_EQ(panel->rarityBg->color, kRareColor);
    // A piece without an icon of its own shows the default one, drawn over the panel.
    EXPECT_EQ(panel->equipmentIcon->sprite, EquipmentInfo::kDefaultIcon);
    EXPECT_EQ(panel->equipmentIcon->sortingLayer, "Popup");
    EXPECT_EQ(panel->equipmentIcon->order, 3);
    EXPECT_TRUE(panel->levelText->gameObject().activeSelf());
    // The text begins with a space, which belongs to the expected value.
    EXPECT_EQ(panel->levelText->text, " +2");
    EXPECT_TRUE(panel->upgradeBg->gameObject().activeSelf());
    EXPECT_EQ(panel->upgradeBg->color, kRareColor);

    // Level 0 has no badge; a piece with an icon shows it.
    EquipmentInfo::ShowInfo(kArmor);
    EXPECT_EQ(panel->equipmentIcon->sprite, "icon_armor_0");
    EXPECT_EQ(panel->typeText->text, "ARMOR");
    EXPECT_EQ(panel->rarityText->text, "Common");
    // The same panel showed the glove a moment ago, so an armor without bonuses has to clear the
    // old lines rather than leave them standing.
    EXPECT_EQ(panel->bonusText->text, "");
    EXPECT_FALSE(panel->levelText->gameObject().activeSelf());
    EXPECT_FALSE(panel->upgradeBg->gameObject().activeSelf());
}

// ---- Opening without a panel or with ids outside the tables ----

TEST_F(EquipmentInfoTest, OpenersWithoutAPanelSayItOnceAndDoNothing) {
    // Destruction needs a frame to finish. From here on the fixture's panel pointer must not be
    // used, so the test goes through the static openers only.
    panel->gameObject().Destroy();
    engine.RunFrames(1);
    engine::LogCapture log;
    // Two rounds over five openers make ten calls, but the log may hold the message only once.
    for (int i = 0; i < 2; ++i) {
        EquipmentInfo::ShowInfo(kArmor);
        EquipmentInfo::ShowBuy(kArmor);
        EquipmentInfo::ShowManage(0);
        EquipmentInfo::ShowSell(0);
        EquipmentInfo::ShowUpgrade(0);
    }
    EXPECT_EQ(log.Count("no equipment information panel"), 1u);
    EXPECT_TRUE(events->seen.empty());
}

TEST_F(EquipmentInfoTest, APieceOrEntryOutsideItsTableLeavesThePanelShut) {
    Own(0, kArmor);
    GameData::equipments[1].isBlank = false;  // a damaged save: an entry naming no piece in the table
    // The entry lies inside the inventory, so the slot check passes and only the check of the
    // piece id can stop the opening.
    GameData::equipments[1].equipmentId = 99;
    engine::LogCapture log;
    const struct {
        const char* name;
        void (*open)();
    } cases[] = {
        {"piece -1", [] { EquipmentInfo::ShowInfo(-1); }},
        {"piece 3", [] { EquipmentInfo::ShowBuy(3); }},
        {"entry 4", [] { EquipmentInfo::ShowSell(4); }},
        {"entry -1", [] { EquipmentInfo::ShowManage(-1); }},
        {"blank entry", [] { EquipmentInfo::ShowUpgrade(2); }},
        {"entry naming piece 99", [] { EquipmentInfo::ShowSell(1); }},
    };
    GameData::coin = 1'000'000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a properly filled upgrade panel with plenty of coins. Without
        // that there would be no old content for the later press to act on by mistake.
        EquipmentInfo::ShowUpgrade(0);
        ASSERT_EQ(ShownButtons(), Buttons{"upgrade"});
        events->seen.clear();
        c.open();
        // A refused opening does not keep the earlier filling: isReady drops, which is what makes
        // OnUpgrade below return without spending.
        EXPECT_FALSE(panel->isReady);
        EXPECT_TRUE(events->seen.empty());
        panel->OnUpgrade();  // an unfilled panel does not act on what it showed before
        EXPECT_EQ(GameData::coin, 1'000'000);
    }
    // One capture spans the whole loop: the first message comes from the damaged entry, the second
    // from the entry just past the four that exist.
    EXPECT_TRUE(log.Contains("equipment 99 is outside its table"));
    EXPECT_TRUE(log.Contains("inventory slot 4 is outside its table"));
}

// ---- The lock ----

TEST_F(EquipmentInfoTest, ABeatOfferOpensOnlyOnceTheStoryHasPassedItsStage) {
    // Exactly the price, so in the first half the lock is the only thing that can stop the
    // purchase.
    GameData::diamond = kGlovePrice;
    // Equal to the stage of the condition, which still counts as locked; the story has to be past
    // it.
    GameData::storyStage = kGloveStage;
    EquipmentInfo::ShowBuy(kGlove);
    ASSERT_EQ(ShownButtons(), Buttons{"lock"});
    EXPECT_FALSE(PriceShown());
    // The flush count shows that nothing was saved, even where a save would have written the same
    // values again.
    const int64_t flushes = Flushes();
    events->seen.clear();
    panel->OnBuy();  // a scripted press on the hidden buy button
    EXPECT_EQ(GameData::diamond, kGlovePrice);
    EXPECT_EQ(GameData::CountFreeInventorySlots(), 4);
    EXPECT_EQ(Flushes(), flushes);
    EXPECT_TRUE(events->seen.empty());
    EXPECT_EQ(noticeText->text, "");

    GameData::storyStage = kGloveStage + 1;
    // Opened again so that the buttons are chosen anew for the changed story stage.
    EquipmentInfo::ShowBuy(kGlove);
    ASSERT_EQ(ShownButtons(), Buttons{"buy"});
    panel->OnBuy();
    EXPECT_EQ(GameData::diamond, 0);
    EXPECT_EQ(GameData::equipments[0].equipmentId, kGlove);
}

TEST_F(EquipmentInfoTest, AnOfferWithoutAConditionIsNeverLocked) {
    // The lowest progress there is in these tests; if a missing condition were compared like a
    // stage, this is where it would lock.
    GameData::storyStage = 0;
    GameData::coin = kArmorPrice;
    EquipmentInfo::ShowBuy(kArmor);
    EXPECT_FALSE(panel->IsLocked());
    EXPECT_EQ(ShownButtons(), Buttons{"buy"});
}

// ---- Buying ----

TEST_F(EquipmentInfoTest, BuyingSpendsSavesTellsThenAnnouncesAndCloses) {
    GameData::storyStage = kGloveStage + 1;
    // The 7 left over tells a proper deduction from a wallet that is merely emptied.
    GameData::diamond = kGlovePrice + 7;
    // Entry 0 is taken, so the purchase has to look for a free place and must leave the armor
    // alone.
    Own(0, kArmor);
    events->watchedSlot = 1;  // the first blank slot
    EquipmentInfo::ShowBuy(kGlove);
    // Drops the ShowEquipmentInfo of the opening, so the list starts with the first event of the
    // press.
    events->seen.clear();
    panel->OnBuy();

    EXPECT_EQ(GameData::diamond, 7);
    EXPECT_EQ(GameData::equipments[1].equipmentId, kGlove);
    EXPECT_FALSE(GameData::equipments[1].isBlank);
    EXPECT_EQ(StoredInt("KVR_Player_Diamond"), 7);
    EXPECT_EQ(StoredInt("KVR_Equipment1_EquipmentId"), kGlove);
    // HideEquipmentInfo follows from UpdateEquipment: the panel listens to that event and closes
    // itself, so the press needs no hide of its own.
    ASSERT_EQ(events->Names(), (Buttons{"UpdateDiamond", "UpdateEquipment", "HideEquipmentInfo"}));
    // Everything was saved and told before the first event.
    const Seen& first = events->seen[0];
    // Seen keeps what was stored and told at the moment of the event. A save made after the event
    // would show the old diamonds here, even though the final values checked above were right.
    EXPECT_EQ(first.storedDiamond, 7);
    EXPECT_EQ(first.storedPiece, kGlove);
    EXPECT_EQ(first.notice, EquipmentInfo::kBuyNotice);
    EXPECT_EQ(noticeText->text, "Buy Complete");
    EXPECT_FALSE(panel->isReady);  // closed by its own UpdateEquipment
}

TEST_F(EquipmentInfoTest, BuyingWithAFullInventoryOrTooLittleMoneyChangesAndShowsNothing) {
    const struct {
        const char* name;
        int coin;
        bool full;
    } cases[] = {{"full inventory", kArmorPrice, true}, {"one coin short", kArmorPrice - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BlankInventory(4);
        // Filled with another piece, so a purchase that overwrote an entry would not go unnoticed
        // as the same armor.
        if (c.full)
            for (int slot = 0; slot < 4; ++slot) Own(slot, kGlove);
        // In the full inventory case the money is exactly enough, which leaves the missing place
        // as the only reason to refuse.
        GameData::coin = c.coin;
        EquipmentInfo::ShowBuy(kArmor);
        const auto inventory = GameData::equipments;
        const int64_t flushes = Flushes();
        events->seen.clear();
        // Pressed regardless of which button is shown; OnBuy has to check money and space itself.
        panel->OnBuy();
        EXPECT_EQ(GameData::coin, c.coin);
        EXPECT_EQ(GameData::CountFreeInventorySlots(), c.full ? 0 : 4);
        EXPECT_EQ(Flushes(), flushes);
        EXPECT_TRUE(events->seen.empty());
        EXPECT_EQ(noticeText->text, "");
        // A refused purchase raises no UpdateEquipment, so nothing closes the panel.
        EXPECT_TRUE(panel->isReady);
    }
}

TEST_F(EquipmentInfoTest, ABuyPressWhileMoneyRanOutSinceTheFillingDoesNothing) {
    GameData::coin = kArmorPrice;
    EquipmentInfo::ShowBuy(kArmor);
    ASSERT_EQ(ShownButtons(), Buttons{"buy"});
    GameData::coin = kArmorPrice - 1;  // spent elsewhere while the panel was open
    // The button was enabled at the filling, so OnBuy has to compare the price with the coins held
    // now; trusting the shown button would leave the wallet at -1.
    panel->OnBuy();
    EXPECT_EQ(GameData::coin, kArmorPrice - 1);
    EXPECT_EQ(GameData::CountFreeInventorySlots(), 4);
}

// ---- Selling ----

TEST_F(EquipmentInfoTest, SellingPaysCoinsSavesTellsThenAnnouncesAndCloses) {
    // A wallet that is not empty shows that the sale adds to the coins instead of setting them.
    GameData::coin = 5;
    Own(2, kGlove);
    events->watchedSlot = 2;
    EquipmentInfo::ShowSell(2);
    events->seen.clear();
    panel->OnSell();

    EXPECT_EQ(GameData::coin, 5 + kGloveSell);
    // The glove was priced in diamonds, but selling it must not pay any back.
    EXPECT_EQ(GameData::diamond, 0);
    EXPECT_TRUE(GameData::equipments[2].isBlank);
    ASSERT_EQ(events->Names(), (Buttons{"UpdateCoin", "UpdateEquipment", "HideEquipmentInfo"}));
    const Seen& first = events->seen[0];
    EXPECT_EQ(first.storedCoin, 5 + kGloveSell);
    // A sold entry is stored with piece id -1, and this already holds when the first event goes
    // out.
    EXPECT_EQ(first.storedPiece, -1);
    EXPECT_EQ(first.notice, "Sell Complete");
    EXPECT_FALSE(panel->isReady);
}

TEST_F(EquipmentInfoTest, ThreeSalesAddUpAndTheWalletKeepsItsCap) {
    GameData::coin = 0;
    // Each sale closes the panel, so every round opens it again for its own entry.
    for (int slot = 0; slot < 3; ++slot) {
        Own(slot, kGlove);
        EquipmentInfo::ShowSell(slot);
        panel->OnSell();
    }
    EXPECT_EQ(GameData::coin, 3 * kGloveSell);

    // One coin below the cap: only 1 coin of the sale price fits, the rest is lost, and the piece
    // is gone all the same.
    GameData::coin = game::GameSettings::MaxCoin() - 1;
    Own(0, kGlove);
    EquipmentInfo::ShowSell(0);
    panel->OnSell();
    EXPECT_EQ(GameData::coin, game::GameSettings::MaxCoin());
    EXPECT_TRUE(GameData::equipments[0].isBlank);
}

TEST_F(EquipmentInfoTest, AWornPieceIsNotSoldAndNothingIsSaid) {
    GameData::coin = 5;
    Wear(1, kArmor, kHero, 0);
    EquipmentInfo::ShowSell(1);
    const int64_t flushes = Flushes();
    events->seen.clear();
    // The refusal happens at the press. Selling would blank an entry that a hero still wears.
    panel->OnSell();
    EXPECT_EQ(GameData::coin, 5);
    EXPECT_FALSE(GameData::equipments[1].isBlank);
    EXPECT_TRUE(GameData::equipments[1].isEquip);
    EXPECT_EQ(Flushes(), flushes);
    EXPECT_TRUE(events->seen.empty());
    EXPECT_EQ(noticeText->text, "");
}

// ---- Putting on and taking off ----

TEST_F(EquipmentInfoTest, PuttingOnSavesThenAnnouncesAndCloses) {
    Own(1, kArmor);
    events->watchedSlot = 1;
    EquipmentInfo::ShowManage(1);
    events->seen.clear();
    panel->OnEquip();
    EXPECT_TRUE(GameData::equipments[1].isEquip);
    EXPECT_EQ(GameData::FindEquippedItem(0, kHero), 1);
    // The hide stands between the two updates because the panel closes while UpdateEquipment is
    // being handled; UpdateCharacter is raised only after that, so OnEquip goes on running on a
    // panel already closed.
    ASSERT_EQ(events->Names(), (Buttons{"UpdateEquipment", "HideEquipmentInfo", "UpdateCharacter"}));
    // The wear slot is in the store by the time of the first event, so listeners that read it see
    // the new state.
    EXPECT_EQ(events->seen[0].storedWearSlot, 0);
    EXPECT_FALSE(panel->isReady);
}

TEST_F(EquipmentInfoTest, PuttingOnWhenTheSlotIsTakenSwapsThePieces) {
    Wear(0, kArmor, kHero, 0);
    // Same kind of armor in another entry, so the result has to be told apart by entry and not by
    // piece.
    Own(1, kArmor, 1);
    EquipmentInfo::ShowManage(1);
    panel->OnEquip();
    EXPECT_EQ(GameData::FindEquippedItem(0, kHero), 1);
    EXPECT_FALSE(GameData::equipments[0].isEquip);
    // The piece that was replaced is only taken off; it stays in the inventory.
    EXPECT_FALSE(GameData::equipments[0].isBlank);
}

TEST_F(EquipmentInfoTest, APieceNoSlotTakesIsNotPutOnSavedOrAnnounced) {
    Own(2, kRing);
    EquipmentInfo::ShowManage(2);
    // The button depends on whether the piece is worn, not on whether a wear slot accepts it, so
    // the equip button shows for the ring too and OnEquip has to refuse.
    ASSERT_EQ(ShownButtons(), Buttons{"equip"});
    const int64_t flushes = Flushes();
    events->seen.clear();
    panel->OnEquip();
    EXPECT_FALSE(GameData::equipments[2].isEquip);
    EXPECT_EQ(Flushes(), flushes);
    EXPECT_TRUE(events->seen.empty());
    // Without UpdateEquipment nothing closes the panel, so the player keeps looking at the ring.
    EXPECT_TRUE(panel->isReady);
}

TEST_F(EquipmentInfoTest, TakingOffSavesThenAnnouncesAndCloses) {
    Wear(3, kGlove, kHero, 1);
    events->watchedSlot = 3;
    EquipmentInfo::ShowManage(3);
    events->seen.clear();
    panel->OnUnequip();
    EXPECT_FALSE(GameData::equipments[3].isEquip);
    EXPECT_EQ(GameData::FindEquippedItem(1, kHero), -1);
    ASSERT_EQ(events->Names(), (Buttons{"UpdateEquipment", "HideEquipmentInfo", "UpdateCharacter"}));
    // -1 in the store means the piece is worn nowhere; it is written before the event.
    EXPECT_EQ(events->seen[0].storedWearSlot, -1);
}

TEST_F(EquipmentInfoTest, TakingOffLeavesAPieceAnotherHeroWearsNowOnIt) {
    Wear(3, kGlove, kHero, 1);
    EquipmentInfo::ShowManage(3);
    GameData::playerCharacter = 1;  // another hero chosen while the panel was open
    // The same glove in the same wear slot, but on hero 1 and in entry 2.
    Wear(2, kGlove, 1, 1);
    // Neither glove may come off. Entry 3 belongs to a hero who is no longer the chosen one, and
    // entry 2, though it is what the chosen hero wears there, is not the piece the panel shows.
    panel->OnUnequip();
    EXPECT_TRUE(GameData::equipments[3].isEquip);
    EXPECT_TRUE(GameData::equipments[2].isEquip);
}

// ---- Upgrading ----

TEST_F(EquipmentInfoTest, TheUpgradeRollDecidesTheNoticeAndTheLevel) {
    // The first draw decides success: 49 succeeds at level 1, 50 fails at levels 0 and 2. A second
    // draw, for losing a level, is made only if the rate punishes and there is a level to lose;
    // otherwise it stays in the script and drawsLeft is 1.
    const struct {
        const char* name;
        int level;
        bool punish;  // of the rate of that level
        std::vector<engine::ScriptedDraw> draws;
        int levelAfter;
        const char* notice;
        size_t drawsLeft;
    } cases[] = {
        {"success", 1, true, {49}, 2, "Upgrade Success", 0},
        {"failure with the level loss", 2, true, {50, 99}, 1, "Upgrade Fail & Punish", 0},
        {"failure at level 0 never loses a level", 0, true, {50, 0}, 0, "Upgrade Fail", 1},
        {"failure where the level has no loss", 2, false, {99, 0}, 2, "Upgrade Fail", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BlankInventory(4);
        // Changes the shared table, so the end of the loop sets the flag back to true for the next
        // case.
        equipment().upgradeRate[static_cast<size_t>(c.level)].punish = c.punish;
        Own(1, kArmor, c.level);
        const int price = kArmorPrice + c.level * kUpgradeStep;
        // Three coins beyond the price, so after paying exactly 3 must remain whether the roll
        // succeeds or fails.
        GameData::coin = price + 3;
        events->watchedSlot = 1;
        EquipmentInfo::ShowUpgrade(1);
        ASSERT_EQ(ShownButtons(), Buttons{"upgrade"});
        // Set after the opening and directly before the press, so the draws belong to the upgrade
        // alone.
        engine::Random::Instance().Script(c.draws);
        events->seen.clear();
        panel->OnUpgrade();

        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), c.drawsLeft);
        EXPECT_EQ(GameData::coin, 3);
        EXPECT_EQ(GameData::equipments[1].upgradeLevel, c.levelAfter);
        EXPECT_EQ(noticeText->text, c.notice);
        // Paid, rolled, told and saved before the events; the panel stays open, refilled.
        ASSERT_EQ(events->Names(), (Buttons{"UpdateCoin", "UpdateCharacter", "ShowEquipmentInfo"}));
        EXPECT_EQ(events->seen[0].storedCoin, 3);
        // The level is saved together with the payment before any event, also when the roll
        // failed.
        EXPECT_EQ(events->seen[0].storedLevel, c.levelAfter);
        EXPECT_EQ(events->seen[0].notice, c.notice);
        EXPECT_TRUE(panel->isReady);
        EXPECT_EQ(panel->upgradeLevel, c.levelAfter);
        // Refilled for the new level: success from 1 to 2 asks for the base plus two steps, a loss
        // from 2 to 1 for the base plus one.
        EXPECT_EQ(panel->price, kArmorPrice + c.levelAfter * kUpgradeStep);
        // The 3 coins left cannot pay for another try, so the refilled panel switches to the
        // disabled button.
        EXPECT_EQ(ShownButtons(), Buttons{"upgradeDisable"});
        // Two cases leave a draw behind, which must not decide a later roll.
        engine::Random::Instance().ClearScript();
        equipment().upgradeRate[static_cast<size_t>(c.level)].punish = true;
    }
}

TEST_F(EquipmentInfoTest, AnUpgradeToTheTopLevelShowsTheMaxLevelButton) {
    Own(0, kArmor, kMaxLevel - 1);
    GameData::coin = 1'000'000;
    EquipmentInfo::ShowUpgrade(0);
    engine::Random::Instance().Script({0});
    panel->OnUpgrade();
    EXPECT_EQ(GameData::equipments[0].upgradeLevel, kMaxLevel);
    // The press refills the open panel, and the level is now the top one; with so many coins left,
    // a panel that looked only at money would offer another upgrade.
    EXPECT_EQ(ShownButtons(), Buttons{"maxLevel"});
    EXPECT_FALSE(PriceShown());
}

TEST_F(EquipmentInfoTest, AnUpgradeThatCannotGoAheadTakesNothing) {
    struct Case {
        const char* name;
        int level;
        int coin;
        // A std::function instead of a plain pointer, since the case that shortens the rate table
        // has to capture the fixture.
        std::function<void()> meanwhile;  // what changed after the filling
    };
    const Case cases[] = {
        {"one coin short", 1, kArmorPrice + kUpgradeStep - 1, [] {}},
        {"at the top level", kMaxLevel, 1'000'000, [] {}},
        {"the level changed since the filling", 1, 1'000'000,
         [] { GameData::equipments[0].upgradeLevel = 2; }},
        {"no success rate for the level", 1, 1'000'000, [this] { equipment().upgradeRate.resize(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back the full table, as one case cuts the upgrade rates down to a single entry;
        // that keeps a rate for level 0 and none for level 1.
        InstallPieces();
        BlankInventory(4);
        Own(0, kArmor, c.level);
        GameData::coin = c.coin;
        EquipmentInfo::ShowUpgrade(0);
        // All four cases fill the panel properly, so the refusal has to come from the checks made
        // at the press and not from isReady.
        ASSERT_TRUE(panel->isReady);
        c.meanwhile();
        // Read after the change, because one case moves the level to 2 itself; the press must
        // leave it at whatever it is now.
        const int level = GameData::equipments[0].upgradeLevel;
        const int64_t flushes = Flushes();
        events->seen.clear();
        panel->OnUpgrade();
        EXPECT_EQ(GameData::coin, c.coin);
        EXPECT_EQ(GameData::equipments[0].upgradeLevel, level);
        EXPECT_EQ(Flushes(), flushes);
        EXPECT_TRUE(events->seen.empty());
    }
}

// ---- Presses on a panel that is not filled, or on an entry that changed ----

TEST_F(EquipmentInfoTest, OwnedPieceButtonsDoNothingOnceTheEntryHoldsAnotherPiece) {
    struct Case {
        const char* name;
        void (*open)(int);
        void (EquipmentInfo::*press)();
        bool worn;
    };
    const Case cases[] = {
        {"equip", &EquipmentInfo::ShowManage, &EquipmentInfo::OnEquip, false},
        {"unequip", &EquipmentInfo::ShowManage, &EquipmentInfo::OnUnequip, true},
        {"sell", &EquipmentInfo::ShowSell, &EquipmentInfo::OnSell, false},
        {"upgrade", &EquipmentInfo::ShowUpgrade, &EquipmentInfo::OnUpgrade, false},
    };
    for (const Case& c : cases) {
        // Both kinds of change are tried: an entry left blank and one that holds a glove where the
        // panel still shows an armor.
        for (bool replaced : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (replaced ? ", another piece in the entry" : ", blank entry"));
            BlankInventory(4);
            // Enough for any upgrade, so money never explains why nothing happens.
            GameData::coin = 1'000'000;
            if (c.worn)
                Wear(1, kArmor, kHero, 0);
            else
                Own(1, kArmor, 1);
            c.open(1);
            ASSERT_TRUE(panel->isReady);
            // Sold and, perhaps, something else bought into the same entry behind the panel's back.
            GameData::ClearInventorySlot(1);
            // The glove copies the armor's level and, for the unequip case, is worn by the same
            // hero. The piece id is then what tells the panel that the entry is no longer the one
            // it was filled with.
            if (replaced) {
                if (c.worn)
                    Wear(1, kGlove, kHero, 1, 1);
                else
                    Own(1, kGlove, 1);
            }
            // A copy taken after the change, so the checks below compare with the new content of
            // the entry and not with the armor.
            const auto inventory = GameData::equipments[1];
            const int64_t flushes = Flushes();
            events->seen.clear();
            // Through std::invoke: g++ 12 with the sanitizers misreads a member-function-pointer call
            // written as (panel->*press)() on a fixture member.
            std::invoke(c.press, *panel);
            EXPECT_EQ(GameData::coin, 1'000'000);
            EXPECT_EQ(GameData::equipments[1].isBlank, inventory.isBlank);
            EXPECT_EQ(GameData::equipments[1].isEquip, inventory.isEquip);
            EXPECT_EQ(GameData::equipments[1].upgradeLevel, inventory.upgradeLevel);
            EXPECT_EQ(Flushes(), flushes);
            EXPECT_TRUE(events->seen.empty());
        }
    }
}

TEST_F(EquipmentInfoTest, ButtonsDoNothingBeforeTheFillingOrAfterAHide) {
    GameData::coin = 1'000'000;
    Own(0, kArmor);
    // Every field a sale needs is set by hand, but isReady stays false, and that alone has to stop
    // the press.
    panel->mode = Mode::Sell;  // what a filling would set, without the filling
    panel->inventoryId = 0;
    panel->equipmentId = kArmor;
    panel->price = kArmorSell;
    panel->OnSell();
    EXPECT_FALSE(GameData::equipments[0].isBlank);

    EquipmentInfo::ShowSell(0);
    // The entry and the wallet would still allow the sale; hiding clears isReady, so a late press
    // on the closing panel sells nothing.
    EquipmentInfo::Hide();
    EXPECT_FALSE(panel->isReady);
    panel->OnSell();
    EXPECT_FALSE(GameData::equipments[0].isBlank);
    EXPECT_EQ(GameData::coin, 1'000'000);
}

TEST_F(EquipmentInfoTest, AButtonOfAnotherModeDoesNothing) {
    GameData::coin = 1'000'000;
    Own(0, kArmor, 1);
    // The piece is not worn, its level leaves room for an upgrade and there are coins enough, so
    // the wrong mode is what stops the first three presses. Unequip does belong to this mode but
    // finds nothing to take off.
    EquipmentInfo::ShowManage(0);
    const int64_t flushes = Flushes();
    panel->OnSell();
    panel->OnUpgrade();
    panel->OnBuy();
    panel->OnUnequip();
    EXPECT_EQ(Flushes(), flushes);
    EXPECT_FALSE(GameData::equipments[0].isBlank);
    EXPECT_EQ(GameData::equipments[0].upgradeLevel, 1);
    EXPECT_EQ(GameData::coin, 1'000'000);
}

// ---- Listening, and the reward tile ----

TEST_F(EquipmentInfoTest, AnyEquipmentChangeClosesThePanelWhileItIsEnabled) {
    EquipmentInfo::ShowInfo(kArmor);
    events->seen.clear();
    game::Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    // The trigger itself is recorded first, then the panel's answer to it.
    EXPECT_EQ(events->Names(), (Buttons{"UpdateEquipment", "HideEquipmentInfo"}));
    EXPECT_FALSE(panel->isReady);

    // An inactive panel stops listening, so only the trigger is seen.
    panel->gameObject().SetActive(false);
    events->seen.clear();
    game::Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    EXPECT_EQ(events->Names(), Buttons{"UpdateEquipment"});
    panel->gameObject().SetActive(true);
    events->seen.clear();
    game::Scene::TriggerEvent(SceneEvent::UpdateEquipment);
    // The panel was already closed at this point and still answers, so the hide does not depend on
    // isReady. A listener added a second time on enabling would produce another HideEquipmentInfo.
    EXPECT_EQ(events->Names(), (Buttons{"UpdateEquipment", "HideEquipmentInfo"}));  // one registration
}

TEST_F(EquipmentInfoTest, TheRewardTileOpensThePieceReadOnly) {
    // The tile reaches the panel only through this static function pointer and holds no reference
    // to it, so the pointer has to be set before any tile is pressed.
    EXPECT_EQ(game::StageInfoItem::showEquipmentInfo, &EquipmentInfo::ShowInfo);  // installed on waking
    auto& tile = engine.scene().CreateObject("Tile").AddComponent<game::StageInfoItem>();
    tile.Setup(game::RewardType::Equipment, 0, kGlove, false);
    events->seen.clear();
    tile.OnView();
    EXPECT_EQ(events->Names(), Buttons{"ShowEquipmentInfo"});
    EXPECT_EQ(panel->mode, Mode::Info);
    EXPECT_EQ(panel->equipmentId, kGlove);
    // The read only mode offers no action, not even a disabled or lock button.
    EXPECT_EQ(ShownButtons(), Buttons{});
}

}  // namespace
}  // namespace equipment_info_test
