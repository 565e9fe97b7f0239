// Upgrade formulas: status values, status and skill prices (run class by class), and the equipment
// upgrade price and base status (one step per upgrade level). Sums are wide and kept in the 32-bit range.
#include <algorithm>
#include <cstdint>
#include <string>

#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/settings/status_settings.h"

namespace game {

using data_checks::At;
using data_checks::Clamp32;
using data_checks::PercentStep;

namespace {

// One growth rule as a table entry gives it.
struct Rule {
    UpgradeFormulaType kind = UpgradeFormulaType::Fix;
    int value = 0;  // step of Fix, percent of Rate and RateFromBase
    const std::vector<int>* custom = nullptr;
    int maxLevel = 0;        // levels of one class
    const char* table = "";  // names the table in data warnings
};

// Element i of a custom table; 0 (logged once) when the table is too short.
int64_t CustomAt(const Rule& rule, int64_t i) {
    if (i >= 0 && rule.custom && static_cast<size_t>(i) < rule.custom->size())
        return (*rule.custom)[static_cast<size_t>(i)];
    engine::LogOnce(spdlog::level::warn, std::string("DATA : ") + rule.table +
                                             " custom table has no element " + std::to_string(i));
    return 0;
}

// `steps` compound percent steps from v. Sane tables settle on a fixed point (0, a tiny step, the 32-bit
// bound) within a few thousand steps; a percent below -100 swings the value about for ever, so a huge
// step count from a corrupted save is cut off (logged once) instead of hanging the caller.
int64_t GrowByRate(int percent, int64_t v, int64_t steps) {
    constexpr int64_t kMaxSteps = int64_t{1} << 20;
    if (steps > kMaxSteps) {
        engine::LogOnce(spdlog::level::warn, "DATA : a Rate rule of " + std::to_string(percent) +
                                                 " % asked for " + std::to_string(steps) +
                                                 " steps; stopping at " + std::to_string(kMaxSteps));
    }
    const int64_t walk = std::min(steps, kMaxSteps);
    for (int64_t s = 0; s < walk; ++s) {
        const int64_t next = Clamp32(v + PercentStep(v, percent));
        if (next == v) break;
        v = next;
    }
    return v;
}

// `steps` additions of the rule to v, with b the value at the start of the run; custom element k is
// added by step k - 1 + firstCustom. Fix and RateFromBase add a constant, so they need no loop.
int64_t Grow(const Rule& rule, int64_t v, int64_t steps, int firstCustom) {
    if (steps <= 0) return v;
    const int64_t b = v;
    switch (rule.kind) {
        case UpgradeFormulaType::Fix:
            return Clamp32(v + steps * rule.value);
        case UpgradeFormulaType::RateFromBase:
            return Clamp32(v + steps * PercentStep(b, rule.value));  // each factor within 32 bits
        case UpgradeFormulaType::Rate:
            return GrowByRate(rule.value, v, steps);
        case UpgradeFormulaType::Custom: {
            const int64_t size = rule.custom ? static_cast<int64_t>(rule.custom->size()) : 0;
            const int64_t last = firstCustom + steps - 1;
            for (int64_t i = firstCustom; i <= std::min(last, size - 1); ++i)
                v = Clamp32(v + (*rule.custom)[i]);
            if (last >= size) CustomAt(rule, last);  // reports the short table once
            return v;
        }
    }
    return v;  // a stored kind above Custom keeps the value
}

int ClassCount(int classLevel) {
    return CharacterSettings::ClassModeEnable() ? classLevel : 1;
}

// Status value and prices: class by class, (maxLevel - 1) steps for every class but the last, which
// runs (level - 1). A Custom price is one element picked by the level, whatever the class.
int64_t ClassStaged(const Rule& rule, int64_t start, int level, int classLevel, bool isPrice) {
    const int classes = ClassCount(classLevel);
    if (classes <= 0) return start;
    if (isPrice && rule.kind == UpgradeFormulaType::Custom)
        return level < rule.maxLevel ? CustomAt(rule, level) : 0;
    int64_t v = start;
    for (int c = 1; c <= classes; ++c) {
        const int levels = c == classes ? level : rule.maxLevel;
        v = Grow(rule, v, static_cast<int64_t>(levels) - 1, 1);
    }
    return v;
}

}  // namespace

int GameData::StatusValueAtLevel(int statusType, int baseValue, int statusLevel, int classLevel) {
    const auto* entry = At(StatusSettings::Id(), statusType, "status");
    if (!entry) return baseValue;
    const Rule rule{entry->formulaStatusType, entry->formulaStatusValue, &entry->customStatus,
                    entry->maxLevel, "status value"};
    int64_t v = ClassStaged(rule, baseValue, statusLevel, classLevel, false);
    v = std::max<int64_t>(v, entry->minStatus);
    v = std::min<int64_t>(v, entry->maxStatus);
    return Clamp32(v);
}

int GameData::StatusUpgradePrice(int statusType, int statusLevel, int classLevel) {
    const auto* entry = At(StatusSettings::Id(), statusType, "status");
    if (!entry) return 0;
    const Rule rule{entry->formulaPriceType, entry->formulaPriceValue, &entry->customPrice, entry->maxLevel,
                    "status price"};
    return Clamp32(ClassStaged(rule, entry->basePrice, statusLevel, classLevel, true));
}

int GameData::SkillUpgradePrice(int skillId, int skillLevel, int classLevel) {
    const auto* entry = At(SkillSettings::Id(), skillId, "skill");
    if (!entry) return 0;
    const Rule rule{entry->formulaPriceType, entry->formulaPriceValue, &entry->customPrice, entry->maxLevel,
                    "skill price"};
    return Clamp32(ClassStaged(rule, entry->basePrice, skillLevel, classLevel, true));
}

int GameData::EquipmentUpgradePrice(int equipmentId, int upgradeLevel) {
    const auto* entry = At(EquipmentSettings::Id(), equipmentId, "equipment");
    if (!entry) return 0;
    const Rule rule{EquipmentSettings::UpgradeFormulaPriceType(),
                    EquipmentSettings::UpgradeFormulaPriceValue(), &EquipmentSettings::UpgradeCustomPrice(),
                    EquipmentSettings::MaxUpgradeLevel(), "equipment upgrade price"};
    const int64_t start = EquipmentSettings::UpgradeUseCustomBasePrice()
                              ? EquipmentSettings::UpgradeBasePrice()
                              : entry->priceBuy;
    switch (rule.kind) {
        case UpgradeFormulaType::Fix:
        case UpgradeFormulaType::Rate:
        case UpgradeFormulaType::RateFromBase:
            return Clamp32(Grow(rule, start, upgradeLevel, 0));
        case UpgradeFormulaType::Custom:
            return upgradeLevel < rule.maxLevel ? Clamp32(CustomAt(rule, upgradeLevel)) : 0;
    }
    return 0;  // a stored kind above Custom has no price
}

int GameData::EquipmentStatAtLevel(int equipmentId, int upgradeLevel) {
    const auto* entry = At(EquipmentSettings::Id(), equipmentId, "equipment");
    if (!entry) return 0;
    const int start = entry->baseStatusValue;
    const auto* bonus = At(EquipmentSettings::UpgradeBonus(), static_cast<int>(entry->baseStatusType),
                           "equipment upgrade bonus of status");
    if (!bonus) return start;
    const Rule rule{bonus->formulaBonusType, bonus->formulaBonusValue, &bonus->customBonus, 0,
                    "equipment upgrade bonus"};
    return Clamp32(Grow(rule, start, upgradeLevel, 0));
}

}  // namespace game
