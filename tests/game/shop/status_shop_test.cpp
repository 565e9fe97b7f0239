// The status shop: the list of upgradable stats, what an entry shows for each means of payment, the
// money and point upgrades with their saves, notice and events in order, the buttons tested again when
// pressed, a change of hero, and one subscription per entry however often the screen is switched.
#include "game/shop/status_shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/settings/game_settings.h"
#include "game/shop/status_shop_item.h"
#include "upgrade_shop_fixture.h"

namespace {

using game::CostType;
using game::CurrencyType;
using game::GameData;
using game::SceneEvent;
using game::StatusShop;
using game::StatusShopItem;
using game::UpgradeFormulaType;
using upgrade_shop_test::EnableCounter;

constexpr int kStat = 3;  // the stat most cases sell

// Tests choose what is for sale with Offer, set levels and means, and then build the shop, because
// the list is made from the table as it stands at that moment.
class StatusShopTest : public upgrade_shop_test::UpgradeShopTest {
  protected:
    // One upgradable stat: "Stat 3", levels 1 to 10, 1,500 for the first upgrade and 100 more per level.
    game::StatusSettings::StatusDic& Offer(int stat, CostType means = CostType::Money,
                                           CurrencyType currency = CurrencyType::Coin) {
        // The index is not checked, so the table must already hold the stat. The row is returned
        // so that a test can go on to change its formula or top level.
        auto& entry = status().status[static_cast<size_t>(stat)];
        entry.name = "Stat " + std::to_string(stat);
        // This flag puts the stat in the list; a table fresh from PlainStatuses offers none, as
        // the empty case of the list test shows.
        entry.upgradeStatus = true;
        entry.upgradeType = means;
        entry.priceType = currency;
        // A fixed step per level: 1500 at level 1, 1600 at level 2, 1700 at level 3.
        entry.formulaPriceType = UpgradeFormulaType::Fix;
        entry.basePrice = 1500;
        entry.formulaPriceValue = 100;
        return entry;
    }
    // For tests that offer a single stat. If the list came out empty, at(0) would throw instead of
    // handing back a bad reference.
    StatusShopItem& OnlyEntry() {
        MakeShop<StatusShop>("status_shop_item");
        const auto entries = Entries<StatusShopItem>();
        EXPECT_EQ(entries.size(), 1u);
        return *entries.at(0);
    }
    // Changes memory without a save or an event, and is static so that captureless lambdas can
    // call it.
    static void SetLevel(int hero, int stat, int level) {
        GameData::characters[static_cast<size_t>(hero)].statusLevel[static_cast<size_t>(stat)] = level;
    }
    // What the store holds of a stat upgrade, and the notice shown.
    std::string Snapshot(CurrencyType currency) {
        // The keys are fixed to hero 0 and kStat, so this fits only tests that upgrade that pair.
        // A key not saved since the store was emptied reads as -1.
        return "wallet=" + std::to_string(Stored(WalletKey(currency))) +
               " level=" + std::to_string(Stored(HeroKey(0, "_Status", kStat))) +
               " points=" + std::to_string(Stored("KVR_Character0_StatusPoint")) +
               " upgrades=" + std::to_string(Stored("KVR_Stat5_Value")) + " notice=" + notice->text;
    }
};

TEST_F(StatusShopTest, TheListHoldsTheUpgradableStatsInOrderWithNoGapAlongEitherAxis) {
    struct Case {
        engine::UiAxis axis;
        std::vector<int> offered;
    };
    // The stats chosen are not neighbours, to show that skipped ones leave no hole in the list; 10
    // is the last of the eleven. The empty set checks that a shop with nothing to sell still lays
    // out its area.
    const Case cases[] = {{engine::UiAxis::Vertical, {1, 2, 5, 10}},
                          {engine::UiAxis::Horizontal, {0, 7}},
                          {engine::UiAxis::Vertical, {}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(k.axis)) + " with " + std::to_string(k.offered.size()));
        // A fresh table for each case, or the stats offered by the case before would still be
        // listed.
        status().status = formulas_test::PlainStatuses();
        for (int stat : k.offered) Offer(stat);
        StatusShop& shop = MakeShop<StatusShop>("status_shop_item", k.axis);
        const auto entries = Entries<StatusShopItem>();
        // Must stop the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(entries.size(), k.offered.size());
        const bool down = k.axis == engine::UiAxis::Vertical;
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i]->statusId, k.offered[i]);
            EXPECT_TRUE(entries[i]->isReady);
            // The step counts places in the list and not stat ids: in the first case stat 5 stands
            // third, two steps from the start.
            const float step = static_cast<float>(i) * ((down ? kItemHeight : kItemWidth) + kItemSpace);
            const engine::Vec3 at = entries[i]->transform().localPosition();
            EXPECT_FLOAT_EQ(at.x, kItemWidth / 2 + kItemSpace + (down ? 0 : step)) << i;
            EXPECT_FLOAT_EQ(at.y, -(kItemHeight / 2 + kItemSpace) - (down ? step : 0)) << i;
        }
        const float n = static_cast<float>(k.offered.size());
        // With nothing offered the content is just the leading gap; each entry adds its size and
        // one more gap.
        EXPECT_FLOAT_EQ(area->ContentLength(),
                        kItemSpace + n * ((down ? kItemHeight : kItemWidth) + kItemSpace));
        EXPECT_FLOAT_EQ(area->VisibleLength(), down ? kDisplayHeight : kDisplayWidth);
        EXPECT_EQ(area->axis, k.axis);
        EXPECT_EQ(shop.content.Get(), area->content.Get());
        EXPECT_EQ(shop.contentOrigin, area->content->position());
        // The cursor rests where one more entry would go: four steps on after four entries, and
        // still at the first place when there are none.
        const float next = n * ((down ? kItemHeight : kItemWidth) + kItemSpace);
        EXPECT_FLOAT_EQ(shop.cursor.x, kItemWidth / 2 + kItemSpace + (down ? 0 : next));
        EXPECT_FLOAT_EQ(shop.cursor.y, -(kItemHeight / 2 + kItemSpace) - (down ? next : 0));
        DropShop();
    }
}

TEST_F(StatusShopTest, AShortStatusTableListsWhatItHoldsAndSaysSo) {
    // Four rows leave stats 0 to 3, so both stats offered next are within the table.
    status().status.resize(4);
    Offer(1);
    Offer(3);
    // Created before the shop, because the message counted below is logged while the shop is being
    // built.
    engine::LogCapture capture;
    MakeShop<StatusShop>("status_shop_item");
    const auto entries = Entries<StatusShopItem>();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1]->statusId, 3);
    EXPECT_EQ(capture.Count("DATA : StatusShop: the status settings hold 4 of 11"), 1u);

    StatusShopItem& loose = engine.scene().CreateObject("Loose").AddComponent<StatusShopItem>();
    // Index 7 lies beyond the four rows, so Setup must refuse it and leave the entry not ready.
    loose.Setup(7);
    EXPECT_FALSE(loose.isReady) << "a stat the table lacks is never offered";
}

TEST_F(StatusShopTest, AnEntryShowsItsStatLevelValueAndTheFaceItsMeansAllow) {
    struct Case {
        const char* name;
        CostType means;
        CurrencyType currency;
        int level, held, points;
        const char* faces;
        const char* price;  // "-": neither price nor icon shown
    };
    // The top level is 10 and wins over any means: 99999 coins or two points still give the max
    // face, and so does level 12, which lies past the top. Below it, coins do not help a point
    // stat, and points alone are enough for one.
    const Case cases[] = {
        {"coins enough", CostType::Money, CurrencyType::Coin, 1, 1500, 0, "upgrade", "1.5k"},
        {"a coin short", CostType::Money, CurrencyType::Coin, 1, 1499, 0, "disable", "1.5k"},
        {"diamonds", CostType::Money, CurrencyType::Diamond, 3, 1700, 0, "upgrade", "1.7k"},
        {"no rubies", CostType::Money, CurrencyType::Ruby, 2, 0, 0, "disable", "1.6k"},
        {"top level", CostType::Money, CurrencyType::Coin, 10, 99999, 0, "max", "-"},
        {"past the top", CostType::Money, CurrencyType::Coin, 12, 99999, 0, "max", "-"},
        {"no point", CostType::Point, CurrencyType::Coin, 4, 99999, 0, "disable", "-"},
        {"two points", CostType::Point, CurrencyType::Coin, 4, 0, 2, "upgrade", "-"},
        {"points at the top", CostType::Point, CurrencyType::Coin, 10, 0, 2, "max", "-"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Rebuilt for each case, so that the means and currency of the last one do not linger.
        status().status = formulas_test::PlainStatuses();
        Offer(kStat, k.means, k.currency);
        SetLevel(0, kStat, k.level);
        // Only the wallet under test is filled afterwards, so a price checked against another
        // currency would show up as the wrong face.
        GameData::coin = GameData::diamond = GameData::ruby = 0;
        Wallet(k.currency) = k.held;
        GameData::characters[0].statusPoint = k.points;
        StatusShopItem& entry = OnlyEntry();
        EXPECT_EQ(entry.titleText->text, "Stat 3");
        EXPECT_EQ(entry.levelText->text, "Lv." + std::to_string(k.level));
        EXPECT_EQ(entry.descText->text, "S3 250");
        EXPECT_EQ(Faces(entry), k.faces);
        // Prices in the thousands are shortened for display, 1500 to 1.5k; smaller ones, such as
        // 121 in the hero test below, appear in full.
        EXPECT_EQ(ShownPrice(entry), k.price);
        if (std::string(k.price) != "-") {
            const std::string& mini =
                k.currency == CurrencyType::Coin      ? game::GameSettings::CoinMiniIconName()
                : k.currency == CurrencyType::Diamond ? game::GameSettings::DiamondMiniIconName()
                                                      : game::GameSettings::RubyMiniIconName();
            EXPECT_EQ(entry.moneyIcon->sprite, mini);
        }
        DropShop();
    }
}

TEST_F(StatusShopTest, AMoneyUpgradeWithExactlyThePriceLeavesNothingAndSavesBeforeItsEvents) {
    for (CurrencyType currency : {CurrencyType::Coin, CurrencyType::Diamond, CurrencyType::Ruby}) {
        SCOPED_TRACE(engine::EnumName(currency));
        engine::KeyValueStore::Instance().Reset();
        // The counters start from zero each round, otherwise the second currency would save
        // upgrades=2 where the expected text says 1.
        GameData::stats.assign(engine::EnumCount<game::AchievementType>(), 0);
        log->lines.clear();
        status().status = formulas_test::PlainStatuses();
        Offer(kStat, CostType::Money, currency);
        SetLevel(0, kStat, 1);
        // A reference to the live balance, so the check after the press sees what was paid.
        int& wallet = Wallet(currency);
        wallet = 1500;
        StatusShopItem& entry = OnlyEntry();
        ASSERT_EQ(Faces(entry), "upgrade");
        // Runs as each event arrives, so the logged text shows what was stored by then. It refers
        // to the loop's currency and is cleared before the round ends.
        log->snapshot = [&] { return Snapshot(currency); };
        const int64_t flushes = Flushes();

        entry.OnUpgrade();
        EXPECT_EQ(wallet, 0);
        EXPECT_EQ(GameData::characters[0].statusLevel[kStat], 2);
        const std::string saved = " wallet=0 level=2 points=0 upgrades=1 notice=Upgrade Complete";
        const std::string event(engine::EnumName(game::Scene::CurrencyEvent(static_cast<int>(currency))));
        // Both lines carry the same finished state, so the wallet, level and counter are stored
        // and the notice is set before the first event goes out.
        EXPECT_EQ(log->lines, (std::vector<std::string>{event + saved, "UpdateStatus" + saved}));
        // One save more than a skill upgrade makes, because a stat upgrade also counts towards an
        // achievement.
        EXPECT_EQ(Flushes() - flushes, 3) << "the wallet, the heroes and the counters, each saved once";
        EXPECT_EQ(entry.levelText->text, "Lv.2");
        EXPECT_EQ(ShownPrice(entry), "1.6k") << "the entry redraws on its own cost event";
        EXPECT_EQ(Faces(entry), "disable");

        // With nothing left the button does nothing more.
        log->lines.clear();
        // The next level costs 1600 and the wallet is empty, so this press must neither save nor
        // trigger anything.
        entry.OnUpgrade();
        EXPECT_TRUE(log->lines.empty());
        EXPECT_EQ(Flushes() - flushes, 3);
        log->snapshot = nullptr;
        DropShop();
    }
}

TEST_F(StatusShopTest, APointStatWaitsForAPointAndSpendsOnlyThePoint) {
    Offer(kStat, CostType::Point);
    // Plenty of coins, to show that money cannot take the place of a point.
    GameData::coin = 99999;
    StatusShopItem& entry = OnlyEntry();
    EXPECT_EQ(Faces(entry), "disable");
    EXPECT_EQ(ShownPrice(entry), "-");

    GameData::characters[0].statusPoint = 1;
    // The entry does not watch the field; it looks again when an event it follows arrives.
    EXPECT_EQ(Faces(entry), "disable") << "nothing told the entry yet";
    game::Scene::TriggerEvent(SceneEvent::UpdateStatusPoint);
    EXPECT_EQ(Faces(entry), "upgrade");
    EXPECT_EQ(ShownPrice(entry), "-") << "a point stat never shows a price";

    log->lines.clear();
    log->snapshot = [&] { return Snapshot(CurrencyType::Coin); };
    entry.OnUpgrade();
    // wallet=-1 means that the coin wallet was not saved at all, while the counter rises just as
    // it does for a money upgrade.
    const std::string saved = " wallet=-1 level=2 points=0 upgrades=1 notice=Upgrade Complete";
    EXPECT_EQ(log->lines, (std::vector<std::string>{"UpdateStatusPoint" + saved, "UpdateStatus" + saved}));
    EXPECT_EQ(GameData::coin, 99999);
    EXPECT_EQ(GameData::characters[0].statusPoint, 0);
    EXPECT_EQ(Faces(entry), "disable");
    EXPECT_EQ(entry.levelText->text, "Lv.2");

    log->lines.clear();
    entry.OnUpgrade();
    EXPECT_TRUE(log->lines.empty()) << "no point left";
    EXPECT_EQ(GameData::characters[0].statusLevel[kStat], 2);
}

TEST_F(StatusShopTest, EveryUpgradeCountsOnceAndShowsUpgradeCompleteForOneSecond) {
    for (CostType means : {CostType::Money, CostType::Point}) {
        SCOPED_TRACE(engine::EnumName(means));
        GameData::stats.assign(engine::EnumCount<game::AchievementType>(), 0);
        status().status = formulas_test::PlainStatuses();
        Offer(kStat, means);
        SetLevel(0, kStat, 1);
        // Exactly enough for two upgrades, level 1 at 1500 and level 2 at 1600; the two points
        // below do the same for the other means.
        GameData::coin = 1500 + 1600;
        GameData::characters[0].statusPoint = 2;
        StatusShopItem& entry = OnlyEntry();
        entry.OnUpgrade();
        // Lets time pass between the presses. The second upgrade must restart the notice: counted
        // from the first press, the check below would fall at 3.4 seconds, long after the fade-out
        // began.
        NoticeAlphaAfter(1.5f);
        entry.OnUpgrade();
        // The count in memory and the stored one are checked separately, as each could go wrong
        // without the other.
        EXPECT_EQ(GameData::stats[static_cast<size_t>(game::AchievementType::UpgradeCharacter)], 2);
        EXPECT_EQ(Stored("KVR_Stat5_Value"), 2);
        EXPECT_EQ(notice->text, "Upgrade Complete");
        // One second to fade in, one second held, then the fade-out begins.
        EXPECT_FLOAT_EQ(NoticeAlphaAfter(1.9f), 1);
        // 2.5 seconds after the second press, half a second into the fade-out.
        EXPECT_LT(NoticeAlphaAfter(0.6f), 0.9f);
        DropShop();
    }
}

TEST_F(StatusShopTest, TheButtonIsTestedAgainWhenPressed) {
    struct Case {
        const char* name;
        CostType means;
        void (*change)();  // what changed since the entry last redrew, with no event
    };
    // Each change takes away what the entry needs without triggering an event, so its face still
    // offers the upgrade when the button is pressed.
    const Case cases[] = {
        {"the coins went", CostType::Money, [] { GameData::coin = 1499; }},
        {"the stat reached the top", CostType::Money, [] { SetLevel(0, kStat, 10); }},
        {"the point went", CostType::Point, [] { GameData::characters[0].statusPoint = 0; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        status().status = formulas_test::PlainStatuses();
        Offer(kStat, k.means);
        // Level, coins and point are restored each time, because the cases before this one have
        // changed them.
        SetLevel(0, kStat, 1);
        GameData::coin = 1500;
        GameData::characters[0].statusPoint = 1;
        StatusShopItem& entry = OnlyEntry();
        // Makes sure the upgrade was on offer, so that the refusal below can only come from the
        // test made at the press.
        ASSERT_EQ(Faces(entry), "upgrade");
        k.change();
        const int64_t flushes = Flushes();
        const int coins = GameData::coin;
        const int level = GameData::characters[0].statusLevel[kStat];
        entry.OnUpgrade();
        // The log is not cleared in this test, so this also shows that building the shop triggered
        // nothing that it records.
        EXPECT_TRUE(log->lines.empty());
        EXPECT_EQ(Flushes(), flushes);
        EXPECT_EQ(GameData::coin, coins);
        EXPECT_EQ(GameData::characters[0].statusLevel[kStat], level);
        DropShop();
    }

    // An entry never set up ignores its button.
    GameData::coin = 1500;
    // The coins would cover a first upgrade, so only the lack of a set-up holds this entry back.
    StatusShopItem& loose = engine.scene().CreateObject("Loose").AddComponent<StatusShopItem>();
    loose.OnUpgrade();
    EXPECT_EQ(GameData::coin, 1500);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(StatusShopTest, AChangeOfHeroRedrawsEveryEntryWithThatHerosLevelsAndPrices) {
    // Class mode: a hero of class rank 2 has passed every level of class 1 first.
    characters().classModeEnable = true;
    characters().character[1].classLevel = 2;
    // Differs from the 250 shown for hero 0, so the value text tells whose stats were read.
    characters().character[1].baseStatus.assign(formulas_test::kStatusCount, 400);
    // Each step adds ten percent to the price before it and rounds up: 121 gives 133.1 and becomes
    // 134, which gives 147.4 and becomes 148.
    for (int stat : {0, 1}) {
        auto& entry = Offer(stat);
        entry.maxLevel = 5;
        entry.formulaPriceType = UpgradeFormulaType::Rate;
        entry.basePrice = 100;
        entry.formulaPriceValue = 10;
    }
    // Both heroes have the same level in stat 0, so the different prices below come from class
    // rank alone.
    SetLevel(0, 0, 3);
    SetLevel(1, 0, 3);
    GameData::coin = 1000;
    MakeShop<StatusShop>("status_shop_item");
    const auto entries = Entries<StatusShopItem>();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(ShownPrice(*entries[0]), "121");  // 100, 110, 121
    EXPECT_EQ(entries[0]->descText->text, "S0 250");

    GameData::playerCharacter = 1;
    game::Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    // Class 1's four steps (110, 121, 134, 148), then two more at class 2 (163, 180).
    EXPECT_EQ(entries[0]->levelText->text, "Lv.3");
    // Six steps from 100 in all: four for the passed class and two for level 3.
    EXPECT_EQ(ShownPrice(*entries[0]), "180");
    EXPECT_EQ(entries[0]->descText->text, "S0 400");
    EXPECT_EQ(entries[1]->levelText->text, "Lv.1");
    // Level 1 at class 2 adds no step of its own, so the price is what class 1 ended with.
    EXPECT_EQ(ShownPrice(*entries[1]), "148");

    // The upgrade pays the new hero's price and raises the new hero's level.
    entries[0]->OnUpgrade();
    EXPECT_EQ(GameData::coin, 1000 - 180);
    EXPECT_EQ(GameData::characters[1].statusLevel[0], 4);
    // The hero chosen before must keep its level, which shows that the entry looks up the hero at
    // the press.
    EXPECT_EQ(GameData::characters[0].statusLevel[0], 3);
}

TEST_F(StatusShopTest, EachEntryKeepsOneSubscriptionHoweverOftenTheScreenIsSwitched) {
    Offer(kStat);
    GameData::coin = 99999;
    StatusShopItem& entry = OnlyEntry();
    EnableCounter& redraws = CountRedraws(entry);
    engine::GameObject& screen = *shopObject;
    for (int i = 0; i < 3; ++i) {
        screen.SetActive(false);
        // Taken after hiding, so the coin event must add nothing and switching on exactly one.
        const int before = redraws.enables;
        game::Scene::TriggerEvent(SceneEvent::UpdateCoin);
        EXPECT_EQ(redraws.enables, before) << "a hidden entry does not listen";
        screen.SetActive(true);
        EXPECT_EQ(redraws.enables, before + 1) << "switching on redraws once";
    }
    const auto redrawsOn = [&](SceneEvent event) {
        const int before = redraws.enables;
        game::Scene::TriggerEvent(event);
        return redraws.enables - before;
    };
    // Registrations piling up over the three rounds would show as more than one redraw for a
    // single trigger.
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateCoin), 1);
    EXPECT_EQ(redrawsOn(SceneEvent::UpdatePlayerCharacter), 1);
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateDiamond), 0);
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateStatusPoint), 0) << "a money stat does not follow the points";
}

}  // namespace
