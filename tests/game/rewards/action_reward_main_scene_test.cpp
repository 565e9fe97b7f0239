// The "FREE COIN" dialog inside the shipped main scene, on a save file, played by an input script with
// its advert answers and clock entries: the test advert watched to its end pays its diamonds and starts
// the entry's cooldown, which counts down and ends; a skipped one pays nothing; a social page opened
// just before the dialog closes and the hub is left is paid exactly once. After each step the file holds
// exactly the keys the step changed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/services/adverts.h"
#include "engine/services/links.h"
#include "game/adverts/video_ads_helper.h"
#include "game/data/game_data.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/settings/link_settings.h"
#include "game/rewards/action_reward.h"
#include "game/rewards/action_reward_item.h"
#include "main_scene.h"
#include "menu_test_scene.h"
#include "screenshots.h"

namespace {

using game::ActionRewardItem;
using game::GameData;
using test_support::ChangedKeys;
using test_support::StoredLiteral;
using test_support::StoreRows;

class ActionRewardMainSceneTest : public test_support::MainSceneTest {
  protected:
    // The hub with the advert service up and FREE COIN open.
    void OpenFreeCoin() {
        EnterHub();
        EXPECT_TRUE(Shown(&InCanvas("SubMenu/FreeCoinButton/Alert").gameObject()))
            << "something can be taken";
        test_support::SaveScreenshot(*render, "free_coin_alert");
        game::VideoAdsHelper::Initialize();
        RunSeconds(1);
        ASSERT_TRUE(game::VideoAdsHelper::IsInitialized());
        Tap("SubMenu/FreeCoinButton");
        ASSERT_EQ(Title(), "FREE COIN");
        panel = Only<game::ActionReward>();
        ASSERT_NE(panel, nullptr);
    }
    ActionRewardItem* Entry(int id) {
        for (ActionRewardItem* item : testing_support::ListEntries<ActionRewardItem>(*panel->content))
            if (item->actionRewardId == id) return item;
        ADD_FAILURE() << "entry " << id << " is not listed";
        return nullptr;
    }
    // An entry of the script: a tap's two halves on the pixel an object is drawn on.
    static std::string TapAt(int frame, const engine::Transform& target) {
        const engine::Vec2 p = test_support::UiPixel(target);
        return "{\"frame\": " + std::to_string(frame) + ", \"down\": [" + std::to_string(p.x) + ", " +
               std::to_string(p.y) + "]}, {\"frame\": " + std::to_string(frame + 2) + ", \"up\": true}";
    }
    engine::Transform& InCanvas(const std::string& path) {
        engine::Transform* t = engine.scene().Find("Canvas", true)->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
    void Play(const std::string& entries) {
        engine::Input::Get()->PlayScript(engine::InputScript::Parse("[" + entries + "]", "free coin"));
    }
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

    game::ActionReward* panel = nullptr;
};

TEST_F(ActionRewardMainSceneTest, WatchTheTestAdvertForDiamondsThenWaitOutTheCooldownAndSkipOneForNothing) {
    const auto& video = game::ActionRewardSettings::Id().at(0);
    ASSERT_EQ(video.type, game::ActionKind::WatchVideo);
    ASSERT_EQ(video.rewardType, game::CurrencyType::Diamond);
    ASSERT_EQ(video.rewardValue, 5);
    ASSERT_TRUE(video.unlimit);
    ASSERT_EQ(video.cooldownDuration, 300);
    const std::string timerKey = "KVR_Timer_" + video.timerKey;

    OpenFreeCoin();
    ActionRewardItem* item = Entry(0);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(Shown(item->claimButton.Get()));
    EXPECT_EQ(item->rewardText->text, "5");
    test_support::SaveScreenshot(*render, "free_coin");

    const StoreRows before = Rows();
    const int diamonds = GameData::diamond;
    Play("{\"frame\": 1, \"advert\": \"finished\"}, " + TapAt(1, item->claimButton->transform()));
    RunSeconds(0.5f);
    const StoreRows paid = Rows();
    EXPECT_EQ(ChangedKeys(before, paid), (std::set<std::string>{"KVR_Player_Diamond", timerKey}));
    EXPECT_EQ(StoredLiteral(paid, "KVR_Player_Diamond"), std::to_string(diamonds + 5));
    EXPECT_EQ(StoredLiteral(paid, timerKey),
              "'" + std::to_string(game::testing::kStartTime.AddSeconds(300).ToBinary()) + "'");
    EXPECT_TRUE(Shown(item->waitButton.Get()));
    EXPECT_FALSE(Shown(item->claimButton.Get()));
    EXPECT_EQ(item->cooldownText->text, "05:00");
    test_support::SaveScreenshot(*render, "free_coin_cooldown");

    // A second on the clock, then the rest of the five minutes.
    Play("{\"frame\": 1, \"advanceClock\": 1}");
    RunSeconds(1.2f);
    EXPECT_EQ(item->cooldownText->text, "04:59");
    Play("{\"frame\": 1, \"advanceClock\": 299}");
    RunSeconds(1.2f);
    EXPECT_TRUE(Shown(item->claimButton.Get()));
    EXPECT_FALSE(Shown(item->waitButton.Get()));
    EXPECT_FALSE(Shown(&item->cooldownText->gameObject()));
    EXPECT_TRUE(ChangedKeys(paid, Rows()).empty()) << "waiting writes nothing";

    // Skipped before its end: nothing is paid and the offer stays.
    const StoreRows ready = Rows();
    Play("{\"frame\": 1, \"advert\": \"skipped\"}, " + TapAt(1, item->claimButton->transform()));
    RunSeconds(0.5f);
    EXPECT_EQ(engine::Adverts::QueuedHeadlessAnswers(), 0u) << "the advert was shown";
    EXPECT_TRUE(ChangedKeys(ready, Rows()).empty());
    EXPECT_EQ(GameData::diamond, diamonds + 5);
    EXPECT_TRUE(Shown(item->claimButton.Get()));
}

TEST_F(ActionRewardMainSceneTest, APageOpenedJustBeforeTheHubIsLeftIsPaidExactlyOnce) {
    const auto& page = game::ActionRewardSettings::Id().at(2);
    ASSERT_EQ(page.type, game::ActionKind::Facebook);
    ASSERT_FALSE(page.unlimit);
    ASSERT_EQ(page.rewardType, game::CurrencyType::Coin);
    const int reward = page.rewardValue;
    ASSERT_GT(reward, 0);

    OpenFreeCoin();
    ActionRewardItem* item = Entry(2);
    ASSERT_NE(item, nullptr);
    const StoreRows before = Rows();
    const int coins = GameData::coin;
    // The page, the dialog's close button half a second later, and the tutorial a second after that:
    // the hub is gone some two seconds after the page opened.
    Play(TapAt(1, item->claimButton->transform()) + ", " +
         TapAt(30, InCanvas("ActionRewardDialog/CloseButton")) + ", " +
         TapAt(90, InCanvas("SubMenu/TutorialButton")));
    RunSeconds(0.3f);
    EXPECT_TRUE(Shown(item->processButton.Get()));
    test_support::SaveScreenshot(*render, "free_coin_pending");
    RunSeconds(0.7f);
    EXPECT_EQ(Title(), "MAIN MENU");
    EXPECT_EQ(GameData::coin, coins) << "not paid yet";
    RunSeconds(1.5f);
    ASSERT_NE(engine.scene().name(), "Main");
    EXPECT_EQ(GameData::coin, coins + reward) << "paid when the hub went";
    RunSeconds(6);
    const StoreRows after = Rows();
    EXPECT_EQ(ChangedKeys(before, after),
              (std::set<std::string>{"KVR_Player_Coin", "KVR_ActionReward2_Complete"}));
    EXPECT_EQ(StoredLiteral(after, "KVR_Player_Coin"), std::to_string(coins + reward));
    EXPECT_EQ(StoredLiteral(after, "KVR_ActionReward2_Complete"), "1");
    EXPECT_EQ(GameData::coin, coins + reward);
    EXPECT_EQ(engine::Links::Recorded(),
              std::vector<std::string>{game::LinkSettings::Instance().facebookPageLink});
}

}  // namespace
