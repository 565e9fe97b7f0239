#pragma once
// ActionRewardItem: one entry of the action rewards ("FREE COIN"): a currency paid for watching a
// rewarded video, rating the game or opening one of its social pages. It shows the entry's title,
// description and icon and one of four state buttons: the claim button with the reward (currency icon and
// short amount), the complete button of a one-time entry already paid, the process button of a page or
// rate action waiting for its payment, or the wait button with the countdown of a repeatable entry's
// cooldown ("04:59").
//
// A page or rate action pays 5 seconds after it started. The payment is made even when the panel closes
// in the meantime, and at once when the item goes away first (its panel or scene ends), so an action
// started is paid exactly once. Paying, the wallet's save and the timer or complete flag's save happen in
// one frame, so the store commits them together. Entries that share a timer key refresh each other on
// UpdateActionReward.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/platform/date_time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/types.h"
#include "game/shop/shop_item.h"

namespace game {

class ActionRewardItem : public engine::Behaviour<ActionRewardItem, ShopItem> {
  public:
    static constexpr std::string_view kTypeName = "ActionRewardItem";
    template <class V>
    void Fields(V& v) {
        v("actionRewardIcon", actionRewardIcon);
        v("moneyIcon", moneyIcon);
        v("claimButton", claimButton);
        v("completeButton", completeButton);
        v("processButton", processButton);
        v("waitButton", waitButton);
        v("titleText", titleText);
        v("descText", descText);
        v("rewardText", rewardText);
        v("cooldownText", cooldownText);
    }
    static void Methods(engine::MethodTable<ActionRewardItem>& m) {
        m.Add<&ActionRewardItem::OnAction>("OnAction");
        m.Add<&ActionRewardItem::OnActionComplete>("OnActionComplete");
        m.Add<&ActionRewardItem::CooldownTick>("CooldownTick");
    }

    // Seconds from a page or rate action to its payment, and between two countdown ticks.
    static constexpr float kProcessDelay = 5;
    static constexpr float kTickSeconds = 1;
    static constexpr float kNoticeSeconds = 0.5f;
    // The icon's place in the drawing order once it shows the entry's own sprite.
    static constexpr const char* kIconSortingLayer = "Default";
    static constexpr int kIconOrder = 4;

    // Copied from the entry by Setup.
    int actionRewardId = 0;
    std::string names = "???";
    std::string description = "???";
    std::string iconName;
    ActionKind type = ActionKind::WatchVideo;
    std::string videoZoneId;
    bool unlimit = false;
    std::string timerKey;
    float cooldownDuration = 0;
    CurrencyType rewardType = CurrencyType::Coin;
    int rewardValue = 0;
    bool rewardStageCustom = false;
    std::vector<int> rewardStageValue;
    // Due time of the cooldown, read when the item starts waiting.
    engine::DateTime nextTime;
    // Copy of the entry's saved complete flag, updated when a one-time entry pays.
    bool isComplete = false;
    // A page or rate action is under way and its payment is still to be made.
    bool isProcessing = false;

    engine::Ref<engine::SpriteRenderer> actionRewardIcon;
    engine::Ref<engine::SpriteRenderer> moneyIcon;
    engine::Ref<engine::GameObject> claimButton;
    engine::Ref<engine::GameObject> completeButton;
    engine::Ref<engine::GameObject> processButton;
    engine::Ref<engine::GameObject> waitButton;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> rewardText;
    engine::Ref<engine::TextMesh> cooldownText;

    // Fills the item from an entry of the settings and makes it ready; an index outside them leaves it
    // as it was (not ready) and logs once.
    void Setup(int index);
    // Hides every state button, then shows the one the entry's timer or complete flag calls for.
    void Refresh() override;
    // The claim button: the entry's action, when it can be taken now.
    void OnAction();
    void OnWatchVideo();
    void OnRateApp();
    void OnFacebook();
    void OnTwitter();
    // The rate prompt's Rate: the rating is remembered and the payment follows 5 seconds later.
    void OnRateAppProcess();
    // Pays the entry, writes its timer or complete flag, says so and refreshes.
    void OnActionComplete();
    // One second of the cooldown: the countdown, or the offer again once the timer is due.
    void CooldownTick();

    // The amount paid: by the story stage (the last entry once the stage passes the table), or the
    // entry's fixed value.
    int RewardAmount() const;
    // "Receive 1,500 Diamond".
    static std::string ReceiveText(int amount, CurrencyType type);
    // "04:59": the minutes and seconds part of what is left, the hours left out.
    static std::string CountdownText(double secondsLeft);

    void OnDestroy() override;

  protected:
    Events ListenedEvents() const override { return {SceneEvent::UpdateActionReward}; }

  private:
    // The entry can be taken now: a repeatable one's timer is due, a one-time one is not complete.
    bool CanTakeNow() const;
    // Shows the process button over the offer and pays kProcessDelay seconds later.
    void StartProcess();
    // Adds the reward to the wallet and stores it with the timer or complete flag; the amount paid.
    int Pay();
    void ShowRewardIcon();
};

}  // namespace game
