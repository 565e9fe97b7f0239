// The skill shop: one entry per skill slot of the chosen hero, what an entry shows for each means of
// payment, the money and point upgrades with their saves, notice and events in order (and no counter),
// the button tested again when pressed, a change of hero moving each entry's listening, one
// subscription per entry however often the screen is switched, and the skill information opener.
#include "game/shop/skill_shop.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/roster/skill_info.h"
#include "game/shop/skill_shop_item.h"
#include "upgrade_shop_fixture.h"

namespace {

using game::CostType;
using game::CurrencyType;
using game::GameData;
using game::SceneEvent;
using game::SkillShop;
using game::SkillShopItem;
using game::UpgradeFormulaType;

// The skills of each hero's first form, by slot.
constexpr std::array<std::array<int, 4>, 3> kHeroSkills = {{{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 0, 0, 0}}};

// Knows heroes 0 to 2 and form 0; anything else returns false and leaves out untouched. The range
// test comes before the cast to size_t, since a negative hero would turn into a huge index. Hero 1
// gives 4, 5, 6 and 7; hero 2 gives skill 0 four times.
bool ReadHeroSkills(int hero, int form, GameData::FormSkills& out) {
    if (form != 0 || hero < 0 || hero >= static_cast<int>(kHeroSkills.size())) return false;
    const auto& skills = kHeroSkills[static_cast<size_t>(hero)];
    out.skill1Name = static_cast<game::SkillId>(skills[0]);
    out.skill2Name = static_cast<game::SkillId>(skills[1]);
    out.skill3Name = static_cast<game::SkillId>(skills[2]);
    // The fourth number of a row is the ultimate skill, which the shop lists as slot 3.
    out.skillUltimateName = static_cast<game::SkillId>(skills[3]);
    return true;
}

// Tests arrange hero, levels and wallets first and call Build afterwards, because an entry draws
// itself when it is set up. A field changed later shows only after a redraw, which takes an event
// the entry follows or switching the screen back on.
class SkillShopTest : public upgrade_shop_test::UpgradeShopTest {
  protected:
    // The base fixture is prepared first, then the skill reader and table are laid over it. Both
    // must be in place before Build, where slots become skill ids and ids become table rows.
    void SetUp() override {
        UpgradeShopTest::SetUp();
        GameData::formSkillsReader = &ReadHeroSkills;
        // Eight attack skills "Skill N": levels 1 to 5, 500 for the first upgrade and 100 more per level;
        // skills 3 and 4 cost diamonds, 6 rubies, 5 a skill point, and 7 has one level only.
        auto& table = skills().skill;
        // Ids 0 to 7 cover the rows of heroes 0 and 1 in kHeroSkills.
        table.resize(8);
        for (int s = 0; s < 8; ++s) {
            auto& skill = table[static_cast<size_t>(s)];
            skill.name = "Skill " + std::to_string(s);
            skill.iconName = "icon_skill_" + std::to_string(s);
            skill.type = game::SkillType::NormalAttack;
            // With a single level, skill 7 is at its top from level 1, so its entry shows the max
            // face however much money is held.
            skill.maxLevel = s == 7 ? 1 : 5;
            skill.formulaPriceType = UpgradeFormulaType::Fix;
            skill.basePrice = 500;
            // The price grows by a fixed step from the base: 500 at level 1, 600 at level 2, 800
            // at level 4.
            skill.formulaPriceValue = 100;
            // Rows are indexed by the level itself, so five levels need six rows. Level 1 reads
            // row 1 and shows 110%, level 5 reads row 5 and shows 150%.
            skill.level.resize(6);
            for (int l = 0; l < 6; ++l)
                skill.level[static_cast<size_t>(l)].hitValues.damageRate = 100 + 10 * l;
        }
        // Skills 0 to 2 keep the default price type, which the tests below count on being coins.
        table[3].priceType = table[4].priceType = CurrencyType::Diamond;
        table[6].priceType = CurrencyType::Ruby;
        // Paying by point leaves the price type as it was, so a test can fill that wallet and show
        // that money does not help.
        table[5].upgradeType = CostType::Point;
    }

    // The count is an EXPECT because ASSERT cannot be used in a function that returns a value;
    // callers that use at() then throw on a missing entry instead of reading past the end. A test
    // that builds more than once calls DropShop in between.
    std::vector<SkillShopItem*> Build(engine::UiAxis axis = engine::UiAxis::Vertical) {
        MakeShop<SkillShop>("skill_shop_item", axis);
        auto entries = Entries<SkillShopItem>();
        EXPECT_EQ(entries.size(), 4u);
        return entries;
    }
    // Writes the level in memory only, with no save and no event. It is static so that the
    // captureless lambdas used as function pointers below can call it.
    static void SetLevel(int hero, int slot, int level) {
        GameData::characters[static_cast<size_t>(hero)].skillLevel[static_cast<size_t>(slot)] = level;
    }
    // What the store holds of the chosen hero's slot, and the notice shown.
    std::string Snapshot(CurrencyType currency, int slot) {
        // The hero is read at the moment of the snapshot, so the keys follow whoever is chosen
        // when an event arrives.
        const int hero = GameData::playerCharacter;
        // A value that was not saved since the store was emptied reads as -1, which is how the
        // expected strings tell an untouched key from a saved zero.
        return "wallet=" + std::to_string(Stored(WalletKey(currency))) +
               " level=" + std::to_string(Stored(HeroKey(hero, "_Skill", slot))) +
               " points=" + std::to_string(Stored("KVR_Character" + std::to_string(hero) + "_SkillPoint")) +
               " upgrades=" + std::to_string(Stored("KVR_Stat5_Value")) + " notice=" + notice->text;
    }
};

TEST_F(SkillShopTest, FourEntriesFollowTheSlotsInOrderAlongEitherAxis) {
    for (engine::UiAxis axis : {engine::UiAxis::Vertical, engine::UiAxis::Horizontal}) {
        SCOPED_TRACE(engine::EnumName(axis));
        const auto entries = Build(axis);
        ASSERT_EQ(entries.size(), 4u);
        const bool down = axis == engine::UiAxis::Vertical;
        // Neighbours lie one entry size plus one gap apart, measured along the axis of the list.
        const float size = (down ? kItemHeight : kItemWidth) + kItemSpace;
        for (int slot = 0; slot < 4; ++slot) {
            const SkillShopItem& entry = *entries[static_cast<size_t>(slot)];
            EXPECT_EQ(entry.slotId, slot);
            // Slot and skill id agree only because hero 0's row is 0, 1, 2, 3.
            EXPECT_EQ(entry.skillId, slot);
            EXPECT_EQ(entry.titleText->text, "Skill " + std::to_string(slot));
            const float step = static_cast<float>(slot) * size;
            // Positions are entry centres, so the first lies half an entry plus one gap from the
            // corner. Down the list y grows more negative while x stays; across it, x grows and y
            // stays.
            EXPECT_FLOAT_EQ(entry.transform().localPosition().x,
                            kItemWidth / 2 + kItemSpace + (down ? 0 : step));
            EXPECT_FLOAT_EQ(entry.transform().localPosition().y,
                            -(kItemHeight / 2 + kItemSpace) - (down ? step : 0));
        }
        // One gap before the first entry and one after each of the four: a gap plus four steps.
        EXPECT_FLOAT_EQ(area->ContentLength(), kItemSpace + 4 * size);
        EXPECT_FLOAT_EQ(area->VisibleLength(), down ? kDisplayHeight : kDisplayWidth);
        EXPECT_EQ(area->axis, axis);
        DropShop();
    }
}

TEST_F(SkillShopTest, AnEntryShowsTheSlotsSkillAndTheFaceItsMeansAllow) {
    struct Case {
        const char* name;
        int hero, slot, level, held, points;
        const char* faces;
        const char* price;  // "-": neither price nor icon shown
        const char* effect;
    };
    // Prices follow the level: level 2 costs 600, so 599 coins fall one short, and level 3 costs
    // exactly the 700 diamonds held. The point rows swap the means around: 99999 coins without a
    // point stay disabled, while no coins and one point allow the upgrade.
    const Case cases[] = {
        {"coins enough", 0, 0, 1, 500, 0, "upgrade", "500", "Dmg : 110%"},
        {"a coin short", 0, 0, 2, 599, 0, "disable", "600", "Dmg : 120%"},
        {"diamonds", 0, 3, 3, 700, 0, "upgrade", "700", "Dmg : 130%"},
        {"no rubies", 1, 2, 1, 0, 0, "disable", "500", "Dmg : 110%"},
        {"top level", 0, 1, 5, 99999, 0, "max", "-", "Dmg : 150%"},
        {"one level only", 1, 3, 1, 99999, 0, "max", "-", "Dmg : 110%"},
        {"no skill point", 1, 1, 2, 99999, 0, "disable", "-", "Dmg : 120%"},
        {"a skill point", 1, 1, 2, 0, 1, "upgrade", "-", "Dmg : 120%"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameData::playerCharacter = k.hero;
        SetLevel(k.hero, k.slot, k.level);
        const int skill = kHeroSkills[static_cast<size_t>(k.hero)][static_cast<size_t>(k.slot)];
        const CurrencyType currency = skills().skill[static_cast<size_t>(skill)].priceType;
        // Emptying all three wallets before filling one means that an entry looking at the wrong
        // currency would show the wrong face.
        GameData::coin = GameData::diamond = GameData::ruby = 0;
        Wallet(currency) = k.held;
        GameData::characters[static_cast<size_t>(k.hero)].skillPoint = k.points;
        // The vector is a temporary, but the entry belongs to its scene object, so the reference
        // holds until DropShop.
        const SkillShopItem& entry = *Build().at(static_cast<size_t>(k.slot));
        EXPECT_EQ(entry.skillId, skill);
        EXPECT_EQ(entry.titleText->text, "Skill " + std::to_string(skill));
        EXPECT_EQ(entry.skillIcon->sprite, "icon_skill_" + std::to_string(skill));
        EXPECT_EQ(entry.levelText->text, "Lv." + std::to_string(k.level));
        EXPECT_EQ(entry.descText->text, k.effect);
        EXPECT_EQ(Faces(entry), k.faces);
        EXPECT_EQ(ShownPrice(entry), k.price);
        if (std::string(k.price) != "-") {
            const std::string& mini = currency == CurrencyType::Coin ? game::GameSettings::CoinMiniIconName()
                                      : currency == CurrencyType::Diamond
                                          ? game::GameSettings::DiamondMiniIconName()
                                          : game::GameSettings::RubyMiniIconName();
            EXPECT_EQ(entry.moneyIcon->sprite, mini);
        }
        DropShop();
    }
}

TEST_F(SkillShopTest, AMoneyUpgradeWithExactlyThePriceLeavesNothingSavesBeforeItsEventsAndCountsNothing) {
    struct Case {
        int slot;
        CurrencyType currency;
    };
    for (const Case k : {Case{0, CurrencyType::Coin}, Case{3, CurrencyType::Diamond}}) {
        SCOPED_TRACE(engine::EnumName(k.currency));
        // The store is emptied each round so that values saved in the coin round cannot pass for
        // saves of the diamond round.
        engine::KeyValueStore::Instance().Reset();
        log->lines.clear();
        SetLevel(0, k.slot, 2);
        // Exactly the level 2 price, 500 + 100, which tests the boundary where held equals price.
        Wallet(k.currency) = 600;
        SkillShopItem& entry = *Build().at(static_cast<size_t>(k.slot));
        ASSERT_EQ(Faces(entry), "upgrade");
        // The log calls this as each event arrives and appends the result, so a line records what
        // was already stored at that moment. It refers to the loop's k and is therefore cleared
        // before the round ends.
        log->snapshot = [&] { return Snapshot(k.currency, k.slot); };
        // Taken after the shop is built, so that only saves made by the press are counted.
        const int64_t flushes = Flushes();

        entry.OnUpgrade();
        EXPECT_EQ(Wallet(k.currency), 0);
        EXPECT_EQ(GameData::characters[0].skillLevel[static_cast<size_t>(k.slot)], 3);
        const std::string saved = " wallet=0 level=3 points=0 upgrades=-1 notice=Upgrade Complete";
        const std::string event(engine::EnumName(game::Scene::CurrencyEvent(static_cast<int>(k.currency))));
        // The currency event comes first, yet its line already holds the new level and the notice:
        // payment, level, saves and notice are all done before anyone is told.
        EXPECT_EQ(log->lines, (std::vector<std::string>{event + saved, "UpdateSkill" + saved}));
        EXPECT_EQ(Flushes() - flushes, 2) << "the wallet and the heroes, each saved once";
        // Skill upgrades leave each achievement counter at zero, unlike upgrades in the status
        // shop.
        EXPECT_EQ(GameData::stats, std::vector<int>(engine::EnumCount<game::AchievementType>(), 0));
        EXPECT_EQ(entry.levelText->text, "Lv.3");
        EXPECT_EQ(ShownPrice(entry), "700") << "the entry redraws on its own cost event";
        EXPECT_EQ(Faces(entry), "disable");
        log->snapshot = nullptr;
        DropShop();
    }
}

TEST_F(SkillShopTest, APointSkillWaitsForAPointAndSpendsOnlyThePoint) {
    // Slot 1 of hero 1 is skill 5, the one paid with a point.
    GameData::playerCharacter = 1;
    GameData::coin = 99999;
    SkillShopItem& entry = *Build().at(1);
    EXPECT_EQ(Faces(entry), "disable");
    EXPECT_EQ(ShownPrice(entry), "-");
    // The assignment alone changes nothing on screen; the trigger after it makes the entry look
    // again.
    GameData::characters[1].skillPoint = 1;
    game::Scene::TriggerEvent(SceneEvent::UpdateSkillPoint);
    EXPECT_EQ(Faces(entry), "upgrade");
    EXPECT_EQ(ShownPrice(entry), "-");

    // Drops whatever was logged up to now, so the lines compared below belong to the one press.
    log->lines.clear();
    log->snapshot = [&] { return Snapshot(CurrencyType::Coin, 1); };
    entry.OnUpgrade();
    // The coin wallet reads -1 because it was not saved at all, while points=0 is the spent point
    // written to the store.
    const std::string saved = " wallet=-1 level=2 points=0 upgrades=-1 notice=Upgrade Complete";
    EXPECT_EQ(log->lines, (std::vector<std::string>{"UpdateSkillPoint" + saved, "UpdateSkill" + saved}));
    EXPECT_EQ(GameData::coin, 99999);
    EXPECT_EQ(Faces(entry), "disable");
    EXPECT_EQ(entry.levelText->text, "Lv.2");

    log->lines.clear();
    entry.OnUpgrade();
    EXPECT_TRUE(log->lines.empty()) << "no point left";
}

TEST_F(SkillShopTest, TheButtonIsTestedAgainWhenPressed) {
    struct Case {
        const char* name;
        int hero, slot;
        void (*change)();  // what changed since the entry last redrew, with no event
    };
    // Each change runs behind the entry's back, so its face may still offer an upgrade that is no
    // longer possible. The last row needs no change, as skill 7 is at its top from the start.
    const Case cases[] = {
        {"the coins went", 0, 0, [] { GameData::coin = 499; }},
        {"the slot reached the top", 0, 0, [] { SetLevel(0, 0, 5); }},
        {"the point went", 1, 1, [] { GameData::characters[1].skillPoint = 0; }},
        {"one level only", 1, 3, [] {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameData::playerCharacter = k.hero;
        // The means are restored for each case, since an earlier one leaves 499 coins or a slot at
        // level 5.
        SetLevel(0, 0, 1);
        GameData::coin = 500;
        GameData::characters[1].skillPoint = 1;
        SkillShopItem& entry = *Build().at(static_cast<size_t>(k.slot));
        k.change();
        const int64_t flushes = Flushes();
        // A copy, not a reference; otherwise the comparison after the press would set the levels
        // against themselves.
        const auto levels = GameData::characters[static_cast<size_t>(k.hero)].skillLevel;
        const int coins = GameData::coin;
        log->lines.clear();
        entry.OnUpgrade();
        EXPECT_TRUE(log->lines.empty());
        EXPECT_EQ(Flushes(), flushes);
        EXPECT_EQ(GameData::coin, coins);
        EXPECT_EQ(GameData::characters[static_cast<size_t>(k.hero)].skillLevel, levels);
        DropShop();
    }

    // 500 coins would pay for a first upgrade, so the loose entry's refusal comes from its not
    // being set up and not from a lack of money.
    GameData::coin = 500;
    SkillShopItem& loose = engine.scene().CreateObject("Loose").AddComponent<SkillShopItem>();
    loose.OnUpgrade();
    loose.OnView();
    loose.Setup(4);
    EXPECT_FALSE(loose.isReady) << "there is no fifth slot";
    EXPECT_EQ(GameData::coin, 500);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(SkillShopTest, AChangeOfHeroMovesEachEntrysListeningToItsNewSkillsCostEvent) {
    GameData::coin = GameData::diamond = 99999;
    GameData::characters[1].skillPoint = 5;
    const auto entries = Build();
    SkillShopItem& first = *entries[0];
    SkillShopItem& second = *entries[1];
    auto& firstRedraws = CountRedraws(first);
    auto& secondRedraws = CountRedraws(second);
    // Gives the redraws of the first two entries for one trigger, as in "1,0" when only the first
    // redrew.
    const auto redrawsOn = [&](SceneEvent event) {
        const int a = firstRedraws.enables, b = secondRedraws.enables;
        game::Scene::TriggerEvent(event);
        return std::to_string(firstRedraws.enables - a) + "," + std::to_string(secondRedraws.enables - b);
    };
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateCoin), "1,1");
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateDiamond), "0,0");

    // Hero 1: the first slot's skill costs diamonds, the second's a skill point.
    SetLevel(1, 0, 4);
    GameData::playerCharacter = 1;
    EXPECT_EQ(redrawsOn(SceneEvent::UpdatePlayerCharacter), "1,1");
    EXPECT_EQ(first.titleText->text, "Skill 4");
    EXPECT_EQ(first.levelText->text, "Lv.4");
    EXPECT_EQ(ShownPrice(first), "800");
    EXPECT_EQ(first.moneyIcon->sprite, game::GameSettings::DiamondMiniIconName());
    EXPECT_EQ(second.titleText->text, "Skill 5");
    EXPECT_EQ(ShownPrice(second), "-");
    // A zero proves that the old coin registration was removed, not merely joined by a new one.
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateCoin), "0,0") << "neither pays in coins now";
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateDiamond), "1,0");
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateSkillPoint), "0,1");

    // The upgrade pays the new skill's price in its currency.
    first.OnUpgrade();
    EXPECT_EQ(GameData::diamond, 99999 - 800);
    EXPECT_EQ(GameData::coin, 99999);
    EXPECT_EQ(GameData::characters[1].skillLevel[0], 5);

    // Going back checks that the diamond and point registrations are dropped in their turn.
    GameData::playerCharacter = 0;
    EXPECT_EQ(redrawsOn(SceneEvent::UpdatePlayerCharacter), "1,1");
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateCoin), "1,1") << "back on coins";
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateDiamond), "0,0");
    EXPECT_EQ(redrawsOn(SceneEvent::UpdateSkillPoint), "0,0");
}

TEST_F(SkillShopTest, SwitchingTheScreenKeepsOneSubscriptionPerEntryAndRedrawsOnTheWayIn) {
    GameData::coin = 99999;
    SkillShopItem& entry = *Build().at(0);
    auto& redraws = CountRedraws(entry);
    for (int i = 0; i < 3; ++i) {
        shopObject->SetActive(false);
        // Taken while hidden, so it serves both checks: no redraw from the two events, then
        // exactly one from switching on, which catches up with anything missed.
        const int before = redraws.enables;
        game::Scene::TriggerEvent(SceneEvent::UpdateCoin);
        game::Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
        EXPECT_EQ(redraws.enables, before) << "a hidden entry does not listen";
        shopObject->SetActive(true);
        EXPECT_EQ(redraws.enables, before + 1) << "switching on redraws once";
    }
    // A registration left behind by each of the three rounds would make one event redraw the entry
    // four times.
    for (SceneEvent event : {SceneEvent::UpdateCoin, SceneEvent::UpdatePlayerCharacter}) {
        const int before = redraws.enables;
        game::Scene::TriggerEvent(event);
        EXPECT_EQ(redraws.enables, before + 1) << engine::EnumName(event);
    }
}

TEST_F(SkillShopTest, TheViewControlOpensTheSkillInformationForTheSlotAtItsLevel) {
    auto& panelObject = engine.scene().CreateObject("SkillInfo");
    game::SkillInfo& panel = panelObject.AddComponent<game::SkillInfo>();
    panel.titleText = engine::Ref<engine::TextMesh>(
        &engine.scene().CreateObject("Title", &panelObject.transform()).AddComponent<engine::TextMesh>());
    // Different levels for the two heroes tell apart whose level the panel was given.
    SetLevel(0, 2, 3);
    SetLevel(1, 2, 4);
    SkillShopItem& entry = *Build().at(2);
    log->lines.clear();
    // The test hands the panel to nobody; the entry reaches it through the ShowSkillInfo event.
    entry.OnView();
    EXPECT_EQ(log->lines, std::vector<std::string>{"ShowSkillInfo"});
    EXPECT_EQ(panel.skillId, 2);
    EXPECT_EQ(panel.currentLevel, 3);
    EXPECT_EQ(panel.titleText->text, "Skill 2");

    GameData::playerCharacter = 1;
    game::Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    entry.OnView();
    EXPECT_EQ(panel.skillId, 6) << "the slot's skill of the hero chosen now";
    EXPECT_EQ(panel.currentLevel, 4);
}

}  // namespace
