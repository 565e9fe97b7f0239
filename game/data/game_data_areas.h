#pragma once
// Every saved area of GameData, declared once: each key, the field it holds and the value of a missing
// key. Loading, saving, the new save and the tests' reset are visitors that walk these lists, so a key
// and its default are spelled nowhere else. A visitor has one call per kind of value:
//   Int(key, field, default)          Flag(key, field, default)      Float(key, field, default)
//   Int(key, field, default, draw)    a new save takes draw() instead of the default
//   Time(key, field)                  a missing or unreadable moment is the clock's now
// A flag is stored as the int 1 or 0 and reads as true above 0; a moment as the decimal text of its
// serial form. The store commits in key order, so the order of the calls never reaches the file.
// Keys are given as KeyName (a lone literal converts): the store's visitors prepare each key once.
#include <cstddef>
#include <vector>

#include "engine/core/enum.h"
#include "game/data/game_data.h"
#include "game/data/game_data_keys.h"
#include "game/data/settings/game_settings.h"

namespace game::save_areas {

// The hero of a new save; a start hero outside the roster falls back to the first hero (logged once).
int StartHero();
// The daily battle's enemy of a new save, drawn from the level settings' list.
int DrawDailyBattleEnemy();

struct PlayerArea {
    template <class V>
    static void Visit(V& v) {
        const auto& settings = GameSettings::Instance();
        v.Int("KVR_Player_Character", GameData::playerCharacter, StartHero());
        v.Int("KVR_Player_Coin", GameData::coin, settings.coinStart);
        v.Int("KVR_Player_Diamond", GameData::diamond, settings.diamondStart);
        v.Int("KVR_Player_Ruby", GameData::ruby, settings.rubyStart);
        v.Int("KVR_Player_StoryStage", GameData::storyStage, 1);
        v.Int("KVR_Player_StorySubStage", GameData::storySubStage, 1);
        v.Int("KVR_Player_ChallengeStage", GameData::challengeStage, 1);
        v.Int("KVR_Player_ChallengeSubStage", GameData::challengeSubStage, 1);
        v.Int("KVR_Player_Guide", GameData::guide, 0);
        v.Flag("KVR_Player_RateApp", GameData::rateApp, false);
        v.Flag("KVR_Player_Tutorial", GameData::tutorial, false);
        v.Int("KVR_Player_DailyReward", GameData::dailyReward, 0);
        v.Int("KVR_Player_DailyBattleEnemy", GameData::dailyBattleEnemy, 0, DrawDailyBattleEnemy);
    }
};

// One record per hero; the start hero is the one owned from the beginning.
struct HeroArea {
    template <class V>
    static void Visit(V& v) {
        using data_keys::KeyName;
        const int start = StartHero();
        for (size_t i = 0; i < GameData::characters.size(); ++i) {
            const int h = static_cast<int>(i);
            GameData::CharacterData& hero = GameData::characters[i];
            v.Flag(KeyName("KVR_Character", h, "_Unlock"), hero.isUnlock, h == start);
            v.Flag(KeyName("KVR_Character", h, "_Alert"), hero.isAlert, h == start);
            v.Int(KeyName("KVR_Character", h, "_MaxMode"), hero.maxMode, 1);
            v.Int(KeyName("KVR_Character", h, "_StatusPoint"), hero.statusPoint, 0);
            v.Int(KeyName("KVR_Character", h, "_SkillPoint"), hero.skillPoint, 0);
            for (size_t s = 0; s < hero.statusLevel.size(); ++s)
                v.Int(KeyName("KVR_Character", h, "_Status", static_cast<int>(s), "Level"),
                      hero.statusLevel[s], 1);
            for (size_t k = 0; k < hero.skillLevel.size(); ++k)
                v.Int(KeyName("KVR_Character", h, "_Skill", static_cast<int>(k), "Level"), hero.skillLevel[k],
                      1);
        }
    }
};

struct ConsumableArea {
    template <class V>
    static void Visit(V& v) {
        for (size_t c = 0; c < GameData::consumables.size(); ++c)
            v.Int(data_keys::KeyName("KVR_Consumable", static_cast<int>(c), "_Amount"),
                  GameData::consumables[c].amount, 0);
    }
};

// One record per inventory slot; isBlank and isEquip are not stored, they follow from the ids.
struct EquipmentArea {
    template <class V>
    static void Visit(V& v) {
        using data_keys::KeyName;
        for (size_t i = 0; i < GameData::equipments.size(); ++i) {
            const int e = static_cast<int>(i);
            GameData::EquipmentData& slot = GameData::equipments[i];
            v.Int(KeyName("KVR_Equipment", e, "_EquipSlot"), slot.equipSlot, -1);
            v.Int(KeyName("KVR_Equipment", e, "_CharacterId"), slot.characterId, -1);
            v.Int(KeyName("KVR_Equipment", e, "_EquipmentId"), slot.equipmentId, -1);
            v.Int(KeyName("KVR_Equipment", e, "_UpgradeLevel"), slot.upgradeLevel, 0);
            v.Time(KeyName("KVR_Equipment", e, "_UpdateTime"), slot.updateTime);
        }
    }
};

struct AchievementArea {
    template <class V>
    static void Visit(V& v) {
        for (size_t a = 0; a < GameData::achievements.size(); ++a)
            v.Int(data_keys::KeyName("KVR_Achievement", static_cast<int>(a), "_Level"),
                  GameData::achievements[a].level, 0);
    }
};

struct ActionRewardArea {
    template <class V>
    static void Visit(V& v) {
        for (size_t r = 0; r < GameData::actions.size(); ++r)
            v.Flag(data_keys::KeyName("KVR_ActionReward", static_cast<int>(r), "_Complete"),
                   GameData::actions[r].isComplete, false);
    }
};

// The stage tables count rows and columns from 1: row 0 and column 0 have no keys.
struct ScoreArea {
    template <class V>
    static void Visit(V& v) {
        using data_keys::KeyName;
        StageTable(v, GameData::storyScore, "KVR_Score_Story_Stage");
        StageTable(v, GameData::challengeScore, "KVR_Score_Challenge_Stage");
        for (size_t i = 0; i < GameData::specialScore.size(); ++i)
            v.Int(KeyName("KVR_Score_Special_Stage", static_cast<int>(i)), GameData::specialScore[i], 0);
        v.Int("KVR_Score_DailyBattle", GameData::dailyBattleScore, 0);
        v.Int("KVR_Score_Tournament", GameData::tournamentScore, 0);
    }

    template <class V>
    static void StageTable(V& v, std::vector<std::vector<int>>& table, const char* prefix) {
        for (size_t i = 1; i < table.size(); ++i)
            for (size_t j = 1; j < table[i].size(); ++j)
                v.Int(data_keys::KeyName(prefix, static_cast<int>(i), "_SubStage", static_cast<int>(j)),
                      table[i][j], 0);
    }
};

struct SettingArea {
    template <class V>
    static void Visit(V& v) {
        v.Float("KVR_Setting_VolumeMusic", GameData::volumeMusic, 1.0f);
        v.Float("KVR_Setting_VolumeSound", GameData::volumeSound, 1.0f);
        v.Flag("KVR_Setting_VibrateEnabled", GameData::vibrateEnabled, true);
    }
};

// One counter per AchievementType.
struct StatArea {
    template <class V>
    static void Visit(V& v) {
        for (size_t t = 0; t < GameData::stats.size(); ++t)
            v.Int(data_keys::KeyName("KVR_Stat", static_cast<int>(t), "_Value"), GameData::stats[t], 0);
    }
};

// Every area, in the order a new save writes them.
template <class V>
void VisitAll(V& v) {
    PlayerArea::Visit(v);
    HeroArea::Visit(v);
    ConsumableArea::Visit(v);
    EquipmentArea::Visit(v);
    AchievementArea::Visit(v);
    ActionRewardArea::Visit(v);
    ScoreArea::Visit(v);
    SettingArea::Visit(v);
    StatArea::Visit(v);
}

}  // namespace game::save_areas
