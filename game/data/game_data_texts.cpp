// Description texts of equipment stats, hero stats and skill effects, as the shops and the hero and
// equipment screens show them.
#include <cstdint>
#include <string>

#include "engine/platform/text_format.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/settings/status_settings.h"

namespace game {

using data_checks::At;

namespace {

// A null result means no row to take a name or unit from. Callers then return an empty text or
// skip the entry, except StatusNumberText, which still prints the number.
const StatusSettings::StatusDic* Status(int statusType) {
    return At(StatusSettings::Id(), statusType, "status");
}

// "NAME +value" with "%" for a percent status; "NAME +???" for another kind of value.
std::string PlusStatText(int statusType, int value) {
    const auto* status = Status(statusType);
    if (!status) return "";
    switch (status->valueType) {
        case ValueUnit::Unit:
            return status->shortName + " +" + engine::FormatN0(value);
        case ValueUnit::Percent:
            return status->shortName + " +" + engine::FormatN0(value) + "%";
    }
    return status->shortName + " +" + "???";
}

std::string Seconds(float seconds) {
    return engine::FormatGeneral(seconds) + "Sec.";
}

// Two lookups in a row: the skill names the buff, and the skill level's buffLevel is used directly
// as an index into that buff's own list, so buffLevel 2 reads its third entry. If either is
// missing the whole line is left out.
std::string BuffDurationText(const SkillSettings::SkillDic& skill, const SkillSettings::SkillLevel& level) {
    const auto* buff = At(BuffSettings::Id(), static_cast<int>(skill.buff), "buff");
    if (!buff) return "";
    const auto* buffLevel = At(buff->level, level.buffLevel, "buff level");
    if (!buffLevel) return "";
    return "Buff duration : " + Seconds(buffLevel->bonusDuration);
}

}  // namespace

std::string GameData::EquipmentBaseStatText(int equipmentId) {
    const auto* item = At(EquipmentSettings::Id(), equipmentId, "equipment");
    if (!item) return "";
    return PlusStatText(static_cast<int>(item->baseStatusType), item->baseStatusValue);
}

// Differs from EquipmentBaseStatText only in the number: name and unit still come from the item's
// row, so a missing item returns before EquipmentStatAtLevel is asked.
std::string GameData::EquipmentStatAtLevelText(int equipmentId, int upgradeLevel) {
    const auto* item = At(EquipmentSettings::Id(), equipmentId, "equipment");
    if (!item) return "";
    return PlusStatText(static_cast<int>(item->baseStatusType),
                        EquipmentStatAtLevel(equipmentId, upgradeLevel));
}

std::string GameData::EquipmentBonusText(int equipmentId) {
    const auto* item = At(EquipmentSettings::Id(), equipmentId, "equipment");
    if (!item) return "";
    std::string text;
    // The position in bonusStatus is the status type, so k must keep counting over skipped
    // entries; reordering the list would put bonuses under the wrong names.
    for (size_t k = 0; k < item->bonusStatus.size(); ++k) {
        const auto& bonus = item->bonusStatus[k];
        if (bonus.bonusValue < 1) continue;
        // Must come before the text is built, because the suffix choice below treats whatever is
        // not Percent as a plain unit.
        if (bonus.bonusType != ValueUnit::Unit && bonus.bonusType != ValueUnit::Percent) continue;
        const auto* status = Status(static_cast<int>(k));
        if (!status) continue;
        // The unit is the bonus's own, not the status's valueType as in PlusStatText. A percent
        // bonus of 5 on a status named "ATK" adds "- ATK +5%" and a line break, which the last
        // entry gets too.
        text += "- " + status->shortName + " +" + engine::FormatN0(bonus.bonusValue) +
                (bonus.bonusType == ValueUnit::Percent ? "%\n" : "\n");
    }
    return text;
}

std::string GameData::StatusValueText(int statusType, int hero) {
    const auto* status = Status(statusType);
    if (!status) return "";
    // -1 stands for the selected hero and has to be replaced before the two lookups below, which
    // use the number as an index.
    if (hero == -1) hero = playerCharacter;
    const auto* entry = At(CharacterSettings::Id(), hero, "hero");
    const auto* record = At(characters, hero, "hero record");
    // A missing settings entry or hero record does not blank the text: the base falls back to 0
    // and both levels to 1, so a value is still computed.
    const int* base = entry ? At(entry->baseStatus, statusType, "hero base status") : nullptr;
    const int* level = record ? At(record->statusLevel, statusType, "hero status level") : nullptr;
    const int v =
        StatusValueAtLevel(statusType, base ? *base : 0, level ? *level : 1, entry ? entry->classLevel : 1);
    switch (status->valueType) {
        case ValueUnit::Percent:
            return status->shortName + " " + std::to_string(v) + "%";
        case ValueUnit::Unit:
            // Unit values from 1,000 up are shortened with k, m or b, while 999 prints as it is;
            // percent values are printed in full.
            return status->shortName + " " + ShortNumberText(v, true);
    }
    return status->shortName + " " + "???";
}

std::string GameData::StatusNumberText(int value, int statusType) {
    const auto* status = Status(statusType);
    // An unknown status type counts as not percent, so the bare number is returned instead of an
    // empty text.
    const bool percent = status && status->valueType == ValueUnit::Percent;
    return engine::FormatN0(value) + (percent ? "%" : "");
}

std::string GameData::SkillEffectText(int skillId, int skillLevelIndex) {
    const auto* skill = At(SkillSettings::Id(), skillId, "skill");
    if (!skill) return "";
    const auto* level = At(skill->level, skillLevelIndex, "skill level");
    if (!level) return "";
    // Total over the hits of one blow: a damageRate of 150 with a damageHit of 3 shows 450. One
    // factor is widened first because the product of two ints could overflow.
    const std::string damage =
        std::to_string(int64_t{level->hitValues.damageRate} * level->hitValues.damageHit);
    switch (skill->type) {
        case SkillType::NormalAttack:
        case SkillType::BlinkAttack:
        case SkillType::ClashAttack:
        case SkillType::DashAttack:
            return "Dmg : " + damage + "%";
        case SkillType::ContinuousAttack:
        case SkillType::FocusAttack:
            // Here the total is that of a single strike, and the repeat count is shown beside it,
            // not multiplied in.
            return "Dmg : " + damage + "% x (" + skill->HitCountText(skill->type) + ") Times";
        case SkillType::Buff:
            return BuffDurationText(*skill, *level);
        case SkillType::Summon:
            return "Summon maxhp : " + std::to_string(level->summonMaxHp) +
                   " / Duration : " + Seconds(level->summonDuration);
        case SkillType::TransformMode:
            return "Transform duration : " + Seconds(level->transformDuration);
    }
    // Reached by a skill type without a case above; it shows no effect line.
    return "";
}

}  // namespace game
