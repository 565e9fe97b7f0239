#pragma once
// A small world for the action rewards: a scene controller with a notice line, a recorder of every scene
// event in the order raised, four action rewards of its own, an empty wallet at story stage 1, a fake
// clock at noon, the advert service headless, and the panel built from the shipped entry template on a
// scroll area made here.
//
//   0 "Video"    WatchVideo, repeatable on the timer "Video" (300 s), 5 Diamond
//   1 "Rate"     RateApp, once, 20 Diamond, offered once story stage 3 is beaten
//   2 "Page"     Facebook, once, 1000 Coin
//   3 "Follow"   Twitter, once, Diamond by story stage: 500, 1000, 1500, 2000
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/services/device.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/adverts/video_ads_helper.h"
#include "game/data/game_data.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/rewards/action_reward.h"
#include "game/rewards/action_reward_item.h"
#include "menu_test_scene.h"
#include "test_world.h"

namespace action_reward_test {

using game::ActionKind;
using game::ActionReward;
using game::ActionRewardItem;
using game::ActionRewardSettings;
using game::CurrencyType;
using game::GameData;
using game::SceneEvent;
using game::UnlockCondition;

inline const engine::DateTime kNoon = engine::DateTime::FromParts(2024, 5, 15, 12, 0, 0);
inline constexpr int kVideo = 0, kRate = 1, kPage = 2, kFollow = 3;

class ActionRewardTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        InstallServices();
        engine::Device::SetHeadless(true);
        engine::Clock::SetFake(kNoon);
        scene = &testing_support::MakeNoticeScene(engine.scene());
        recorder = &engine.scene().CreateObject("Recorder").AddComponent<testing_support::EventRecorder>();

        auto owned = std::make_unique<ActionRewardSettings>();
        owned->action.resize(4);
        Set(owned->action[kVideo], "Video", ActionKind::WatchVideo, CurrencyType::Diamond, 5);
        owned->action[kVideo].unlimit = true;
        owned->action[kVideo].timerKey = "Video";
        owned->action[kVideo].iconName = "icon_diamond";
        Set(owned->action[kRate], "Rate", ActionKind::RateApp, CurrencyType::Diamond, 20);
        owned->action[kRate].unlockType = UnlockCondition::Beat;
        owned->action[kRate].stageValue = 3;
        Set(owned->action[kPage], "Page", ActionKind::Facebook, CurrencyType::Coin, 1000);
        owned->action[kPage].iconName = "null";
        Set(owned->action[kFollow], "Follow", ActionKind::Twitter, CurrencyType::Diamond, 0);
        owned->action[kFollow].rewardStageCustom = true;
        owned->action[kFollow].rewardStageValue = {500, 1000, 1500, 2000};
        settings = &ActionRewardSettings::Override(std::move(owned));

        GameData::actions.assign(4, {});
        GameData::coin = GameData::diamond = GameData::ruby = 0;
        GameData::storyStage = 1;
    }

    static void Set(ActionRewardSettings::ActionDic& entry, const std::string& name, ActionKind type,
                    CurrencyType currency, int value) {
        entry.name = name;
        entry.description = "About " + name;
        entry.iconName = "icon_coin";
        entry.type = type;
        entry.timerKey = name;
        entry.rewardType = currency;
        entry.rewardValue = value;
    }

    // The panel over the fixture's entries, all kinds shown unless a kind is given.
    ActionReward& MakePanel(std::optional<ActionKind> only = std::nullopt) {
        alert = &engine.scene().CreateObject("Alert");
        alert->SetActive(false);
        // As in the scene, the list's area lies under the panel.
        engine::GameObject& go = engine.scene().CreateObject("ActionReward");
        go.SetActive(false);
        engine::GameObject& areaObject = engine.scene().CreateObject("ListArea", &go.transform());
        engine::GameObject& content = engine.scene().CreateObject("Content", &areaObject.transform());
        auto& area = areaObject.AddComponent<engine::UiScrollArea>();
        area.content = &content.transform();
        area.axis = engine::UiAxis::Vertical;
        auto& panel = go.AddComponent<ActionReward>();
        panel.itemPrefab.name = "action_reward_item";
        panel.area = &area;
        panel.axes = game::RewardAxes::YAxis;
        panel.displayAllType = !only;
        if (only) panel.displayType = *only;
        panel.displayWidth = 1100;
        panel.displayHeight = 460;
        panel.displayItemWidth = 1080;
        panel.displayItemHeight = 100;
        panel.alertIcon = alert;
        go.SetActive(true);
        return panel;
    }
    std::vector<ActionRewardItem*> Items(const ActionReward& panel) const {
        return testing_support::ListEntries<ActionRewardItem>(*panel.content);
    }
    std::vector<int> ShownIds(const ActionReward& panel) const {
        std::vector<int> ids;
        for (const ActionRewardItem* item : Items(panel)) ids.push_back(item->actionRewardId);
        return ids;
    }
    ActionRewardItem& Item(const ActionReward& panel, int id) {
        for (ActionRewardItem* item : Items(panel))
            if (item->actionRewardId == id) return *item;
        ADD_FAILURE() << "no item for entry " << id;
        return *Items(panel).front();
    }

    // The one state button shown, by its object's name; "none" or a list when it is not exactly one.
    static std::string State(const ActionRewardItem& item) {
        std::string shown;
        for (const engine::GameObject* b : {item.claimButton.Get(), item.completeButton.Get(),
                                            item.processButton.Get(), item.waitButton.Get()})
            if (b && b->activeSelf()) shown += (shown.empty() ? "" : "+") + b->name();
        return shown.empty() ? "none" : shown;
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }

    void Frames(int count) { engine.RunFrames(count, 1.0f / 60); }
    void RunSeconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static void AdvanceClock(double seconds) { engine::Clock::AdvanceFake(seconds); }

    // The advert service started through the helper and up.
    void StartAdverts() {
        game::VideoAdsHelper::Initialize();
        for (int i = 0; i < 120 && !game::VideoAdsHelper::IsInitialized(); ++i) Frames(1);
        ASSERT_TRUE(game::VideoAdsHelper::IsInitialized());
    }

    std::string Notice() const { return scene->noticeText ? scene->noticeText->text : "(no notice line)"; }
    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }
    static std::string StoredTimer(const std::string& name) {
        return Store().GetString("KVR_Timer_" + name, "(none)");
    }

    testing_support::MenuTestScene* scene = nullptr;
    testing_support::EventRecorder* recorder = nullptr;
    ActionRewardSettings* settings = nullptr;
    engine::GameObject* alert = nullptr;
};

}  // namespace action_reward_test
