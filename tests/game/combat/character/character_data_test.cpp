// The fighter's data: the one field list, defaults, cloning, status arrays and the queries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "character_fixture.h"
#include "engine/core/json_data.h"
#include "game/data/settings/skill_settings.h"

namespace game::testing {
namespace {

// Runs the record's own field list with a visitor that gathers names in place of values, so the
// same helper serves the fighter and its forms. The result holds views, so the text of the names
// must outlive the collector.
std::vector<std::string_view> NamesOf(auto& record) {
    engine::FieldNameCollector names;
    record.Fields(names);
    return names.names;
}

// The positions pin the order as well as the names. A field added ahead of "setting" moves it from
// 47 to 48 and shifts the later positions too, so the count and those indices have to change
// together.
TEST(CharacterFieldsTest, OneListNamesEveryFieldInDeclarationOrder) {
    Character c;
    auto names = NamesOf(c);
    // Every field but the run-time sound routine handle, which is no data.
    ASSERT_EQ(names.size(), 120u);
    EXPECT_EQ(names.front(), "animator");
    EXPECT_EQ(names[29], "playerMode");
    EXPECT_EQ(names[47], "setting");
    EXPECT_EQ(names[96], "buffs");
    EXPECT_EQ(names[97], "aliveTime");
    EXPECT_EQ(names.back(), "state");
    Character::Setting s;
    auto settingNames = NamesOf(s);
    ASSERT_EQ(settingNames.size(), 102u);
    EXPECT_EQ(settingNames[11], "bonusStatus");
    EXPECT_EQ(settingNames.back(), "skillUltimateTriggeredEffect");
}

// The defaults are read through the written dump, so a wrong field name fails here as well as a
// wrong value. Enums are written by name, which is why the first skill is compared as text.
TEST(CharacterFieldsTest, NewFormAndFighterHaveTheAuthoredDefaults) {
    Character::Setting s;
    const nlohmann::json dump = engine::WriteValue(s);
    const std::pair<const char*, double> expected[] = {
        {"autoTransformHpRate", 10},
        {"transformDelay", 20},
        {"transformActionDelay", 1},
        {"minNextActionTime", 0.5},
        {"maxNextActionTime", 1.5},
        {"backwardMinRange", 250},
        {"backwardMaxRange", 500},
        {"dashSpeedMultiple", 2},
        {"escapeMinRange", 300},
        {"escapeMaxRange", 600},
        {"blinkMoveDelay", 1},
        {"teleportedMaxRange", 750},
        {"jumpForce", 500},
        {"jumpMax", 1},
        {"continuousAttackDelay", 10},
        {"continuousAttackHit", 3},
        {"continuousFireMaxHit", 5},
        {"skill1Lv", 1},
        {"skillUltimateLv", 1},
        {"duration", 0},
    };
    for (const auto& [name, value] : expected) EXPECT_NEAR(dump[name].get<double>(), value, 1e-6) << name;
    EXPECT_EQ(dump["skill1Name"], "KnightSlash");
    EXPECT_TRUE(dump["bonusStatus"].empty());

    Character c;
    EXPECT_EQ(c.bossBarLevel, 1);
    EXPECT_EQ(c.state, Character::State::IDLE);
    EXPECT_EQ(c.skillState, Character::State::IDLE);
    EXPECT_TRUE(c.setting.empty());
    // Index 10 is the last valid status: the five arrays hold eleven entries from construction on,
    // before any set-up has run.
    for (auto* values : {&c.baseStatus, &c.equipmentStatus, &c.buffStatus, &c.modeStatus, &c.summonStatus})
        EXPECT_EQ(*values, std::vector<int>(11, 0));
}

struct CharacterDataTest : FighterWorld {};

// Values must be copied, but handles must be redirected: a handle copied as it stands would still
// point into the original's tree, and the copy would move the original's parts. The IsChildOf
// checks tell the two apart.
TEST_F(CharacterDataTest, CloneCopiesFormsAndPointsItsHandlesAtTheCopy) {
    Character& original = AddFighter({}, [](Character& c) {
        c.setting[0].jumpForce = 777;
        c.setting.emplace_back().animLib = "second";
        c.baseStatus[2] = 42;
        c.characterTag = Character::Side::Enemy;
    });
    auto& copy = engine.scene().Instantiate(original.gameObject());
    auto* c = copy.GetComponent<Character>();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->setting.size(), 2u);
    EXPECT_EQ(c->setting[0].jumpForce, 777);
    EXPECT_EQ(c->setting[1].animLib, "second");
    EXPECT_EQ(c->baseStatus[2], 42);
    EXPECT_EQ(copy.tag(), "Enemy");
    EXPECT_TRUE(c->animator->transform().IsChildOf(copy.transform()));
    EXPECT_TRUE(c->bottomPoint->IsChildOf(copy.transform()));
}

// An array of the wrong length is dropped whole, neither cut nor padded: ten or twelve sevens
// become eleven zeros, and only eleven sevens survive.
TEST_F(CharacterDataTest, StatusArraysOfTheWrongLengthBecomeElevenZeros) {
    for (size_t length : {10u, 11u, 12u}) {
        Character& c = AddFighter({}, [length](Character& f) {
            f.baseStatus.assign(length, 7);
            f.summonStatus.assign(length, 7);
        });
        const std::vector<int> expected = length == 11 ? std::vector<int>(11, 7) : std::vector<int>(11, 0);
        EXPECT_EQ(c.baseStatus, expected) << length;
        EXPECT_EQ(c.summonStatus.size(), 11u);
    }
}

// The kind chooses which base is used, and the bonuses are the same for both: 100 + 10 + 5 + 1 =
// 116 from the fighter's own base, 30 + 10 + 5 + 1 = 46 from the summon's.
TEST_F(CharacterDataTest, EffectiveStatusAddsTheKindsBaseAndTheBonuses) {
    Character& c = AddFighter();
    c.baseStatus[2] = 100;
    c.summonStatus[2] = 30;
    c.equipmentStatus[2] = 10;
    c.buffStatus[2] = 5;
    c.modeStatus[2] = 1;
    EXPECT_EQ(c.getStatus(StatusType::Attack), 116);
    c.characterMode = Character::CharacterKind::Summon;
    EXPECT_EQ(c.getStatus(StatusType::Attack), 46);
    EXPECT_EQ(c.getStatus(static_cast<StatusType>(11)), 0);  // out of the table: logged, 0
}

// Units are added as they stand, while a percentage is taken from the base of the current kind and
// rounded up: 15% of 101 gives 16, and 15% of 10 gives 2.
TEST_F(CharacterDataTest, FormBonusInUnitsOrPercentRoundedUp) {
    Character& c = AddFighter({}, [](Character& f) {
        f.setting[0].bonusStatus.resize(11);
        f.setting[0].bonusStatus[0] = {ValueUnit::Unit, 50};
        f.setting[0].bonusStatus[2] = {ValueUnit::Percent, 15};
        f.baseStatus[2] = 101;
        f.equipmentStatus[2] = 0;
        f.summonStatus[2] = 10;
    });
    EXPECT_EQ(c.modeStatus[0], 50);
    EXPECT_EQ(c.modeStatus[2], 16);  // 15.15 rounds up
    c.characterMode = Character::CharacterKind::Summon;
    // The form's bonus is stored, not worked out on each read, so after a change of kind it has to
    // be computed again; until then it holds the 16 taken from the other base.
    c.setModeStatus();
    EXPECT_EQ(c.modeStatus[2], 2);  // 1.5 of the summon's own base rounds up
}

TEST_F(CharacterDataTest, FormBonusListTooShortCountsTheRestAsZero) {
    Character& c = AddFighter({}, [](Character& f) {
        f.setting[0].bonusStatus = {{ValueUnit::Unit, 9}};
        // The old threes make the check meaningful: a zero at index 10 shows that entries beyond
        // the short list are overwritten, not skipped.
        f.modeStatus.assign(11, 3);
    });
    EXPECT_EQ(c.modeStatus[0], 9);
    EXPECT_EQ(c.modeStatus[10], 0);
}

TEST_F(CharacterDataTest, SmallQueries) {
    Character& c = AddFighter();
    EXPECT_TRUE(c.isMaxTransform());  // a single form is already the last
    c.setting.emplace_back();
    EXPECT_FALSE(c.isMaxTransform());
    c.sp = 0;
    EXPECT_FALSE(c.isSpEnough(1));
    EXPECT_TRUE(c.isSpEnough(0));
    c.ignoreSp = true;
    EXPECT_TRUE(c.isSpEnough(1000));
    c.aliveTime = 2;
    // The end moment still counts as delayed: at time 2 a delay until 2 holds, and one until 1.9
    // is over.
    EXPECT_TRUE(c.isDelayed(2));
    EXPECT_FALSE(c.isDelayed(1.9f));
    c.maxHp = 0;
    EXPECT_EQ(c.getHpRatio(), 0);  // no maximum yet: empty, not a division by zero
    c.maxHp = 200, c.hp = 50;
    EXPECT_FLOAT_EQ(c.getHpRatio(), 0.25f);
    c.maxSp = 0;
    EXPECT_EQ(c.getSpRatio(), 0);  // the same guard on spirit
    c.maxSp = 80, c.sp = 20;
    EXPECT_FLOAT_EQ(c.getSpRatio(), 0.25f);
}

// Skill settings and the player's saved heroes are global, so they are replaced for each test and
// put back in the destructor, which runs even when an ASSERT ends the test early.
struct SkillLevelTest : CharacterDataTest {
    SkillLevelTest() {
        auto skills = std::make_unique<SkillSettings>();
        // One entry per skill id keeps indexing by id in range; only KnightGuardian is given a cap
        // here.
        skills->skill.resize(engine::EnumCount<SkillId>());
        skills->skill[static_cast<size_t>(SkillId::KnightGuardian)].maxLevel = 5;
        SkillSettings::Override(std::move(skills));
        savedHeroes = GameData::characters;
        savedHero = GameData::playerCharacter;
        GameData::characters.assign(1, {});
        // The third slot is saved as 9, above the cap of 5, so that capping shows.
        GameData::characters[0].skillLevel = {1, 1, 9, 1};
        GameData::playerCharacter = 0;
    }
    ~SkillLevelTest() override {
        SkillSettings::Unload();
        GameData::characters = savedHeroes;
        GameData::playerCharacter = savedHero;
    }
    std::vector<GameData::CharacterData> savedHeroes;
    int savedHero = 0;
};

// The cap applies when the fighter refers to the player's levels or is the Player kind; either is
// enough. The authored 8 and the saved 9 both end at 5, so the next test settles which of them is
// read. An unknown slot gives level 1.
TEST_F(SkillLevelTest, PlayerLevelsAreCappedAndAuthoredLevelsAreNot) {
    Character& c = AddFighter({}, [](Character& f) {
        f.setting[0].skill3Name = SkillId::KnightGuardian;
        f.setting[0].skill3Lv = 8;
    });
    EXPECT_EQ(c.getSkillLv(SkillSlot::Skill3), 8);  // an enemy keeps its authored level above the cap
    c.referPlayerSkillLevel = true;
    EXPECT_EQ(c.getSkillLv(SkillSlot::Skill3), 5);
    c.referPlayerSkillLevel = false;
    c.characterMode = Character::CharacterKind::Player;
    EXPECT_EQ(c.getSkillLv(SkillSlot::Skill3), 5);
    EXPECT_EQ(c.getSkillLv(static_cast<SkillSlot>(7)), 1);
}

// Eight different levels, all below the cap of 10, mean that a result can come from one slot and
// one source only. Reading a neighbouring slot, or the saved level in place of the authored one,
// gives a wrong number.
TEST_F(SkillLevelTest, EachSlotReadsItsOwnLevel) {
    const SkillId names[] = {SkillId::KnightSlash, SkillId::KnightRushingBlade, SkillId::KnightGuardian,
                             SkillId::KnightAscension};
    auto skills = std::make_unique<SkillSettings>();
    skills->skill.resize(engine::EnumCount<SkillId>());
    for (SkillId id : names) skills->skill[static_cast<size_t>(id)].maxLevel = 10;
    SkillSettings::Override(std::move(skills));
    // The saved levels are held in slot order, with the ultimate last.
    GameData::characters[0].skillLevel = {6, 7, 8, 9};
    Character& c = AddFighter({}, [&](Character& f) {
        Character::Setting& form = f.setting[0];
        form.skill1Name = names[0], form.skill1Lv = 2;
        form.skill2Name = names[1], form.skill2Lv = 3;
        form.skill3Name = names[2], form.skill3Lv = 4;
        form.skillUltimateName = names[3], form.skillUltimateLv = 5;
    });
    struct Case {
        SkillSlot slot;
        int authored, saved;
    };
    const Case cases[] = {{SkillSlot::Skill1, 2, 6},
                          {SkillSlot::Skill2, 3, 7},
                          {SkillSlot::Skill3, 4, 8},
                          {SkillSlot::Ultimate, 5, 9}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(k.slot)));
        c.referPlayerSkillLevel = false;
        EXPECT_EQ(c.getSkillLv(k.slot), k.authored);
        c.referPlayerSkillLevel = true;
        EXPECT_EQ(c.getSkillLv(k.slot), k.saved);
    }
}

}  // namespace
}  // namespace game::testing
