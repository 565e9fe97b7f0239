/*
 * Fills the skill panel with a skill's name, icon and two columns of figures, one for the current
 * level and one for the next. Show has Refresh copy the skill's data into the panel's fields,
 * WriteColumns turns the levels into rows through Figures, and then an event announces the panel.
 * Figures chooses the rows by skill type. A level or buff missing from its table yields default
 * figures and a log entry instead of an out-of-range read.
 */
#include "game/roster/skill_info.h"

#include <array>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/text_format.h"
#include "game/data/settings/buff_settings.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/part_helpers.h"

namespace game {

namespace {

// The literal text, not a null pointer: Refresh leaves the icon renderer alone for a skill whose
// iconName is this word.
constexpr const char* kNoSprite = "null";

using Text = engine::Ref<engine::TextMesh> SkillInfo::*;
// Member pointers let one loop reach the numbered fields. The position in the array is the row on
// the panel, so the three arrays must keep the same order and hold an entry for each row.
constexpr std::array<Text, SkillInfo::kRowCount> kCurrentRows = {
    &SkillInfo::currentLevelDesc1Text, &SkillInfo::currentLevelDesc2Text, &SkillInfo::currentLevelDesc3Text,
    &SkillInfo::currentLevelDesc4Text, &SkillInfo::currentLevelDesc5Text};
constexpr std::array<Text, SkillInfo::kRowCount> kNextRows = {
    &SkillInfo::nextLevelDesc1Text, &SkillInfo::nextLevelDesc2Text, &SkillInfo::nextLevelDesc3Text,
    &SkillInfo::nextLevelDesc4Text, &SkillInfo::nextLevelDesc5Text};
constexpr std::array<engine::Ref<engine::GameObject> SkillInfo::*, SkillInfo::kRowCount> kArrows = {
    &SkillInfo::arrow1Text, &SkillInfo::arrow2Text, &SkillInfo::arrow3Text, &SkillInfo::arrow4Text,
    &SkillInfo::arrow5Text};

std::string Seconds(float value) {
    return engine::FormatGeneral(value) + " sec";
}

// Levels index the table from 0, so a table of 8 entries has levels 0 to 7. The negative test
// comes first because the cast would turn -1 into a huge value.
bool HasLevel(const SkillSettings::SkillDic& skill, int level) {
    return level >= 0 && static_cast<size_t>(level) < skill.level.size();
}

// The level entry; a level the table lacks reads as a default entry (logged once).
SkillSettings::SkillLevel LevelEntry(const SkillSettings::SkillDic& skill, int level) {
    if (HasLevel(skill, level)) return skill.level[static_cast<size_t>(level)];
    engine::LogOnce(spdlog::level::warn, "SkillInfo: level outside a skill's level table",
                    "SkillInfo: skill \"" + skill.name + "\" has no level " + std::to_string(level) +
                        "; its figures show the defaults");
    return {};
}

// The skill's buff; nullptr (logged once) for a buff id outside BuffSettings.
const BuffSettings::BuffDic* BuffOf(const SkillSettings::SkillDic& skill) {
    const auto& buffs = BuffSettings::Id();
    // The unsigned cast lets one comparison cover both ends: a negative id becomes a huge index
    // and fails the size check.
    const auto index = static_cast<size_t>(skill.buff);
    if (index < buffs.size()) return &buffs[index];
    engine::LogOnce(spdlog::level::warn, "SkillInfo: buff outside BuffSettings",
                    "SkillInfo: skill \"" + skill.name + "\" names buff " + std::to_string(index) +
                        " outside BuffSettings; its figures show the defaults");
    return nullptr;
}

// The buff level entry a skill level grants; a default entry (logged once) when the buff lacks it.
BuffSettings::BuffLevel BuffLevelEntry(const BuffSettings::BuffDic* buff, int level) {
    if (buff && level >= 0 && static_cast<size_t>(level) < buff->level.size())
        return buff->level[static_cast<size_t>(level)];
    // A null buff has already been logged by BuffOf, so it gets the default entry without a second
    // message.
    if (buff)
        engine::LogOnce(spdlog::level::warn, "SkillInfo: buff level outside a buff's level table",
                        "SkillInfo: buff \"" + buff->name + "\" has no level " + std::to_string(level) +
                            "; its figures show the defaults");
    return {};
}

std::vector<SkillInfo::Row> AttackRows(const SkillSettings::SkillDic& skill,
                                       const SkillSettings::SkillLevel& l) {
    // The cast comes before the multiplication, so the product is worked out in 64 bits. A rate of
    // 120 with 3 hits shows "360%".
    const int64_t damage = static_cast<int64_t>(l.hitValues.damageRate) * l.hitValues.damageHit;
    return {
        {"Dmg : ", std::to_string(damage) + "%"},
        {"Dmg Hit : ", std::to_string(l.hitValues.damageHit)},
        {"Times : ", skill.HitCountText(skill.type)},
        {"Effect : ", l.hitValues.stunDuration > 0 ? "Stun " + Seconds(l.hitValues.stunDuration) : "None"},
        {"Delay : ", Seconds(l.skillDelay)},
    };
}

std::vector<SkillInfo::Row> BuffRows(const SkillSettings::SkillDic& skill,
                                     const SkillSettings::SkillLevel& l) {
    const BuffSettings::BuffDic* buff = BuffOf(skill);
    const BuffSettings::BuffLevel b = BuffLevelEntry(buff, l.buffLevel);
    SkillInfo::Row first{"Duration : ", Seconds(b.bonusDuration)};
    // A healing buff shows its amount in place of its duration: a value of 30 reads "30%" when the
    // unit is Percent and "30" otherwise. When the buff is missing, the duration row stays, with
    // the default entry's figure.
    if (buff && buff->type == BuffEffect::Heal)
        first = {"Restores Hp : ",
                 std::to_string(b.bonusValue) + (b.bonusType == ValueUnit::Percent ? "%" : "")};
    return {first, {"Delay : ", Seconds(l.skillDelay)}};
}

}  // namespace

// The number of rows depends on the type alone, not on the level: two for a transformation or a
// buff, four for a summon, five for the rest.
std::vector<SkillInfo::Row> SkillInfo::Figures(const SkillSettings::SkillDic& skill, int level) {
    const SkillSettings::SkillLevel l = LevelEntry(skill, level);
    switch (skill.type) {
        case SkillType::TransformMode:
            return {{"Duration : ", Seconds(l.transformDuration)}, {"Delay : ", Seconds(l.skillDelay)}};
        case SkillType::Summon:
            return {
                {"MaxHp : ", engine::FormatN0(l.summonMaxHp)},
                {"Duration : ", Seconds(l.summonDuration)},
                {"Amount : ", std::to_string(l.summonAmount)},
                {"Delay : ", Seconds(l.skillDelay)},
            };
        case SkillType::Buff:
            return BuffRows(skill, l);
        // A type without a case of its own is shown as an attack.
        default:
            return AttackRows(skill, l);
    }
}

void SkillInfo::Show(int skillId, int level) {
    SkillInfo* panel = Get();
    if (!panel) {
        engine::LogOnce(spdlog::level::warn, "SkillInfo: no skill information panel in this scene");
        return;
    }
    // Refreshed before the event, so whatever reacts to ShowSkillInfo finds the new figures in
    // place.
    panel->Refresh(skillId, level);
    Scene::TriggerEvent(SceneEvent::ShowSkillInfo);
}

// Only raises the event and does not look for the panel, so it needs no instance.
void SkillInfo::Hide() {
    Scene::TriggerEvent(SceneEvent::HideSkillInfo);
}

void SkillInfo::Refresh(int id, int level) {
    const auto& skills = SkillSettings::Id();
    if (id < 0 || static_cast<size_t>(id) >= skills.size()) {
        engine::LogOnce(spdlog::level::warn, "SkillInfo: skill id outside SkillSettings",
                        "SkillInfo: skill id " + std::to_string(id) +
                            " outside SkillSettings; the panel is left as it was");
        return;
    }
    const SkillSettings::SkillDic& skill = skills[static_cast<size_t>(id)];
    skillId = id;
    names = skill.name;
    description = skill.description;
    iconName = skill.iconName;
    skillType = skill.type;
    currentLevel = level;
    maxLevel = skill.maxLevel;
    // WriteColumns reads the levels from these fields and not from the parameters, so they must be
    // set before the call at the end. Level 3 makes 4 the level of the next column.
    nextLevel = level + 1;

    SetText(titleText, names);
    SetText(descText, description);
    SetText(levelText, "Lv." + std::to_string(level));
    // All arrows go off first, since WriteColumns only switches on those it uses. Otherwise a
    // skill with two rows shown after one with five would keep three old arrows.
    for (auto arrow : kArrows)
        if (engine::GameObject* object = (this->*arrow).Get()) object->SetActive(false);
    if (engine::SpriteRenderer* icon = skillIcon.Get(); icon && iconName != kNoSprite) {
        icon->SetSprite(iconName);
        icon->sortingLayer = "Popup";
        icon->order = 3;
    }
    WriteColumns(skill);
}

void SkillInfo::WriteColumns(const SkillSettings::SkillDic& skill) {
    // Past the top level, or past the end of the level table, the next column repeats the current one.
    const bool atTop = nextLevel > maxLevel || !HasLevel(skill, nextLevel);
    const std::vector<Row> current = Figures(skill, currentLevel);
    const std::vector<Row> next = atTop ? current : Figures(skill, nextLevel);
    SetText(currentLevelText, "Lv. " + std::to_string(currentLevel));
    SetText(nextLevelText, atTop ? "Max" : "Lv. " + std::to_string(nextLevel));
    for (size_t row = 0; row < kRowCount; ++row) {
        // Testing against current is enough for next as well: both come from the same skill, so
        // they have equally many rows.
        const bool used = row < current.size();
        if (engine::GameObject* arrow = (this->*kArrows[row]).Get(); arrow && used) arrow->SetActive(true);
        // The label appears in the current column alone: "Amount : 3" stands beside a plain "4".
        // Unused rows are written as empty text to clear what the previous skill left there.
        SetText(this->*kCurrentRows[row], used ? current[row].label + current[row].value : "");
        SetText(this->*kNextRows[row], used ? next[row].value : "");
    }
}

void SkillInfo::Awake() {
    // Set on waking, so the static Show can reach this panel without being handed a pointer.
    instance_.Set(*this);
}

void SkillInfo::OnEnable() {
    Scene::AddListener<&SkillInfo::HideOnSkillUpdate>(SceneEvent::UpdateSkill, *this);
}

void SkillInfo::OnDisable() {
    // Must name the same event and method as OnEnable, so the listener is held only while the
    // panel is enabled.
    Scene::RemoveListener<&SkillInfo::HideOnSkillUpdate>(SceneEvent::UpdateSkill, *this);
}

}  // namespace game
