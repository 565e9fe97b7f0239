/*
 * Brings each loaded progress value that lies outside its range to the nearest bound, in place in
 * GameData, with one warning per value moved. Lower bounds are constants, while some upper bounds
 * come from the settings tables, so what those tables hold at the time of the call decides the
 * result. Four passes cover player, heroes, records and scores, all through one helper. No vector
 * changes its length here.
 */
#include "game/data/game_data_ranges.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/game_data_keys.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/status_settings.h"

namespace game::data_ranges {

namespace {

using data_keys::Key;
// Also a marker: Clamp compares the upper bound with it to pick the shorter message, since an int
// can never lie above it.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// Needs low <= high, because std::clamp is undefined otherwise; callers wrap bounds taken from
// settings in std::max for this reason. A value already in range returns before anything is logged
// or written.
void Clamp(std::string_view key, int& field, int low, int high) {
    if (field >= low && field <= high) return;
    const int clamped = std::clamp(field, low, high);
    if (high == kNoLimit)
        engine::Log().warn("DATA : {} = {} is below {}; using {}", key, field, low, clamped);
    else
        engine::Log().warn("DATA : {} = {} is outside {}..{}; using {}", key, field, low, high, clamped);
    field = clamped;
}

// A map's furthest position: a stage from 1 to one past the last entry of the table (where a cleared
// map rests, at sub-stage 1), and a sub-stage from 1 to the last of its stage.
void ClampPosition(const char* stageKey, int& stage, const char* subStageKey, int& subStage,
                   const std::vector<LevelSettings::MainStage>& stages) {
    // With a table of 5 entries (0 to 4) the stage may be 1 to 5, so a saved 7 becomes 5. An empty
    // table gives 1, which keeps the bounds in order.
    const int pastLast = std::max(1, static_cast<int>(stages.size()));
    Clamp(stageKey, stage, 1, pastLast);
    // Read after the stage is clamped, so the index is valid. A sizeSubStage of 6 allows
    // sub-stages 1 to 5, matching AdvanceStageProgress, which moves to the next stage once the
    // sub-stage reaches sizeSubStage.
    const int lastSubStage = stage < static_cast<int>(stages.size())
                                 ? std::max(1, stages[static_cast<size_t>(stage)].sizeSubStage - 1)
                                 : 1;
    Clamp(subStageKey, subStage, 1, lastSubStage);
}

void ClampPlayer() {
    Clamp("KVR_Player_Coin", GameData::coin, 0, kNoLimit);
    Clamp("KVR_Player_Diamond", GameData::diamond, 0, kNoLimit);
    Clamp("KVR_Player_Ruby", GameData::ruby, 0, kNoLimit);
    ClampPosition("KVR_Player_StoryStage", GameData::storyStage, "KVR_Player_StorySubStage",
                  GameData::storySubStage, LevelSettings::StoryStage());
    ClampPosition("KVR_Player_ChallengeStage", GameData::challengeStage, "KVR_Player_ChallengeSubStage",
                  GameData::challengeSubStage, LevelSettings::ChallengeStage());
    Clamp("KVR_Player_Guide", GameData::guide, 0, kNoLimit);
    Clamp("KVR_Player_DailyReward", GameData::dailyReward, 0, kNoLimit);
    const int enemies = static_cast<int>(LevelSettings::DailyBattleEnemy().size());
    // The value is held to an index of the enemy table: 3 enemies allow 0 to 2, and an empty table
    // leaves just 0.
    Clamp("KVR_Player_DailyBattleEnemy", GameData::dailyBattleEnemy, 0, std::max(0, enemies - 1));
}

void ClampHeroes() {
    const auto& statuses = StatusSettings::Id();
    for (size_t i = 0; i < GameData::characters.size(); ++i) {
        const int h = static_cast<int>(i);
        GameData::CharacterData& hero = GameData::characters[i];
        Clamp(Key("KVR_Character", h, "_MaxMode"), hero.maxMode, 1, kNoLimit);
        Clamp(Key("KVR_Character", h, "_StatusPoint"), hero.statusPoint, 0, kNoLimit);
        Clamp(Key("KVR_Character", h, "_SkillPoint"), hero.skillPoint, 0, kNoLimit);
        for (size_t s = 0; s < hero.statusLevel.size(); ++s) {
            // A status without a settings row has no top level. A maxLevel below 1 counts as 1, so
            // the range never turns upside down.
            const int top = s < statuses.size() ? std::max(1, statuses[s].maxLevel) : kNoLimit;
            Clamp(Key("KVR_Character", h, "_Status", static_cast<int>(s), "Level"), hero.statusLevel[s], 1,
                  top);
        }
        // A skill's top level depends on the form that puts it in the slot; it is capped where it is used.
        for (size_t k = 0; k < hero.skillLevel.size(); ++k)
            Clamp(Key("KVR_Character", h, "_Skill", static_cast<int>(k), "Level"), hero.skillLevel[k], 1,
                  kNoLimit);
    }
}

void ClampRecords() {
    for (size_t c = 0; c < GameData::consumables.size(); ++c)
        Clamp(Key("KVR_Consumable", static_cast<int>(c), "_Amount"), GameData::consumables[c].amount, 0,
              kNoLimit);
    const int topUpgrade = std::max(0, EquipmentSettings::MaxUpgradeLevel());
    for (size_t e = 0; e < GameData::equipments.size(); ++e)
        Clamp(Key("KVR_Equipment", static_cast<int>(e), "_UpgradeLevel"),
              GameData::equipments[e].upgradeLevel, 0, topUpgrade);
    const auto& achievements = AchievementSettings::Id();
    // The level counts claimed levels, so it may equal sizeLevel, which means that all are
    // claimed; HasClaimableAchievement skips such an entry.
    for (size_t a = 0; a < GameData::achievements.size(); ++a)
        Clamp(Key("KVR_Achievement", static_cast<int>(a), "_Level"), GameData::achievements[a].level, 0,
              a < achievements.size() ? std::max(0, achievements[a].sizeLevel) : kNoLimit);
    for (size_t t = 0; t < GameData::stats.size(); ++t)
        Clamp(Key("KVR_Stat", static_cast<int>(t), "_Value"), GameData::stats[t], 0, kNoLimit);
}

void ClampScores() {
    const auto table = [](std::vector<std::vector<int>>& scores, const char* prefix) {
        // Row 0 and column 0 are left alone, since stage and sub-stage positions start at 1. The
        // special scores below are walked from index 0.
        for (size_t i = 1; i < scores.size(); ++i)
            for (size_t j = 1; j < scores[i].size(); ++j)
                Clamp(Key(prefix, static_cast<int>(i), "_SubStage", static_cast<int>(j)), scores[i][j], 0,
                      kNoLimit);
    };
    table(GameData::storyScore, "KVR_Score_Story_Stage");
    table(GameData::challengeScore, "KVR_Score_Challenge_Stage");
    for (size_t i = 0; i < GameData::specialScore.size(); ++i)
        Clamp(Key("KVR_Score_Special_Stage", static_cast<int>(i)), GameData::specialScore[i], 0, kNoLimit);
    Clamp("KVR_Score_DailyBattle", GameData::dailyBattleScore, 0, kNoLimit);
    Clamp("KVR_Score_Tournament", GameData::tournamentScore, 0, kNoLimit);
}

}  // namespace

// The passes touch separate fields, so their order decides just the order of the warnings.
void ClampLoadedProgress() {
    ClampPlayer();
    ClampHeroes();
    ClampRecords();
    ClampScores();
}

}  // namespace game::data_ranges
