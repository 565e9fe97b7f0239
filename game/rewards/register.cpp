#include "game/rewards/register.h"

#include "engine/core/component_type.h"
#include "game/rewards/action_reward.h"
#include "game/rewards/action_reward_item.h"

namespace game {

void RegisterRewardComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<ActionReward>();
    r.Register<ActionRewardItem>();
}

}  // namespace game
