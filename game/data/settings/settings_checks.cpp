// What each settings file must hold for its readers, checked once after the file is read. The readers
// index these tables by id, kind and level; a broken rule is reported here, and the reads fall back.
#include <string>

#include "engine/core/enum.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/settings_check.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/settings/status_settings.h"

namespace game {

namespace {

// "equipment 5 priceBuy": a field of one entry, as the file names it.
std::string Entry(std::string_view table, size_t index, std::string_view field) {
    // The index counts from 0, so "equipment 5" is the sixth entry of the table.
    return std::string(table) + " " + std::to_string(index) + " " + std::string(field);
}

}  // namespace

// A broken rule does not end the run, so one pass reports them all. The loops go by the real table
// sizes, not the expected ones: a short table is reported by its length and never read past its
// end.
size_t EquipmentSettings::Check() const {
    SettingsCheck check(SettingsAssetName);
    check.Count("equipment", equipment.size(), engine::EnumCount<EquipmentId>());
    for (size_t i = 0; i < equipment.size(); ++i) {
        const EquipmentDic& piece = equipment[i];
        // Each piece needs one bonus per StatusType, 11 in all; a list of 10 in entry 5 logs
        // "equipment 5 bonusStatus holds 10; 11 expected".
        check.Count(Entry("equipment", i, "bonusStatus"), piece.bonusStatus.size(),
                    engine::EnumCount<StatusType>());
        check.Price(Entry("equipment", i, "priceBuy"), piece.priceBuy);
        check.Price(Entry("equipment", i, "priceSell"), piece.priceSell);
    }
    check.Count("upgradeBonus", upgradeBonus.size(), engine::EnumCount<StatusType>());
    // The length of customBonus matters only under the Custom formula. With maxUpgradeLevel 10, a
    // list of 8 is reported while 10 or 12 entries pass.
    for (size_t s = 0; s < upgradeBonus.size(); ++s)
        if (upgradeBonus[s].formulaBonusType == UpgradeFormulaType::Custom)
            check.CoversLevels(Entry("upgradeBonus", s, "customBonus"), upgradeBonus[s].customBonus.size(),
                               maxUpgradeLevel);
    check.CoversLevels("upgradeRate", upgradeRate.size(), maxUpgradeLevel);
    for (size_t level = 0; level < upgradeRate.size(); ++level) {
        // Both ends of the range pass: 0 and 100 are fine, while 120 in entry 3 logs "upgradeRate
        // 3 rate is 120; a chance lies within 0-100".
        check.Percent(Entry("upgradeRate", level, "rate"), upgradeRate[level].rate);
        check.Percent(Entry("upgradeRate", level, "punishRate"), upgradeRate[level].punishRate);
    }
    if (upgradeFormulaPriceType == UpgradeFormulaType::Custom)
        check.CoversLevels("upgradeCustomPrice", upgradeCustomPrice.size(), maxUpgradeLevel);
    check.Price("upgradeBasePrice", upgradeBasePrice);
    // The sign of each custom price is tested whatever the formula is, unlike the length above, so
    // a negative entry counts even when the formula is not Custom.
    check.Prices("upgradeCustomPrice", upgradeCustomPrice);
    check.Count("equipmentRarityColor", equipmentRarityColor.size(), engine::EnumCount<EquipmentRarity>());
    check.Count("equipmentDropIconName", equipmentDropIconName.size(),
                engine::EnumCount<game::EquipmentSlotType>());
    return check.Failures();
}

size_t ConsumableSettings::Check() const {
    SettingsCheck check(SettingsAssetName);
    check.Count("consumable", consumable.size(), engine::EnumCount<ConsumableId>());
    check.Count("consumableDropIconName", consumableDropIconName.size(), engine::EnumCount<FireKind>());
    // The buffs belong to another settings asset, so the result of this check depends on both
    // tables: shortening the buff table can break a consumable that passed before.
    const auto& buffs = BuffSettings::Id();
    for (size_t i = 0; i < consumable.size(); ++i) {
        const ConsumableDic& item = consumable[i];
        check.Price(Entry("consumable", i, "priceBuy"), item.priceBuy);
        if (item.type != FireKind::Support) continue;  // only a Support consumable grants its buff
        // A negative enum value becomes a huge index here, so the single comparison below catches
        // it too.
        const auto buff = static_cast<size_t>(item.buff);
        // The buff must be proven in range before the next branch indexes buffs with it, so these
        // two tests cannot change places. One item therefore reports either its buff or its level,
        // not both.
        if (buff >= buffs.size()) {
            check.Fail(Entry("consumable", i, "buff ") + std::to_string(buff) + " is not in BuffSettings (" +
                       std::to_string(buffs.size()) + " buffs)");
        } else if (item.level < 0 || static_cast<size_t>(item.level) >= buffs[buff].level.size()) {
            // Item levels index the buff's level table directly: with 3 entries, 0 to 2 pass and 3
            // logs "consumable 1 level 3 is not a level of buff 0 (3 levels)".
            check.Fail(Entry("consumable", i, "level ") + std::to_string(item.level) +
                       " is not a level of buff " + std::to_string(buff) + " (" +
                       std::to_string(buffs[buff].level.size()) + " levels)");
        }
    }
    return check.Failures();
}

size_t StatusSettings::Check() const {
    SettingsCheck check(SettingsAssetName);
    check.Count("status", status.size(), engine::EnumCount<StatusType>());
    bool anyUpgradable = false;
    for (size_t i = 0; i < status.size(); ++i) {
        const StatusDic& s = status[i];
        // Remembers whether at least one entry so far is upgradable; the verdict has to wait until
        // the whole table is seen.
        anyUpgradable = anyUpgradable || s.upgradeStatus;
        if (s.maxStatus <= 0)
            check.Fail(Entry("status", i, "maxStatus ") + std::to_string(s.maxStatus) + " is not above 0");
        // Status growth and price each have their own formula, so one entry may need both custom
        // tables, either one or neither. Both are measured against the entry's own maxLevel.
        if (s.formulaStatusType == UpgradeFormulaType::Custom)
            check.CoversLevels(Entry("status", i, "customStatus"), s.customStatus.size(), s.maxLevel);
        if (s.formulaPriceType == UpgradeFormulaType::Custom)
            check.CoversLevels(Entry("status", i, "customPrice"), s.customPrice.size(), s.maxLevel);
        check.Price(Entry("status", i, "basePrice"), s.basePrice);
        check.Prices(Entry("status", i, "customPrice"), s.customPrice);
    }
    // An empty table ends up here as well and so counts two failures: the wrong length and no
    // upgradable status.
    if (!anyUpgradable) check.Fail("status has no entry with upgradeStatus; one or more expected");
    return check.Failures();
}

size_t CharacterSettings::Check() const {
    SettingsCheck check(SettingsAssetName);
    for (size_t i = 0; i < character.size(); ++i)
        check.Price(Entry("character", i, "priceBuy"), character[i].priceBuy);
    return check.Failures();
}

// Each skill is measured against its own maxLevel, so the needed length of customPrice differs
// from entry to entry.
size_t SkillSettings::Check() const {
    SettingsCheck check(SettingsAssetName);
    for (size_t i = 0; i < skill.size(); ++i) {
        const SkillDic& s = skill[i];
        if (s.formulaPriceType == UpgradeFormulaType::Custom)
            check.CoversLevels(Entry("skill", i, "customPrice"), s.customPrice.size(), s.maxLevel);
        check.Price(Entry("skill", i, "basePrice"), s.basePrice);
        check.Prices(Entry("skill", i, "customPrice"), s.customPrice);
    }
    return check.Failures();
}

}  // namespace game
