// The action rewards: which entries the panel lists, what an entry offers and pays (a video through the
// advert helper, a rating, a social page), the cooldown of a repeatable entry and the timers entries
// share, the payment of an action whose panel closes or goes first, and the alert icon.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "action_reward_fixture.h"
#include "crash_cut.h"
#include "engine/core/log.h"
#include "engine/services/adverts.h"
#include "engine/services/links.h"
#include "engine/services/rate_dialog.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/link_settings.h"
#include "store_rows.h"

namespace action_reward_test {
namespace {

using engine::AdvertAnswer;

using ActionRewardPanel = ActionRewardTest;
using ActionRewardPaying = ActionRewardTest;

// Both functions are called on the class with plain values, so the test needs no world, store or
// clock.
TEST(ActionRewardTexts, TheNoticeGroupsThousandsAndTheCountdownShowsMinutesAndSeconds) {
    EXPECT_EQ(ActionRewardItem::ReceiveText(1500, CurrencyType::Diamond), "Receive 1,500 Diamond");
    EXPECT_EQ(ActionRewardItem::ReceiveText(5, CurrencyType::Coin), "Receive 5 Coin");
    EXPECT_EQ(ActionRewardItem::ReceiveText(1234567, CurrencyType::Ruby), "Receive 1,234,567 Ruby");
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 299.9 becomes 299 = 4 * 60 + 59. Past zero the text stays at
    // 00:00 and shows no minus sign.
    const Case cases[] = {
        {299, "04:59"},  {299.9, "04:59"}, {300, "05:00"},
        {59.5, "00:59"}, {3903, "05:03"},  // 1 h 5 min 3 s: the hours are not shown
        {0.4, "00:00"},  {-2, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ActionRewardItem::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST(ActionRewardShippedData, OneEntryPerActionInOrderWithCooldownsUnderAnHourAndAnAmountForEveryStage) {
    const auto& entries = ActionRewardSettings::Id();
    // This has to stop the test on a mismatch, because the loop below indexes the four kinds by
    // the entry's position. The position matters for saved games too: the complete flag is stored
    // under it, as in KVR_ActionReward2_Complete, so a reordered list would hand one entry's flag
    // to another.
    ASSERT_EQ(entries.size(), engine::EnumCount<game::ActionRewardId>());
    const ActionKind kinds[] = {ActionKind::WatchVideo, ActionKind::RateApp, ActionKind::Facebook,
                                ActionKind::Twitter};
    // The story stage runs from 1 to one past the last stage of the map.
    const int lastStage = game::LevelSettings::MaxStoryStage() + 1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const ActionRewardSettings::ActionDic& entry = entries[i];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.type, kinds[i]);
        EXPECT_NE(entry.name, "???");
        EXPECT_NE(entry.description, "???");
        EXPECT_FALSE(entry.iconName.empty());
        // The countdown shows minutes and seconds only.
        if (entry.unlimit) {
            EXPECT_GT(entry.cooldownDuration, 0);
            // An hour or more would mislead the player, since whole hours drop out of the text:
            // 3600 s would read 00:00 and 3903 s reads 05:03.
            EXPECT_LT(entry.cooldownDuration, 3600);
            EXPECT_FALSE(entry.timerKey.empty());
        }
        // The table is indexed by the story stage itself, starting at 0, so covering lastStage
        // takes lastStage + 1 amounts. Four amounts cover stages 0 to 3.
        if (entry.rewardStageCustom)
            EXPECT_GT(static_cast<int>(entry.rewardStageValue.size()), lastStage);
        else
            EXPECT_GT(entry.rewardValue, 0);
    }
}

TEST_F(ActionRewardPanel, AnEntryBeatenLaterShowsOnceTheStoryPassesItsStageWhenThePanelIsMadeAgain) {
    struct Case {
        int storyStage;
        std::vector<int> shown;
    };
    // The story stage is the one being played, so an entry asking for stage 3 to be beaten is
    // still hidden at 3 and appears at 4.
    const Case cases[] = {
        {1, {kVideo, kPage, kFollow}},
        {3, {kVideo, kPage, kFollow}},
        {4, {kVideo, kRate, kPage, kFollow}},
    };
    for (const Case& c : cases) {
        GameData::storyStage = c.storyStage;
        EXPECT_EQ(ShownIds(MakePanel()), c.shown) << "story stage " << c.storyStage;
    }
    GameData::storyStage = 1;
    ActionReward& panel = MakePanel();
    // Stage 9 would unlock Rate, but closing and opening the panel keeps the list made at stage 1.
    // A new panel is needed to show it.
    GameData::storyStage = 9;
    panel.gameObject().SetActive(false);
    panel.gameObject().SetActive(true);
    EXPECT_EQ(ShownIds(panel), (std::vector<int>{kVideo, kPage, kFollow}))
        << "the test runs once, at creation";
}

TEST_F(ActionRewardPanel, TheKindFilterAndEntriesMissingFromTheSettingsLeaveNoGap) {
    EXPECT_EQ(ShownIds(MakePanel(ActionKind::Twitter)), std::vector<int>{kFollow});
    // The saved records still number four while the settings now hold two, so the panel must not
    // assume that the sizes agree. Rate is locked at stage 1, which leaves Video alone in the
    // list.
    settings->action.resize(2);
    ActionReward& panel = MakePanel();
    EXPECT_EQ(ShownIds(panel), std::vector<int>{kVideo});
    ASSERT_EQ(Items(panel).size(), 1u);
    // The position is taken relative to contentOrigin, and y falls as the list goes down.
    EXPECT_FLOAT_EQ(Items(panel)[0]->transform().position().y - panel.contentOrigin.y, -60);
}

TEST_F(ActionRewardPanel, WithoutSettingsThePanelIsEmptyAndNothingCanBeClaimed) {
    settings->action.clear();
    // Saved records exist here without a setting to match them, so neither the list nor the alert
    // check may look up an entry by record.
    GameData::actions.assign(4, {});
    ActionReward& panel = MakePanel();
    EXPECT_TRUE(Items(panel).empty());
    EXPECT_FALSE(alert->activeSelf());
}

TEST_F(ActionRewardPanel, AnOfferShowsItsTextsIconAndRewardInShortForm) {
    // Stage 2 picks index 2 of {500, 1000, 1500, 2000}, hence 1500, shown as "1.5k" on the entry
    // but paid in full.
    GameData::storyStage = 2;
    ActionReward& panel = MakePanel();
    ActionRewardItem& follow = Item(panel, kFollow);
    EXPECT_TRUE(follow.isReady);
    EXPECT_EQ(follow.titleText->text, "Follow");
    EXPECT_EQ(follow.descText->text, "About Follow");
    EXPECT_EQ(State(follow), "Claim");
    EXPECT_TRUE(Shown(follow.rewardText.Get()));
    EXPECT_EQ(follow.rewardText->text, "1.5k");
    EXPECT_EQ(follow.RewardAmount(), 1500);
    EXPECT_TRUE(Shown(follow.moneyIcon.Get()));
    EXPECT_EQ(follow.moneyIcon->sprite, game::GameSettings::DiamondMiniIconName());
    EXPECT_FALSE(Shown(follow.cooldownText.Get()));
    EXPECT_EQ(follow.actionRewardIcon->sprite, "icon_coin");
    EXPECT_EQ(follow.actionRewardIcon->sortingLayer, "Default");
    EXPECT_EQ(follow.actionRewardIcon->order, 4);

    // "null" keeps the template's icon.
    ActionRewardItem& page = Item(panel, kPage);
    EXPECT_EQ(page.rewardText->text, "1k");
    EXPECT_EQ(page.moneyIcon->sprite, game::GameSettings::CoinMiniIconName());
    EXPECT_EQ(page.actionRewardIcon->sprite, "icon_coin");
}

TEST_F(ActionRewardPanel, TheAmountByStoryStageHoldsItsLastEntryPastTheTable) {
    // One item serves all the cases, because the amount is worked out from the current story stage
    // at the call. This differs from the unlock test, which is settled when the panel is made.
    ActionRewardItem& follow = Item(MakePanel(), kFollow);
    struct Case {
        int storyStage, amount;
    };
    // The index is held within the table at both ends: with four amounts, stage 4 or 40 reads
    // index 3 and stage -1 reads index 0.
    for (const Case& c :
         {Case{0, 500}, Case{1, 1000}, Case{3, 2000}, Case{4, 2000}, Case{40, 2000}, Case{-1, 500}}) {
        GameData::storyStage = c.storyStage;
        EXPECT_EQ(follow.RewardAmount(), c.amount) << "story stage " << c.storyStage;
    }
    follow.rewardStageValue.clear();
    EXPECT_EQ(follow.RewardAmount(), 0) << "an empty table pays nothing rather than read past it";
}

TEST_F(ActionRewardPaying, AWatchedVideoPaysOnItsFrameThenTheCooldownCountsDownAndEnds) {
    // Only the video can be taken, so the alert follows it alone.
    GameData::actions[kPage].isComplete = GameData::actions[kFollow].isComplete = true;
    StartAdverts();
    ActionReward& panel = MakePanel();
    ActionRewardItem& video = Item(panel, kVideo);
    ASSERT_EQ(State(video), "Claim");
    EXPECT_TRUE(alert->activeSelf());
    // Making the panel may raise events of its own, so the record is emptied to leave just those
    // of the payment for the exact comparison below.
    recorder->events.clear();
    engine::LogCapture log;

    // No answer is queued, so the headless service falls back on its default, which counts as
    // watched to the end.
    video.OnAction();
    EXPECT_EQ(GameData::diamond, 0) << "the answer is handled on the game's frame";
    Frames(1);
    EXPECT_EQ(GameData::diamond, 5);
    EXPECT_EQ(Store().GetInt("KVR_Player_Diamond"), 5);
    EXPECT_EQ(StoredTimer("Video"), std::to_string(kNoon.AddSeconds(300).ToBinary()));
    EXPECT_EQ(Notice(), "Receive 5 Diamond");
    // The order is part of the check. The entry event comes after the wallet event, and it is what
    // makes the entries and the alert look at the timers again, so the new timer must be set
    // before it is raised.
    EXPECT_EQ(recorder->events,
              (std::vector<SceneEvent>{SceneEvent::UpdateDiamond, SceneEvent::UpdateActionReward}));
    EXPECT_EQ(log.Count("Next Video RewardTime : " + kNoon.AddSeconds(300).ToString() +
                        " - Available in 300 seconds."),
              1u);
    EXPECT_EQ(State(video), "Wait");
    EXPECT_TRUE(Shown(video.cooldownText.Get()));
    EXPECT_EQ(video.cooldownText->text, "05:00");
    EXPECT_FALSE(Shown(video.rewardText.Get()));
    EXPECT_FALSE(Shown(video.moneyIcon.Get()));
    EXPECT_FALSE(alert->activeSelf());

    // The fake clock and the frames move separately. Advancing the clock alone leaves the old text
    // standing, as the entry needs frames to run its once-a-second look; running frames alone
    // would leave the time left at 300 s.
    AdvanceClock(1);
    RunSeconds(1);
    EXPECT_EQ(video.cooldownText->text, "04:59");
    // Pressing while it cools down shows nothing.
    engine::Adverts::QueueHeadlessAnswer(AdvertAnswer::Finished);
    video.OnAction();
    Frames(1);
    // A shown advert takes an answer from the queue, so one left over proves that the press was
    // refused.
    EXPECT_EQ(engine::Adverts::QueuedHeadlessAnswers(), 1u) << "no advert was shown";
    EXPECT_EQ(GameData::diamond, 5);

    // This makes 299 of the 300 seconds, the last moment at which the entry must still wait. One
    // more second reaches the stored time exactly, and that already counts as ready.
    AdvanceClock(298);  // 12:04:59
    RunSeconds(1);
    EXPECT_EQ(State(video), "Wait");
    recorder->events.clear();
    AdvanceClock(1);  // 12:05:00
    RunSeconds(1);
    EXPECT_EQ(State(video), "Claim");
    // The end of the cooldown is announced once, although the entry goes on looking at its timer
    // in later frames.
    EXPECT_EQ(recorder->events, std::vector<SceneEvent>{SceneEvent::UpdateActionReward});
    EXPECT_TRUE(alert->activeSelf()) << "the event relit the panel's alert";
    EXPECT_EQ(video.rewardText->text, "5");
}

TEST_F(ActionRewardPaying, ASkippedOrFailedVideoOrOneNotReadyPaysNothing) {
    ActionRewardItem& video = Item(MakePanel(), kVideo);
    engine::LogCapture log;
    // A press before the service is up must be harmless: it logs no showing, and the entry can
    // still be claimed in the loop below.
    video.OnAction();  // the service is not up
    Frames(1);
    EXPECT_FALSE(log.Contains("Showing ad now..."));
    StartAdverts();
    // The same entry can be pressed for both answers because an unpaid advert starts no cooldown.
    for (AdvertAnswer answer : {AdvertAnswer::Skipped, AdvertAnswer::Failed}) {
        SCOPED_TRACE(std::string(engine::EnumName(answer)));
        recorder->events.clear();
        engine::Adverts::QueueHeadlessAnswer(answer);
        video.OnAction();
        Frames(1);
        EXPECT_EQ(engine::Adverts::QueuedHeadlessAnswers(), 0u) << "the advert was shown";
        EXPECT_EQ(GameData::diamond, 0);
        EXPECT_EQ(State(video), "Claim");
        EXPECT_TRUE(recorder->events.empty());
        EXPECT_TRUE(GameData::IsTimerReady("Video"));
    }
    EXPECT_EQ(Notice(), "");
}

TEST_F(ActionRewardPaying, EntriesSharingATimerCoolDownTogether) {
    // The changes go in before the panel is made, so that the page's item is built as a repeatable
    // entry on the video's timer.
    settings->action[kPage].unlimit = true;
    settings->action[kPage].timerKey = "Video";
    StartAdverts();
    ActionReward& panel = MakePanel();
    ActionRewardItem& video = Item(panel, kVideo);
    ActionRewardItem& page = Item(panel, kPage);
    ASSERT_EQ(State(page), "Claim");
    video.OnAction();
    Frames(1);
    EXPECT_EQ(State(page), "Wait") << "it heard UpdateActionReward";
    EXPECT_EQ(page.cooldownText->text, "05:00");
    // The page was not pressed before, yet it must refuse now: readiness belongs to the shared
    // timer and not to the entry that started it.
    page.OnAction();
    EXPECT_TRUE(engine::Links::Recorded().empty());
    AdvanceClock(300);
    // The extra tenth of a second leaves room for a once-a-second check that does not fall exactly
    // on the first frame.
    RunSeconds(1.1f);
    EXPECT_EQ(State(video), "Claim");
    EXPECT_EQ(State(page), "Claim");
    page.OnAction();
    EXPECT_EQ(engine::Links::Recorded().size(), 1u);
}

TEST_F(ActionRewardPaying, ASocialPagePaysFiveSecondsAfterItOpensOnceAndForGood) {
    GameData::storyStage = 2;
    ActionReward& panel = MakePanel();
    struct Case {
        int id;
        std::string link;
        CurrencyType currency;
        int amount;
        const char* notice;
    };
    const Case cases[] = {
        {kPage, game::LinkSettings::Instance().facebookPageLink, CurrencyType::Coin, 1000,
         "Receive 1,000 Coin"},
        {kFollow, game::LinkSettings::Instance().twitterPageLink, CurrencyType::Diamond, 1500,
         "Receive 1,500 Diamond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        engine::Links::ClearRecorded();
        ActionRewardItem& item = Item(panel, c.id);
        item.OnAction();
        EXPECT_EQ(engine::Links::Recorded(), std::vector<std::string>{c.link});
        EXPECT_EQ(State(item), "Process");
        EXPECT_FALSE(Shown(item.moneyIcon.Get()));
        EXPECT_FALSE(Shown(item.rewardText.Get()));
        item.OnAction();  // a second press while it is under way
        // The two runs close in on the five-second delay from both sides: 4.9 s is 294 frames and
        // still unpaid, and 0.2 s more makes 306 frames, past the 300 at which payment is due.
        RunSeconds(4.9f);
        EXPECT_EQ(GameData::GetCurrency(c.currency), 0);
        RunSeconds(0.2f);
        EXPECT_EQ(GameData::GetCurrency(c.currency), c.amount);
        EXPECT_EQ(Store().GetInt("KVR_ActionReward" + std::to_string(c.id) + "_Complete"), 1);
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(State(item), "Complete");
        EXPECT_EQ(engine::Links::Recorded().size(), 1u);

        item.OnAction();
        // Six seconds outlasts the delay, so a second payment wrongly started by this press would
        // have landed by now.
        RunSeconds(6);
        EXPECT_EQ(GameData::GetCurrency(c.currency), c.amount) << "never paid again";
        EXPECT_EQ(engine::Links::Recorded().size(), 1u);
        // Emptying the wallet lets the next case start from zero, even if both paid in the same
        // currency.
        GameData::coin = GameData::diamond = 0;
    }
}

TEST_F(ActionRewardPaying, ThePaymentAndTheCompleteFlagAreCommittedTogether) {
    const test_support::StoreFile file("action_reward_commit.db");
    ASSERT_TRUE(Store().OpenFile(file));
    // Saving everything first gives the file its full set of keys, so the comparison later shows
    // just what the payment changed.
    GameData::SavePlayer();
    GameData::SaveActionRewards();
    ActionRewardItem& page = Item(MakePanel(), kPage);  // the panel's look at the timers writes the new ones
    Store().CommitFrame();
    const test_support::StoreRows before = test_support::ReadStoreRows(file);
    page.OnAction();
    // Calling it directly avoids running frames for the five seconds, which keeps the commit in
    // this test's hands.
    page.OnActionComplete();  // what the delayed call runs
    EXPECT_TRUE(test_support::ChangedKeys(before, test_support::ReadStoreRows(file)).empty())
        << "nothing reaches the file before the frame's commit";
    Store().CommitFrame();
    const test_support::StoreRows after = test_support::ReadStoreRows(file);
    // Both keys must arrive in one commit. Coins without the flag would let the page be claimed
    // again after a restart, and the flag without the coins would lose the reward.
    EXPECT_EQ(test_support::ChangedKeys(before, after),
              (std::set<std::string>{"KVR_ActionReward2_Complete", "KVR_Player_Coin"}));
    EXPECT_EQ(test_support::StoredLiteral(after, "KVR_Player_Coin"), "1000");
    Store().Reset();  // the file closes before it is removed
}

TEST_F(ActionRewardPaying, AnActionUnderWayIsPaidWhileThePanelIsClosed) {
    ActionReward& panel = MakePanel();
    ActionRewardItem& page = Item(panel, kPage);
    page.OnAction();
    // The delay keeps running while the item is inactive, so closing the dialog neither cancels
    // nor postpones the payment.
    panel.gameObject().SetActive(false);
    RunSeconds(5.1f);
    EXPECT_EQ(GameData::coin, 1000);
    EXPECT_TRUE(GameData::actions[kPage].isComplete);
    panel.gameObject().SetActive(true);
    EXPECT_EQ(State(page), "Complete");
}

TEST_F(ActionRewardPaying, AnActionWhosePanelGoesFirstIsPaidAtOnceAndOnlyOnce) {
    ActionReward& panel = MakePanel();
    Item(panel, kPage).OnAction();
    RunSeconds(2);
    panel.gameObject().Destroy();
    Frames(1);
    EXPECT_EQ(GameData::coin, 1000);
    EXPECT_EQ(Store().GetInt("KVR_Player_Coin"), 1000);
    EXPECT_EQ(Store().GetInt("KVR_ActionReward2_Complete"), 1);
    // The page was opened 2 s before the panel went, so these 6 s pass the moment the delayed call
    // was due. The balance staying at 1000 shows that paying early also disposed of that call.
    RunSeconds(6);
    EXPECT_EQ(GameData::coin, 1000);
}

TEST_F(ActionRewardPaying, AnActionUnderWayKeepsItsProcessButtonWhenAnotherEntryRefreshesIt) {
    ActionReward& panel = MakePanel();
    ActionRewardItem& page = Item(panel, kPage);
    page.OnAction();
    // Hearing this event, an entry picks its button anew. The page is not complete until it is
    // paid, so without regard for the action under way it would fall back to "Claim" and could be
    // started twice.
    game::Scene::TriggerEvent(SceneEvent::UpdateActionReward);
    EXPECT_EQ(State(page), "Process");
    page.OnAction();
    RunSeconds(5.1f);
    EXPECT_EQ(GameData::coin, 1000);
}

TEST_F(ActionRewardPaying, OnlyTheRateAnswerOfTheRatePromptPays) {
    // The entry asks for stage 3 to be beaten, so at stage 4 it is listed.
    GameData::storyStage = 4;
    ActionRewardItem& rate = Item(MakePanel(), kRate);
    for (engine::RateResult answer : {engine::RateResult::Later, engine::RateResult::Decline}) {
        SCOPED_TRACE(std::string(engine::EnumName(answer)));
        rate.OnAction();
        ASSERT_TRUE(engine::RateDialog::IsOpen());
        ASSERT_TRUE(engine::RateDialog::Choose(answer));
        // Waiting past the five-second delay shows that these answers did not schedule a payment,
        // rather than that it has yet to come.
        RunSeconds(6);
        EXPECT_EQ(State(rate), "Claim");
        EXPECT_FALSE(GameData::rateApp);
        EXPECT_EQ(GameData::diamond, 0);
    }
    rate.OnAction();
    ASSERT_TRUE(engine::RateDialog::Choose(engine::RateResult::Rate));
    // The rated flag is set and stored with the answer itself, while the diamonds follow after the
    // same delay as for a social page.
    EXPECT_TRUE(GameData::rateApp);
    EXPECT_EQ(Store().GetInt("KVR_Player_RateApp"), 1);
    EXPECT_EQ(State(rate), "Process");
    EXPECT_EQ(engine::Links::Recorded(),
              std::vector<std::string>{engine::Links::StorePage(GameData::StoreAppId())});
    RunSeconds(5.1f);
    EXPECT_EQ(GameData::diamond, 20);
    EXPECT_EQ(State(rate), "Complete");
}

TEST_F(ActionRewardPanel, TheAlertIsCheckedEverySecondWhileThePanelIsClosed) {
    // With both pages taken and Rate locked at stage 1, the alert depends on the video alone.
    GameData::actions[kPage].isComplete = GameData::actions[kFollow].isComplete = true;
    StartAdverts();
    ActionReward& panel = MakePanel();
    Item(panel, kVideo).OnAction();
    Frames(1);
    ASSERT_FALSE(alert->activeSelf());
    panel.gameObject().SetActive(false);
    AdvanceClock(300);
    // The alert object stands outside the panel, so it can light while the panel is inactive. The
    // check must therefore run somewhere that closing the panel does not stop.
    RunSeconds(1.1f);
    EXPECT_TRUE(alert->activeSelf());
}

}  // namespace
}  // namespace action_reward_test
