#pragma once
// The one store of the player's progress: static fields hold the whole saved state in memory, and the
// operations copy it to and from the key-value store one area at a time. Callers change the fields,
// then call the save of the area they changed. Nothing here is an instance; the class is never made.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"
#include "game/data/types.h"

namespace game {

class GameData {
public:
    GameData() = delete;

    // The version a store must carry to be read; any other version is written anew.
    static constexpr float kDataVersion = 1.1f;
    static constexpr const char* kDataVersionText = "1.1";

    // ---- Records ----

    // One hero's saved state.
    struct CharacterData {
        CharacterData();
        bool isUnlock = false;
        bool isAlert = false;
        int maxMode = 0;
        int statusPoint = 0;
        int skillPoint = 0;
        std::vector<int> statusLevel;  // one per StatusType
        std::vector<int> skillLevel;   // one per SkillSlot
    };

    // How many of one consumable the player owns.
    struct ConsumableData {
        int amount = 0;
    };

    // One inventory slot; isBlank and isEquip always follow from the stored ids.
    struct EquipmentData {
        bool isBlank = false;
        bool isEquip = false;
        int characterId = 0;  // the wearer, -1 for none
        int equipmentId = 0;  // -1 for none
        int equipSlot = 0;    // wear slot, -1 when not worn
        int upgradeLevel = 0;
        engine::DateTime updateTime;
    };

    // Whether a one-time action reward was taken.
    struct ActionData {
        bool isComplete = false;
    };

    // How many levels of an achievement were claimed.
    struct AchievementData {
        int level = 0;
    };

    // ---- State (runtime only) ----
    static bool isLoaded;
    static GameMode gameMode;
    static int playStage;
    static int playSubStage;
    static int stageRewardSlots;

    // ---- Player area ----
    static int playerCharacter;
    static int coin;
    static int diamond;
    static int ruby;
    static int storyStage;
    static int storySubStage;
    static int challengeStage;
    static int challengeSubStage;
    static int guide;
    static bool rateApp;
    static bool tutorial;
    static int dailyReward;
    static int dailyBattleEnemy;

    // ---- Record lists ----
    static std::vector<CharacterData> characters;
    static std::vector<ConsumableData> consumables;
    static std::vector<EquipmentData> equipments;
    static std::vector<ActionData> actions;
    static std::vector<AchievementData> achievements;

    // ---- Score area ----
    static std::vector<std::vector<int>> storyScore;
    static std::vector<std::vector<int>> challengeScore;
    static std::vector<int> specialScore;
    static int dailyBattleScore;
    static int tournamentScore;

    // ---- Settings area ----
    static float volumeMusic;
    static float volumeSound;
    static bool vibrateEnabled;

    // ---- Statistic area ----
    static std::vector<int> stats;  // one counter per AchievementType

    // ---- Start-up ----

    // Loads every area, writing a new save first when the store holds none of this version.
    static void Load();
    // True once Load has run.
    static bool IsLoaded();
    // True when the store holds a save of this data version.
    static bool HasValidData();
    // Writes a new save of every area; committed with the frame as one transaction.
    static void InitNewData();
    // Appends one record per hero, consumable, slot, achievement and action reward; sizes the scores.
    static void CreateRecords();

    // ---- Areas ----
    static void LoadPlayer();
    static void SavePlayer();
    static void WritePlayerDefaults();
    static void LoadHeroes();
    static void SaveHeroes();
    static void WriteHeroDefaults();
    static void LoadConsumables();
    static void SaveConsumables();
    static void WriteConsumableDefaults();
    static void LoadEquipment();
    static void SaveEquipment();
    static void WriteEquipmentDefaults();
    static void LoadAchievements();
    static void SaveAchievements();
    static void WriteAchievementDefaults();
    static void LoadActionRewards();
    static void SaveActionRewards();
    static void WriteActionRewardDefaults();
    static void LoadScores();
    static void SaveScores();
    static void WriteScoreDefaults();
    static void LoadSettings();
    static void SaveSettings();
    static void WriteSettingDefaults();
    static void LoadStats();
    static void SaveStats();
    static void WriteStatDefaults();

    // Adds one unit of a consumable in memory (the caller saves).
    static void AddConsumable(int consumableId);

    // ---- Wallet ----

    // Balance of a currency; 0 for a kind that is not a currency.
    static int GetCurrency(CurrencyType type);
    // Adds to a balance, capped at the game settings' maximum for that currency.
    static void AddCurrency(CurrencyType type, int amount);
    // Takes from a balance, never below 0.
    static void SpendCurrency(CurrencyType type, int amount);
    // A balance, price or score as short text: "999", "1.5k", "1.23m", "2b".
    static std::string ShortNumberText(int value, bool withDecimals);

    // ---- Timers ----

    // The moment stored under a timer name; a missing timer is set to now first.
    static engine::DateTime GetTimer(std::string_view name);
    // Stores a timer's moment and flushes.
    static void SetTimer(std::string_view name, engine::DateTime moment);
    // True when now has reached the timer (a timer never set is ready at once).
    static bool IsTimerReady(std::string_view name);
    // The timers of a new save: daily reward, daily battle, tournament, special stages.
    static void WriteTimerDefaults();

    // ---- Progress and score rules ----

    // After a won story or challenge sub-stage: moves the furthest position on by one.
    static void AdvanceStageProgress();
    // Keeps the higher of the stored best score of the stage being played and this one.
    static void RecordBestScore(int score);
    // True when an action reward is unlocked and may be taken now.
    static bool HasClaimableActionReward();
    // True when an achievement has a level whose goal its counter has reached.
    static bool HasClaimableAchievement();

    // ---- Links ----

    // The app identifier that completes the address of the store page.
    static std::string StoreAppId();
    // The address of the game's Facebook page.
    static std::string FacebookPageLink();
    // The address of the game's Twitter page.
    static std::string TwitterPageLink();

    // --- Upgrade formulas, hero stats, equipment slots and description texts ---
    // (declarations of game_data_formulas.cpp and its siblings go here)

    // --- end of upgrade formulas, hero stats, equipment slots and description texts ---

private:
    // GetTimer with the clock already read, so a new timer equals the now that is compared with it.
    static engine::DateTime GetTimerAt(std::string_view name, engine::DateTime now);
};

}  // namespace game
