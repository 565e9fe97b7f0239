#pragma once
// SkillInfo: the skill information panel. It describes one skill at one level: icon, name, description,
// level, and two columns of figures (the level described and the next one) with an arrow per row between
// them. The rows shown follow the skill's kind: attacks show damage, hits, stun and delay; transformations
// duration and delay; summons the ally's health, duration, count and delay; buffs their duration or the
// health they restore, and the delay. One panel per scene, reached through a class-wide instance; the
// main scene shows and hides its object on ShowSkillInfo and HideSkillInfo.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/types.h"
#include "game/roster/panel_instance.h"

namespace game {

class SkillInfo : public engine::Behaviour<SkillInfo> {
  public:
    static constexpr std::string_view kTypeName = "SkillInfo";
    template <class V>
    void Fields(V& v) {
        v("skillId", skillId);
        v("names", names);
        v("description", description);
        v("iconName", iconName);
        v("skillType", skillType);
        v("currentLevel", currentLevel);
        v("maxLevel", maxLevel);
        v("nextLevel", nextLevel);
        v("skillIcon", skillIcon);
        v("titleText", titleText);
        v("descText", descText);
        v("levelText", levelText);
        v("currentLevelText", currentLevelText);
        v("currentLevelDesc1Text", currentLevelDesc1Text);
        v("currentLevelDesc2Text", currentLevelDesc2Text);
        v("currentLevelDesc3Text", currentLevelDesc3Text);
        v("currentLevelDesc4Text", currentLevelDesc4Text);
        v("currentLevelDesc5Text", currentLevelDesc5Text);
        v("nextLevelText", nextLevelText);
        v("nextLevelDesc1Text", nextLevelDesc1Text);
        v("nextLevelDesc2Text", nextLevelDesc2Text);
        v("nextLevelDesc3Text", nextLevelDesc3Text);
        v("nextLevelDesc4Text", nextLevelDesc4Text);
        v("nextLevelDesc5Text", nextLevelDesc5Text);
        v("arrow1Text", arrow1Text);
        v("arrow2Text", arrow2Text);
        v("arrow3Text", arrow3Text);
        v("arrow4Text", arrow4Text);
        v("arrow5Text", arrow5Text);
    }

    // One row of figures: the current column writes label + value, the next column the value alone.
    struct Row {
        std::string label;
        std::string value;
    };
    static constexpr int kRowCount = 5;

    int skillId = 0;  // index into SkillSettings.Id
    std::string names = "???";
    std::string description;
    std::string iconName;
    SkillType skillType = SkillType::NormalAttack;
    int currentLevel = 0;
    int maxLevel = 0;
    int nextLevel = 0;  // currentLevel + 1

    engine::Ref<engine::SpriteRenderer> skillIcon;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::TextMesh> currentLevelText;
    engine::Ref<engine::TextMesh> currentLevelDesc1Text;
    engine::Ref<engine::TextMesh> currentLevelDesc2Text;
    engine::Ref<engine::TextMesh> currentLevelDesc3Text;
    engine::Ref<engine::TextMesh> currentLevelDesc4Text;
    engine::Ref<engine::TextMesh> currentLevelDesc5Text;
    engine::Ref<engine::TextMesh> nextLevelText;
    engine::Ref<engine::TextMesh> nextLevelDesc1Text;
    engine::Ref<engine::TextMesh> nextLevelDesc2Text;
    engine::Ref<engine::TextMesh> nextLevelDesc3Text;
    engine::Ref<engine::TextMesh> nextLevelDesc4Text;
    engine::Ref<engine::TextMesh> nextLevelDesc5Text;
    engine::Ref<engine::GameObject> arrow1Text;
    engine::Ref<engine::GameObject> arrow2Text;
    engine::Ref<engine::GameObject> arrow3Text;
    engine::Ref<engine::GameObject> arrow4Text;
    engine::Ref<engine::GameObject> arrow5Text;

    // The panel of the running scene, or nullptr.
    static SkillInfo* Get() { return PanelInstance(instance_); }
    // Fills the panel for the skill at that level, then raises ShowSkillInfo; without a panel it does
    // nothing (logged once).
    static void Show(int skillId, int level);
    // Raises HideSkillInfo.
    static void Hide();

    // Fills the panel: texts, icon, and both columns laid out for the skill's kind.
    void Refresh(int skillId, int level);

    // The rows of one level of a skill, as many as its layout uses (2, 4 or 5).
    static std::vector<Row> Figures(const SkillSettings::SkillDic& skill, int level);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The UpdateSkill listener: an upgrade closes the panel.
    void HideOnSkillUpdate() { Hide(); }
    void WriteColumns(const SkillSettings::SkillDic& skill);

    static inline engine::CurrentInstance<SkillInfo> instance_;
};

}  // namespace game
