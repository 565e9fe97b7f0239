/*
 * Enters the reward panels and the entry types they lay out in the one shared component registry,
 * each panel followed by its entry, such as DailyReward and the DailyRewardItem copies it places.
 */
#include "game/rewards/register.h"

#include "engine/core/component_type.h"
#include "game/rewards/achievement.h"
#include "game/rewards/achievement_item.h"
#include "game/rewards/action_reward.h"
#include "game/rewards/action_reward_item.h"
#include "game/rewards/daily_reward.h"
#include "game/rewards/daily_reward_item.h"

namespace game {

void RegisterRewardComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<ActionReward>();
    r.Register<ActionRewardItem>();
    r.Register<DailyReward>();
    r.Register<DailyRewardItem>();
    r.Register<Achievement>();
    r.Register<AchievementItem>();
}

}  // namespace game
