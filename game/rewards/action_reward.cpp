/*
 * Lays out the action reward entries that pass Accepts and keeps the alert icon current in two
 * ways. While enabled, the panel listens for UpdateActionReward; OnDisable replaces the listener
 * with a repeating check, and OnEnable swaps them back.
 */
#include "game/rewards/action_reward.h"

#include "engine/core/game_object.h"
#include "game/data/game_data.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/rewards/action_reward_item.h"
#include "game/ui/scene/scene.h"

namespace game {

bool ActionReward::Accepts(int index) const {
    const auto& entries = ActionRewardSettings::Id();
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) return false;
    const ActionRewardSettings::ActionDic& entry = entries[static_cast<size_t>(index)];
    if (!displayAllType && entry.type != displayType) return false;
    // Beat means the stage has been passed: a stageValue of 3 needs storyStage 4 or more. An entry
    // with another unlock condition is refused.
    return entry.unlockType == UnlockCondition::None ||
           (entry.unlockType == UnlockCondition::Beat && entry.stageValue < GameData::storyStage);
}

void ActionReward::Awake() {
    Build<ActionRewardItem>(
        static_cast<int>(engine::EnumCount<ActionRewardId>()), [this](int index) { return Accepts(index); },
        [](ActionRewardItem& item, int index) { item.Setup(index); });
}

void ActionReward::OnEnable() {
    // Stops the repeating check started by OnDisable, which would otherwise go on running beside
    // the event listener.
    CancelInvoke("RefreshAlert");
    Scene::AddListener<&ActionReward::RefreshAlert>(SceneEvent::UpdateActionReward, *this);
    RefreshAlert();
}

void ActionReward::OnDisable() {
    Scene::RemoveListener<&ActionReward::RefreshAlert>(SceneEvent::UpdateActionReward, *this);
    // A delayed call keeps running while the panel's object is inactive.
    InvokeRepeating("RefreshAlert", kClosedAlertCheck, kClosedAlertCheck);
}

void ActionReward::RefreshAlert() {
    if (engine::GameObject* icon = alertIcon.Get()) icon->SetActive(GameData::HasClaimableActionReward());
}

}  // namespace game
