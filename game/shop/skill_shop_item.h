#pragma once
// SkillShopItem: one skill slot of the skill shop. It shows the skill the chosen hero's first form
// has in that slot (name, icon, level, what it does at that level) with the price of the next level
// and the face of the upgrade button that fits: upgrade, cannot afford, or top level. Its upgrade
// button raises the slot's level by one, paid in the skill's currency or with one of the hero's skill
// points; its view control opens the skill information. Because the skill in a slot depends on the
// hero, every redraw reads the skill again and moves the entry's listening to the skill's cost event.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/types.h"
#include "game/shop/level_shop_item.h"

namespace game {

class SkillShopItem : public engine::Behaviour<SkillShopItem, LevelShopItem> {
  public:
    static constexpr std::string_view kTypeName = "SkillShopItem";

    template <class V>
    void Fields(V& v) {
        v("skillIcon", skillIcon);
        LevelFields(v);
    }
    static void Methods(engine::MethodTable<SkillShopItem>& m) {
        m.Add<&SkillShopItem::OnUpgrade>("OnUpgrade");
        m.Add<&SkillShopItem::OnView>("OnView");
    }

    engine::Ref<engine::SpriteRenderer> skillIcon;

    int slotId = 0;   // the entry's SkillSlot
    int skillId = 0;  // index into SkillSettings.Id of the skill now in the slot

    // Binds the entry to one slot and draws it; a slot outside SkillSlot leaves it unready (logged).
    void Setup(int skillSlot);
    // Re-reads the slot's skill, level and price, moves the listening to the skill's cost event, and
    // sets every text and the button face.
    void Refresh() override;
    // The upgrade button.
    void OnUpgrade();
    // The view control: the skill information for the slot's skill at its level.
    void OnView();

  protected:
    Events ListenedEvents() const override;

  private:
    // Reads the skill in the slot, its settings, the hero's level of it and the price of the next
    // level. False (logged once) when the skill is not in the skill settings.
    bool ReadSkill();
    void OnUpgradeByMoney();
    void OnUpgradeByPoint();
    // The notice, then the events: the end every paid upgrade shares.
    void Announce(SceneEvent costEvent);

    bool knownSkill_ = false;  // the latest read found the skill in the settings
};

}  // namespace game
