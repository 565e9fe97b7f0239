// The achievements panel and its items: the goal, progress and reward of the next level, the stars of
// the levels claimed, a claim and its notice, the list packed by the counter filter, the hub's alert, and
// what missing settings or a broken saved level read as.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/rewards/achievement.h"
#include "game/rewards/achievement_item.h"
#include "game/ui/scene/scene.h"
#include "reward_panel_fixture.h"

namespace reward_panel_test {
namespace {

using game::Achievement;
using game::AchievementItem;
using game::AchievementSettings;
using game::AchievementType;
using game::CurrencyType;
using game::GameData;
using game::SceneEvent;

using Ladder = std::vector<AchievementSettings::AchievementLevel>;

// The counters of the six achievements, in id order.
constexpr AchievementType kTypes[] = {AchievementType::Kill, AchievementType::Death,
                                      AchievementType::Kill, AchievementType::Fight,
                                      AchievementType::Kill, AchievementType::UpgradeCharacter};

// The tests run a real panel and its items on six small made-up achievements, not on the game's
// own settings. Each test sets counters and stored levels in GameData, builds the panel with Make
// and reads back what is shown. A test that needs odd settings edits them through `achievements`.
class AchievementTest : public RewardPanelTest {
  protected:
    AchievementTest() {
        auto settings = std::make_unique<AchievementSettings>();
        for (int i = 0; i < 6; ++i) {
            AchievementSettings::AchievementDic entry;
            entry.name = "Achievement " + std::to_string(i);
            entry.iconName = "icon_skill_" + std::to_string(i);
            entry.statType = kTypes[i];
            entry.sizeLevel = 2;
            // Both levels pay in different currencies, so a claim that used the wrong level would
            // show in the reward and in its icon. A counter of 250 reaches the first goal of 100
            // but not the second of 500.
            entry.level = {{100, CurrencyType::Coin, 1500}, {500, CurrencyType::Diamond, 5}};
            settings->achievement.push_back(entry);
        }
        // Override takes the settings over, and the returned reference is kept so that tests can
        // change entries after the move has emptied the local pointer.
        achievements = &AchievementSettings::Override(std::move(settings));
        alert = &engine.scene().CreateObject("Alert");
    }

    // With `all` true the counter filter is off and `only` has no effect; tests of the filter pass
    // false and the counter they want.
    Achievement& Make(bool all = true, AchievementType only = AchievementType::Kill) {
        return MakePanel<Achievement>("achievement_item", [&](Achievement& panel) {
            panel.axes = game::RewardAxes::YAxis;
            panel.displayAllType = all;
            panel.displayType = only;
            // The sizes make the layout easy to work out by hand: an item of 100 and a space of 10
            // give a step of 110 from one item to the next.
            panel.displayWidth = 1100;
            panel.displayHeight = 300;
            panel.displayItemWidth = 1000;
            panel.displayItemHeight = 100;
            panel.displayItemSpace = 10;
            panel.alertIcon = alert;
        });
    }
    std::vector<AchievementItem*> Entries() const { return Items<AchievementItem>(); }
    // Only the number in memory changes: nothing is saved and no event is raised. A panel or item
    // that is already set up has to be told, by an event, a refresh, a new Setup or a claim.
    static void SetCounter(AchievementType type, int value) {
        GameData::stats[static_cast<size_t>(type)] = value;
    }

    // Counts how many stars are shown, not which ones, so a gap between stars would go unnoticed
    // here.
    static int Stars(const AchievementItem& item) {
        int shown = 0;
        for (const auto* star : {&item.star1, &item.star2, &item.star3, &item.star4, &item.star5})
            shown += Shown(*star);
        return shown;
    }
    // A hidden text reads as "(hidden)", which lets one expected string in a table say both
    // whether the text is shown and what it says.
    static std::string TextOf(const engine::Ref<engine::TextMesh>& text) {
        return Shown(text) ? text->text : "(hidden)";
    }
    // The first shown button in this order names the face. If two were shown at once, only the
    // earlier would be reported.
    static const char* Face(const AchievementItem& item) {
        if (Shown(item.claimButton)) return "claim";
        if (Shown(item.completeButton)) return "complete";
        if (Shown(item.disableButton)) return "disable";
        return "none";
    }

    AchievementSettings* achievements = nullptr;
    engine::GameObject* alert = nullptr;
};

TEST_F(AchievementTest, AnItemShowsTheNextGoalItsProgressAndRewardOrItsCompletion) {
    const struct Case {
        const char* name;
        AchievementType type;
        // Matches the length of the ladder in each case; settings where the two differ are tested
        // further down.
        int sizeLevel;
        Ladder ladder;
        // Levels already claimed, which is also the index of the next goal: with 1 claimed, the
        // ladder 100, 500 asks for 500. Once it equals sizeLevel, no goal is left.
        int claimed;
        int counter;
        int stars;
        const char* face;
        const char* desc;
        // Progress is written in short form while the description keeps plain digits: a counter of
        // 1250 towards 2000 reads "1.25k / 2k" beside "Fight 2000 Times".
        const char* stat;
        const char* reward;
        const char* complete;
    } cases[] = {
        {"goal reached",
         AchievementType::Kill,
         2,
         {{100, CurrencyType::Coin, 1500}, {500, CurrencyType::Coin, 300}},
         0,
         250,
         0,
         "claim",
         "Kill 100 Times",
         "250 / 100",
         "1.5k",
         "(hidden)"},
        {"after the claim",
         AchievementType::Kill,
         2,
         {{100, CurrencyType::Coin, 1500}, {500, CurrencyType::Coin, 300}},
         1,
         250,
         1,
         "disable",
         "Kill 500 Times",
         "250 / 500",
         "300",
         "(hidden)"},
        {"short numbers",
         AchievementType::Fight,
         1,
         {{2000, CurrencyType::Ruby, 12}},
         0,
         1250,
         0,
         "disable",
         "Fight 2000 Times",
         "1.25k / 2k",
         "12",
         "(hidden)"},
        {"another counter",
         AchievementType::UnlockCharacter,
         1,
         {{5, CurrencyType::Diamond, 10}},
         0,
         4,
         0,
         "disable",
         "UnlockCharacter 5 Times",
         "4 / 5",
         "10",
         "(hidden)"},
        {"a goal of 0",
         AchievementType::Death,
         1,
         {{0, CurrencyType::Coin, 50}},
         0,
         0,
         0,
         "claim",
         "Death 0 Times",
         "0 / 0",
         "50",
         "(hidden)"},
        {"every level claimed",
         AchievementType::Kill,
         3,
         {{1}, {2}, {3}},
         3,
         1000,
         3,
         "complete",
         "(hidden)",
         "(hidden)",
         "(hidden)",
         "Achievement Complete"},
        {"five stars at most",
         AchievementType::Kill,
         7,
         {{1}, {2}, {3}, {4}, {5}, {6}, {7}},
         7,
         10,
         5,
         "complete",
         "(hidden)",
         "(hidden)",
         "(hidden)",
         "Achievement Complete"},
    };
    Make();
    // A single item is set up again for each case, so anything left shown from the case before
    // would make the next one fail.
    AchievementItem& item = *Entries()[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The live settings are edited in place. Entry, claimed level and counter must all be set
        // before Setup, which works out the item's whole look from them.
        auto& entry = achievements->achievement[0];
        entry.statType = c.type;
        entry.sizeLevel = c.sizeLevel;
        entry.level = c.ladder;
        GameData::achievements[0].level = c.claimed;
        SetCounter(c.type, c.counter);
        item.Setup(0);
        EXPECT_EQ(Stars(item), c.stars);
        EXPECT_STREQ(Face(item), c.face);
        EXPECT_EQ(TextOf(item.descText), c.desc);
        EXPECT_EQ(TextOf(item.statText), c.stat);
        EXPECT_EQ(TextOf(item.rewardText), c.reward);
        EXPECT_EQ(TextOf(item.completeText), c.complete);
        // The currency icon goes with the reward: it is hidden exactly when the completion text is
        // shown.
        EXPECT_EQ(Shown(item.moneyIcon), std::string(c.complete) == "(hidden)");
    }
}

TEST_F(AchievementTest, AnItemTakesItsTitleAndIconFromTheSettings) {
    Make();
    // With the filter off, the position in the list equals the achievement's id, so the third item
    // is achievement 2.
    const AchievementItem& third = *Entries()[2];
    EXPECT_EQ(third.titleText->text, "Achievement 2");
    EXPECT_EQ(third.achievementIcon->sprite, "icon_skill_2");
    EXPECT_EQ(third.achievementIcon->sortingLayer, "Default");
    EXPECT_EQ(third.achievementIcon->order, 4);
    EXPECT_EQ(third.moneyIcon->sprite, game::GameSettings::CoinMiniIconName());
}

TEST_F(AchievementTest, AClaimPaysTheLevelMovesItOnAndSaysSoInPlainDigits) {
    GameData::coin = 10;
    SetCounter(AchievementType::Kill, 250);
    Make();
    AchievementItem& item = *Entries()[0];
    std::vector<std::string> heard;
    // Each event notes the stored coin and level and the notice as they are at that moment. This
    // proves that the claim has saved and written its notice before any listener hears of it,
    // which a check after the claim could not tell.
    recorder->onEvent = [&](SceneEvent event) {
        heard.push_back(std::string(engine::EnumName(event)) + " coin " +
                        std::to_string(Store().GetInt("KVR_Player_Coin")) + " level " +
                        std::to_string(Store().GetInt("KVR_Achievement0_Level")) + " notice " + notice->text);
    };
    item.OnClaim();
    // 10 coins plus the reward of 1500 make 1510. The order counts too: the coin event comes
    // before the achievement event.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"UpdateCoin coin 1510 level 1 notice Receive 1500 Coin",
                                        "UpdateAchievement coin 1510 level 1 notice Receive 1500 Coin"}));
    EXPECT_EQ(GameData::achievements[0].level, 1);
    EXPECT_EQ(GameData::stats[static_cast<size_t>(AchievementType::Kill)], 250)
        << "the counter keeps running";
    EXPECT_EQ(Stars(item), 1);
    EXPECT_STREQ(Face(item), "disable");
    EXPECT_EQ(item.statText->text, "250 / 500");
    EXPECT_EQ(item.moneyIcon->sprite, game::GameSettings::DiamondMiniIconName());

    heard.clear();
    // The counter is still 250 and the goal is now 500, so this claim must do nothing, not even
    // raise an event.
    item.OnClaim();
    EXPECT_TRUE(heard.empty()) << "the next goal is not reached";
    // Exactly 500 is enough: a goal is reached at its value, not only beyond it.
    SetCounter(AchievementType::Kill, 500);
    item.OnClaim();
    EXPECT_EQ(GameData::diamond, 5);
    EXPECT_EQ(notice->text, "Receive 5 Diamond");
    EXPECT_STREQ(Face(item), "complete");
    heard.clear();
    // Both levels are claimed, so there is no level at index 2 to read a goal or reward from, and
    // the claim must stop before looking for one.
    item.OnClaim();
    EXPECT_TRUE(heard.empty()) << "a complete achievement pays nothing more";
    EXPECT_EQ(GameData::achievements[0].level, 2);
}

TEST_F(AchievementTest, TheFilterPacksTheItemsOfOneCounterWithoutGaps) {
    Make(false, AchievementType::Kill);
    const std::vector<AchievementItem*> items = Entries();
    ASSERT_EQ(items.size(), 3u);
    // The Kill entries in kTypes. Their ids have gaps, but their places in the list must not.
    const int ids[] = {0, 2, 4};
    // The first centre lies one space and half an item down, 10 + 50 = 60, and each next one 110
    // further: 170, 280.
    const float offsets[] = {-60, -170, -280};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->achievementId, ids[i]);
        EXPECT_FLOAT_EQ(items[i]->transform().position().y, 200 + offsets[i]) << i;
        EXPECT_FLOAT_EQ(items[i]->transform().position().x, -500 + 510) << i;
    }
    // Three steps of 110 and a closing space of 10 make 340, which is more than the 300 visible,
    // so the list can scroll.
    EXPECT_FLOAT_EQ(area->ContentLength(), 340);
    EXPECT_FLOAT_EQ(area->VisibleLength(), 300);
    EXPECT_EQ(area->axis, engine::UiAxis::Vertical);
}

TEST_F(AchievementTest, TheAlertFollowsTheClaimableLevelsWhileThePanelIsEnabled) {
    Achievement& panel = Make();
    EXPECT_FALSE(alert->activeSelf()) << "no goal reached";
    // Achievement 3 counts fights and its first goal is 100, so this makes one level claimable.
    // The alert moves only with the event that follows.
    SetCounter(AchievementType::Fight, 100);
    game::Scene::TriggerEvent(SceneEvent::UpdateAchievement);
    EXPECT_TRUE(alert->activeSelf());
    panel.gameObject().SetActive(false);
    SetCounter(AchievementType::Fight, 0);
    game::Scene::TriggerEvent(SceneEvent::UpdateAchievement);
    EXPECT_TRUE(alert->activeSelf()) << "a sleeping panel hears nothing";
    // A direct call works on a disabled panel as well; only the event does not reach it.
    panel.RefreshAlert();
    EXPECT_FALSE(alert->activeSelf()) << "the hub's main screen refreshes it";
    SetCounter(AchievementType::Fight, 100);
    // No event is raised after the counter changed, so only the enabling itself can have lit the
    // alert.
    panel.gameObject().SetActive(true);
    EXPECT_TRUE(alert->activeSelf()) << "enabling refreshes it";
}

// The stored level serves as an index into the ladder, so -4 has to be read as 0 before use, both
// by the item and by the alert.
TEST_F(AchievementTest, AStoredLevelBelowZeroReadsAsTheFirstLevelInTheItemAndTheAlert) {
    GameData::achievements[3].level = -4;
    SetCounter(AchievementType::Fight, 120);
    Make(false, AchievementType::Fight);
    AchievementItem& item = *Entries()[0];
    EXPECT_EQ(Stars(item), 0);
    EXPECT_STREQ(Face(item), "claim");
    EXPECT_EQ(item.descText->text, "Fight 100 Times");
    EXPECT_TRUE(alert->activeSelf());
    item.OnClaim();
    // The claim counts on from the corrected level, 0 to 1, and not from the stored -4, which
    // would give -3. The save is mended along with it.
    EXPECT_EQ(GameData::achievements[3].level, 1);
    EXPECT_EQ(Store().GetInt("KVR_Achievement3_Level"), 1);
    EXPECT_EQ(GameData::coin, 1500);
}

TEST_F(AchievementTest, MissingSettingsOrEntriesWithoutLevelsGiveNoItemAndNoClaim) {
    // Counters of 1000 pass both goals of every entry, so an entry is left out for its missing
    // levels and not for an unreached goal.
    for (auto& counter : GameData::stats) counter = 1000;
    achievements->achievement[1].level.clear();
    // The ladder still holds two levels here, but a sizeLevel of 0 alone is enough to leave the
    // entry out.
    achievements->achievement[4].sizeLevel = 0;
    achievements->achievement.resize(5);  // no entry for the sixth
    engine::LogCapture log;
    Make();
    std::vector<int> ids;
    for (const AchievementItem* item : Entries()) ids.push_back(item->achievementId);
    EXPECT_EQ(ids, (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(alert->activeSelf()) << "the entries that have levels still count";

    // An item set up with an achievement that has no entry stays inert.
    AchievementItem& first = *Entries()[0];
    // The item was already set up with achievement 0. Clearing the flag first shows that Setup
    // with a missing entry does not set it again.
    first.isReady = false;
    first.Setup(5);
    EXPECT_FALSE(first.isReady);
    first.OnClaim();
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_TRUE(log.Contains("achievement 5 is missing from its settings or has no level"));

    achievements->achievement.clear();
    Make();
    EXPECT_TRUE(Entries().empty());
    // With no items only the single space of 10 remains from the length.
    EXPECT_FLOAT_EQ(area->ContentLength(), 10);
    // The alert was lit by the panel before, so the new one must switch it off and not merely
    // leave it alone.
    EXPECT_FALSE(alert->activeSelf());
}

// Runs on settings of its own, without a panel, and expects one log line for each problem and
// their number as the result.
TEST(AchievementSettingsCheck, ReportsAMissingEntryAShortLadderAndANegativeReward) {
    AchievementSettings settings;
    settings.achievement.resize(5);
    settings.achievement[0].sizeLevel = 2;
    settings.achievement[0].level = {{10, CurrencyType::Coin, -1}};
    // One level each keeps entries 1 to 4 out of the report, so the three problems are the missing
    // sixth entry and the two in entry 0.
    for (size_t i = 1; i < 5; ++i) settings.achievement[i].level = {{10}};
    engine::LogCapture log;
    EXPECT_EQ(settings.Check(), 3u);
    EXPECT_TRUE(log.Contains("DATA : AchievementSettings achievement holds 5; 6 expected"));
    EXPECT_TRUE(log.Contains("DATA : AchievementSettings achievement 0 level holds 1 for 2 levels"));
    EXPECT_TRUE(log.Contains("DATA : AchievementSettings achievement 0 level 0 rewardValue is -1"));
}

}  // namespace
}  // namespace reward_panel_test
