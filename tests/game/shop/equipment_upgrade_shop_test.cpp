// The equipment upgrade shop: the list of the pieces the chosen hero wears and when it is rebuilt, each
// item's states and level badge, and an upgrade: the scripted rolls and their notices, what is paid and
// saved, the events in their order, and every refusal.
#include "game/shop/equipment_upgrade_shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/ui/ui_scroll_area.h"
#include "equipment_shop_fixture.h"
#include "game/data/settings/game_settings.h"
#include "game/shop/equipment_upgrade_shop_item.h"

namespace equipment_shop_test {
namespace {

using game::EquipmentUpgradeShop;
using game::EquipmentUpgradeShopItem;

// Upgrades start from levels 0 to 3, so `upgradeRate` needs exactly this many rows, and a piece at
// level 4 has no row and no price.
constexpr int kMaxLevel = 4;
// With the gap of 12 one step is 82.5, so a dropped half item or gap changes every expected
// position.
constexpr float kItemHeight = 70.5f;
constexpr float kItemSpace = 12;

// Builds on the shared shop fixture with a fixed price and bonus formula and a known set of worn
// pieces. Tests change GameData directly and then raise a scene event or call `Refresh()`, since
// an item keeps the level and price it last read.
class EquipmentUpgradeShopTest : public EquipmentShopTest {
  protected:
    void SetUp() override {
        EquipmentShopTest::SetUp();
        auto& settings = equipment();
        settings.maxUpgradeLevel = kMaxLevel;
        // The rows start with default values; each test that expects a roll fills in the row of
        // the level it upgrades from.
        settings.upgradeRate.assign(kMaxLevel, {});
        settings.upgradePriceType = CurrencyType::Coin;
        settings.upgradeFormulaPriceType = game::UpgradeFormulaType::Fix;
        // For the Shirt, bought at 100, the prices from levels 0 to 3 are 100, 150, 200 and 250.
        settings.upgradeFormulaPriceValue = 50;  // the price from level L is priceBuy + 50 L
        settings.upgradeBonus[static_cast<int>(StatusType::Attack)].formulaBonusValue = 5;  // 40 + 5 L
        // Hero 0 wears piece 6 in wear slot 3 (inventory 4) and piece 0 in wear slot 0 (inventory 2);
        // hero 1 wears piece 1 in wear slot 1 (inventory 0); inventory 1 holds an unworn piece.
        Wear(4, 6, 0, 3);
        // The arguments are inventory slot, piece, hero and wear slot. The list is ordered by the
        // last, but its items are identified by the first.
        Wear(2, 0, 0, 0);
        Wear(0, 1, 1, 1);
        Hold(1, 3);
        GameData::playerCharacter = 0;
        // Far above the highest Shirt price of 250, so money stops an upgrade only where a test
        // lowers it.
        GameData::coin = 10'000;
    }

    EquipmentUpgradeShop& MakeShop() {
        engine::UiScrollArea& area = MakeArea({50, 100});
        engine::GameObject& go = engine.scene().CreateObject("EquipmentUpgradeShop");
        go.SetActive(false);
        auto& shop = go.AddComponent<EquipmentUpgradeShop>();
        shop.itemPrefab.name = "equipment_upgrade_shop_item";
        shop.shopArea = engine::Ref<engine::UiScrollArea>(&area);
        shop.shopAxes = engine::UiAxis::Vertical;
        shop.displayWidth = 600;
        shop.displayHeight = 300;
        shop.displayItemWidth = 500;
        shop.displayItemHeight = kItemHeight;
        shop.displayItemSpace = kItemSpace;
        go.SetActive(true);
        return shop;
    }
    // A rebuild replaces the entries, so pointers from an earlier call belong to the old list.
    // Fetch them again after an event that rebuilds.
    static std::vector<EquipmentUpgradeShopItem*> Items(const EquipmentUpgradeShop& shop) {
        return Entries<EquipmentUpgradeShopItem>(shop.content.Get());
    }
    static std::vector<int> Slots(const EquipmentUpgradeShop& shop) {
        std::vector<int> slots;
        for (auto* item : Items(shop)) slots.push_back(item->inventoryId);
        return slots;
    }
    // The only item of the list, for the piece in inventory slot 2 (piece 0, priceBuy 100).
    EquipmentUpgradeShopItem& ShirtItem(EquipmentUpgradeShop& shop) {
        auto items = Items(shop);
        EXPECT_FALSE(items.empty());
        // The Shirt comes first for hero 0 because it is worn in wear slot 0, ahead of piece 6 in
        // wear slot 3.
        return *items.front();
    }
    // A reference into the live inventory, so a test can write the level through it. The item on
    // screen does not follow until it is refreshed or rebuilt.
    static int& Level(int slot) { return GameData::equipments[static_cast<size_t>(slot)].upgradeLevel; }

    enum class State { Upgradable, TooExpensive, MaxLevel };
    // Exactly one of the three buttons may show. The price and its icon go with the first two
    // states and vanish at the top level, where nothing is left to pay for.
    static void ExpectState(const EquipmentUpgradeShopItem& item, State state) {
        EXPECT_EQ(Shown(item.upgradeButton), state == State::Upgradable);
        EXPECT_EQ(Shown(item.disableButton), state == State::TooExpensive);
        EXPECT_EQ(Shown(item.maxLevelButton), state == State::MaxLevel);
        EXPECT_EQ(Shown(item.priceText), state != State::MaxLevel);
        EXPECT_EQ(Shown(item.moneyIcon), state != State::MaxLevel);
    }
};

TEST_F(EquipmentUpgradeShopTest, ListsTheChosenHerosWornPiecesInWearSlotOrder) {
    EquipmentUpgradeShop& shop = MakeShop();
    EXPECT_EQ(Slots(shop), (std::vector<int>{2, 4}));
    const auto items = Items(shop);
    // The first centre is at -(35.25 + 12) = -47.25 and the second 82.5 lower at -129.75. Two
    // items make the content 2 * 82.5 + 12 = 177 long, and the cursor stops at -212.25.
    const float firstY = -(kItemHeight * 0.5f + kItemSpace);
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::Vec3 local = items[i]->transform().localPosition();
        EXPECT_FLOAT_EQ(local.x, 250 + kItemSpace) << i;
        EXPECT_FLOAT_EQ(local.y, firstY - static_cast<float>(i) * (kItemHeight + kItemSpace)) << i;
    }
    EXPECT_FLOAT_EQ(shop.shopArea->ContentLength(), 2 * (kItemHeight + kItemSpace) + kItemSpace);
    EXPECT_FLOAT_EQ(shop.shopArea->VisibleLength(), 300);
    EXPECT_FLOAT_EQ(shop.contentOrigin.x, 50);
    EXPECT_FLOAT_EQ(shop.contentOrigin.y, 100);
    EXPECT_FLOAT_EQ(shop.cursor.y, firstY - 2 * (kItemHeight + kItemSpace));
    EXPECT_EQ(items[0]->equipmentId, 0);
    EXPECT_EQ(items[0]->names, "Shirt");
    EXPECT_EQ(items[0]->titleText->text, "Shirt");
    EXPECT_EQ(items[0]->rarityBg->color, kRarityColors[0]);
    EXPECT_EQ(items[0]->maxLevel, kMaxLevel);
    EXPECT_EQ(items[0]->priceType, CurrencyType::Coin);
    EXPECT_EQ(items[0]->equipmentIcon->order, 5);
    EXPECT_EQ(items[0]->equipmentIcon->sortingLayer, "Default");
}

TEST_F(EquipmentUpgradeShopTest, AHeroWhoWearsNothingGetsAnEmptyListOneGapLong) {
    // Hero 2 appears in none of the Wear calls, and the unworn piece in inventory slot 1 must not
    // fill the gap.
    GameData::playerCharacter = 2;
    EquipmentUpgradeShop& shop = MakeShop();
    EXPECT_TRUE(Items(shop).empty());
    EXPECT_FLOAT_EQ(shop.shopArea->ContentLength(), kItemSpace);
}

TEST_F(EquipmentUpgradeShopTest, RebuildsWhileEnabledWhenTheHeroOrItsPiecesChange) {
    EquipmentUpgradeShop& shop = MakeShop();
    const auto before = Items(shop);
    GameData::playerCharacter = 1;
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    EXPECT_EQ(Slots(shop), (std::vector<int>{0}));
    // The old items are marked for destruction rather than freed at once, which is why their
    // pointers can still be read here.
    for (auto* old : before) EXPECT_TRUE(old->gameObject().IsDestroying());

    // The chosen hero stays the same and only its pieces change, so this rebuild has to come from
    // UpdateCharacter and not from UpdatePlayerCharacter.
    Wear(1, 3, 1, 2);
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
    EXPECT_EQ(Slots(shop), (std::vector<int>{0, 1}));

    shop.gameObject().SetActive(false);
    // Hero 0 is chosen while the shop is off, so the list keeps hero 1's slots until enabling
    // brings it up to date.
    GameData::playerCharacter = 0;
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
    EXPECT_EQ(Slots(shop), (std::vector<int>{0, 1})) << "a disabled shop does not rebuild";
    shop.gameObject().SetActive(true);
    EXPECT_EQ(Slots(shop), (std::vector<int>{2, 4})) << "enabling rebuilds";
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
    EXPECT_EQ(Items(shop).size(), 2u) << "one registration however often enabled";
}

TEST_F(EquipmentUpgradeShopTest, ShowsTheStatTheBadgeAndTheStateOfTheLevel) {
    // The coins sit on both sides of the price: exactly 100 buys a price of 100 and 99 does not,
    // while 249 falls one short of 250. At the top level even 99'999 coins leave the upgrade
    // closed.
    const struct {
        int level;
        int coins;
        State state;
        const char* badge;  // nullptr: none
        const char* price;
    } cases[] = {
        {0, 100, State::Upgradable, nullptr, "100"},
        {0, 99, State::TooExpensive, nullptr, "100"},
        {1, 150, State::Upgradable, " +1", "150"},
        {3, 249, State::TooExpensive, " +3", "250"},
        {kMaxLevel, 99'999, State::MaxLevel, " +4", nullptr},
    };
    EquipmentUpgradeShop& shop = MakeShop();
    EquipmentUpgradeShopItem& item = ShirtItem(shop);
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.coins) + " coins");
        Level(2) = c.level;
        GameData::coin = c.coins;
        // One refresh has to pick up both the new level and the new wallet, as no event is raised
        // in this loop.
        item.Refresh();
        EXPECT_EQ(item.upgradeLevel, c.level);
        ExpectState(item, c.state);
        // The bonus grows by 5 per level, so level 3 reads 40 + 15 = 55.
        EXPECT_EQ(item.descText->text, "S2 +" + std::to_string(40 + 5 * c.level));
        EXPECT_EQ(Shown(item.levelText), c.badge != nullptr);
        EXPECT_EQ(Shown(item.upgradeBg), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(item.levelText->text, c.badge);
            EXPECT_EQ(item.upgradeBg->color, kRarityColors[0]);
        }
        if (c.price) {
            EXPECT_EQ(item.priceText->text, c.price);
            EXPECT_EQ(item.moneyIcon->sprite, game::GameSettings::CoinMiniIconName());
        }
    }
}

TEST_F(EquipmentUpgradeShopTest, TheRollsDecideTheNoticeAndTheLevelAndTheMoneyIsSpentEitherWay) {
    // The punish roll is drawn only after a failed upgrade from a level above 0 whose rate punishes.
    const struct {
        const char* name;
        int level;
        int rate;
        bool punish;
        int punishRate;
        std::vector<engine::ScriptedDraw> draws;
        size_t drawsLeft;
        const char* notice;
        int levelAfter;
    } cases[] = {
        {"success below the rate", 3, 50, true, 100, {49, 0}, 1, "Upgrade Success", 4},
        {"fail at the rate, punished", 3, 50, true, 100, {50, 99}, 0, "Upgrade Fail & Punish", 2},
        {"fail, punish roll at its rate", 2, 50, true, 30, {99, 30}, 0, "Upgrade Fail", 2},
        {"fail, punish roll below its rate", 2, 50, true, 30, {99, 29}, 0, "Upgrade Fail & Punish", 1},
        {"fail where no punishment", 3, 50, false, 100, {50, 0}, 1, "Upgrade Fail", 3},
        {"level 0 is never punished", 0, 50, true, 100, {50, 0}, 1, "Upgrade Fail", 0},
        {"rate 0 always fails", 1, 0, false, 0, {0}, 0, "Upgrade Fail", 1},
        {"rate 100 always succeeds", 1, 100, false, 0, {99}, 0, "Upgrade Success", 2},
    };
    EquipmentUpgradeShop& shop = MakeShop();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level(2) = c.level;
        auto& rate = equipment().upgradeRate[static_cast<size_t>(c.level)];
        // Success rate, whether a failure can punish, and the punish rate. The row is picked by
        // the level before the upgrade.
        rate = {c.rate, c.punish, c.punishRate};
        GameData::coin = 1000;
        Scene::TriggerEvent(SceneEvent::UpdateCharacter);  // a fresh list at the level
        EquipmentUpgradeShopItem& item = ShirtItem(shop);
        // The price is that of the starting level, whatever the roll gives: from level 3 it is
        // 250, so 750 coins remain after a success, a failure or a punishment.
        const int price = 100 + 50 * c.level;
        ASSERT_EQ(item.price, price);
        engine::Random::Instance().Script(c.draws);
        item.OnUpgrade();
        // Has to be read before the script is cleared. Clearing it then keeps leftover draws out
        // of the next case.
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), c.drawsLeft);
        engine::Random::Instance().ClearScript();
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(Level(2), c.levelAfter);
        // The fallback of -1 is no valid level, so a key that was never written cannot pass for
        // level 0.
        EXPECT_EQ(Store().GetInt(SlotKey(2, "_UpgradeLevel"), -1), c.levelAfter);
        EXPECT_EQ(GameData::coin, 1000 - price);
        EXPECT_EQ(Store().GetInt("KVR_Player_Coin"), 1000 - price);
    }
}

TEST_F(EquipmentUpgradeShopTest, AnUpgradePaysSavesAndAnnouncesBeforeTheCurrencyThenTheHerosEvent) {
    EquipmentUpgradeShop& shop = MakeShop();
    Level(2) = 1;
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
    equipment().upgradeRate[1] = {100, false, 0};
    // Tells the recorder which stored value to note at each event, so the test sees what was
    // already saved when the event was raised.
    events->probeKey = SlotKey(2, "_UpgradeLevel");
    // Drops the UpdateCharacter raised just above to rebuild the list, leaving only the events of
    // the upgrade.
    events->entries.clear();
    const int64_t flushes = Store().FlushCount();
    ShirtItem(shop).OnUpgrade();
    ASSERT_EQ(events->Events(),
              (std::vector<SceneEvent>{SceneEvent::UpdateCoin, SceneEvent::UpdateCharacter}));
    const EventLog::Entry& first = events->entries[0];
    // From level 1 the price is 150, so 9850 is already stored, along with level 2 and the notice,
    // when the first listener hears of the purchase.
    EXPECT_EQ(first.storedCoin, 10'000 - 150);
    EXPECT_EQ(first.storedProbe, 2);
    EXPECT_EQ(first.notice, "Upgrade Success");
    EXPECT_EQ(first.flushes - flushes, 2) << "one save of the wallet, one of the inventory";
    // The hero's event rebuilt the list: the item shows the new level.
    EquipmentUpgradeShopItem& rebuilt = ShirtItem(shop);
    EXPECT_EQ(rebuilt.levelText->text, " +2");
    EXPECT_EQ(rebuilt.priceText->text, "200");
}

TEST_F(EquipmentUpgradeShopTest, ASuccessOneBelowTheTopShowsTheTopLevelWithoutAPrice) {
    EquipmentUpgradeShop& shop = MakeShop();
    Level(2) = kMaxLevel - 1;
    // Level 3 uses the last row of the rates. After the success the item stands at level 4, for
    // which no row exists, so it must show the top state without looking up a rate or a price.
    equipment().upgradeRate[kMaxLevel - 1] = {100, false, 0};
    Scene::TriggerEvent(SceneEvent::UpdateCharacter);
    ShirtItem(shop).OnUpgrade();
    EXPECT_EQ(Notice(), "Upgrade Success");
    EquipmentUpgradeShopItem& top = ShirtItem(shop);
    EXPECT_EQ(top.levelText->text, " +4");
    ExpectState(top, State::MaxLevel);
}

// Each case starts with a visible upgrade button and then changes the game under it. The press has
// to check the slot, the piece, the level and the money again instead of relying on what the item
// showed.
TEST_F(EquipmentUpgradeShopTest, APressDoesNothingUnlessItsButtonStillHolds) {
    EquipmentUpgradeShop& shop = MakeShop();
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and work through GameData and
        // the static `Level`.
        void (*change)(EquipmentUpgradeShopItem&);
    } cases[] = {
        {"too little money", [](EquipmentUpgradeShopItem&) { GameData::coin = 99; }},
        {"at the top level, shown",
         [](EquipmentUpgradeShopItem& item) {
             Level(2) = kMaxLevel;
             item.Refresh();
         }},
        {"the slot emptied", [](EquipmentUpgradeShopItem&) { GameData::ClearInventorySlot(2); }},
        {"another piece in the slot",
         [](EquipmentUpgradeShopItem&) { GameData::equipments[2].equipmentId = 6; }},
        {"the level moved under it", [](EquipmentUpgradeShopItem&) { Level(2) = 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the Shirt back into slot 2 on hero 0, undoing a case that emptied the slot, swapped
        // the piece or raised its level.
        Wear(2, 0, 0, 0);
        GameData::coin = 10'000;
        Scene::TriggerEvent(SceneEvent::UpdateCharacter);
        EquipmentUpgradeShopItem& item = ShirtItem(shop);
        ASSERT_TRUE(Shown(item.upgradeButton));
        c.change(item);
        // Taken after the change, so the checks below measure the press alone.
        const int coins = GameData::coin;
        const int level = Level(2);
        const int64_t flushes = Store().FlushCount();
        events->entries.clear();
        ClearNotice();
        // Both draws must still be there after the press, which proves the refusal comes before
        // any roll.
        engine::Random::Instance().Script({0, 0});
        item.OnUpgrade();
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 2u) << "no roll";
        engine::Random::Instance().ClearScript();
        EXPECT_EQ(GameData::coin, coins);
        EXPECT_EQ(Level(2), level);
        EXPECT_EQ(Store().FlushCount(), flushes);
        EXPECT_TRUE(events->entries.empty());
        EXPECT_EQ(Notice(), "");
    }
}

}  // namespace
}  // namespace equipment_shop_test
