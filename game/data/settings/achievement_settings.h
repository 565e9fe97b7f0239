#pragma once
// The achievements (one entry per AchievementId, in id order): the counter each watches and its ladder of
// goals and rewards.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_asset.h"
#include "game/data/types.h"

namespace game {

struct AchievementSettings : engine::SettingsAsset<AchievementSettings> {
    static constexpr std::string_view SettingsAssetName = "AchievementSettings";

    struct AchievementLevel {
        int unlockValue = 0;  // the counter value that opens this level's reward
        CurrencyType rewardType = CurrencyType::Coin;
        int rewardValue = 0;

        template <class V>
        void Fields(V& v) {
            v("unlockValue", unlockValue);
            v("rewardType", rewardType);
            v("rewardValue", rewardValue);
        }
    };

    struct AchievementDic {
        std::string iconName;
        std::string name = "???";
        std::string description = "???";
        AchievementType statType = AchievementType::Kill;
        int sizeLevel = 1;
        std::vector<AchievementLevel> level;

        template <class V>
        void Fields(V& v) {
            v("iconName", iconName);
            v("name", name);
            v("description", description);
            v("statType", statType);
            v("sizeLevel", sizeLevel);
            v("level", level);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("achievement", achievement);
    }

    std::vector<AchievementDic> achievement;

    static const std::vector<AchievementDic>& Id() { return Instance().achievement; }
};

}  // namespace game
