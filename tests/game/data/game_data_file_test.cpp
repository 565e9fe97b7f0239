// The save store on disk: the exact rows of a new save, and every field of every area through a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "game/data/settings/status_settings.h"
#include "game_data_fixture.h"
#include "store_rows.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// The rows a first start with the fixture's settings stores, in key order (the order of the commit).
const fs::path kNewSaveGolden = fs::path(BRAWL_TEST_SOURCE_DIR) / "game/data/new_save_rows.golden";

class GameDataFileTest : public GameDataTest {
  protected:
    void SetUp() override {
        GameDataTest::SetUp();
        file = fs::temp_directory_path() / ("game_data_file_" + std::to_string(getpid()) + ".db");
        RemoveFile();
        ASSERT_TRUE(Store().OpenFile(file));
    }
    void TearDown() override {
        GameDataTest::TearDown();
        RemoveFile();
    }
    void RemoveFile() {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    }

    // Closes the store, forgets every field and opens the file again, as a new run of the game does.
    void Reopen() {
        Store().CommitFrame();
        Store().Reset();
        ResetGameData();
        ASSERT_TRUE(Store().OpenFile(file));
    }

    // One line per stored row: key, type column, SQLite type and SQL literal of the value. The date of
    // the save is the device's wall clock, so only its kind is kept.
    std::string Rows() const {
        std::ostringstream out;
        for (const auto& [key, row] : test_support::ReadStoreRows(file))
            out << key << '\t' << row.type << '\t' << row.sqlType << '\t'
                << (key == "DataDate" ? "<wall clock>" : row.literal) << '\n';
        return out.str();
    }

    fs::path file;
};

TEST_F(GameDataFileTest, ANewSaveStoresExactlyTheGoldenRows) {
    engine::Random::Instance().Seed(20240515);  // the daily-battle enemy is drawn
    GameData::Load();
    Store().CommitFrame();
    const std::string rows = Rows();

    // BRAWL_WRITE_GOLDEN=1 rewrites the golden file from the code as it is.
    if (const char* write = std::getenv("BRAWL_WRITE_GOLDEN"); write && std::string(write) == "1") {
        std::ofstream(kNewSaveGolden, std::ios::binary) << rows;
        GTEST_SKIP() << "wrote " << kNewSaveGolden;
    }
    std::ifstream in(kNewSaveGolden, std::ios::binary);
    ASSERT_TRUE(in) << kNewSaveGolden;
    std::ostringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(rows, golden.str());
}

// Every field of every saved record, in one value for comparison.
struct SavedState {
    std::vector<int> player;        // the player area's numbers, in the order of the header
    std::vector<bool> playerFlags;  // rateApp, tutorial
    std::vector<bool> heroFlags;    // isUnlock, isAlert per hero
    std::vector<int> heroNumbers;   // maxMode, statusPoint, skillPoint, status levels, skill levels per hero
    std::vector<int> consumables;
    std::vector<bool> slotFlags;   // isBlank, isEquip per slot
    std::vector<int> slotNumbers;  // characterId, equipmentId, equipSlot, upgradeLevel per slot
    std::vector<engine::DateTime> slotTimes;
    std::vector<engine::DateTimeKind> slotTimeKinds;
    std::vector<int> achievements;
    std::vector<bool> actions;
    std::vector<std::vector<int>> storyScore, challengeScore;
    std::vector<int> specialScore;
    int dailyBattleScore = 0;
    int tournamentScore = 0;
    float volumeMusic = 0;
    float volumeSound = 0;
    bool vibrateEnabled = false;
    std::vector<int> stats;

    bool operator==(const SavedState&) const = default;
};

SavedState Capture() {
    using G = GameData;
    SavedState s;
    s.player = {G::playerCharacter, G::coin,          G::diamond,         G::ruby,
                G::storyStage,      G::storySubStage, G::challengeStage,  G::challengeSubStage,
                G::guide,           G::dailyReward,   G::dailyBattleEnemy};
    s.playerFlags = {G::rateApp, G::tutorial};
    for (const auto& hero : G::characters) {
        s.heroFlags.insert(s.heroFlags.end(), {hero.isUnlock, hero.isAlert});
        s.heroNumbers.insert(s.heroNumbers.end(), {hero.maxMode, hero.statusPoint, hero.skillPoint});
        s.heroNumbers.insert(s.heroNumbers.end(), hero.statusLevel.begin(), hero.statusLevel.end());
        s.heroNumbers.insert(s.heroNumbers.end(), hero.skillLevel.begin(), hero.skillLevel.end());
    }
    for (const auto& c : G::consumables) s.consumables.push_back(c.amount);
    for (const auto& slot : G::equipments) {
        s.slotFlags.insert(s.slotFlags.end(), {slot.isBlank, slot.isEquip});
        s.slotNumbers.insert(s.slotNumbers.end(),
                             {slot.characterId, slot.equipmentId, slot.equipSlot, slot.upgradeLevel});
        s.slotTimes.push_back(slot.updateTime);
        s.slotTimeKinds.push_back(slot.updateTime.Kind());
    }
    for (const auto& a : G::achievements) s.achievements.push_back(a.level);
    for (const auto& r : G::actions) s.actions.push_back(r.isComplete);
    s.storyScore = G::storyScore;
    s.challengeScore = G::challengeScore;
    s.specialScore = G::specialScore;
    s.dailyBattleScore = G::dailyBattleScore;
    s.tournamentScore = G::tournamentScore;
    s.volumeMusic = G::volumeMusic;
    s.volumeSound = G::volumeSound;
    s.vibrateEnabled = G::vibrateEnabled;
    s.stats = G::stats;
    return s;
}

// Gives every saved field a value unlike its new-save default and unlike every other field's, so a key
// read into the wrong field, or a field not stored at all, shows. Row 0 and column 0 of the stage score
// tables have no keys and keep 0.
void ChangeEveryField() {
    using G = GameData;
    int next = 2;
    for (int* field :
         {&G::coin, &G::diamond, &G::ruby, &G::storyStage, &G::storySubStage, &G::challengeStage,
          &G::challengeSubStage, &G::guide, &G::dailyReward, &G::dailyBattleScore, &G::tournamentScore})
        *field = ++next;
    G::playerCharacter = kStartHero + 1;  // must stay a hero
    G::dailyBattleEnemy = (G::dailyBattleEnemy + 1) % kDailyBattleEnemies;
    G::rateApp = G::tutorial = true;
    for (size_t h = 0; h < G::characters.size(); ++h) {
        auto& hero = G::characters[h];
        hero.isUnlock = static_cast<int>(h) != kStartHero;
        hero.isAlert = !hero.isUnlock;  // also unlike the other flag of the same hero
        hero.maxMode = ++next;
        hero.statusPoint = ++next;
        hero.skillPoint = ++next;
        for (int& level : hero.statusLevel) level = ++next;
        for (int& level : hero.skillLevel) level = ++next;
    }
    for (auto& c : G::consumables) c.amount = ++next;
    for (size_t e = 0; e < G::equipments.size(); ++e) {
        auto& slot = G::equipments[e];
        slot = {false, true, ++next, ++next, ++next, ++next, kStartTime.AddDays(-1 - static_cast<int>(e))};
    }
    G::equipments[0].updateTime =
        engine::DateTime::FromParts(2021, 7, 8, 9, 10, 11, engine::DateTimeKind::Local);
    for (auto& a : G::achievements) a.level = ++next;
    for (auto& r : G::actions) r.isComplete = true;
    for (auto* table : {&G::storyScore, &G::challengeScore})
        for (size_t i = 1; i < table->size(); ++i)
            for (size_t j = 1; j < (*table)[i].size(); ++j) (*table)[i][j] = ++next * 100;
    for (int& score : G::specialScore) score = ++next;
    G::volumeMusic = 0.25f;
    G::volumeSound = 0.75f;
    G::vibrateEnabled = false;
    for (int& stat : G::stats) stat = ++next;
}

void SaveEveryArea() {
    GameData::SavePlayer();
    GameData::SaveHeroes();
    GameData::SaveConsumables();
    GameData::SaveEquipment();
    GameData::SaveAchievements();
    GameData::SaveActionRewards();
    GameData::SaveScores();
    GameData::SaveSettings();
    GameData::SaveStats();
}

// Ranges wide enough for ChangeEveryField's values: a load brings progress outside its range back into it.
void WidenProgressRanges() {
    auto level = std::make_unique<LevelSettings>(LevelSettings::Instance());
    level->storyStage.resize(8, Stage(10));
    level->challengeStage.resize(10, Stage(12));
    level->sizeStoryStage = static_cast<int>(level->storyStage.size());
    level->sizeChallengeStage = static_cast<int>(level->challengeStage.size());
    LevelSettings::Override(std::move(level));
    auto status = std::make_unique<StatusSettings>(StatusSettings::Instance());
    for (auto& entry : status->status) entry.maxLevel = 1'000'000;
    StatusSettings::Override(std::move(status));
    auto equipment = std::make_unique<EquipmentSettings>(EquipmentSettings::Instance());
    equipment->maxUpgradeLevel = 1'000'000;
    EquipmentSettings::Override(std::move(equipment));
    auto achievements = std::make_unique<AchievementSettings>(AchievementSettings::Instance());
    for (auto& entry : achievements->achievement) entry.sizeLevel = 1'000'000;
    AchievementSettings::Override(std::move(achievements));
}

TEST_F(GameDataFileTest, EveryChangedFieldOfEveryAreaComesBackFromTheFile) {
    WidenProgressRanges();
    GameData::Load();
    const SavedState fresh = Capture();
    ChangeEveryField();
    const SavedState changed = Capture();
    ASSERT_NE(changed, fresh);
    SaveEveryArea();
    Reopen();

    engine::LogCapture log;
    GameData::Load();
    EXPECT_FALSE(log.Contains("INIT DATA"));
    const SavedState loaded = Capture();
    // Part by part first, so a failure names what came back wrong.
    EXPECT_EQ(loaded.player, changed.player);
    EXPECT_EQ(loaded.playerFlags, changed.playerFlags);
    EXPECT_EQ(loaded.heroFlags, changed.heroFlags);
    EXPECT_EQ(loaded.heroNumbers, changed.heroNumbers);
    EXPECT_EQ(loaded.slotFlags, changed.slotFlags);
    EXPECT_EQ(loaded.slotNumbers, changed.slotNumbers);
    EXPECT_EQ(loaded.slotTimes, changed.slotTimes);
    EXPECT_EQ(loaded.slotTimeKinds, changed.slotTimeKinds);
    EXPECT_EQ(loaded.storyScore, changed.storyScore);
    EXPECT_EQ(loaded.challengeScore, changed.challengeScore);
    EXPECT_EQ(loaded.stats, changed.stats);
    EXPECT_TRUE(loaded == changed);

    // Saving what was loaded rewrites the same rows.
    const std::string rows = Rows();
    SaveEveryArea();
    Store().CommitFrame();
    EXPECT_EQ(Rows(), rows);
}

}  // namespace
}  // namespace game::testing
