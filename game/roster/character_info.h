#pragma once
// CharacterInfo: the hero information panel. It describes any hero of the roster, owned or not: figure,
// name, stats at the first level of its class, power level, the bonuses of its final form in one line,
// and one icon per skill slot that opens the skill information. One panel per scene, reached through a
// class-wide instance; the main scene shows and hides its object on ShowCharacterInfo and
// HideCharacterInfo, and a change of the chosen hero closes it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/bonus_status.h"
#include "game/roster/panel_instance.h"
#include "game/ui/widgets/color32.h"
#include "game/ui/widgets/list_filler.h"

namespace game {

class CharacterInfo : public engine::Behaviour<CharacterInfo> {
  public:
    static constexpr std::string_view kTypeName = "CharacterInfo";
    template <class V>
    void Fields(V& v) {
        v("characterId", characterId);
        v("characterPoint", characterPoint);
        v("titleText", titleText);
        v("transformText", transformText);
        v("baseStatusColor", baseStatusColor);
        v("powerLevelText", powerLevelText);
        v("maxHpText", maxHpText);
        v("attackText", attackText);
        v("defenseText", defenseText);
        v("criticalDamageText", criticalDamageText);
        v("criticalRateText", criticalRateText);
        v("blockRateText", blockRateText);
        v("dodgeRateText", dodgeRateText);
        v("skillPrefab", skillPrefab);
        v("skillArea", skillArea);
        v("skillAxes", skillAxes);
        v("skillWidth", skillWidth);
        v("skillHeight", skillHeight);
        v("skillItemWidth", skillItemWidth);
        v("skillItemHeight", skillItemHeight);
        v("skillItemSpace", skillItemSpace);
    }

    // Children of the skill area's content with this tag are decorations that every refresh keeps.
    static constexpr const char* kFixedTag = ListFiller::kFixedTag;

    int characterId = 0;
    engine::Ref<engine::Transform> characterPoint;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> transformText;
    Color32 baseStatusColor;
    engine::Ref<engine::TextMesh> powerLevelText;  // this and the stat texts may be absent
    engine::Ref<engine::TextMesh> maxHpText;
    engine::Ref<engine::TextMesh> attackText;
    engine::Ref<engine::TextMesh> defenseText;
    engine::Ref<engine::TextMesh> criticalDamageText;
    engine::Ref<engine::TextMesh> criticalRateText;
    engine::Ref<engine::TextMesh> blockRateText;
    engine::Ref<engine::TextMesh> dodgeRateText;
    engine::TemplateRef skillPrefab;  // a template whose root holds a CharacterInfoSkillItem
    engine::Ref<engine::UiScrollArea> skillArea;
    int skillAxes = 0;  // 0 horizontal, 1 vertical
    float skillWidth = 0;
    float skillHeight = 0;
    float skillItemWidth = 0;
    float skillItemHeight = 0;
    float skillItemSpace = 10;

    // Run time: the skill area's content, its world position at the last refresh, and where the next
    // icon goes relative to it.
    engine::Ref<engine::Transform> skillContent;
    engine::Vec3 skillOrigin;
    engine::Vec3 skillCursor;

    // The panel of the running scene, or nullptr.
    static CharacterInfo* Get() { return PanelInstance(instance_); }
    // Fills the panel for a hero, then raises ShowCharacterInfo; without a panel it does nothing
    // (logged once).
    static void Show(int hero);
    // Raises HideCharacterInfo.
    static void Hide();
    // Fills the whole panel for characterId.
    void Refresh();

    // The inline text colour code of a colour: white gives "^CFFFFFFFF".
    static std::string ColorCode(Color32 color) { return TextColorCode(color); }
    // The one-line summary of a form's status bonuses, in stat order, positive ones only.
    static std::string BonusSummary(const std::vector<BonusStatus>& bonuses);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The UpdatePlayerCharacter listener: another chosen hero closes the panel.
    void HideOnHeroChange() { Hide(); }
    void ShowFigure();
    void ShowStats();
    void ShowSkills();
    void ShowFinalForm();

    static inline engine::CurrentInstance<CharacterInfo> instance_;
};

}  // namespace game
