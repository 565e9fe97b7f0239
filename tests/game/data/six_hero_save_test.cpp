// A save written by the game when it shipped six heroes, loaded by the game with the whole roster: it is
// read as it is (no new save over it), every field of the six heroes keeps its stored value, and every
// later hero starts as a new save starts it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "game_data_fixture.h"
#include "store_rows.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using test_support::ReadStoreRows;
using test_support::StoredLiteral;
using test_support::StoreRows;

// The rows of a played save of the six-hero game (key, type column, SQLite type, SQL literal), as that
// game stored them for the fixture's settings: some heroes bought and raised, the knight's second form
// unlocked.
const fs::path kSixHeroSave = fs::path(BRAWL_TEST_SOURCE_DIR) / "game/data/six_hero_save_rows.txt";
constexpr int kOldHeroes = 6;

class SixHeroSaveTest : public GameDataFileTest {
  protected:
    SixHeroSaveTest() : GameDataFileTest("six_hero_save") {}

    // Writes the old game's rows into a store file of the store's own table.
    void WriteOldSave() {
        std::ifstream in(kSixHeroSave);
        ASSERT_TRUE(in) << kSixHeroSave;
        std::ostringstream sql;
        sql << "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string key, type, sqlType, literal;
            std::getline(fields, key, '\t');
            std::getline(fields, type, '\t');
            std::getline(fields, sqlType, '\t');
            std::getline(fields, literal);
            sql << "INSERT INTO kv VALUES('" << key << "', " << type << ", " << literal << ");";
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

std::string HeroKey(int hero, const std::string& field) {
    return "KVR_Character" + std::to_string(hero) + "_" + field;
}

// The hero's fields as the store spells their values, in one line, for comparing a hero with its rows.
std::string HeroFields(const GameData::CharacterData& h) {
    std::ostringstream out;
    out << h.isUnlock << ' ' << h.isAlert << ' ' << h.maxMode << ' ' << h.statusPoint << ' ' << h.skillPoint;
    for (int level : h.statusLevel) out << ' ' << level;
    for (int level : h.skillLevel) out << ' ' << level;
    return out.str();
}

std::string StoredHeroFields(const StoreRows& rows, int hero) {
    std::ostringstream out;
    out << StoredLiteral(rows, HeroKey(hero, "Unlock")) << ' ' << StoredLiteral(rows, HeroKey(hero, "Alert"))
        << ' ' << StoredLiteral(rows, HeroKey(hero, "MaxMode")) << ' '
        << StoredLiteral(rows, HeroKey(hero, "StatusPoint")) << ' '
        << StoredLiteral(rows, HeroKey(hero, "SkillPoint"));
    for (int s = 0; s < 11; ++s)
        out << ' ' << StoredLiteral(rows, HeroKey(hero, "Status" + std::to_string(s) + "Level"));
    for (int k = 0; k < 4; ++k)
        out << ' ' << StoredLiteral(rows, HeroKey(hero, "Skill" + std::to_string(k) + "Level"));
    return out.str();
}

TEST_F(SixHeroSaveTest, LoadsWithoutAResetKeepingTheSixHeroesAndStartingTheRestAsNew) {
    WriteOldSave();
    const StoreRows old = ReadStoreRows(file);
    ASSERT_EQ(StoredLiteral(old, HeroKey(kOldHeroes - 1, "Unlock")), "1");
    ASSERT_EQ(StoredLiteral(old, HeroKey(kOldHeroes, "Unlock")), "");  // the old game had no seventh hero

    engine::LogCapture log;
    ASSERT_TRUE(Store().OpenFile(file));
    GameData::Load();
    Store().CommitFrame();

    EXPECT_FALSE(log.Contains("DATA : INIT DATA"));
    EXPECT_FALSE(fs::exists(file.string() + ".reset-1"));
    EXPECT_EQ(GameData::coin, 730);
    EXPECT_EQ(GameData::playerCharacter, 3);
    EXPECT_EQ(GameData::storyStage, 2);

    ASSERT_EQ(GameData::characters.size(), engine::EnumCount<CharacterId>());
    for (int h = 0; h < kOldHeroes; ++h)
        EXPECT_EQ(HeroFields(GameData::characters[static_cast<size_t>(h)]), StoredHeroFields(old, h))
            << "hero " << h;
    // A new hero: locked, not announced, first form only, no points, every level 1.
    std::string fresh = "0 0 1 0 0";
    for (int level = 0; level < 11 + 4; ++level) fresh += " 1";
    for (size_t h = kOldHeroes; h < GameData::characters.size(); ++h)
        EXPECT_EQ(HeroFields(GameData::characters[h]), fresh) << "hero " << h;

    // Loading rewrites none of the old rows; the first save of the heroes adds the later heroes' rows at
    // their defaults and leaves the six heroes' rows as they were.
    EXPECT_EQ(ReadStoreRows(file), old);
    GameData::SaveHeroes();
    Store().CommitFrame();
    const StoreRows after = ReadStoreRows(file);
    size_t added = 0;
    for (const auto& [key, row] : after) {
        auto it = old.find(key);
        if (it != old.end()) {
            EXPECT_EQ(row, it->second) << key;
            continue;
        }
        ++added;
        EXPECT_EQ(key.rfind("KVR_Character", 0), 0u) << key;
    }
    EXPECT_EQ(added, (engine::EnumCount<CharacterId>() - kOldHeroes) * (5 + 11 + 4));
    EXPECT_EQ(
        StoredLiteral(after, HeroKey(static_cast<int>(engine::EnumCount<CharacterId>()) - 1, "MaxMode")),
        "1");
    ResetGameData();
    Store().Reset();
    ASSERT_TRUE(Store().OpenFile(file));
    GameData::Load();
    for (int h = 0; h < kOldHeroes; ++h)
        EXPECT_EQ(HeroFields(GameData::characters[static_cast<size_t>(h)]), StoredHeroFields(old, h))
            << "hero " << h;
}

}  // namespace
}  // namespace game::testing
