/*
 * Builds the hit count and damage texts of a skill from its table entry, without changing the
 * entry.
 */
#include "game/data/settings/skill_settings.h"

#include "engine/core/log.h"

namespace game {

std::string SkillSettings::SkillDic::HitCountText(SkillType kind) const {
    if (kind == SkillType::FocusAttack) return std::to_string(focusAttackHit);
    if (kind == SkillType::ContinuousAttack) {
        // With the default numbers a random count reads "3-5" and a fixed one "5".
        if (continuousAttackRandomHit)
            return std::to_string(continuousAttackMinHit) + "-" + std::to_string(continuousAttackMaxHit);
        return std::to_string(continuousAttackHit);
    }
    return "1";
}

std::string SkillSettings::SkillDic::DamageText(int levelIndex) const {
    // The sign is tested before the cast, which would turn -1 into a huge number.
    if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= level.size()) {
        engine::LogOnce(spdlog::level::warn,
                        "SkillSettings: skill \"" + name + "\" has no level " + std::to_string(levelIndex));
        return "0";
    }
    // A damageRate of 150 with a damageHit of 4 gives "600".
    const SkillLevel& l = level[static_cast<size_t>(levelIndex)];
    // Wide product so a large rate times many hits cannot overflow.
    return std::to_string(static_cast<int64_t>(l.hitValues.damageRate) * l.hitValues.damageHit);
}

}  // namespace game
