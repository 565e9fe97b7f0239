#pragma once
// The achievements (one entry per AchievementId, in id order): the counter each watches and its ladder of
// goals and rewards.
#include <algorithm>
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

        // The levels that can be played: sizeLevel, or fewer when the list holds fewer, so no level past
        // the list is ever read; 0 for an entry with no levels.
        int LevelCount() const { return std::max(0, std::min(sizeLevel, static_cast<int>(level.size()))); }
    };

    template <class V>
    void Fields(V& v) {
        v("achievement", achievement);
    }

    std::vector<AchievementDic> achievement;

    // Run once after the file is read: one "DATA :" line per broken rule (an entry per AchievementId, a
    // level list that covers sizeLevel, no negative reward). Returns their number.
    size_t Check() const;

    static const std::vector<AchievementDic>& Id() { return Instance().achievement; }
};

}  // namespace game
