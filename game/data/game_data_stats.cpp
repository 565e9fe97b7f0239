// Hero stats and ratings: a hero's status values from its saved levels, what its worn equipment adds,
// the two overall ratings, and the in-memory level raises and unlocks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/enum.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/status_settings.h"

namespace game {

using data_checks::At;
using data_checks::Clamp32;
using data_checks::PercentStep;

// Fills a FormSkills for a hero and form and returns false when there is no such form. While it is
// null, SkillInSlot answers with an empty SkillId.
GameData::FormSkillsReader GameData::formSkillsReader = nullptr;

namespace {

// The length of every stat vector built here, which lets Rating add two of them index by index.
size_t StatusCount() {
    return engine::EnumCount<StatusType>();
}

// -1 stands for the selected hero. Other numbers pass through unchecked; the lookups by At deal
// with those outside the tables.
int ResolveHero(int hero) {
    return hero == -1 ? GameData::playerCharacter : hero;
}

GameData::CharacterData* HeroRecord(int hero) {
    return At(GameData::characters, hero, "hero record");
}

const CharacterSettings::CharacterDic* HeroEntry(int hero) {
    return At(CharacterSettings::Id(), hero, "hero");
}

// Element i of a stat array, 0 (logged once) when the array is short.
int StatAt(const std::vector<int>& values, size_t i, const char* what) {
    if (i < values.size()) return values[i];
    engine::LogOnce(spdlog::level::warn,
                    std::string("DATA : ") + what + " has no status " + std::to_string(i));
    return 0;
}

enum class Rated { Base, Total };

// Averages each rated status's share of its maximum, scales by ten million and rounds up. Two
// rated unit statuses at 50 of 100 and 25 of 100 give (0.5 + 0.25) / 2 = 0.375, a rating of
// 3750000.
int Rating(int hero, Rated which) {
    std::vector<int> v = GameData::HeroBaseStats(hero);
    if (which == Rated::Total) {
        const std::vector<int> equipment = GameData::HeroEquipmentStats(hero);
        // Both vectors have StatusCount() elements, so equipment[s] is in range. The sum is formed
        // in 64 bits because two large ints could overflow.
        for (size_t s = 0; s < v.size(); ++s) v[s] = Clamp32(int64_t{v[s]} + equipment[s]);
    }
    const auto& statuses = StatusSettings::Id();
    float sum = 0;  // the rating is worked out in 32-bit floats throughout
    int count = 0;
    for (size_t s = 0; s < std::min(statuses.size(), v.size()); ++s) {
        const auto& entry = statuses[s];
        if (!entry.upgradeStatus) continue;
        // Counted before the maximum is tested: a rated status with maximum 0 adds no share but
        // still takes part in the divisor.
        ++count;
        if (entry.maxStatus == 0) {
            engine::LogOnce(spdlog::level::warn,
                            "DATA : status " + std::to_string(s) + " is rated but has no maximum");
            continue;
        }
        const float share = static_cast<float>(v[s]) / static_cast<float>(entry.maxStatus);
        // A percent status weighs a hundredth of a unit one: 50 of 100 adds 0.005 instead of 0.5.
        if (entry.valueType == ValueUnit::Unit)
            sum += share;
        else if (entry.valueType == ValueUnit::Percent)
            sum += share / 100.0f;
    }
    if (count == 0) {
        engine::LogOnce(spdlog::level::warn, "DATA : no status is rated; ratings are 0");
        return 0;
    }
    const float rating = std::ceil(sum / static_cast<float>(count) * 10000000.0f);
    // Written as a negation so that NaN also ends here. As a float the limit rounds to 2147483648,
    // so whatever passes both tests fits an int and the cast is defined.
    if (!(rating < 2147483647.0f)) return std::numeric_limits<int>::max();
    if (rating < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(rating);
}

}  // namespace

// Turns base values into values at the hero's saved levels, one per status. A hero without a
// record counts as level 1 throughout, and one without a settings entry as class level 1.
std::vector<int> GameData::StatusValues(const std::vector<int>& baseValues, int hero) {
    hero = ResolveHero(hero);
    const auto* record = HeroRecord(hero);
    const auto* entry = HeroEntry(hero);
    const int classLevel = entry ? entry->classLevel : 1;
    std::vector<int> values(StatusCount(), 0);
    for (size_t s = 0; s < values.size(); ++s) {
        const int level = record ? StatAt(record->statusLevel, s, "hero status levels") : 1;
        values[s] = StatusValueAtLevel(static_cast<int>(s), StatAt(baseValues, s, "base status values"),
                                       level, classLevel);
    }
    return values;
}

std::vector<int> GameData::HeroBaseStats(int hero) {
    hero = ResolveHero(hero);
    const auto* entry = HeroEntry(hero);
    // An unknown hero gets a full-length vector of zeros, so StatAt finds every element and logs
    // no short array.
    return StatusValues(entry ? entry->baseStatus : std::vector<int>(StatusCount(), 0), hero);
}

// Returns what the worn equipment adds, not the new totals. Flat and percent bonuses are first
// summed over all worn pieces, then the percentage is taken once per status, so the order of the
// slots does not matter.
std::vector<int> GameData::EquipmentStatBonus(const std::vector<int>& statusValues, int hero) {
    hero = ResolveHero(hero);
    const size_t count = StatusCount();
    // Totals are kept in 64 bits, so adding up many pieces cannot overflow an int on the way.
    std::vector<int64_t> flat(count, 0);
    std::vector<int64_t> percent(count, 0);
    for (int e = 0; e < EquipmentSettings::EquipmentSlot(); ++e) {
        const int slot = FindEquippedItem(e, hero);
        // A negative result means that no item is worn in this slot; otherwise it is an index into
        // equipments.
        if (slot < 0) continue;
        const auto& record = equipments[static_cast<size_t>(slot)];
        const auto* item = At(EquipmentSettings::Id(), record.equipmentId, "worn equipment");
        if (!item) continue;
        const auto base = static_cast<size_t>(item->baseStatusType);
        if (base < count)
            flat[base] += EquipmentStatAtLevel(record.equipmentId, record.upgradeLevel);
        else
            engine::LogOnce(spdlog::level::warn, "DATA : equipment " + std::to_string(record.equipmentId) +
                                                     " raises no known status");
        for (size_t s = 0; s < count; ++s) {
            if (s >= item->bonusStatus.size()) {
                engine::LogOnce(spdlog::level::warn, "DATA : equipment " +
                                                         std::to_string(record.equipmentId) +
                                                         " has no bonus of status " + std::to_string(s));
                // The list is shorter than the status enum, so later indices are missing too; one
                // message per piece is enough, and the bonuses already added stay.
                break;
            }
            const auto& bonus = item->bonusStatus[s];
            if (bonus.bonusType == ValueUnit::Percent)
                percent[s] += bonus.bonusValue;
            else if (bonus.bonusType == ValueUnit::Unit)
                flat[s] += bonus.bonusValue;
        }
    }
    const auto& statuses = StatusSettings::Id();
    std::vector<int> result(count, 0);
    for (size_t s = 0; s < count; ++s) {
        // The percentage applies to the status value plus the flat bonus. With a value of 100,
        // flat 20 and percent 10, PercentStep receives 120 and 10, and its result is added to the
        // flat 20.
        const int64_t amount = Clamp32(int64_t{StatAt(statusValues, s, "status values")} + Clamp32(flat[s]));
        int64_t bonus = Clamp32(flat[s]) + PercentStep(amount, Clamp32(percent[s]));
        // The cap limits the bonus by itself, not the sum of status value and bonus.
        if (s < statuses.size()) bonus = std::min<int64_t>(bonus, statuses[s].maxStatus);
        result[s] = Clamp32(bonus);
    }
    return result;
}

std::vector<int> GameData::HeroEquipmentStats(int hero) {
    return EquipmentStatBonus(HeroBaseStats(hero), hero);
}

int GameData::HeroStatRating(int hero) {
    return Rating(hero, Rated::Base);
}

int GameData::HeroTotalRating(int hero) {
    return Rating(hero, Rated::Total);
}

// Works on the selected hero and changes memory alone. Points and the maximum level are not looked
// at here, so the caller decides whether a raise is allowed.
void GameData::RaiseStatusLevel(int statusType) {
    auto* record = HeroRecord(playerCharacter);
    if (!record) return;
    if (int* level = At(record->statusLevel, statusType, "status level of the selected hero"))
        *level = Clamp32(int64_t{*level} + 1);
}

// An empty SkillId is the answer to every failure: a slot outside the enum, an unknown hero, no
// reader set, or a form the hero lacks.
SkillId GameData::SkillInSlot(int skillSlot, int form, int hero) {
    hero = ResolveHero(hero);
    if (skillSlot < 0 || static_cast<size_t>(skillSlot) >= engine::EnumCount<SkillSlot>()) return SkillId{};
    if (!HeroEntry(hero) || !formSkillsReader) return SkillId{};
    FormSkills skills;
    if (!formSkillsReader(hero, form, skills)) {
        engine::LogOnce(spdlog::level::warn,
                        "DATA : hero " + std::to_string(hero) + " has no form " + std::to_string(form));
        return SkillId{};
    }
    switch (static_cast<SkillSlot>(skillSlot)) {
        case SkillSlot::Skill1:
            return skills.skill1Name;
        case SkillSlot::Skill2:
            return skills.skill2Name;
        case SkillSlot::Skill3:
            return skills.skill3Name;
        case SkillSlot::Ultimate:
            return skills.skillUltimateName;
    }
    return SkillId{};
}

int GameData::SkillLevel(int skillSlot, int hero) {
    const auto* record = HeroRecord(ResolveHero(hero));
    if (!record) return 1;
    const int* level = At(record->skillLevel, skillSlot, "skill level");
    // Falls back to 1, the lowest level that loading lets a skill have.
    return level ? *level : 1;
}

void GameData::RaiseSkillLevel(int skillSlot, int hero) {
    auto* record = HeroRecord(ResolveHero(hero));
    if (!record) return;
    // Loading sets no top for skill levels, so the stored value may be the largest int; adding 1
    // in 64 bits avoids overflow.
    if (int* level = At(record->skillLevel, skillSlot, "skill level")) *level = Clamp32(int64_t{*level} + 1);
}

// The index is not resolved here, so -1 does not select the current hero as it does in the methods
// above.
void GameData::UnlockHero(int hero) {
    if (auto* record = HeroRecord(hero)) record->isUnlock = true;
}

}  // namespace game
