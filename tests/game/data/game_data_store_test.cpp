// The save store's frame: first start, the data-present test, every area's keys, loads and saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game_data_fixture.h"
#include "new_save_column.h"

namespace game::testing {
namespace {

using engine::KeyValueStore;

// A store that holds a valid save whose coin balance is 777.
void WriteValidSave(const std::string& presence = "on") {
    // Only three keys are set, just enough for Load to accept the save. Every other key stays
    // missing, so tests built on this also see the defaults unless they store more.
    auto& store = KeyValueStore::Instance();
    store.SetString("G_NOVREL", presence);
    // The version must match 1.1f to the bit; AnotherDataVersionWritesANewSave shows that even the
    // next float above it is refused.
    store.SetFloat("DataVersion", 1.1f);
    store.SetInt("KVR_Player_Coin", 777);
}

using GameDataStoreTest = GameDataTest;

// Load runs on a store without a presence key, so it logs the reason, writes a new save and then
// fills the fields. The test checks those three results in turn: the keys, the log and the fields.
TEST_F(GameDataStoreTest, FirstStartWritesTheNewSaveAndLoadsIt) {
    engine::LogCapture log;
    GameData::Load();
    Store().CommitFrame();

    ExpectNewSaveColumn(Store());
    // The date comes from the wall clock and the enemy from a random draw, so no fixed value can
    // be expected: the date need only exist and the enemy lie in 0..kDailyBattleEnemies-1.
    EXPECT_TRUE(Store().HasKey("DataDate"));
    // The fallback of -1 is outside the range, so a missing key fails the next check instead of
    // passing as enemy 0.
    const int enemy = Store().GetInt("KVR_Player_DailyBattleEnemy", -1);
    EXPECT_GE(enemy, 0);
    EXPECT_LT(enemy, kDailyBattleEnemies);
    // The test's clock has not moved since the start, so each slot's default moment is exactly
    // kStartTime.
    for (int e = 0; e < kInventorySlots; ++e)
        EXPECT_EQ(Store().GetString(K("KVR_Equipment", e, "_UpdateTime")), Serial(kStartTime));

    const std::vector<std::string> lines = log.Lines();
    // An assert rather than an expect, because the next two checks index the lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "DATA : No GAME DATA");
    EXPECT_EQ(lines[1], "DATA : INIT DATA");

    EXPECT_TRUE(GameData::IsLoaded());
    EXPECT_EQ(GameData::playerCharacter, kStartHero);
    EXPECT_EQ(GameData::coin, kCoinStart);
    EXPECT_EQ(GameData::diamond, kDiamondStart);
    EXPECT_EQ(GameData::ruby, kRubyStart);
    EXPECT_EQ(GameData::storyStage, 1);
    EXPECT_EQ(GameData::storySubStage, 1);
    EXPECT_EQ(GameData::challengeStage, 1);
    EXPECT_EQ(GameData::challengeSubStage, 1);
    EXPECT_EQ(GameData::guide, 0);
    EXPECT_FALSE(GameData::rateApp);
    EXPECT_FALSE(GameData::tutorial);
    EXPECT_EQ(GameData::dailyReward, 0);
    // The enemy is drawn once, when the save is written; the field must hold that stored draw and
    // not a second one.
    EXPECT_EQ(GameData::dailyBattleEnemy, enemy);

    ASSERT_EQ(GameData::characters.size(), engine::EnumCount<CharacterId>());
    for (size_t h = 0; h < GameData::characters.size(); ++h) {
        const auto& hero = GameData::characters[h];
        // Just one hero begins unlocked and with an alert. All the others are locked, yet their
        // levels also start at 1, not 0.
        const bool start = static_cast<int>(h) == kStartHero;
        EXPECT_EQ(hero.isUnlock, start) << h;
        EXPECT_EQ(hero.isAlert, start) << h;
        EXPECT_EQ(hero.maxMode, 1);
        EXPECT_EQ(hero.statusPoint, 0);
        EXPECT_EQ(hero.skillPoint, 0);
        EXPECT_EQ(hero.statusLevel, std::vector<int>(11, 1));
        EXPECT_EQ(hero.skillLevel, std::vector<int>(4, 1));
    }
    ASSERT_EQ(GameData::consumables.size(), 4u);
    for (const auto& c : GameData::consumables) EXPECT_EQ(c.amount, 0);
    ASSERT_EQ(GameData::equipments.size(), static_cast<size_t>(kInventorySlots));
    for (const auto& slot : GameData::equipments) {
        EXPECT_TRUE(slot.isBlank);
        EXPECT_FALSE(slot.isEquip);
        // -1 stands for none in the three id fields; 0 is a valid id and a valid equip slot, as
        // SlotStateFollowsTheStoredIds shows.
        EXPECT_EQ(slot.equipSlot, -1);
        EXPECT_EQ(slot.characterId, -1);
        EXPECT_EQ(slot.equipmentId, -1);
        EXPECT_EQ(slot.upgradeLevel, 0);
        EXPECT_EQ(slot.updateTime, kStartTime);
    }
    EXPECT_EQ(GameData::achievements.size(), 6u);
    EXPECT_EQ(GameData::actions.size(), 4u);
    for (const auto& a : GameData::actions) EXPECT_FALSE(a.isComplete);
    // The row count is asserted first because the loop indexes the table by the fixture's list.
    ASSERT_EQ(GameData::storyScore.size(), kStorySubStages.size());
    // A row's length is the stage's sub-stage size and includes place 0, which never has a key: a
    // size of 4 gives places 0..3, of which 1..3 are saved.
    for (size_t i = 0; i < kStorySubStages.size(); ++i)
        EXPECT_EQ(GameData::storyScore[i], std::vector<int>(static_cast<size_t>(kStorySubStages[i]), 0));
    ASSERT_EQ(GameData::challengeScore.size(), kChallengeSubStages.size());
    EXPECT_EQ(GameData::specialScore, std::vector<int>(2, 0));
    EXPECT_EQ(GameData::volumeMusic, 1.0f);
    EXPECT_EQ(GameData::volumeSound, 1.0f);
    EXPECT_TRUE(GameData::vibrateEnabled);
    EXPECT_EQ(GameData::stats, std::vector<int>(6, 0));
    // Runtime-only state is not part of a save.
    EXPECT_EQ(GameData::gameMode, GameMode::None);
    EXPECT_EQ(GameData::playStage, 0);
}

// The existence of the key decides, not its text: "off" and the empty string count as a save just
// as "on" does.
TEST_F(GameDataStoreTest, PresenceKeyWithAnyValueCountsAsPresent) {
    for (const std::string presence : {"on", "off", "", "1"}) {
        SCOPED_TRACE(presence);
        // The fixture is torn down and set up again by hand so that each case starts afresh. In
        // this order the calls still pair with the SetUp before the test and the TearDown after
        // it.
        TearDown();
        SetUp();
        WriteValidSave(presence);
        engine::LogCapture log;
        GameData::Load();
        EXPECT_EQ(GameData::coin, 777);
        EXPECT_FALSE(log.Contains("DATA : INIT DATA"));
        // The load must also leave the odd text as it found it.
        EXPECT_EQ(Store().GetString("G_NOVREL"), presence);
    }
}

// The save is present in every case, but its version is missing or differs from 1.1f, so Load must
// replace it whole.
TEST_F(GameDataStoreTest, AnotherDataVersionWritesANewSave) {
    struct Case {
        const char* name;
        bool writeVersion;
        float version;
    };
    // 1.1000001f is the float right after 1.1f, so this case fails if the versions are ever
    // compared with a tolerance.
    const Case cases[] = {
        {"missing", false, 0}, {"1.0", true, 1.0f}, {"1.2", true, 1.2f}, {"next float", true, 1.1000001f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Store().SetString("G_NOVREL", "on");
        if (c.writeVersion) Store().SetFloat("DataVersion", c.version);
        // Leftovers of the old save: if the new save only filled in missing keys, the 777 coins
        // and the unlocked hero 0 would survive and the checks below would fail.
        Store().SetInt("KVR_Player_Coin", 777);
        Store().SetInt("KVR_Character0_Unlock", 1);
        engine::LogCapture log;
        GameData::Load();
        const std::vector<std::string> lines = log.Lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "DATA : No Data Version v1.1");
        EXPECT_EQ(lines[1], "DATA : INIT DATA");
        // The two reasons exclude each other here: the presence key exists, so only the version is
        // reported.
        EXPECT_FALSE(log.Contains("No GAME DATA"));
        ExpectNewSaveColumn(Store());
        EXPECT_EQ(GameData::coin, kCoinStart);
        EXPECT_FALSE(GameData::characters[0].isUnlock);
    }
}

// An accepted save that lacks keys is not replaced. Each missing key gives its field the value a
// new save would have, while the coins stay as stored.
TEST_F(GameDataStoreTest, MissingKeysTakeTheirDefaults) {
    WriteValidSave();
    GameData::Load();
    EXPECT_EQ(GameData::playerCharacter, kStartHero);
    EXPECT_EQ(GameData::diamond, kDiamondStart);
    EXPECT_EQ(GameData::storyStage, 1);
    EXPECT_TRUE(GameData::characters[kStartHero].isUnlock);
    EXPECT_FALSE(GameData::characters[0].isUnlock);
    // Index 10 is the last of the 11 status levels, so the default reaches the end of the list.
    EXPECT_EQ(GameData::characters[0].statusLevel[10], 1);
    EXPECT_TRUE(GameData::equipments[3].isBlank);
    EXPECT_EQ(GameData::equipments[3].updateTime, kStartTime);
    EXPECT_EQ(GameData::volumeSound, 1.0f);
    EXPECT_TRUE(GameData::vibrateEnabled);
}

// Flags are stored as ints and read as "greater than 0", not as "not 0": 2 is true, but -1 is
// false.
TEST_F(GameDataStoreTest, FlagsAreTrueOnlyAboveZero) {
    const struct {
        int stored;
        bool expected;
    } cases[] = {{2, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        WriteValidSave();
        // The keys come from the player, hero, action reward and settings areas, so each of those
        // loads must follow the same rule.
        for (const char* key :
             {"KVR_Player_RateApp", "KVR_Player_Tutorial", "KVR_Character0_Unlock", "KVR_Character0_Alert",
              "KVR_ActionReward3_Complete", "KVR_Setting_VibrateEnabled"})
            Store().SetInt(key, c.stored);
        GameData::Load();
        EXPECT_EQ(GameData::rateApp, c.expected);
        EXPECT_EQ(GameData::tutorial, c.expected);
        EXPECT_EQ(GameData::characters[0].isUnlock, c.expected);
        EXPECT_EQ(GameData::characters[0].isAlert, c.expected);
        EXPECT_EQ(GameData::actions[3].isComplete, c.expected);
        EXPECT_EQ(GameData::vibrateEnabled, c.expected);
    }
}

// Neither state is stored. A slot is blank when its equipment id is below 0 and equipped when its
// equip slot is 0 or more, and the two are worked out independently: id -7 with slot 1 is both
// blank and equipped.
TEST_F(GameDataStoreTest, SlotStateFollowsTheStoredIds) {
    const struct {
        int equipmentId;
        int equipSlot;
        bool isBlank;
        bool isEquip;
    } cases[] = {{5, -1, false, false},
                 {5, 2, false, true},
                 {-1, -1, true, false},
                 {0, 0, false, true},
                 {-7, 1, true, true}};
    WriteValidSave();
    for (int e = 0; e < 4; ++e) {
        Store().SetInt(K("KVR_Equipment", e, "_EquipmentId"), cases[e].equipmentId);
        Store().SetInt(K("KVR_Equipment", e, "_EquipSlot"), cases[e].equipSlot);
    }
    Store().SetInt("KVR_Equipment0_CharacterId", 4);
    Store().SetInt("KVR_Equipment0_UpgradeLevel", 7);
    GameData::Load();
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(GameData::equipments[e].isBlank, cases[e].isBlank);
        EXPECT_EQ(GameData::equipments[e].isEquip, cases[e].isEquip);
        // The ids are kept as stored, so -7 stays -7 and is not turned into -1.
        EXPECT_EQ(GameData::equipments[e].equipmentId, cases[e].equipmentId);
        EXPECT_EQ(GameData::equipments[e].equipSlot, cases[e].equipSlot);
    }
    EXPECT_EQ(GameData::equipments[0].characterId, 4);
    EXPECT_EQ(GameData::equipments[0].upgradeLevel, 7);
    // No character id was stored for slot 1, so it takes the default of -1.
    EXPECT_EQ(GameData::equipments[1].characterId, -1);
}

// The whole text must be a number that a moment can hold. "12abc" fails despite its leading
// digits, the run of twenty nines overflows 64 bits, and 9223372036854775807 fits a signed 64-bit
// integer but is still refused as a moment.
TEST_F(GameDataStoreTest, UpdateTimeThatDoesNotParseCountsAsMissing) {
    const engine::DateTime stored =
        engine::DateTime::FromParts(2023, 1, 2, 3, 4, 5, engine::DateTimeKind::Local);
    const struct {
        std::string text;
        engine::DateTime expected;
    } cases[] = {
        {Serial(stored), stored},
        {"yesterday", kStartTime},
        {"12abc", kStartTime},
        {"", kStartTime},
        {"99999999999999999999", kStartTime},
        {"9223372036854775807", kStartTime},
    };
    WriteValidSave();
    // The first four texts go through one full load, one to a slot; the last two are tried
    // afterwards in slot 0.
    for (int e = 0; e < 4; ++e) Store().SetString(K("KVR_Equipment", e, "_UpdateTime"), cases[e].text);
    mono->Advance(60);  // the default is the clock's now at load
    GameData::Load();
    EXPECT_EQ(GameData::equipments[0].updateTime, stored);
    // The kind is checked apart from the time, as a moment read back must still be local.
    EXPECT_EQ(GameData::equipments[0].updateTime.Kind(), engine::DateTimeKind::Local);
    for (int e = 1; e < 4; ++e) EXPECT_EQ(GameData::equipments[e].updateTime, kStartTime.AddSeconds(60)) << e;

    // Texts of the later cases, through a one-slot check each.
    for (size_t i = 4; i < std::size(cases); ++i) {
        Store().SetString("KVR_Equipment0_UpdateTime", cases[i].text);
        // Reloading only this area is enough. Slot 0 still holds the 2023 moment when the first of
        // these texts is read, so the default must overwrite the old value rather than leave it.
        GameData::LoadEquipment();
        EXPECT_EQ(GameData::equipments[0].updateTime, kStartTime.AddSeconds(60)) << cases[i].text;
    }
}

// Each area gets values that differ from its defaults, is saved, and is loaded again after the
// fields are reset. A field that is not saved, or not loaded, comes back as its default and fails.
TEST_F(GameDataStoreTest, EveryAreaRoundTripsThroughTheStore) {
    GameData::Load();
    GameData::playerCharacter = 1;
    GameData::coin = 12;
    GameData::diamond = 34;
    GameData::ruby = 56;
    // Progress must lie inside the fixture's tables, or the load would clamp it and the comparison
    // would fail: stage 2 has sub-stages 1..4, stage 1 of the challenge has 1..2, and the enemies
    // are 0..2.
    GameData::storyStage = 2;
    GameData::storySubStage = 3;
    GameData::challengeStage = 1;
    GameData::challengeSubStage = 2;
    GameData::guide = 4;
    GameData::rateApp = true;
    GameData::tutorial = true;
    GameData::dailyReward = 5;
    GameData::dailyBattleEnemy = 2;
    GameData::characters[1].isUnlock = true;
    GameData::characters[1].maxMode = 3;
    GameData::characters[1].statusPoint = 7;
    GameData::characters[1].skillPoint = 8;
    GameData::characters[1].statusLevel[10] = 9;
    GameData::characters[1].skillLevel[3] = 6;
    GameData::consumables[3].amount = 11;
    auto& slot = GameData::equipments[2];
    // In order: blank, equipped, character id, equipment id, equip slot, upgrade level, update
    // time. The two flags must agree with the ids, since the load derives them again: id 42 means
    // not blank and slot 3 means equipped.
    slot = {false, true, 1, 42, 3, 5, kStartTime.AddDays(-2)};
    GameData::achievements[5].level = 1;  // every level of it claimed
    GameData::actions[1].isComplete = true;
    GameData::storyScore[2][4] = 1500;
    GameData::challengeScore[1][2] = 700;
    GameData::specialScore[1] = 300;
    GameData::dailyBattleScore = 44;
    GameData::tournamentScore = 55;
    GameData::volumeMusic = 0;
    GameData::volumeSound = 0.5f;
    GameData::vibrateEnabled = false;
    GameData::stats[4] = 13;
    GameData::SavePlayer();
    GameData::SaveHeroes();
    GameData::SaveConsumables();
    GameData::SaveEquipment();
    GameData::SaveAchievements();
    GameData::SaveActionRewards();
    GameData::SaveScores();
    GameData::SaveSettings();
    GameData::SaveStats();
    Store().CommitFrame();

    // Some keys are read directly, because a save and a load that shared the same wrong key would
    // still round-trip.
    EXPECT_EQ(Store().GetInt("KVR_Character1_Status10Level"), 9);
    EXPECT_EQ(Store().GetInt("KVR_Character1_Skill3Level"), 6);
    EXPECT_EQ(Store().GetString("KVR_Equipment2_UpdateTime"), Serial(kStartTime.AddDays(-2)));
    EXPECT_EQ(Store().GetInt("KVR_Score_Story_Stage2_SubStage4"), 1500);
    EXPECT_EQ(Store().GetInt("KVR_Stat4_Value"), 13);

    // Clears the fields but not the store, so whatever is found after the next load was read from
    // the saved keys.
    ResetGameData();
    engine::LogCapture log;
    GameData::Load();
    // This line in the log would mean that the save had been refused and replaced by a new one.
    EXPECT_FALSE(log.Contains("INIT DATA"));
    EXPECT_EQ(GameData::playerCharacter, 1);
    EXPECT_EQ(GameData::coin, 12);
    EXPECT_EQ(GameData::diamond, 34);
    EXPECT_EQ(GameData::ruby, 56);
    EXPECT_EQ(GameData::storyStage, 2);
    EXPECT_EQ(GameData::storySubStage, 3);
    EXPECT_EQ(GameData::challengeStage, 1);
    EXPECT_EQ(GameData::challengeSubStage, 2);
    EXPECT_EQ(GameData::guide, 4);
    EXPECT_TRUE(GameData::rateApp);
    EXPECT_TRUE(GameData::tutorial);
    EXPECT_EQ(GameData::dailyReward, 5);
    EXPECT_EQ(GameData::dailyBattleEnemy, 2);
    EXPECT_TRUE(GameData::characters[1].isUnlock);
    EXPECT_EQ(GameData::characters[1].maxMode, 3);
    EXPECT_EQ(GameData::characters[1].statusPoint, 7);
    EXPECT_EQ(GameData::characters[1].skillPoint, 8);
    EXPECT_EQ(GameData::characters[1].statusLevel[10], 9);
    EXPECT_EQ(GameData::characters[1].skillLevel[3], 6);
    EXPECT_EQ(GameData::consumables[3].amount, 11);
    const auto& loaded = GameData::equipments[2];
    EXPECT_FALSE(loaded.isBlank);
    EXPECT_TRUE(loaded.isEquip);
    EXPECT_EQ(loaded.characterId, 1);
    EXPECT_EQ(loaded.equipmentId, 42);
    EXPECT_EQ(loaded.equipSlot, 3);
    EXPECT_EQ(loaded.upgradeLevel, 5);
    EXPECT_EQ(loaded.updateTime, kStartTime.AddDays(-2));
    EXPECT_EQ(GameData::achievements[5].level, 1);
    EXPECT_TRUE(GameData::actions[1].isComplete);
    EXPECT_EQ(GameData::storyScore[2][4], 1500);
    EXPECT_EQ(GameData::challengeScore[1][2], 700);
    EXPECT_EQ(GameData::specialScore[1], 300);
    EXPECT_EQ(GameData::dailyBattleScore, 44);
    EXPECT_EQ(GameData::tournamentScore, 55);
    // A stored volume of 0 is a real value and must not be taken for a missing key, whose default
    // is 1.
    EXPECT_EQ(GameData::volumeMusic, 0.0f);
    EXPECT_EQ(GameData::volumeSound, 0.5f);
    EXPECT_FALSE(GameData::vibrateEnabled);
    EXPECT_EQ(GameData::stats[4], 13);
}

// However many keys an area has, its save asks the store for one flush. No field is changed here,
// so the rule holds for a save with nothing new as well.
TEST_F(GameDataStoreTest, EverySaveFlushesOnce) {
    const struct {
        const char* name;
        void (*save)();
    } saves[] = {
        {"player", GameData::SavePlayer},
        {"heroes", GameData::SaveHeroes},
        {"consumables", GameData::SaveConsumables},
        {"equipment", GameData::SaveEquipment},
        {"achievements", GameData::SaveAchievements},
        {"action rewards", GameData::SaveActionRewards},
        {"scores", GameData::SaveScores},
        {"settings", GameData::SaveSettings},
        {"stats", GameData::SaveStats},
    };
    GameData::Load();
    for (const auto& s : saves) {
        // Read anew before each save, so flushes made by Load or by earlier saves do not count.
        const int64_t before = Store().FlushCount();
        s.save();
        EXPECT_EQ(Store().FlushCount() - before, 1) << s.name;
    }
}

TEST_F(GameDataStoreTest, SavingHeroesTwiceChangesNothingTheSecondTime) {
    GameData::Load();
    GameData::characters[3].statusLevel[2] = 4;
    GameData::characters[0].isAlert = true;
    const int64_t before = Store().FlushCount();
    GameData::SaveHeroes();
    // One flush covers the whole roster, not one for each hero.
    EXPECT_EQ(Store().FlushCount() - before, 1);
    Store().CommitFrame();

    std::vector<int> first;
    const int heroes = static_cast<int>(engine::EnumCount<CharacterId>());
    // Reads 20 values for each hero: 5 single fields, 11 status levels and 4 skill levels. A
    // missing key reads as -99, which no field holds here, so a key that vanished would show up.
    const auto snapshot = [&] {
        std::vector<int> values;
        for (int h = 0; h < heroes; ++h)
            for (const char* suffix : {"_Unlock", "_Alert", "_MaxMode", "_StatusPoint", "_SkillPoint"})
                values.push_back(Store().GetInt(K("KVR_Character", h, suffix), -99));
        for (int h = 0; h < heroes; ++h) {
            for (int s = 0; s < 11; ++s)
                values.push_back(Store().GetInt(K("KVR_Character", h, K("_Status", s, "Level")), -99));
            for (int k = 0; k < 4; ++k)
                values.push_back(Store().GetInt(K("KVR_Character", h, K("_Skill", k, "Level")), -99));
        }
        return values;
    };
    first = snapshot();
    // Checks that the first save stored the changes; without this, two equal snapshots could both
    // be of old values.
    EXPECT_EQ(Store().GetInt("KVR_Character3_Status2Level"), 4);
    EXPECT_EQ(Store().GetInt("KVR_Character0_Alert"), 1);
    GameData::SaveHeroes();
    Store().CommitFrame();
    // Compares values only, so a key rewritten with the same value would not be noticed here.
    EXPECT_EQ(snapshot(), first);
}

// Stages and sub-stages count from 1, so place 0 of the tables is only padding and has no key in
// either direction.
TEST_F(GameDataStoreTest, ScoresOfRowZeroAndColumnZeroAreNeverWritten) {
    GameData::Load();
    Store().CommitFrame();
    // Every place gets a value, row 0 and column 0 included, so a key missing afterwards was
    // skipped by the save and not merely left unset.
    for (auto& row : GameData::storyScore)
        for (int& score : row) score = 9;
    for (auto& row : GameData::challengeScore)
        for (int& score : row) score = 8;
    GameData::SaveScores();

    for (const char* key : {"KVR_Score_Story_Stage0_SubStage0", "KVR_Score_Story_Stage1_SubStage0",
                            "KVR_Score_Story_Stage2_SubStage0", "KVR_Score_Story_Stage0_SubStage1",
                            "KVR_Score_Challenge_Stage0_SubStage0", "KVR_Score_Challenge_Stage0_SubStage1",
                            "KVR_Score_Challenge_Stage1_SubStage0"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
    // Story stage 1 has a sub-stage list of length 4, stage 2 of length 5; the challenge's stage 1 of 3.
    for (const char* key : {"KVR_Score_Story_Stage1_SubStage1", "KVR_Score_Story_Stage1_SubStage3",
                            "KVR_Score_Story_Stage2_SubStage4"})
        EXPECT_EQ(Store().GetInt(key, -1), 9) << key;
    // Just past the two ends: a row of length 4 has columns 0..3, so there is no sub-stage 4, and
    // the table has no row for stage 3.
    EXPECT_FALSE(Store().HasKey("KVR_Score_Story_Stage1_SubStage4"));
    EXPECT_FALSE(Store().HasKey("KVR_Score_Story_Stage3_SubStage1"));
    EXPECT_EQ(Store().GetInt("KVR_Score_Challenge_Stage1_SubStage2", -1), 8);
    EXPECT_FALSE(Store().HasKey("KVR_Score_Challenge_Stage1_SubStage3"));

    // A stored value for row 0 or column 0 is not loaded either.
    Store().SetInt("KVR_Score_Story_Stage1_SubStage0", 5);
    // Memory holds 0 and the store 5, so reading the key would change the field.
    GameData::storyScore[1][0] = 0;
    GameData::LoadScores();
    EXPECT_EQ(GameData::storyScore[1][0], 0);
}

// A size of 1 leaves only place 0, which is never saved, so the stage has no keys at all.
TEST_F(GameDataStoreTest, ARowOfLengthOneHasNoKeys) {
    auto level = std::make_unique<LevelSettings>(LevelSettings::Instance());
    level->storyStage[1].sizeSubStage = 1;
    // Must come before Load, which sizes the score tables from the settings.
    LevelSettings::Override(std::move(level));
    GameData::Load();
    Store().CommitFrame();
    GameData::storyScore[1][0] = 3;
    GameData::SaveScores();
    EXPECT_EQ(GameData::storyScore[1].size(), 1u);
    EXPECT_FALSE(Store().HasKey("KVR_Score_Story_Stage1_SubStage0"));
    EXPECT_FALSE(Store().HasKey("KVR_Score_Story_Stage1_SubStage1"));
    // The short row does not stop the walk: the stage after it still gets its keys.
    EXPECT_TRUE(Store().HasKey("KVR_Score_Story_Stage2_SubStage1"));
}

TEST_F(GameDataStoreTest, ShortOrBrokenSettingsNeverBreakTheTables) {
    // Starts from blank settings instead of a copy of the fixture's, so only the sizes and stages
    // set below are there.
    auto level = std::make_unique<LevelSettings>();
    level->sizeStoryStage = 4;                  // only two of them listed
    level->storyStage = {Stage(3), Stage(-2)};  // a negative size gives an empty row
    level->sizeChallengeStage = -1;
    level->sizeSpecialStage = 3;  // none listed
    LevelSettings::Override(std::move(level));
    auto equipment = std::make_unique<EquipmentSettings>();
    equipment->inventorySlot = -5;
    EquipmentSettings::Override(std::move(equipment));

    GameData::Load();
    // The declared size gives the number of rows, and the listed stages give their lengths: rows 0
    // and 1 come from the list with 3 and 0 places, while rows 2 and 3 have no stage and stay
    // empty.
    ASSERT_EQ(GameData::storyScore.size(), 4u);
    EXPECT_EQ(GameData::storyScore[0].size(), 3u);
    EXPECT_TRUE(GameData::storyScore[1].empty());
    EXPECT_TRUE(GameData::storyScore[3].empty());
    EXPECT_TRUE(GameData::challengeScore.empty());
    // Special stages hold one score each, so the declared size alone is enough.
    EXPECT_EQ(GameData::specialScore.size(), 3u);
    EXPECT_TRUE(GameData::equipments.empty());
    // Nothing is checked after these calls; they must simply get through empty tables and empty
    // rows.
    GameData::SaveScores();
    GameData::SaveEquipment();
}

TEST_F(GameDataStoreTest, ASavedHeroOutsideTheRosterFallsBackToTheStartHero) {
    // One below the first hero, one past the last, and far beyond. All give the start hero, so the
    // value is not clamped to the nearest end as the stage progress is.
    for (int stored : {-1, static_cast<int>(engine::EnumCount<CharacterId>()), 1 << 30}) {
        SCOPED_TRACE(stored);
        // The store is not emptied between cases; the same keys are just written over.
        ResetGameData();
        WriteValidSave();
        Store().SetInt("KVR_Player_Character", stored);
        engine::LogCapture log;
        GameData::Load();
        EXPECT_EQ(GameData::playerCharacter, kStartHero);
    }
}

// A start hero outside the roster in the settings: a new save (and a save missing its hero keys) plays
// hero 0, and hero 0 is the one unlocked, so the player never stands on a locked hero.
TEST_F(GameDataStoreTest, AStartHeroOutsideTheRosterMakesHeroZeroTheStartHero) {
    for (int start : {-1, static_cast<int>(engine::EnumCount<CharacterId>())}) {
        for (bool newSave : {true, false}) {
            SCOPED_TRACE(::testing::Message() << start << (newSave ? " new save" : " missing keys"));
            TearDown();
            SetUp();
            auto settings = std::make_unique<GameSettings>(GameSettings::Instance());
            settings->chracterStart = start;
            GameSettings::Override(std::move(settings));
            // The valid save has no hero keys, so here the defaults of the load choose the start
            // hero, while in the other case the writing of the new save does.
            if (!newSave) WriteValidSave();
            engine::LogCapture log;
            GameData::Load();
            if (newSave) {
                // The odd fallback tells a stored 0 from a missing key.
                EXPECT_EQ(Store().GetInt("KVR_Player_Character", -12345), 0);
            }
            EXPECT_EQ(GameData::playerCharacter, 0);
            for (size_t h = 0; h < GameData::characters.size(); ++h) {
                EXPECT_EQ(GameData::characters[h].isUnlock, h == 0) << h;
                EXPECT_EQ(GameData::characters[h].isAlert, h == 0) << h;
            }
        }
    }
}

// The fixture has four consumables, ids 0..3, so 4 is the first id past the end and -1 lies below
// the start.
TEST_F(GameDataStoreTest, AddConsumableAddsOneAndIgnoresUnknownIds) {
    GameData::Load();
    GameData::consumables[2].amount = 4;
    GameData::AddConsumable(2);
    EXPECT_EQ(GameData::consumables[2].amount, 5);
    // Capturing begins after the valid call, so the two lines counted below can only come from the
    // two unknown ids.
    engine::LogCapture log;
    GameData::AddConsumable(4);
    GameData::AddConsumable(-1);
    for (const auto& c : GameData::consumables) EXPECT_GE(c.amount, 0);
    EXPECT_EQ(log.Count("does not exist"), 2u);
}

}  // namespace
}  // namespace game::testing
