// The save store's frame: the fields, the start-up load with its data-present test and new save, and the
// load, save and write-defaults operation of every area.
#include "game/data/game_data.h"

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/random.h"
#include "game/data/game_data_keys.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"

namespace game {

using data_keys::Key;

// The state before anything is loaded: empty lists and score tables, volumes 1, flags false.
bool GameData::isLoaded = false;
GameMode GameData::gameMode = GameMode::None;
int GameData::playStage = 0;
int GameData::playSubStage = 0;
int GameData::stageRewardSlots = 0;

int GameData::playerCharacter = 0;
int GameData::coin = 0;
int GameData::diamond = 0;
int GameData::ruby = 0;
int GameData::storyStage = 0;
int GameData::storySubStage = 0;
int GameData::challengeStage = 0;
int GameData::challengeSubStage = 0;
int GameData::guide = 0;
bool GameData::rateApp = false;
bool GameData::tutorial = false;
int GameData::dailyReward = 0;
int GameData::dailyBattleEnemy = 0;

std::vector<GameData::CharacterData> GameData::characters;
std::vector<GameData::ConsumableData> GameData::consumables;
std::vector<GameData::EquipmentData> GameData::equipments;
std::vector<GameData::ActionData> GameData::actions;
std::vector<GameData::AchievementData> GameData::achievements;

std::vector<std::vector<int>> GameData::storyScore;
std::vector<std::vector<int>> GameData::challengeScore;
std::vector<int> GameData::specialScore;
int GameData::dailyBattleScore = 0;
int GameData::tournamentScore = 0;

float GameData::volumeMusic = 1.0f;
float GameData::volumeSound = 1.0f;
bool GameData::vibrateEnabled = false;

std::vector<int> GameData::stats(engine::EnumCount<AchievementType>(), 0);

GameData::CharacterData::CharacterData()
    : statusLevel(engine::EnumCount<StatusType>(), 0), skillLevel(engine::EnumCount<SkillSlot>(), 0) {}

namespace {

constexpr const char* kPresenceKey = "G_NOVREL";
constexpr const char* kPresenceValue = "on";
constexpr const char* kDataDateKey = "DataDate";
constexpr const char* kDataVersionKey = "DataVersion";

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Instance();
}

bool ReadFlag(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue) > 0; }
void WriteFlag(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

int HeroCount() { return static_cast<int>(engine::EnumCount<CharacterId>()); }

// The hero of a new save; a start hero outside the roster falls back to the first hero.
int StartHero() {
    const int start = GameSettings::Instance().chracterStart;
    if (start >= 0 && start < HeroCount()) return start;
    engine::LogOnce(spdlog::level::warn,
                    "DATA : start hero " + std::to_string(start) + " is not a hero; using hero 0");
    return 0;
}

int InventorySize() {
    const int size = EquipmentSettings::Instance().inventorySlot;
    return size > 0 ? size : 0;
}

// Row lengths of a score table: one row per stage of the list's declared size, each as long as the
// stage's sub-stage list; a stage missing from the list gets an empty row.
std::vector<int> ScoreRowSizes(int declaredSize, const std::vector<LevelSettings::MainStage>& stages,
                               const char* table) {
    std::vector<int> sizes(declaredSize > 0 ? declaredSize : 0, 0);
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (i < stages.size()) {
            sizes[i] = stages[i].sizeSubStage > 0 ? stages[i].sizeSubStage : 0;
        } else {
            engine::LogOnce(spdlog::level::warn, std::string("DATA : ") + table + " stage " +
                                                     std::to_string(i) +
                                                     " is missing from the level settings; it has no scores");
        }
    }
    return sizes;
}

std::vector<int> StoryRowSizes() {
    const auto& level = LevelSettings::Instance();
    return ScoreRowSizes(level.sizeStoryStage, level.storyStage, "story");
}

std::vector<int> ChallengeRowSizes() {
    const auto& level = LevelSettings::Instance();
    return ScoreRowSizes(level.sizeChallengeStage, level.challengeStage, "challenge");
}

int SpecialStageCount() {
    const int size = LevelSettings::Instance().sizeSpecialStage;
    return size > 0 ? size : 0;
}

// A stored date-time: the decimal text of its serial form. Text that is not one counts as missing.
engine::DateTime ReadDateTime(const std::string& key) {
    if (auto moment = data_keys::ParseDateTime(Store().GetString(key, ""))) return *moment;
    return engine::Clock::Instance().Now();
}

// Runs over every score key of one stage table (rows and columns from 1).
template <class F>
void ForEachStageScore(std::vector<std::vector<int>>& table, const char* prefix, F&& f) {
    for (size_t i = 1; i < table.size(); ++i)
        for (size_t j = 1; j < table[i].size(); ++j)
            f(Key(prefix, static_cast<int>(i), "_SubStage", static_cast<int>(j)), table[i][j]);
}

}  // namespace

// ---- Start-up ----

void GameData::Load() {
    CreateRecords();
    if (!HasValidData()) InitNewData();
    LoadPlayer();
    LoadHeroes();
    LoadConsumables();
    LoadEquipment();
    LoadAchievements();
    LoadActionRewards();
    LoadScores();
    LoadSettings();
    LoadStats();
    isLoaded = true;
}

bool GameData::IsLoaded() { return isLoaded; }

bool GameData::HasValidData() {
    if (!Store().HasKey(kPresenceKey)) {
        engine::Log().info("DATA : No GAME DATA");
        return false;
    }
    if (Store().GetFloat(kDataVersionKey, 0.0f) == kDataVersion) return true;
    engine::Log().info("DATA : No Data Version v{}", kDataVersionText);
    return false;
}

void GameData::InitNewData() {
    engine::Log().info("DATA : INIT DATA");
    WritePlayerDefaults();
    WriteHeroDefaults();
    WriteConsumableDefaults();
    WriteEquipmentDefaults();
    WriteAchievementDefaults();
    WriteActionRewardDefaults();
    WriteScoreDefaults();
    WriteSettingDefaults();
    WriteStatDefaults();
    WriteTimerDefaults();
    // The marks of a valid save go last: the areas' flushes and these commit together with the frame, and
    // a store is only ever read as valid when it holds every area.
    Store().SetString(kPresenceKey, kPresenceValue);
    Store().SetString(kDataDateKey, engine::SystemWallClock::UtcNow().ToString());
    Store().SetFloat(kDataVersionKey, kDataVersion);
    Store().Flush();
}

void GameData::CreateRecords() {
    characters.resize(characters.size() + engine::EnumCount<CharacterId>());
    consumables.resize(consumables.size() + engine::EnumCount<ConsumableId>());
    equipments.resize(equipments.size() + static_cast<size_t>(InventorySize()));
    achievements.resize(achievements.size() + engine::EnumCount<AchievementId>());
    actions.resize(actions.size() + engine::EnumCount<ActionRewardId>());

    storyScore.clear();
    for (int size : StoryRowSizes()) storyScore.emplace_back(static_cast<size_t>(size), 0);
    challengeScore.clear();
    for (int size : ChallengeRowSizes()) challengeScore.emplace_back(static_cast<size_t>(size), 0);
    specialScore.assign(static_cast<size_t>(SpecialStageCount()), 0);
    stats.assign(engine::EnumCount<AchievementType>(), 0);
}

// ---- Player ----

void GameData::LoadPlayer() {
    auto& store = Store();
    const auto& settings = GameSettings::Instance();
    playerCharacter = store.GetInt("KVR_Player_Character", StartHero());
    if (playerCharacter < 0 || playerCharacter >= HeroCount()) {
        engine::LogOnce(spdlog::level::warn, "DATA : saved hero " + std::to_string(playerCharacter) +
                                                 " is not a hero; using the start hero");
        playerCharacter = StartHero();
    }
    coin = store.GetInt("KVR_Player_Coin", settings.coinStart);
    diamond = store.GetInt("KVR_Player_Diamond", settings.diamondStart);
    ruby = store.GetInt("KVR_Player_Ruby", settings.rubyStart);
    storyStage = store.GetInt("KVR_Player_StoryStage", 1);
    storySubStage = store.GetInt("KVR_Player_StorySubStage", 1);
    challengeStage = store.GetInt("KVR_Player_ChallengeStage", 1);
    challengeSubStage = store.GetInt("KVR_Player_ChallengeSubStage", 1);
    guide = store.GetInt("KVR_Player_Guide", 0);
    rateApp = ReadFlag("KVR_Player_RateApp", 0);
    tutorial = ReadFlag("KVR_Player_Tutorial", 0);
    dailyReward = store.GetInt("KVR_Player_DailyReward", 0);
    dailyBattleEnemy = store.GetInt("KVR_Player_DailyBattleEnemy", 0);
}

void GameData::SavePlayer() {
    auto& store = Store();
    store.SetInt("KVR_Player_Character", playerCharacter);
    store.SetInt("KVR_Player_Coin", coin);
    store.SetInt("KVR_Player_Diamond", diamond);
    store.SetInt("KVR_Player_Ruby", ruby);
    store.SetInt("KVR_Player_StoryStage", storyStage);
    store.SetInt("KVR_Player_StorySubStage", storySubStage);
    store.SetInt("KVR_Player_ChallengeStage", challengeStage);
    store.SetInt("KVR_Player_ChallengeSubStage", challengeSubStage);
    store.SetInt("KVR_Player_Guide", guide);
    WriteFlag("KVR_Player_RateApp", rateApp);
    WriteFlag("KVR_Player_Tutorial", tutorial);
    store.SetInt("KVR_Player_DailyReward", dailyReward);
    store.SetInt("KVR_Player_DailyBattleEnemy", dailyBattleEnemy);
    store.Flush();
}

void GameData::WritePlayerDefaults() {
    auto& store = Store();
    const auto& settings = GameSettings::Instance();
    store.SetInt("KVR_Player_Character", StartHero());
    store.SetInt("KVR_Player_Coin", settings.coinStart);
    store.SetInt("KVR_Player_Diamond", settings.diamondStart);
    store.SetInt("KVR_Player_Ruby", settings.rubyStart);
    store.SetInt("KVR_Player_StoryStage", 1);
    store.SetInt("KVR_Player_StorySubStage", 1);
    store.SetInt("KVR_Player_ChallengeStage", 1);
    store.SetInt("KVR_Player_ChallengeSubStage", 1);
    store.SetInt("KVR_Player_Guide", 0);
    store.SetInt("KVR_Player_RateApp", 0);
    store.SetInt("KVR_Player_Tutorial", 0);
    store.SetInt("KVR_Player_DailyReward", 0);
    const int enemies = static_cast<int>(LevelSettings::Instance().dailyBattleEnemy.size());
    store.SetInt("KVR_Player_DailyBattleEnemy", engine::Random::Instance().Range(0, enemies));
    store.Flush();
}

// ---- Heroes ----

void GameData::LoadHeroes() {
    auto& store = Store();
    const int start = StartHero();
    for (size_t i = 0; i < characters.size(); ++i) {
        const int h = static_cast<int>(i);
        CharacterData& hero = characters[i];
        const int owned = h == start ? 1 : 0;
        hero.isUnlock = ReadFlag(Key("KVR_Character", h, "_Unlock"), owned);
        hero.isAlert = ReadFlag(Key("KVR_Character", h, "_Alert"), owned);
        hero.maxMode = store.GetInt(Key("KVR_Character", h, "_MaxMode"), 1);
        hero.statusPoint = store.GetInt(Key("KVR_Character", h, "_StatusPoint"), 0);
        hero.skillPoint = store.GetInt(Key("KVR_Character", h, "_SkillPoint"), 0);
        for (size_t s = 0; s < hero.statusLevel.size(); ++s)
            hero.statusLevel[s] = store.GetInt(data_keys::HeroStatusKey(h, static_cast<int>(s)), 1);
        for (size_t k = 0; k < hero.skillLevel.size(); ++k)
            hero.skillLevel[k] = store.GetInt(data_keys::HeroSkillKey(h, static_cast<int>(k)), 1);
    }
}

void GameData::SaveHeroes() {
    auto& store = Store();
    for (size_t i = 0; i < characters.size(); ++i) {
        const int h = static_cast<int>(i);
        const CharacterData& hero = characters[i];
        WriteFlag(Key("KVR_Character", h, "_Unlock"), hero.isUnlock);
        WriteFlag(Key("KVR_Character", h, "_Alert"), hero.isAlert);
        store.SetInt(Key("KVR_Character", h, "_MaxMode"), hero.maxMode);
        store.SetInt(Key("KVR_Character", h, "_StatusPoint"), hero.statusPoint);
        store.SetInt(Key("KVR_Character", h, "_SkillPoint"), hero.skillPoint);
        for (size_t s = 0; s < hero.statusLevel.size(); ++s)
            store.SetInt(data_keys::HeroStatusKey(h, static_cast<int>(s)), hero.statusLevel[s]);
        for (size_t k = 0; k < hero.skillLevel.size(); ++k)
            store.SetInt(data_keys::HeroSkillKey(h, static_cast<int>(k)), hero.skillLevel[k]);
    }
    store.Flush();
}

void GameData::WriteHeroDefaults() {
    auto& store = Store();
    const int start = StartHero();
    const int statuses = static_cast<int>(engine::EnumCount<StatusType>());
    const int skills = static_cast<int>(engine::EnumCount<SkillSlot>());
    for (int h = 0; h < HeroCount(); ++h) {
        store.SetInt(Key("KVR_Character", h, "_Unlock"), h == start ? 1 : 0);
        store.SetInt(Key("KVR_Character", h, "_Alert"), h == start ? 1 : 0);
        store.SetInt(Key("KVR_Character", h, "_MaxMode"), 1);
        store.SetInt(Key("KVR_Character", h, "_StatusPoint"), 0);
        store.SetInt(Key("KVR_Character", h, "_SkillPoint"), 0);
        for (int s = 0; s < statuses; ++s) store.SetInt(data_keys::HeroStatusKey(h, s), 1);
        for (int k = 0; k < skills; ++k) store.SetInt(data_keys::HeroSkillKey(h, k), 1);
    }
    store.Flush();
}

// ---- Consumables ----

void GameData::LoadConsumables() {
    for (size_t c = 0; c < consumables.size(); ++c)
        consumables[c].amount = Store().GetInt(Key("KVR_Consumable", static_cast<int>(c), "_Amount"), 0);
}

void GameData::SaveConsumables() {
    for (size_t c = 0; c < consumables.size(); ++c)
        Store().SetInt(Key("KVR_Consumable", static_cast<int>(c), "_Amount"), consumables[c].amount);
    Store().Flush();
}

void GameData::WriteConsumableDefaults() {
    const int count = static_cast<int>(engine::EnumCount<ConsumableId>());
    for (int c = 0; c < count; ++c) Store().SetInt(Key("KVR_Consumable", c, "_Amount"), 0);
    Store().Flush();
}

void GameData::AddConsumable(int consumableId) {
    if (consumableId < 0 || consumableId >= static_cast<int>(consumables.size())) {
        engine::LogOnce(spdlog::level::warn, "DATA : consumable " + std::to_string(consumableId) +
                                                 " does not exist; nothing added");
        return;
    }
    ++consumables[static_cast<size_t>(consumableId)].amount;
}

// ---- Equipment ----

void GameData::LoadEquipment() {
    auto& store = Store();
    for (size_t i = 0; i < equipments.size(); ++i) {
        const int e = static_cast<int>(i);
        EquipmentData& slot = equipments[i];
        slot.equipSlot = store.GetInt(Key("KVR_Equipment", e, "_EquipSlot"), -1);
        slot.characterId = store.GetInt(Key("KVR_Equipment", e, "_CharacterId"), -1);
        slot.equipmentId = store.GetInt(Key("KVR_Equipment", e, "_EquipmentId"), -1);
        slot.isBlank = slot.equipmentId < 0;
        slot.isEquip = slot.equipSlot >= 0;
        slot.upgradeLevel = store.GetInt(Key("KVR_Equipment", e, "_UpgradeLevel"), 0);
        slot.updateTime = ReadDateTime(Key("KVR_Equipment", e, "_UpdateTime"));
    }
}

void GameData::SaveEquipment() {
    auto& store = Store();
    for (size_t i = 0; i < equipments.size(); ++i) {
        const int e = static_cast<int>(i);
        const EquipmentData& slot = equipments[i];
        store.SetInt(Key("KVR_Equipment", e, "_EquipSlot"), slot.equipSlot);
        store.SetInt(Key("KVR_Equipment", e, "_CharacterId"), slot.characterId);
        store.SetInt(Key("KVR_Equipment", e, "_EquipmentId"), slot.equipmentId);
        store.SetInt(Key("KVR_Equipment", e, "_UpgradeLevel"), slot.upgradeLevel);
        store.SetString(Key("KVR_Equipment", e, "_UpdateTime"), std::to_string(slot.updateTime.ToBinary()));
    }
    store.Flush();
}

void GameData::WriteEquipmentDefaults() {
    auto& store = Store();
    const int size = InventorySize();
    for (int e = 0; e < size; ++e) {
        store.SetInt(Key("KVR_Equipment", e, "_EquipSlot"), -1);
        store.SetInt(Key("KVR_Equipment", e, "_CharacterId"), -1);
        store.SetInt(Key("KVR_Equipment", e, "_EquipmentId"), -1);
        store.SetInt(Key("KVR_Equipment", e, "_UpgradeLevel"), 0);
        store.SetString(Key("KVR_Equipment", e, "_UpdateTime"),
                        std::to_string(engine::Clock::Instance().Now().ToBinary()));
    }
    store.Flush();
}

// ---- Achievements and action rewards ----

void GameData::LoadAchievements() {
    for (size_t a = 0; a < achievements.size(); ++a)
        achievements[a].level = Store().GetInt(Key("KVR_Achievement", static_cast<int>(a), "_Level"), 0);
}

void GameData::SaveAchievements() {
    for (size_t a = 0; a < achievements.size(); ++a)
        Store().SetInt(Key("KVR_Achievement", static_cast<int>(a), "_Level"), achievements[a].level);
    Store().Flush();
}

void GameData::WriteAchievementDefaults() {
    const int count = static_cast<int>(engine::EnumCount<AchievementId>());
    for (int a = 0; a < count; ++a) Store().SetInt(Key("KVR_Achievement", a, "_Level"), 0);
    Store().Flush();
}

void GameData::LoadActionRewards() {
    for (size_t r = 0; r < actions.size(); ++r)
        actions[r].isComplete = ReadFlag(Key("KVR_ActionReward", static_cast<int>(r), "_Complete"), 0);
}

void GameData::SaveActionRewards() {
    for (size_t r = 0; r < actions.size(); ++r)
        WriteFlag(Key("KVR_ActionReward", static_cast<int>(r), "_Complete"), actions[r].isComplete);
    Store().Flush();
}

void GameData::WriteActionRewardDefaults() {
    const int count = static_cast<int>(engine::EnumCount<ActionRewardId>());
    for (int r = 0; r < count; ++r) Store().SetInt(Key("KVR_ActionReward", r, "_Complete"), 0);
    Store().Flush();
}

// ---- Scores ----

void GameData::LoadScores() {
    auto& store = Store();
    ForEachStageScore(storyScore, "KVR_Score_Story_Stage",
                      [&](const std::string& key, int& score) { score = store.GetInt(key, 0); });
    ForEachStageScore(challengeScore, "KVR_Score_Challenge_Stage",
                      [&](const std::string& key, int& score) { score = store.GetInt(key, 0); });
    for (size_t i = 0; i < specialScore.size(); ++i)
        specialScore[i] = store.GetInt(Key("KVR_Score_Special_Stage", static_cast<int>(i)), 0);
    dailyBattleScore = store.GetInt("KVR_Score_DailyBattle", 0);
    tournamentScore = store.GetInt("KVR_Score_Tournament", 0);
}

void GameData::SaveScores() {
    auto& store = Store();
    ForEachStageScore(storyScore, "KVR_Score_Story_Stage",
                      [&](const std::string& key, int& score) { store.SetInt(key, score); });
    ForEachStageScore(challengeScore, "KVR_Score_Challenge_Stage",
                      [&](const std::string& key, int& score) { store.SetInt(key, score); });
    for (size_t i = 0; i < specialScore.size(); ++i)
        store.SetInt(Key("KVR_Score_Special_Stage", static_cast<int>(i)), specialScore[i]);
    store.SetInt("KVR_Score_DailyBattle", dailyBattleScore);
    store.SetInt("KVR_Score_Tournament", tournamentScore);
    store.Flush();
}

void GameData::WriteScoreDefaults() {
    auto& store = Store();
    const auto writeTable = [&](const std::vector<int>& rows, const char* prefix) {
        for (size_t i = 1; i < rows.size(); ++i)
            for (int j = 1; j < rows[i]; ++j) store.SetInt(Key(prefix, static_cast<int>(i), "_SubStage", j), 0);
    };
    writeTable(StoryRowSizes(), "KVR_Score_Story_Stage");
    writeTable(ChallengeRowSizes(), "KVR_Score_Challenge_Stage");
    const int specials = SpecialStageCount();
    for (int i = 0; i < specials; ++i) store.SetInt(Key("KVR_Score_Special_Stage", i), 0);
    store.SetInt("KVR_Score_DailyBattle", 0);
    store.SetInt("KVR_Score_Tournament", 0);
    store.Flush();
}

// ---- Settings ----

void GameData::LoadSettings() {
    volumeMusic = Store().GetFloat("KVR_Setting_VolumeMusic", 1.0f);
    volumeSound = Store().GetFloat("KVR_Setting_VolumeSound", 1.0f);
    vibrateEnabled = ReadFlag("KVR_Setting_VibrateEnabled", 1);
}

void GameData::SaveSettings() {
    Store().SetFloat("KVR_Setting_VolumeMusic", volumeMusic);
    Store().SetFloat("KVR_Setting_VolumeSound", volumeSound);
    WriteFlag("KVR_Setting_VibrateEnabled", vibrateEnabled);
    Store().Flush();
}

void GameData::WriteSettingDefaults() {
    Store().SetFloat("KVR_Setting_VolumeMusic", 1.0f);
    Store().SetFloat("KVR_Setting_VolumeSound", 1.0f);
    Store().SetInt("KVR_Setting_VibrateEnabled", 1);
    Store().Flush();
}

// ---- Statistics ----

void GameData::LoadStats() {
    for (size_t t = 0; t < stats.size(); ++t) stats[t] = Store().GetInt(Key("KVR_Stat", static_cast<int>(t), "_Value"), 0);
}

void GameData::SaveStats() {
    for (size_t t = 0; t < stats.size(); ++t) Store().SetInt(Key("KVR_Stat", static_cast<int>(t), "_Value"), stats[t]);
    Store().Flush();
}

void GameData::WriteStatDefaults() {
    const int count = static_cast<int>(engine::EnumCount<AchievementType>());
    for (int t = 0; t < count; ++t) Store().SetInt(Key("KVR_Stat", t, "_Value"), 0);
    Store().Flush();
}

}  // namespace game
