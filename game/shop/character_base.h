#pragma once
// CharacterBase: the hero page of the main scene. It shows the selected hero's figure, the equipment
// the hero wears at one point per wear slot, the power rating and the stat lines (the hero's own value
// and the worn equipment's bonus, in two colours). While enabled it rebuilds itself when the scene
// announces a change of hero, of equipment or of status levels.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"
#include "game/ui/widgets/color32.h"

namespace game {

class CharacterBase : public engine::Behaviour<CharacterBase> {
  public:
    static constexpr std::string_view kTypeName = "CharacterBase";
    template <class V>
    void Fields(V& v) {
        v("characterPoint", characterPoint);
        v("itemTemplate", itemTemplate);
        v("equipmentSlotPoint", equipmentSlotPoint);
        v("baseStatusColor", baseStatusColor);
        v("equipmentStatusColor", equipmentStatusColor);
        v("powerLevelText", powerLevelText);
        v("maxHpText", maxHpText);
        v("attackText", attackText);
        v("defenseText", defenseText);
        v("criticalDamageText", criticalDamageText);
        v("criticalRateText", criticalRateText);
        v("blockRateText", blockRateText);
        v("dodgeRateText", dodgeRateText);
    }

    engine::Ref<engine::Transform> characterPoint;
    engine::TemplateRef itemTemplate;  // a template whose root holds an EquipmentInventoryItem
    std::vector<engine::Ref<engine::Transform>> equipmentSlotPoint;  // index = wear slot
    Color32 baseStatusColor;
    Color32 equipmentStatusColor;
    engine::Ref<engine::TextMesh> powerLevelText;
    engine::Ref<engine::TextMesh> maxHpText;
    engine::Ref<engine::TextMesh> attackText;
    engine::Ref<engine::TextMesh> defenseText;
    engine::Ref<engine::TextMesh> criticalDamageText;
    engine::Ref<engine::TextMesh> criticalRateText;
    engine::Ref<engine::TextMesh> blockRateText;
    engine::Ref<engine::TextMesh> dodgeRateText;

    void OnEnable() override;
    void OnDisable() override;

    // Puts the selected hero's figure at characterPoint, then shows equipment and stats.
    void ShowHero();
    // Puts an item view at each wear slot the selected hero fills, then shows the stats.
    void ShowEquipment();
    // Writes the power rating and the stat lines.
    void ShowStats();

    // The inline text colour code of a colour: white gives "^CFFFFFFFF".
    static std::string ColorCode(Color32 color) { return TextColorCode(color); }
};

}  // namespace game
