#pragma once
// The one store of the player's progress: static fields hold the whole saved state in memory, and the
// operations copy it to and from the key-value store one area at a time. Callers change the fields,
// then call the save of the area they changed. Nothing here is an instance; the class is never made.
//
// The class is defined across this folder, one file per topic:
//   game_data_areas.h         every saved area declared once: its keys, fields and new-save values
//   game_data_keys.h/.cpp     key building and the stored form of a moment
//   game_data_checks.h        checked reads of settings tables and saved records
//   game_data.cpp             the fields, the start-up load and new save, each area's load/save/defaults
//   game_data_progress.cpp    stage progress, best scores, claimable action rewards and achievements
//   game_data_wallet.cpp      the wallet, short number texts, the store and social page links
//   game_data_timers.cpp      named timers
//   game_data_formulas.cpp    upgrade formulas: status values and prices, equipment upgrades
//   game_data_stats.cpp       hero stats and ratings, level raises and unlocks
//   game_data_equipment.cpp   inventory and wear slots, upgrade and level-loss rolls
//   game_data_texts.cpp       description texts of equipment, stats and skill effects
//   game_data_ranges.h/.cpp   progress brought back into its ranges after a load
// What is chosen by game mode (scores, progress, stage tables, scenes) is in the mode table, game_modes.h.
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
    // Sets every area of the records that exist to a new save and stores it; committed with the frame as
    // one transaction.
    static void InitNewData();
    // Appends one record per hero, consumable, slot, achievement and action reward; sizes the scores.
    static void CreateRecords();

    // ---- Areas ----
    // LoadX reads an area from the store, SaveX stores it (one flush), WriteXDefaults sets the area's
    // new-save values in memory and stores them. Keys and defaults are declared in game_data_areas.h.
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

    // The areas a battle's result changes, stored one after the other: player, consumables, equipment,
    // the scores when the result keeps them, and the statistics.
    static void SaveBattleResult(bool withScores);

    // Adds one unit of a consumable in memory (the caller saves).
    static void AddConsumable(int consumableId);

    // ---- Wallet ----

    // Balance of a currency; 0 for a kind that is not a currency.
    static int GetCurrency(CurrencyType type);
    // Adds to a balance, capped at the game settings' maximum for that currency.
    static void AddCurrency(CurrencyType type, int amount);
    // Takes from a balance, never below 0; a negative amount is refused (logged).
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
    // The levels of an achievement claimed so far, as every reader takes them: a stored number below 0
    // reads as 0, and an achievement without a record as 0.
    static int ClaimedAchievementLevel(int achievement);
    // A play statistic counter; 0 for a kind without a counter.
    static int StatCounter(AchievementType type);

    // ---- Links ----

    // The app identifier that completes the address of the store page.
    static std::string StoreAppId();
    // The address of the game's Facebook page.
    static std::string FacebookPageLink();
    // The address of the game's Twitter page.
    static std::string TwitterPageLink();

    // --- Upgrade formulas, hero stats, equipment slots and description texts ---

    // A status value after its level steps, kept within the status's bounds.
    static int StatusValueAtLevel(int statusType, int baseValue, int statusLevel, int classLevel);
    // Price of the status upgrade from that level.
    static int StatusUpgradePrice(int statusType, int statusLevel, int classLevel);
    // Price of the skill upgrade from that level.
    static int SkillUpgradePrice(int skillId, int skillLevel, int classLevel);
    // Price of the equipment upgrade from that level.
    static int EquipmentUpgradePrice(int equipmentId, int upgradeLevel);
    // An equipment's base status value at an upgrade level.
    static int EquipmentStatAtLevel(int equipmentId, int upgradeLevel);

    // The skills of one form of a hero, as its fighter template names them.
    struct FormSkills {
        SkillId skill1Name{};
        SkillId skill2Name{};
        SkillId skill3Name{};
        SkillId skillUltimateName{};
    };
    // Reads the skills of a hero's form from the hero's fighter template; false when it has no such form.
    // The fighter code installs it; while none is installed every slot gives skill 0.
    using FormSkillsReader = bool (*)(int hero, int form, FormSkills& out);
    static FormSkillsReader formSkillsReader;

    // Status values of a hero (-1: the selected hero) from base values and the hero's levels.
    static std::vector<int> StatusValues(const std::vector<int>& baseValues, int hero);
    // A hero's status values without equipment.
    static std::vector<int> HeroBaseStats(int hero);
    // What the equipment a hero wears adds to the given status values.
    static std::vector<int> EquipmentStatBonus(const std::vector<int>& statusValues, int hero);
    // What a hero's worn equipment adds to the hero's own status values.
    static std::vector<int> HeroEquipmentStats(int hero);
    // Overall rating of a hero's own status values.
    static int HeroStatRating(int hero);
    // Overall rating of a hero's status values with equipment.
    static int HeroTotalRating(int hero);
    // Raises the selected hero's level of a status by one (in memory).
    static void RaiseStatusLevel(int statusType);
    // The skill a hero has in a skill slot in a form; 0 for any other slot.
    static SkillId SkillInSlot(int skillSlot, int form, int hero);
    // A hero's level of the skill in a slot.
    static int SkillLevel(int skillSlot, int hero);
    // Raises a hero's level of the skill in a slot by one (in memory).
    static void RaiseSkillLevel(int skillSlot, int hero);
    // Makes a hero playable (in memory).
    static void UnlockHero(int hero);

    // Puts a new item into a blank inventory slot, held and not upgraded; a slot that holds an item
    // keeps it (logged).
    static void PutEquipmentInSlot(int inventorySlot, int equipmentId);
    // Empties an inventory slot, ending any wearing.
    static void ClearInventorySlot(int inventorySlot);
    // The selected hero puts on the item of an inventory slot in a wear slot.
    static void EquipItem(int wearSlot, int inventorySlot);
    // The selected hero takes off what it wears in a wear slot.
    static void UnequipSlot(int wearSlot);
    // The selected hero puts on the held item of an inventory slot: when every wear slot of its kind
    // is taken, the first of them is emptied first. False, with nothing changed, when no wear slot
    // takes the kind or the slot holds no unworn item.
    static bool PutOnEquipment(int inventorySlot);
    // Inventory slot of the item a hero (-1: the selected hero) wears in a wear slot; -1 for none.
    static int FindEquippedItem(int wearSlot, int hero);
    // First wear slot of a type; -1 for none.
    static int FirstSlotOfType(EquipmentSlotType type);
    // First wear slot of a type in which the selected hero wears nothing; -1 for none.
    static int FreeSlotOfType(EquipmentSlotType type);
    // True when the selected hero has no free wear slot of a type (also when the type has no slot).
    static bool IsSlotTypeFull(EquipmentSlotType type);
    // First blank inventory slot; -1 when the inventory is full.
    static int FirstFreeInventorySlot();
    // Number of blank inventory slots.
    static int CountFreeInventorySlots();
    // True when no inventory slot is blank.
    static bool IsInventoryFull();
    // Rolls an upgrade of the item in an inventory slot; true when its level went up.
    static bool TryUpgradeEquipment(int inventorySlot);
    // Rolls the level loss after a failed upgrade; true when the level went down.
    static bool TryDowngradeEquipment(int inventorySlot);

    // "ATK +1,500": an equipment's base status.
    static std::string EquipmentBaseStatText(int equipmentId);
    // An equipment's base status at an upgrade level.
    static std::string EquipmentStatAtLevelText(int equipmentId, int upgradeLevel);
    // One "- NAME +n" line per bonus of an equipment.
    static std::string EquipmentBonusText(int equipmentId);
    // A hero's own value of a status with its short name.
    static std::string StatusValueText(int statusType, int hero);
    // A status value as shown: grouped digits, "%" for percent statuses.
    static std::string StatusNumberText(int value, int statusType);
    // What a skill level does: damage, buff, summon or transform duration.
    static std::string SkillEffectText(int skillId, int skillLevelIndex);

    // --- end of upgrade formulas, hero stats, equipment slots and description texts ---

  private:
    // GetTimer with the clock already read, so a new timer equals the now that is compared with it.
    static engine::DateTime GetTimerAt(std::string_view name, engine::DateTime now);
};

}  // namespace game
