/*
 * Fills the achievements panel once, in Awake, by asking Shows about each AchievementId and
 * setting up an item for the accepted ones. The alert icon is set when the panel is enabled and
 * again on UpdateAchievement, until OnDisable removes the listener.
 */
#include "game/rewards/achievement.h"

#include "engine/core/enum.h"
#include "game/data/game_data.h"
#include "game/rewards/achievement_item.h"
#include "game/ui/scene/scene.h"

namespace game {

bool Achievement::Shows(int achievement) const {
    const AchievementSettings::AchievementDic* entry = AchievementItem::Entry(achievement);
    // Entry gives null for an achievement without levels, so the null test must come before
    // statType is read.
    return entry && (displayAllType || entry->statType == displayType);
}

void Achievement::Awake() {
    instance_.Set(*this);
    Build<AchievementItem>(
        static_cast<int>(engine::EnumCount<AchievementId>()), [this](int i) { return Shows(i); },
        [](AchievementItem& item, int i) { item.Setup(i); });
}

void Achievement::OnEnable() {
    Scene::AddListener<&Achievement::RefreshAlert>(SceneEvent::UpdateAchievement, *this);
    RefreshAlert();
}

void Achievement::OnDisable() {
    Scene::RemoveListener<&Achievement::RefreshAlert>(SceneEvent::UpdateAchievement, *this);
}

void Achievement::RefreshAlert() {
    if (engine::GameObject* icon = alertIcon.Get()) icon->SetActive(GameData::HasClaimableAchievement());
}

}  // namespace game
