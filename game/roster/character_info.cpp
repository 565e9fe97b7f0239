/*
 * Fills the hero panel from the settings and the saved data. Show stores the hero in characterId
 * and calls Refresh, which checks it against the settings and then runs the four private Show
 * steps. These read characterId again, and ShowStats and ShowFinalForm dereference the settings
 * entry unchecked, so they must run only after that check. Opening and closing go out as scene
 * events; the panel does not switch its own object.
 */
#include "game/roster/character_info.h"

#include "engine/core/log.h"
#include "engine/platform/text_format.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/status_settings.h"
#include "game/data/types.h"
#include "game/roster/character_info_skill_item.h"
#include "game/roster/hero_figure.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/list_filler.h"
#include "game/ui/widgets/list_layout.h"
#include "game/ui/widgets/part_helpers.h"

namespace game {

namespace {

// The stat each line shows; MaxSp, SuperCriticalRate, MoveSpeed and AttackRange have none.
struct StatLine {
    engine::Ref<engine::TextMesh> CharacterInfo::*text;
    StatusType stat;
};
// The number of each stat here indexes the value array in ShowStats, so it must stay below
// kStatCount.
constexpr StatLine kStatLines[] = {
    {&CharacterInfo::maxHpText, StatusType::MaxHp},
    {&CharacterInfo::attackText, StatusType::Attack},
    {&CharacterInfo::defenseText, StatusType::Defense},
    {&CharacterInfo::criticalDamageText, StatusType::CriticalDamage},
    {&CharacterInfo::criticalRateText, StatusType::CriticalRate},
    {&CharacterInfo::blockRateText, StatusType::BlockRate},
    {&CharacterInfo::dodgeRateText, StatusType::DodgeRate},
};
constexpr int kStatCount = 11;
constexpr int kSkillSlots = 4;

// Returns nullptr for a negative id or one past the end; the pointer refers into the settings
// list, so nobody frees it.
const CharacterSettings::CharacterDic* HeroSettings(int hero) {
    const auto& heroes = CharacterSettings::Id();
    return hero >= 0 && hero < static_cast<int>(heroes.size()) ? &heroes[static_cast<size_t>(hero)] : nullptr;
}

}  // namespace

void CharacterInfo::Show(int hero) {
    CharacterInfo* panel = Get();
    if (!panel) {
        engine::LogOnce(spdlog::level::warn, "CharacterInfo: no hero information panel in this scene");
        return;
    }
    // Refresh takes no argument and reads characterId, so the id is stored first; the event comes
    // last so that the panel is already filled when it is shown.
    panel->characterId = hero;
    panel->Refresh();
    Scene::TriggerEvent(SceneEvent::ShowCharacterInfo);
}

void CharacterInfo::Hide() {
    Scene::TriggerEvent(SceneEvent::HideCharacterInfo);
}

void CharacterInfo::Awake() {
    instance_.Set(*this);
}

void CharacterInfo::OnEnable() {
    // Added on enable and removed on disable, so a closed panel does not react to a change of
    // hero.
    Scene::AddListener<&CharacterInfo::HideOnHeroChange>(SceneEvent::UpdatePlayerCharacter, *this);
}

void CharacterInfo::OnDisable() {
    Scene::RemoveListener<&CharacterInfo::HideOnHeroChange>(SceneEvent::UpdatePlayerCharacter, *this);
}

void CharacterInfo::Refresh() {
    const CharacterSettings::CharacterDic* hero = HeroSettings(characterId);
    if (!hero) {
        engine::LogOnce(spdlog::level::warn, "CharacterInfo: hero outside CharacterSettings",
                        "CharacterInfo: hero " + std::to_string(characterId) +
                            " is not in CharacterSettings; the panel is left as it was");
        return;
    }
    SetText(titleText, hero->name);
    ShowFigure();
    ShowStats();
    ShowSkills();
    ShowFinalForm();
}

void CharacterInfo::ShowFigure() {
    engine::Transform* point = characterPoint.Get();
    if (!point) return;
    // The previous figure is removed first; otherwise each refresh would add another one at the
    // same point.
    ClearChildren(*point);
    PlaceHeroFigure(characterId, *point, "Popup", 5, "CharacterInfo");
}

void CharacterInfo::ShowStats() {
    const CharacterSettings::CharacterDic& hero = *HeroSettings(characterId);
    // The stats at level 1 of the hero's class, whatever its saved levels: what buying it gives.
    int value[kStatCount] = {};
    // A hero whose baseStatus list is shorter than kStatCount gets base 0 for the rest: with 9
    // entries, stats 9 and 10 start from 0.
    for (int k = 0; k < kStatCount; ++k) {
        const int base =
            k < static_cast<int>(hero.baseStatus.size()) ? hero.baseStatus[static_cast<size_t>(k)] : 0;
        value[k] = GameData::StatusValueAtLevel(k, base, 1, hero.classLevel);
    }
    // The rating is looked up by hero id and is not summed from the values above.
    if (powerLevelText) powerLevelText->SetText(engine::FormatN0(GameData::HeroStatRating(characterId)));
    const std::string code = ColorCode(baseStatusColor);
    for (const StatLine& line : kStatLines) {
        const int k = static_cast<int>(line.stat);
        // The colour code is joined in front of the number, so white and the text 120 give
        // ^CFFFFFFFF120.
        SetText(this->*line.text, code + GameData::StatusNumberText(value[k], k));
    }
}

void CharacterInfo::ShowSkills() {
    // Any value other than 1 lays the icons out in a row.
    const engine::UiAxis axis = skillAxes == 1 ? engine::UiAxis::Vertical : engine::UiAxis::Horizontal;
    ListFiller fill(skillArea.Get(), ListLayout::Line(axis, skillItemWidth, skillItemHeight, skillItemSpace),
                    "CharacterInfo");
    // Without content the method ends before the run-time fields change, so they keep their last
    // values.
    if (!fill.HasContent()) return;
    skillContent = fill.Content();
    skillOrigin = fill.ContentOrigin();
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        // Recorded before each spawn, so during Setup the field holds the place of the icon being
        // filled; the copy after the loop holds the place after the last one.
        skillCursor = fill.Cursor();
        if (auto* icon = fill.Spawn<CharacterInfoSkillItem>(skillPrefab)) icon->Setup(characterId, slot);
    }
    skillCursor = fill.Cursor();
    // The visible length passed on is the one along the list's axis: height for a column, width
    // for a row.
    fill.Finish(axis == engine::UiAxis::Vertical ? skillHeight : skillWidth);
}

std::string CharacterInfo::BonusSummary(const std::vector<BonusStatus>& bonuses) {
    const auto& statuses = StatusSettings::Id();
    std::string summary;
    int count = 0;
    // The position in the list is the stat number, so skipped entries must still be counted by k,
    // while count tracks only printed ones and decides the separator. With short names ATK and
    // DEF, 10 percent and a flat 5 give "ATK +10% / DEF +5 ", trailing space included.
    for (size_t k = 0; k < bonuses.size(); ++k) {
        const BonusStatus& bonus = bonuses[k];
        if (bonus.bonusValue <= 0) continue;
        if (count > 0) summary += "/ ";
        // A bonus beyond the known stats is still printed, under a placeholder name.
        summary += k < statuses.size() ? statuses[k].shortName : "???";
        summary += " +" + std::to_string(bonus.bonusValue);
        summary += bonus.bonusType == ValueUnit::Percent ? "% " : " ";
        ++count;
    }
    return summary;
}

void CharacterInfo::ShowFinalForm() {
    // The forms are read from the hero's template, not from the figure placed in the panel, so
    // this step does not depend on ShowFigure.
    const engine::GameObject* root = HeroSettings(characterId)->templateRef.Get();
    const Character* fighter = root ? root->GetComponent<Character>() : nullptr;
    // A hero without forms has no final form to sum up.
    SetText(transformText,
            fighter && !fighter->setting.empty() ? BonusSummary(fighter->setting.back().bonusStatus) : "");
}

}  // namespace game
