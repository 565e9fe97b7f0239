/*
 * Draws one achievement and pays its levels one at a time. Setup binds the item to a settings
 * entry, and Refresh reads the claimed level count and the counter from GameData to choose between
 * the completed view and the next goal. OnClaim tests both values again, pays, stores the new
 * level and redraws. The claimed count doubles as the index of the next level to pay.
 */
#include "game/rewards/achievement_item.h"

#include <algorithm>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/ui/scene/scene.h"

namespace game {

namespace {

// Refresh hides these texts first, so writing one must also activate its object again. An unset
// reference is skipped.
void WriteShown(const engine::Ref<engine::TextMesh>& text, const std::string& value) {
    if (engine::TextMesh* mesh = text.Get()) {
        mesh->SetText(value);
        mesh->gameObject().SetActive(true);
    }
}

}  // namespace

const AchievementSettings::AchievementDic* AchievementItem::Entry(int achievement) {
    const auto& entries = AchievementSettings::Id();
    if (achievement < 0 || achievement >= static_cast<int>(entries.size())) return nullptr;
    const AchievementSettings::AchievementDic& entry = entries[static_cast<size_t>(achievement)];
    // Treating an entry without levels as absent keeps Refresh from showing it as complete, since
    // 0 claimed would already equal its level count.
    return entry.LevelCount() > 0 ? &entry : nullptr;
}

std::array<engine::GameObject*, AchievementItem::kStarCount> AchievementItem::Stars() const {
    return {star1.Get(), star2.Get(), star3.Get(), star4.Get(), star5.Get()};
}

void AchievementItem::Setup(int achievement) {
    const AchievementSettings::AchievementDic* entry = Entry(achievement);
    if (!entry) {
        engine::LogOnce(spdlog::level::warn, "AchievementItem " + std::to_string(achievement),
                        "DATA : achievement " + std::to_string(achievement) +
                            " is missing from its settings or has no level; the item stays empty");
        return;
    }
    achievementId = achievement;
    names = entry->name;
    iconName = entry->iconName;
    statType = entry->statType;
    if (titleText) titleText->SetText(names);
    ShowEntryIcon(achievementIcon.Get(), iconName, "Default", 4);
    MarkReady();
}

void AchievementItem::Refresh() {
    const AchievementSettings::AchievementDic* entry = Entry(achievementId);
    if (!entry) return;
    level = GameData::ClaimedAchievementLevel(achievementId);
    statValue = GameData::StatCounter(statType);
    HideAll({claimButton.Get(), completeButton.Get(), disableButton.Get(), ObjectOf(moneyIcon),
             ObjectOf(completeText), ObjectOf(descText), ObjectOf(statText), ObjectOf(rewardText)});
    const auto stars = Stars();
    // Stars count from 1 while the array counts from 0: with level 2, star1 and star2 light and
    // the other three go dark.
    for (int k = 1; k <= kStarCount; ++k)
        if (engine::GameObject* star = stars[static_cast<size_t>(k - 1)]) star->SetActive(level >= k);
    if (level >= entry->LevelCount()) {
        Show(completeButton.Get());
        WriteShown(completeText, kCompleteText);
        return;
    }
    // The return above guarantees that level is below LevelCount here. With 2 levels claimed,
    // index 2 is the third level, the next one to earn.
    const AchievementSettings::AchievementLevel& next = entry->level[static_cast<size_t>(level)];
    goal = next.unlockValue;
    rewardType = next.rewardType;
    rewardValue = std::max(0, next.rewardValue);  // a negative amount is never paid
    // Reaching the goal exactly is enough: for a goal of 100, a counter of 99 shows the disabled
    // button and 100 the claim button. OnClaim uses the same comparison.
    Show(statValue < goal ? disableButton.Get() : claimButton.Get());
    ShowMoneyIcon(moneyIcon.Get(), rewardType);
    WriteShown(rewardText, GameData::ShortNumberText(rewardValue, true));
    WriteShown(descText, std::string(engine::EnumName(statType)) + " " + std::to_string(goal) + " Times");
    WriteShown(statText,
               GameData::ShortNumberText(statValue, true) + " / " + GameData::ShortNumberText(goal, true));
}

void AchievementItem::OnClaim() {
    if (!isReady) return;
    const AchievementSettings::AchievementDic* entry = Entry(achievementId);
    if (!entry) return;
    // The count is read afresh because the fields date from the last refresh and the item does not
    // follow counter changes. The saved list is also checked for length, as it is indexed below
    // when the new level is written.
    const int claimed = GameData::ClaimedAchievementLevel(achievementId);
    if (claimed >= entry->LevelCount() || achievementId >= static_cast<int>(GameData::achievements.size()))
        return;
    const AchievementSettings::AchievementLevel& next = entry->level[static_cast<size_t>(claimed)];
    if (GameData::StatCounter(statType) < next.unlockValue) return;
    // A negative amount would take from the wallet; the settings check reported it.
    const int amount = std::max(0, next.rewardValue);
    GameData::AddCurrency(next.rewardType, amount);
    GameData::SavePlayer();
    // Moving the level on is what stops a second payment: after claiming index 1 the stored level
    // is 2, so the next tap is tested against index 2 or ends at LevelCount.
    GameData::achievements[static_cast<size_t>(achievementId)].level = claimed + 1;
    GameData::SaveAchievements();
    Scene::ShowNotice(
        "Receive " + std::to_string(amount) + " " + std::string(engine::EnumName(next.rewardType)),
        kNoticeSeconds);
    Scene::TriggerEvent(Scene::CurrencyEvent(static_cast<int>(next.rewardType)));
    // This event updates the panel's alert icon. The item itself listens to no event, so it has to
    // call Refresh directly.
    Scene::TriggerEvent(SceneEvent::UpdateAchievement);
    Refresh();
}

}  // namespace game
