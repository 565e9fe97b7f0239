#pragma once
// CharacterInfoSkillItem: one skill icon of the hero information panel; its button opens the skill
// information for that skill at the hero's saved level.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class CharacterInfoSkillItem : public engine::Behaviour<CharacterInfoSkillItem> {
  public:
    static constexpr std::string_view kTypeName = "CharacterInfoSkillItem";
    template <class V>
    void Fields(V& v) {
        v("skillId", skillId);
        v("iconName", iconName);
        v("heroSkillLevel", heroSkillLevel);
        v("isReady", isReady);
        v("skillIcon", skillIcon);
    }
    static void Methods(engine::MethodTable<CharacterInfoSkillItem>& m) {
        m.Add<&CharacterInfoSkillItem::OnView>("OnView");
    }

    int skillId = 0;  // index into SkillSettings.Id
    std::string iconName;
    int heroSkillLevel = 0;
    bool isReady = false;
    engine::Ref<engine::SpriteRenderer> skillIcon;

    // Fills the icon for the skill a hero has in a slot in its first form.
    void Setup(int hero, int slot);
    // The icon's button: opens the skill information once the icon is filled.
    void OnView();
};

}  // namespace game
