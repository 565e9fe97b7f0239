#pragma once
// The action rewards (one entry per ActionRewardId, in id order): currency paid for watching a video,
// rating the game or opening its social pages, once or again after a cooldown.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_asset.h"
#include "game/data/types.h"

namespace game {

struct ActionRewardSettings : engine::SettingsAsset<ActionRewardSettings> {
    static constexpr std::string_view SettingsAssetName = "ActionRewardSettings";

    struct ActionDic {
        std::string iconName;
        std::string name = "???";
        std::string description = "???";
        ActionKind type = ActionKind::WatchVideo;
        std::string videoZoneId = "rewardedVideo";
        bool unlimit = false;  // repeats after its cooldown instead of paying once
        std::string timerKey = "ActionReward";
        float cooldownDuration = 300;  // seconds
        CurrencyType rewardType = CurrencyType::Coin;
        int rewardValue = 0;
        bool rewardStageCustom = false;
        std::vector<int> rewardStageValue;  // by story stage, when rewardStageCustom is set
        UnlockCondition unlockType = UnlockCondition::None;
        int stageValue = 0;

        template <class V>
        void Fields(V& v) {
            v("iconName", iconName);
            v("name", name);
            v("description", description);
            v("type", type);
            v("videoZoneId", videoZoneId);
            v("unlimit", unlimit);
            v("timerKey", timerKey);
            v("cooldownDuration", cooldownDuration);
            v("rewardType", rewardType);
            v("rewardValue", rewardValue);
            v("rewardStageCustom", rewardStageCustom);
            v("rewardStageValue", rewardStageValue);
            v("unlockType", unlockType);
            v("stageValue", stageValue);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("action", action);
    }

    std::vector<ActionDic> action;

    static const std::vector<ActionDic>& Id() { return Instance().action; }
};

}  // namespace game
