// A fighter's data: the current form, the status values (each form's bonus on top of the base and the
// equipment), skill levels, and the skills a hero's template gives each form.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/combat/character/character.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/skill_settings.h"

namespace game {

// Shares the lookup of the const overload, so both treat a form outside the list in the same way.
Character::Setting& Character::CurrentSetting() {
    return const_cast<Setting&>(static_cast<const Character*>(this)->CurrentSetting());
}

const Character::Setting& Character::CurrentSetting() const {
    if (mode >= 0 && static_cast<size_t>(mode) < setting.size()) return setting[static_cast<size_t>(mode)];
    // A form outside the list is a broken template: the base form (or a default one) stands in.
    static const Setting fallback;
    engine::LogOnce(spdlog::level::err, "Character: form outside its forms",
                    fmt::format("Character: form {} is not among its {} forms", mode, setting.size()));
    return setting.empty() ? fallback : setting.front();
}

// The cast comes before the division, so 50 of 200 gives 0.25 and not 0; a maximum of 0 gives 0
// instead of a division by zero.
float Character::getHpRatio() const {
    return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.f;
}
float Character::getSpRatio() const {
    return maxSp > 0 ? static_cast<float>(sp) / static_cast<float>(maxSp) : 0.f;
}

// Adds four layers: base, equipment, buffs and form bonus. A summon swaps its summonStatus in for
// the base layer. The sum is taken anew on each call, so a changed layer shows at once, but maxHp
// and maxSp are stored copies that need setMaxHp, setMaxSp or RefreshMaxima.
int Character::getStatus(StatusType type) const {
    // A negative type turns into a huge index here, so the single upper bound check below catches
    // it too.
    const auto i = static_cast<size_t>(static_cast<int>(type));
    const std::vector<int>& base = characterMode == CharacterKind::Summon ? summonStatus : baseStatus;
    // A list shorter than the index counts as 0, so a layer that was not filled adds nothing.
    auto at = [i](const std::vector<int>& values) {
        return i < values.size() ? int64_t{values[i]} : int64_t{0};
    };
    if (i >= kStatusCount) {
        engine::Log().warn("Character: no status {}", static_cast<int>(type));
        return 0;
    }
    return static_cast<int>(at(base) + at(equipmentStatus) + at(buffStatus) + at(modeStatus));
}

// Damage, rate and super rate are passed by position, so the order must match the fields of
// HitCriticals. Never sets the super rate to 0, which the burst blows and the ranged shots use.
HitCriticals Character::StatusCriticals(SuperCritical super) const {
    return {getStatus(StatusType::CriticalDamage), getStatus(StatusType::CriticalRate),
            super == SuperCritical::Rolled ? getStatus(StatusType::SuperCriticalRate) : 0};
}

// Has to run again after mode, the base values or the equipment change, because the percent
// bonuses are stored as finished amounts. Buffs are left out of the percentage, so a buff starting
// or ending needs no new run. The base and equipment lists must hold kStatusCount entries, as they
// are indexed without a check.
void Character::setModeStatus() {
    const Setting& form = CurrentSetting();
    const std::vector<int>& base = characterMode == CharacterKind::Summon ? summonStatus : baseStatus;
    // An empty list counts as a form without bonuses and passes silently; a partly filled one is
    // reported.
    if (form.bonusStatus.size() < kStatusCount && !form.bonusStatus.empty())
        engine::LogOnce(spdlog::level::warn, "Character: short status bonus list",
                        fmt::format("Character {}: form {} has {} status bonuses of {}; the rest count as 0",
                                    gameObject().name(), mode, form.bonusStatus.size(), kStatusCount));
    for (size_t i = 0; i < kStatusCount; ++i) {
        if (i >= form.bonusStatus.size()) {
            // Written as 0 and not skipped, or the bonus of the previous form would remain in this
            // entry.
            modeStatus[i] = 0;
            continue;
        }
        const BonusStatus& bonus = form.bonusStatus[i];
        if (bonus.bonusType == ValueUnit::Percent) {
            const int64_t whole = int64_t{base[i]} + equipmentStatus[i];
            // The product is formed before the division and the result is rounded up: 15 percent
            // of 100 + 30 is 1950 / 100 = 19.5, stored as 20. A negative bonus of the same size
            // gives -19.
            modeStatus[i] =
                static_cast<int>(std::ceil(static_cast<double>(bonus.bonusValue * whole) / 100.0));
        } else {
            modeStatus[i] = bonus.bonusValue;
        }
    }
}

// This and the two resets below zero the entries in place and keep the list's length, which the
// loops over kStatusCount index into.
void Character::resetBuffStatus() {
    std::fill(buffStatus.begin(), buffStatus.end(), 0);
}
void Character::resetModeStatus() {
    std::fill(modeStatus.begin(), modeStatus.end(), 0);
}
void Character::resetSummonStatus() {
    std::fill(summonStatus.begin(), summonStatus.end(), 0);
}

int Character::getSkillLv(SkillSlot slot) const {
    const Setting& form = CurrentSetting();
    SkillId skill{};
    int authored = 1;
    switch (slot) {
        case SkillSlot::Skill1:
            skill = form.skill1Name, authored = form.skill1Lv;
            break;
        case SkillSlot::Skill2:
            skill = form.skill2Name, authored = form.skill2Lv;
            break;
        case SkillSlot::Skill3:
            skill = form.skill3Name, authored = form.skill3Lv;
            break;
        case SkillSlot::Ultimate:
            skill = form.skillUltimateName, authored = form.skillUltimateLv;
            break;
        default:
            // A slot that is not one of the four skills counts as level 1.
            return 1;
    }
    // Other fighters use the level written in their form, unless referPlayerSkillLevel ties them
    // to the player's saved progress.
    if (!isPlayer() && !referPlayerSkillLevel) return authored;
    const int saved = GameData::SkillLevel(static_cast<int>(slot), -1);
    const auto& skills = SkillSettings::Id();
    const auto index = static_cast<size_t>(static_cast<int>(skill));
    if (index >= skills.size()) {
        engine::Log().warn("Character: skill {} is not in the skill table", static_cast<int>(skill));
        return saved;
    }
    // The saved level is capped by the skill table: 12 saved with a maxLevel of 10 gives 10. A
    // skill missing from the table returned above without a cap.
    return std::min(saved, skills[index].maxLevel);
}

// Reads the skills from the Character on the hero's template, so no fighter has to be spawned. On
// false, out is untouched; on true, its four skill names are overwritten.
bool Character::ReadFormSkills(int hero, int form, GameData::FormSkills& out) {
    const auto& heroes = CharacterSettings::Id();
    if (hero < 0 || static_cast<size_t>(hero) >= heroes.size()) return false;
    engine::GameObject* root = heroes[static_cast<size_t>(hero)].templateRef.Get();
    const Character* fighter = root ? root->GetComponent<Character>() : nullptr;
    if (!fighter || form < 0 || static_cast<size_t>(form) >= fighter->setting.size()) return false;
    const Setting& s = fighter->setting[static_cast<size_t>(form)];
    out.skill1Name = s.skill1Name;
    out.skill2Name = s.skill2Name;
    out.skill3Name = s.skill3Name;
    out.skillUltimateName = s.skillUltimateName;
    return true;
}

}  // namespace game
