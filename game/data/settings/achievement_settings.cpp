/*
 * Checks the loaded achievement table, gathering failures over all entries so one bad entry does
 * not hide the next.
 */
#include "game/data/settings/achievement_settings.h"

#include <string>

#include "engine/core/enum.h"
#include "game/data/settings/settings_check.h"

namespace game {

size_t AchievementSettings::Check() const {
    SettingsCheck check(SettingsAssetName);
    check.Count("achievement", achievement.size(), engine::EnumCount<AchievementId>());
    for (size_t i = 0; i < achievement.size(); ++i) {
        const AchievementDic& entry = achievement[i];
        const std::string name = "achievement " + std::to_string(i);
        // Either condition makes LevelCount return 0.
        if (entry.sizeLevel <= 0 || entry.level.empty()) check.Fail(name + " has no level; it is not shown");
        check.CoversLevels(name + " level", entry.level.size(), entry.sizeLevel);
        // Walks the whole list, so prices beyond sizeLevel are checked too.
        for (size_t l = 0; l < entry.level.size(); ++l)
            check.Price(name + " level " + std::to_string(l) + " rewardValue", entry.level[l].rewardValue);
    }
    return check.Failures();
}

}  // namespace game
