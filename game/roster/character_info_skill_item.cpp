/*
 * Looks up the skill and level for one slot, and hands both to SkillInfo when the icon is tapped
 * after Setup.
 */
#include "game/roster/character_info_skill_item.h"

#include "game/data/game_data.h"
#include "game/data/settings/skill_settings.h"
#include "game/roster/skill_info.h"

namespace game {

void CharacterInfoSkillItem::Setup(int hero, int slot) {
    skillId = static_cast<int>(GameData::SkillInSlot(slot, 0, hero));
    heroSkillLevel = GameData::SkillLevel(slot, hero);
    const auto& skills = SkillSettings::Id();
    // An id outside the skill list gets the name "null", which the check below treats as no icon,
    // leaving the sprite, layer and order untouched.
    iconName = skillId >= 0 && skillId < static_cast<int>(skills.size())
                   ? skills[static_cast<size_t>(skillId)].iconName
                   : "null";
    if (engine::SpriteRenderer* icon = skillIcon.Get(); icon && iconName != "null") {
        icon->SetSprite(iconName);
        icon->sortingLayer = "Popup";
        icon->order = 5;
    }
    isReady = true;
}

void CharacterInfoSkillItem::OnView() {
    if (isReady) SkillInfo::Show(skillId, heroSkillLevel);
}

}  // namespace game
