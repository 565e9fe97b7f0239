#pragma once
// DailyRewardItem: one day of the daily reward's run: its title (DAY 1 for the first), its amount and
// currency, and one of three buttons: claim now, claimed in this run, or not yet. The day claimable next
// shows the claim button once its time has come; before that it waits, checking once a minute while it
// is enabled, and turns claimable by itself. A claim pays the day, moves the run on by one day (back to
// the first after the last), and opens the next claim at one o'clock at night of the next calendar day.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/platform/date_time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/shop/shop_item.h"

namespace game {

class DailyRewardItem : public engine::Behaviour<DailyRewardItem, ShopItem> {
  public:
    static constexpr std::string_view kTypeName = "DailyRewardItem";
    // Seconds between two checks of a waiting day.
    static constexpr float kWaitSeconds = 60;

    template <class V>
    void Fields(V& v) {
        v("rewardIcon", rewardIcon);
        v("rewardColorBg", rewardColorBg);
        v("rewardEffect", rewardEffect);
        v("claimButton", claimButton);
        v("completeButton", completeButton);
        v("disableButton", disableButton);
        v("titleText", titleText);
        v("rewardText", rewardText);
    }
    static void Methods(engine::MethodTable<DailyRewardItem>& m) {
        m.Add<&DailyRewardItem::OnClaim>("OnClaim");
        m.Add<&DailyRewardItem::WaitTick>("WaitTick");
    }

    int dailyReward = 0;  // the item's day (0 = the first day)
    CurrencyType rewardType = CurrencyType::Coin;
    int rewardValue = 0;
    std::string timerKey;
    int currentDay = 0;         // the day claimable next, at the last refresh
    engine::DateTime nextTime;  // the saved next claim time, at the last refresh
    bool isWaiting = false;     // the current day before its time: the minute check runs

    engine::Ref<engine::SpriteRenderer> rewardIcon;
    engine::Ref<engine::SpriteRenderer> rewardColorBg;  // tinted in the currency's colour
    engine::Ref<engine::GameObject> rewardEffect;       // shown while the day can be claimed
    engine::Ref<engine::GameObject> claimButton;
    engine::Ref<engine::GameObject> completeButton;
    engine::Ref<engine::GameObject> disableButton;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> rewardText;

    // Binds the item to a day of the run; a day without a reward in the settings leaves it unready
    // (logged once).
    void Setup(int day);
    // Works out the current day again and shows the button that fits.
    void Refresh() override;
    // The minute check of a waiting day: once its time has come it stops and refreshes.
    void WaitTick();
    // The claim button. It pays only when the claim is due and this item is the day claimable now,
    // worked out again at the tap; an item left claimable from an earlier day pays nothing and has the
    // panel brought up to date.
    void OnClaim();

    void OnDisable() override;

  protected:
    Events ListenedEvents() const override { return {SceneEvent::UpdateDailyReward}; }

  private:
    // At most one minute check runs per item.
    void StartWaiting();
    void StopWaiting();
};

}  // namespace game
