/*
 * Binds an entry to its day, picks the button it shows and pays the claim. Setup fills the entry;
 * Refresh compares its day with WorkOutDailyRewardDay and stops or starts the repeating WaitTick,
 * which calls Refresh again once the timer is ready. OnClaim writes the saved day and timer that
 * the entries share, then raises UpdateDailyReward, the event each entry listens to, so they
 * redraw from the same state.
 */
#include "game/rewards/daily_reward_item.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "game/data/game_data.h"
#include "game/data/settings/daily_reward_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/rewards/daily_reward_day.h"
#include "game/ui/scene/scene.h"

namespace game {

void DailyRewardItem::Setup(int day) {
    const auto& days = DailyRewardSettings::Day();
    // This check must come before the lookup below, which indexes the settings list directly;
    // returning here also skips MarkReady, and OnClaim ignores an entry that is not ready.
    if (day < 0 || day >= DailyRewardSettings::RunLength()) {
        engine::LogOnce(
            spdlog::level::warn, "DailyRewardItem: day",
            "DATA : daily reward day " + std::to_string(day) + " has no reward; the item stays empty");
        return;
    }
    const DailyRewardSettings::DayRewards& reward = days[static_cast<size_t>(day)];
    dailyReward = day;
    rewardType = reward.rewardType;
    // A negative amount would take from the wallet; the settings check reported it.
    rewardValue = std::max(0, reward.rewardValue);
    timerKey = DailyRewardSettings::TimerKey();
    if (titleText) titleText->SetText("DAY " + std::to_string(day + 1));
    if (rewardText) rewardText->SetText("x" + std::to_string(rewardValue));
    const auto look = [this](const std::string& icon, engine::Color background) {
        if (rewardIcon) rewardIcon->SetSprite(icon);
        if (rewardColorBg) rewardColorBg->color = background;
    };
    switch (rewardType) {
        case CurrencyType::Coin:
            look(GameSettings::CoinIconName(), GameSettings::CoinBgColor());
            break;
        case CurrencyType::Diamond:
            look(GameSettings::DiamondIconName(), GameSettings::DiamondBgColor());
            break;
        case CurrencyType::Ruby:
            look(GameSettings::RubyIconName(), GameSettings::RubyBgColor());
            break;
    }
    MarkReady();
}

void DailyRewardItem::Refresh() {
    const DailyRewardDay today = WorkOutDailyRewardDay();
    currentDay = today.currentDay;
    nextTime = today.nextTime;
    HideAll({rewardEffect.Get(), claimButton.Get(), completeButton.Get(), disableButton.Get()});
    // With current day 2, days 0 and 1 show as complete, day 2 is claimable or waits, and later
    // days are disabled. After the last day is claimed the current day is 0, so no entry shows as
    // complete any more.
    if (dailyReward < currentDay) {
        StopWaiting();
        Show(completeButton.Get());
    } else if (dailyReward > currentDay) {
        StopWaiting();
        Show(disableButton.Get());
    } else if (GameData::IsTimerReady(timerKey)) {
        StopWaiting();
        Show(rewardEffect.Get());
        Show(claimButton.Get());
    } else {
        Show(disableButton.Get());
        StartWaiting();
    }
}

void DailyRewardItem::StartWaiting() {
    isWaiting = true;
    // The first check runs at once (with this frame's delayed calls), then once a minute.
    if (!IsInvoking("WaitTick")) InvokeRepeating("WaitTick", 0, kWaitSeconds);
}

void DailyRewardItem::StopWaiting() {
    isWaiting = false;
    CancelInvoke("WaitTick");
}

void DailyRewardItem::WaitTick() {
    if (!GameData::IsTimerReady(timerKey)) return;
    // The repeat is cancelled before Refresh, so if the entry must wait again, StartWaiting finds
    // no running check and starts a new one.
    StopWaiting();
    Refresh();
}

void DailyRewardItem::OnDisable() {
    ShopItem::OnDisable();
    // The check starts again from the refresh that enabling runs; isWaiting stays as it was.
    CancelInvoke("WaitTick");
}

void DailyRewardItem::OnClaim() {
    if (!isReady || !GameData::IsTimerReady(timerKey)) return;
    const DailyRewardDay today = WorkOutDailyRewardDay();
    if (dailyReward != today.currentDay) {
        // Shown claimable before the run moved on (broken while the panel stayed open): nothing is paid,
        // and every day shows where the run stands now.
        Scene::TriggerEvent(SceneEvent::UpdateDailyReward);
        return;
    }
    // The button goes away before anything is paid, ahead of the redraw that the event at the end
    // brings.
    if (claimButton) claimButton->SetActive(false);
    GameData::AddCurrency(rewardType, rewardValue);
    GameData::SavePlayer();
    // The step counts from the worked-out day, not the saved one: if a saved day 3 was broken back
    // to 0, this claim pays day 0 and saves 1.
    currentDay = today.currentDay + 1;
    if (currentDay >= DailyRewardSettings::RunLength()) currentDay = 0;
    const engine::DateTime next = NextDailyRewardTime(engine::Clock::Instance().Now());
    // The day and the timer must both be stored before UpdateDailyReward is raised, because each
    // entry's Refresh reads them again; raised earlier, it would draw the old position.
    GameData::dailyReward = currentDay;
    GameData::SavePlayer();
    GameData::SetTimer(timerKey, next);
    engine::Log().info("Next Daily Reward Time : {} / Reward Combo : {}", next.ToString(), currentDay);
    Scene::TriggerEvent(Scene::CurrencyEvent(static_cast<int>(rewardType)));
    Scene::TriggerEvent(SceneEvent::UpdateDailyReward);
}

}  // namespace game
