// The save store's frame: the fields, the start-up load with its data-present test and new save, and the
// load, save and write-defaults operation of every area as visitors over the areas' one declaration.
#include "game/data/game_data.h"

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/random.h"
#include "game/data/game_data_areas.h"
#include "game/data/game_data_keys.h"
#include "game/data/game_data_ranges.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"

namespace game {

// Before anything is loaded every saved number is 0 and every flag false, but the volumes start at 1; the
// record lists and score tables are empty. Load gives them their values. Keys and defaults live in
// game_data_areas.h only.
bool GameData::isLoaded{};
GameMode GameData::gameMode{};
int GameData::playStage{};
int GameData::playSubStage{};
int GameData::stageRewardSlots{};

int GameData::playerCharacter{};
int GameData::coin{};
int GameData::diamond{};
int GameData::ruby{};
int GameData::storyStage{};
int GameData::storySubStage{};
int GameData::challengeStage{};
int GameData::challengeSubStage{};
int GameData::guide{};
bool GameData::rateApp{};
bool GameData::tutorial{};
int GameData::dailyReward{};
int GameData::dailyBattleEnemy{};

std::vector<GameData::CharacterData> GameData::characters;
std::vector<GameData::ConsumableData> GameData::consumables;
std::vector<GameData::EquipmentData> GameData::equipments;
std::vector<GameData::ActionData> GameData::actions;
std::vector<GameData::AchievementData> GameData::achievements;

std::vector<std::vector<int>> GameData::storyScore;
std::vector<std::vector<int>> GameData::challengeScore;
std::vector<int> GameData::specialScore;
int GameData::dailyBattleScore{};
int GameData::tournamentScore{};

float GameData::volumeMusic = 1.0f;
float GameData::volumeSound = 1.0f;
bool GameData::vibrateEnabled{};

// Sized from the start, so a counter can be raised before Load.
std::vector<int> GameData::stats(engine::EnumCount<AchievementType>(), 0);

GameData::CharacterData::CharacterData()
    : statusLevel(engine::EnumCount<StatusType>(), 0), skillLevel(engine::EnumCount<SkillSlot>(), 0) {}

int save_areas::StartHero() {
    const int start = GameSettings::Instance().chracterStart;
    if (start >= 0 && start < static_cast<int>(engine::EnumCount<CharacterId>())) return start;
    engine::LogOnce(spdlog::level::warn,
                    "DATA : start hero " + std::to_string(start) + " is not a hero; using hero 0");
    return 0;
}

int save_areas::DrawDailyBattleEnemy() {
    const int enemies = static_cast<int>(LevelSettings::Instance().dailyBattleEnemy.size());
    return engine::Random::Instance().Range(0, enemies);
}

namespace {

constexpr const char* kPresenceKey = "G_NOVREL";
constexpr const char* kPresenceValue = "on";
constexpr const char* kDataDateKey = "DataDate";
constexpr const char* kDataVersionKey = "DataVersion";

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Instance();
}

engine::DateTime Now() {
    return engine::Clock::Instance().Now();
}

using data_keys::AreaKeys;
using data_keys::KeyName;

// The prepared keys of one area; they belong to the one store the game saves to.
template <class Area>
AreaKeys& KeysOf() {
    static AreaKeys keys;
    return keys;
}

// Walks an area's keys in their declared order, each through its prepared key.
class PreparedKeyWalk {
  public:
    explicit PreparedKeyWalk(AreaKeys& keys) : keys_(keys) {}

  protected:
    AreaKeys::Entry& Next(const KeyName& name) { return keys_.At(place_++, name); }
    engine::KeyValueStore& store = Store();

  private:
    AreaKeys& keys_;
    size_t place_ = 0;
};

// Reads each key into its field; a missing key (or a value of another type) gives the default.
class StoreReader : PreparedKeyWalk {
  public:
    using PreparedKeyWalk::PreparedKeyWalk;
    void Int(const KeyName& name, int& field, int defaultValue, int (*)() = nullptr) {
        field = store.GetInt(Next(name).key, defaultValue);
    }
    void Flag(const KeyName& name, bool& field, bool defaultValue) {
        field = store.GetInt(Next(name).key, defaultValue ? 1 : 0) > 0;
    }
    void Float(const KeyName& name, float& field, float defaultValue) {
        field = store.GetFloat(Next(name).key, defaultValue);
    }
    void Time(const KeyName& name, engine::DateTime& field) {
        AreaKeys::Entry& entry = Next(name);
        const std::string text = store.GetString(entry.key, "");
        const auto moment = data_keys::ParseDateTime(text);
        field = moment ? *moment : Now();
        if (moment) entry.NoteSerialText(store, moment->ToBinary(), text);
    }
};

// Sets each key from its field (the store keeps a key that already holds the value as it is); the caller
// flushes.
class StoreWriter : PreparedKeyWalk {
  public:
    using PreparedKeyWalk::PreparedKeyWalk;
    void Int(const KeyName& name, int& field, int, int (*)() = nullptr) {
        store.SetInt(Next(name).key, field);
    }
    void Flag(const KeyName& name, bool& field, bool) { store.SetInt(Next(name).key, field ? 1 : 0); }
    void Float(const KeyName& name, float& field, float) { store.SetFloat(Next(name).key, field); }
    void Time(const KeyName& name, engine::DateTime& field) {
        Next(name).StoreSerial(store, field.ToBinary());
    }
};

// Gives each field the value of a new save.
struct NewSaveValues {
    void Int(const KeyName&, int& field, int defaultValue, int (*draw)() = nullptr) {
        field = draw ? draw() : defaultValue;
    }
    void Flag(const KeyName&, bool& field, bool defaultValue) { field = defaultValue; }
    void Float(const KeyName&, float& field, float defaultValue) { field = defaultValue; }
    void Time(const KeyName&, engine::DateTime& field) { field = Now(); }
};

template <class Area>
void ReadArea() {
    StoreReader reader(KeysOf<Area>());
    Area::Visit(reader);
}

template <class Area>
void WriteArea() {
    StoreWriter writer(KeysOf<Area>());
    Area::Visit(writer);
    Store().Flush();
}

// A new save of one area: the defaults in memory, then stored.
template <class Area>
void WriteNewArea() {
    NewSaveValues values;
    Area::Visit(values);
    WriteArea<Area>();
}

// A slot holds an item when it has an equipment id and is worn when it has a wear slot.
void FollowStoredIds() {
    for (auto& slot : GameData::equipments) {
        slot.isBlank = slot.equipmentId < 0;
        slot.isEquip = slot.equipSlot >= 0;
    }
}

// Why the store's save is not read (for the warning beside the copy kept of it).
std::string ResetReason() {
    if (!Store().HasKey(kPresenceKey))
        return std::string("it holds no game data (no ") + kPresenceKey + " key)";
    return std::string("its ") + kDataVersionKey + " is " + Store().Describe(kDataVersionKey) + ", not " +
           GameData::kDataVersionText;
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

}  // namespace

// ---- Start-up ----

void GameData::Load() {
    CreateRecords();
    // A new save sets every field as it stores it, so nothing is read back.
    if (HasValidData()) {
        LoadPlayer();
        LoadHeroes();
        LoadConsumables();
        LoadEquipment();
        LoadAchievements();
        LoadActionRewards();
        LoadScores();
        LoadSettings();
        LoadStats();
        data_ranges::ClampLoadedProgress();
    } else {
        // The save found, if any, is copied beside the file before the new save is written over it.
        Store().KeepCopyBeforeReset(ResetReason());
        InitNewData();
    }
    isLoaded = true;
}

bool GameData::IsLoaded() {
    return isLoaded;
}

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

// ---- Areas ----

void GameData::LoadPlayer() {
    ReadArea<save_areas::PlayerArea>();
    if (playerCharacter < 0 || playerCharacter >= static_cast<int>(engine::EnumCount<CharacterId>())) {
        engine::LogOnce(spdlog::level::warn, "DATA : saved hero " + std::to_string(playerCharacter) +
                                                 " is not a hero; using the start hero");
        playerCharacter = save_areas::StartHero();
    }
}
void GameData::SavePlayer() {
    WriteArea<save_areas::PlayerArea>();
}
void GameData::WritePlayerDefaults() {
    WriteNewArea<save_areas::PlayerArea>();
}

void GameData::LoadHeroes() {
    ReadArea<save_areas::HeroArea>();
}
void GameData::SaveHeroes() {
    WriteArea<save_areas::HeroArea>();
}
void GameData::WriteHeroDefaults() {
    WriteNewArea<save_areas::HeroArea>();
}

void GameData::LoadConsumables() {
    ReadArea<save_areas::ConsumableArea>();
}
void GameData::SaveConsumables() {
    WriteArea<save_areas::ConsumableArea>();
}
void GameData::WriteConsumableDefaults() {
    WriteNewArea<save_areas::ConsumableArea>();
}

void GameData::LoadEquipment() {
    ReadArea<save_areas::EquipmentArea>();
    FollowStoredIds();
}
void GameData::SaveEquipment() {
    WriteArea<save_areas::EquipmentArea>();
}
void GameData::WriteEquipmentDefaults() {
    NewSaveValues values;
    save_areas::EquipmentArea::Visit(values);
    FollowStoredIds();
    SaveEquipment();
}

void GameData::LoadAchievements() {
    ReadArea<save_areas::AchievementArea>();
}
void GameData::SaveAchievements() {
    WriteArea<save_areas::AchievementArea>();
}
void GameData::WriteAchievementDefaults() {
    WriteNewArea<save_areas::AchievementArea>();
}

void GameData::LoadActionRewards() {
    ReadArea<save_areas::ActionRewardArea>();
}
void GameData::SaveActionRewards() {
    WriteArea<save_areas::ActionRewardArea>();
}
void GameData::WriteActionRewardDefaults() {
    WriteNewArea<save_areas::ActionRewardArea>();
}

void GameData::LoadScores() {
    ReadArea<save_areas::ScoreArea>();
}
void GameData::SaveScores() {
    WriteArea<save_areas::ScoreArea>();
}
void GameData::WriteScoreDefaults() {
    WriteNewArea<save_areas::ScoreArea>();
}

void GameData::LoadSettings() {
    ReadArea<save_areas::SettingArea>();
}
void GameData::SaveSettings() {
    WriteArea<save_areas::SettingArea>();
}
void GameData::WriteSettingDefaults() {
    WriteNewArea<save_areas::SettingArea>();
}

void GameData::LoadStats() {
    ReadArea<save_areas::StatArea>();
}
void GameData::SaveStats() {
    WriteArea<save_areas::StatArea>();
}
void GameData::WriteStatDefaults() {
    WriteNewArea<save_areas::StatArea>();
}

void GameData::SaveBattleResult(bool withScores) {
    SavePlayer();
    SaveConsumables();
    SaveEquipment();
    if (withScores) SaveScores();
    SaveStats();
}

void GameData::AddConsumable(int consumableId) {
    if (consumableId < 0 || consumableId >= static_cast<int>(consumables.size())) {
        engine::LogOnce(spdlog::level::warn, "DATA : consumable " + std::to_string(consumableId) +
                                                 " does not exist; nothing added");
        return;
    }
    ++consumables[static_cast<size_t>(consumableId)].amount;
}

}  // namespace game
