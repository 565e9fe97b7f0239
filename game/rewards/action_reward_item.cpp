/*
 * Runs one action reward from offer to payment. Setup copies the settings entry, Refresh picks the
 * state to show, and OnAction checks again that the entry can be taken before starting its action.
 * A video pays from the advert's finished callback, while the rate and page actions go through
 * StartProcess and a delayed call. Both routes end in OnActionComplete, which pays through Pay and
 * then announces and redraws. The isProcessing flag marks a delayed payment still owed, which
 * OnDestroy settles.
 */
#include "game/rewards/action_reward_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/text_format.h"
#include "engine/services/links.h"
#include "engine/services/rate_dialog.h"
#include "game/adverts/video_ads_helper.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/rate_prompt.h"
#include "game/ui/scene/scene.h"

namespace game {

namespace {

engine::DateTime Now() {
    return engine::Clock::Instance().Now();
}

}  // namespace

void ActionRewardItem::Setup(int index) {
    const ActionRewardSettings::ActionDic* entry =
        data_checks::At(ActionRewardSettings::Id(), index, "action reward");
    if (!entry) return;
    actionRewardId = index;
    names = entry->name;
    description = entry->description;
    iconName = entry->iconName;
    type = entry->type;
    videoZoneId = entry->videoZoneId;
    unlimit = entry->unlimit;
    timerKey = entry->timerKey;
    cooldownDuration = entry->cooldownDuration;
    rewardType = entry->rewardType;
    rewardValue = entry->rewardValue;
    rewardStageCustom = entry->rewardStageCustom;
    rewardStageValue = entry->rewardStageValue;
    const GameData::ActionData* saved = data_checks::At(GameData::actions, index, "saved action reward");
    // Without a saved record the entry counts as not yet complete.
    isComplete = saved && saved->isComplete;

    if (titleText) titleText->SetText(names);
    if (descText) descText->SetText(description);
    ShowEntryIcon(actionRewardIcon.Get(), iconName, kIconSortingLayer, kIconOrder);
    MarkReady();
    if (!isListening) Refresh();  // an item set up while hidden is drawn now all the same
}

// ---- What the item shows ----

int ActionRewardItem::RewardAmount() const {
    if (!rewardStageCustom) return rewardValue;
    if (rewardStageValue.empty()) {
        engine::LogOnce(spdlog::level::warn, "DATA : action reward " + std::to_string(actionRewardId) +
                                                 " pays by story stage but lists no amounts; it pays 0");
        return 0;
    }
    // Past the table the last amount holds.
    const int last = static_cast<int>(rewardStageValue.size()) - 1;
    // With amounts 100, 200 and 300, stage 1 pays 200 and stage 7 is clamped to index 2 and pays
    // 300. A negative stage uses the first amount.
    const int stage = std::clamp(GameData::storyStage, 0, last);
    return rewardStageValue[static_cast<size_t>(stage)];
}

std::string ActionRewardItem::ReceiveText(int amount, CurrencyType type) {
    return "Receive " + engine::FormatN0(amount) + " " + std::string(engine::EnumName(type));
}

std::string ActionRewardItem::CountdownText(double secondsLeft) {
    // Rounding down turns 299.9 seconds into 299, shown as "04:59". A time slightly past due, such
    // as -0.3, rounds to -1 and is raised to 0, so the text stops at "00:00".
    const long long whole = std::max(0LL, static_cast<long long>(std::floor(secondsLeft)));
    return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

bool ActionRewardItem::CanTakeNow() const {
    if (unlimit) return GameData::IsTimerReady(timerKey);
    // A one-time entry is judged by its saved record, not by the item's isComplete copy, and
    // cannot be taken when that record is absent.
    const GameData::ActionData* saved =
        data_checks::At(GameData::actions, actionRewardId, "saved action reward");
    return saved && !saved->isComplete;
}

void ActionRewardItem::Refresh() {
    // Refresh can run again during a cooldown, so the earlier repeating tick is dropped before
    // another may be started below.
    CancelInvoke("CooldownTick");
    HideAll({claimButton.Get(), completeButton.Get(), processButton.Get(), waitButton.Get(),
             ObjectOf(moneyIcon), ObjectOf(rewardText), ObjectOf(cooldownText)});
    // An action under way keeps its process button until it is paid, whatever the other entries do.
    if (isProcessing) {
        Show(processButton.Get());
        return;
    }
    if (unlimit) {
        if (!GameData::IsTimerReady(timerKey)) {
            Show(waitButton.Get());
            Show(ObjectOf(cooldownText));
            // CooldownTick counts down to nextTime, so it is set first. The direct call writes the
            // text at once, as the first repeated tick comes a full second later.
            nextTime = GameData::GetTimer(timerKey);
            CooldownTick();
            InvokeRepeating("CooldownTick", kTickSeconds, kTickSeconds);
            return;
        }
    } else if (isComplete) {
        Show(completeButton.Get());
        return;
    }
    ShowRewardIcon();
    Show(claimButton.Get());
    if (rewardText) {
        rewardText->SetText(GameData::ShortNumberText(RewardAmount(), true));
        Show(ObjectOf(rewardText));
    }
}

void ActionRewardItem::ShowRewardIcon() {
    ShowMoneyIcon(moneyIcon.Get(), rewardType);
}

void ActionRewardItem::CooldownTick() {
    if (GameData::IsTimerReady(timerKey)) {
        CancelInvoke("CooldownTick");
        // Announces the end of the cooldown to the panel's alert icon and to other items waiting
        // on the same timer. This item is also refreshed directly, so its own redraw does not
        // depend on it listening.
        Scene::TriggerEvent(SceneEvent::UpdateActionReward);
        Refresh();
        return;
    }
    if (cooldownText) cooldownText->SetText(CountdownText(nextTime.SecondsSince(Now())));
}

// ---- The actions ----

void ActionRewardItem::OnAction() {
    // While a delayed payment is pending, another tap must not start a second action.
    if (!isReady || isProcessing) return;
    if (!CanTakeNow()) return;
    switch (type) {
        case ActionKind::WatchVideo:
            OnWatchVideo();
            break;
        case ActionKind::RateApp:
            OnRateApp();
            break;
        case ActionKind::Facebook:
            OnFacebook();
            break;
        case ActionKind::Twitter:
            OnTwitter();
            break;
    }
}

void ActionRewardItem::OnWatchVideo() {
    if (!VideoAdsHelper::IsReady(videoZoneId)) return;
    // The callback is set before the advert starts so that its end can reach this item. A video
    // does not set isProcessing, so destroying the item during the advert pays nothing.
    VideoAdsHelper::onFinished = VideoAdsHelper::Callback::Of<&ActionRewardItem::OnActionComplete>(*this);
    VideoAdsHelper::ShowAd(videoZoneId);
}

void ActionRewardItem::OnRateApp() {
    // The prompt's answer may come after the item is gone, so the callback holds a Ref and looks
    // the item up again instead of using this.
    const engine::Ref<ActionRewardItem> self(this);
    OpenRatePrompt([self](engine::RateResult result) {
        // Only a rating pays; a later or declined answer leaves the offer as it was.
        ActionRewardItem* item = self.Get();
        if (result == engine::RateResult::Rate && item && !item->IsDestroying()) item->OnRateAppProcess();
    });
}

void ActionRewardItem::OnRateAppProcess() {
    // The rating is saved right away, separately from the reward that follows after the delay.
    GameData::rateApp = true;
    GameData::SavePlayer();
    StartProcess();
}

void ActionRewardItem::OnFacebook() {
    engine::Links::Open(GameData::FacebookPageLink());
    StartProcess();
}

void ActionRewardItem::OnTwitter() {
    engine::Links::Open(GameData::TwitterPageLink());
    StartProcess();
}

void ActionRewardItem::StartProcess() {
    // From here on Refresh keeps the process button in view, and OnDestroy knows that a payment is
    // owed.
    isProcessing = true;
    HideAll({claimButton.Get(), ObjectOf(moneyIcon), ObjectOf(rewardText)});
    Show(processButton.Get());
    // A delayed call keeps its time while the panel is closed; OnDestroy pays when the item goes first.
    Invoke("OnActionComplete", kProcessDelay);
}

// ---- Paying ----

int ActionRewardItem::Pay() {
    // Cleared first so that the Refresh after payment shows the new state and OnDestroy does not
    // pay a second time.
    isProcessing = false;
    const int amount = RewardAmount();
    GameData::AddCurrency(rewardType, amount);
    GameData::SavePlayer();
    if (unlimit) {
        // The cooldown runs from the payment, not from the tap: with 300 seconds, a payment at
        // 12:00:00 makes the entry available at 12:05:00.
        const engine::DateTime due = Now().AddSeconds(cooldownDuration);
        GameData::SetTimer(timerKey, due);
        engine::Log().info("Next Video RewardTime : {} - Available in {} seconds.", due.ToString(),
                           cooldownDuration);
    } else {
        // The item's copy drives what Refresh draws, while the saved record is what CanTakeNow
        // tests, so both are updated.
        isComplete = true;
        if (GameData::ActionData* saved =
                data_checks::At(GameData::actions, actionRewardId, "saved action reward"))
            saved->isComplete = true;
        GameData::SaveActionRewards();
    }
    return amount;
}

void ActionRewardItem::OnActionComplete() {
    // Removes any delayed call still pending for this payment, so it cannot pay again later.
    CancelInvoke("OnActionComplete");
    const int amount = Pay();
    Scene::ShowNotice(ReceiveText(amount, rewardType), kNoticeSeconds);
    Scene::TriggerEvent(Scene::CurrencyEvent(static_cast<int>(rewardType)));
    Scene::TriggerEvent(SceneEvent::UpdateActionReward);
    // Must follow Pay, which has by then written the timer or complete flag that decides between
    // the wait and complete buttons.
    Refresh();
}

void ActionRewardItem::OnDestroy() {
    // The action was taken: it is paid now, with no notice or redraw, as nothing is left to show them.
    if (isProcessing) Pay();
}

}  // namespace game
