// The shipped hero table: one entry per hero id in id order, each named after its id; the unlock rules
// and prices the hero shop sells by; the skills each form puts in its four slots; and the art the
// generator draws for each hero, so that no two heroes look and fight the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/json_file.h"
#include "engine/render/sprite_library.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/skill_settings.h"
#include "test_world.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The last story stage a hero may wait for: the equipment locks up to it too.
constexpr int kLastUnlockStage = 13;
// Heroes owned from the start or free at once; the rest are earned.
constexpr int kMostFreeHeroes = 3;

// "DawnBlade" -> "dawn_blade": the template and art of a hero are named after its id.
std::string SnakeCase(std::string_view id) {
    std::string out;
    for (char c : id) {
        if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += '_';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

const Character& Fighter(size_t hero) {
    const engine::GameObject* root = CharacterSettings::Id()[hero].templateRef.Get();
    EXPECT_NE(root, nullptr) << CharacterSettings::Id()[hero].templateRef.name;
    return *root->GetComponent<Character>();
}

std::vector<SkillId> FormSkills(const Character::Setting& form) {
    return {form.skill1Name, form.skill2Name, form.skill3Name, form.skillUltimateName};
}

const SkillSettings::SkillDic& Skill(SkillId id) {
    return SkillSettings::Id().at(static_cast<size_t>(id));
}

TEST(HeroTable, HoldsOneEntryPerHeroInIdOrderEachNamedAfterItsId) {
    engine::Engine engine;
    const auto& heroes = CharacterSettings::Id();
    ASSERT_EQ(heroes.size(), 61u);
    ASSERT_EQ(engine::EnumCount<CharacterId>(), 61u);
    std::set<std::string> names;
    for (size_t i = 0; i < heroes.size(); ++i) {
        const std::string id(engine::EnumName(static_cast<CharacterId>(i)));
        SCOPED_TRACE(id);
        const std::string tmpl = "hero_" + SnakeCase(id);
        EXPECT_EQ(heroes[i].templateRef.name, tmpl);
        EXPECT_EQ(heroes[i].iconName, "icon_" + tmpl);
        EXPECT_TRUE(engine::SpriteLibrary::Instance().Find(heroes[i].iconName)) << heroes[i].iconName;
        EXPECT_NE(heroes[i].name, "???");
        EXPECT_NE(heroes[i].description, "???");
        EXPECT_TRUE(names.insert(heroes[i].name).second) << "two heroes are called " << heroes[i].name;
        EXPECT_TRUE(Fighter(i).playerMode);
    }
    // The first six keep their numbers: saves index heroes by them.
    EXPECT_EQ(heroes[static_cast<size_t>(CharacterId::Knight)].templateRef.name, "hero_knight");
    EXPECT_EQ(heroes[static_cast<size_t>(CharacterId::Berserker)].templateRef.name, "hero_berserker");
}

TEST(HeroTable, HeroesWaitForOneOfTheFirstThirteenStagesAndArePricedByTheirPower) {
    engine::Engine engine;
    GameData::Load();  // a new save: every hero at level 1, so a rating is the hero's own power
    const auto& heroes = CharacterSettings::Id();
    const size_t start = static_cast<size_t>(GameSettings::ChracterStart());
    EXPECT_EQ(start, static_cast<size_t>(CharacterId::Knight));  // the tutorial plays the knight
    int free = 0;
    std::map<CurrencyType, std::vector<std::pair<int, int>>> priced;  // rating, price
    std::set<UnlockCondition> rules;
    for (size_t i = 0; i < heroes.size(); ++i) {
        const auto& h = heroes[i];
        SCOPED_TRACE(h.name);
        rules.insert(h.unlockType);
        const bool waitsForStage =
            h.unlockType == UnlockCondition::Beat || h.unlockType == UnlockCondition::BeatAndBuy;
        const bool isSold =
            h.unlockType == UnlockCondition::Buy || h.unlockType == UnlockCondition::BeatAndBuy;
        if (h.unlockType == UnlockCondition::None) ++free;
        if (waitsForStage) {
            EXPECT_GE(h.stageValue, 1);
            EXPECT_LE(h.stageValue, kLastUnlockStage);
        } else {
            EXPECT_EQ(h.stageValue, 0);
        }
        if (isSold) {
            EXPECT_GT(h.priceBuy, 0);
            priced[h.priceType].push_back({GameData::HeroStatRating(static_cast<int>(i)), h.priceBuy});
        } else {
            EXPECT_EQ(h.priceBuy, 0);
        }
    }
    EXPECT_LE(free, kMostFreeHeroes);
    EXPECT_EQ(rules.size(), engine::EnumCount<UnlockCondition>()) << "every way to unlock a hero is used";
    for (auto& [currency, list] : priced) {
        SCOPED_TRACE(engine::EnumName(currency));
        std::sort(list.begin(), list.end());
        for (size_t k = 1; k < list.size(); ++k)
            if (list[k].first > list[k - 1].first) {
                EXPECT_GE(list[k].second, list[k - 1].second)
                    << "rating " << list[k].first << " costs less than rating " << list[k - 1].first;
            }
    }
}

TEST(HeroTable, EachSlotHoldsASkillOfItsKindAndTheUltimateIsTheStrongest) {
    engine::Engine engine;
    for (size_t hero = 0; hero < CharacterSettings::Id().size(); ++hero) {
        const Character& fighter = Fighter(hero);
        SCOPED_TRACE(CharacterSettings::Id()[hero].name);
        for (size_t form = 0; form < fighter.setting.size(); ++form) {
            SCOPED_TRACE("form " + std::to_string(form));
            const std::vector<SkillId> skills = FormSkills(fighter.setting[form]);
            const bool transforms = form + 1 < fighter.setting.size();
            // A form that has a next one reaches it through its ultimate; the last form cannot transform.
            EXPECT_EQ(Skill(skills[3]).type == SkillType::TransformMode, transforms);
            for (size_t slot = 0; slot < 3; ++slot) {
                EXPECT_NE(Skill(skills[slot]).type, SkillType::TransformMode) << "slot " << slot;
                EXPECT_LE(Skill(skills[slot]).requireSp, Skill(skills[3]).requireSp) << "slot " << slot;
            }
            if (transforms) {
                EXPECT_GT(fighter.setting[form].transformRequireSp, 0);
            } else {
                // Its AI would spend every decision below the threshold on the refused transformation.
                EXPECT_FALSE(fighter.setting[form].autoTransform);
            }
            if (form > 0) {
                EXPECT_GT(fighter.setting[form].duration, 0) << "a transformed form wears off";
            }
        }
    }
}

TEST(HeroTable, EverySkillLevelAHeroCanReachHasALevelEntry) {
    engine::Engine engine;
    for (size_t hero = 0; hero < CharacterSettings::Id().size(); ++hero) {
        const Character& fighter = Fighter(hero);
        SCOPED_TRACE(CharacterSettings::Id()[hero].name);
        for (const Character::Setting& form : fighter.setting) {
            // The hero's saved slot level is capped at the maximum of the skill its form puts there; a
            // fighter that does not use the saved levels plays its authored ones.
            const int authored[] = {form.skill1Lv, form.skill2Lv, form.skill3Lv, form.skillUltimateLv};
            const std::vector<SkillId> skills = FormSkills(form);
            for (size_t slot = 0; slot < skills.size(); ++slot) {
                const auto& skill = Skill(skills[slot]);
                SCOPED_TRACE(skill.name);
                EXPECT_GE(skill.maxLevel, 1);
                EXPECT_GT(skill.level.size(), static_cast<size_t>(skill.maxLevel));
                EXPECT_GE(authored[slot], 1);
                EXPECT_LE(authored[slot], skill.maxLevel);
            }
        }
    }
}

// Every fighter description of the generator, by name, without its name.
std::map<std::string, nlohmann::json> FighterDescriptions() {
    const fs::path art = fs::path(BRAWL_TEST_SOURCE_DIR) / ".." / "assets" / "art";
    std::vector<fs::path> files{art / "fighters.json"};
    for (const auto& entry : fs::directory_iterator(art / "fighters"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::map<std::string, nlohmann::json> out;
    for (const fs::path& file : files) {
        engine::LoadReport report;
        const auto doc = engine::ReadJsonFile(file, &report);
        EXPECT_TRUE(doc) << file;
        if (!doc) continue;
        for (nlohmann::json fighter : doc->at("fighters")) {
            const std::string name = fighter.at("name").get<std::string>();
            fighter.erase("name");
            EXPECT_TRUE(out.emplace(name, fighter).second) << name << " is described twice";
        }
    }
    return out;
}

TEST(HeroTable, EveryHeroHasArtForEachFormAndNoTwoHeroesShareBothArtAndSkills) {
    engine::Engine engine;
    const auto art = FighterDescriptions();
    std::map<std::string, std::string> looks;            // description -> hero
    std::map<std::set<SkillId>, std::string> skillSets;  // every skill of every form -> hero
    for (size_t hero = 0; hero < CharacterSettings::Id().size(); ++hero) {
        const std::string& name = CharacterSettings::Id()[hero].templateRef.name;
        SCOPED_TRACE(name);
        const auto desc = art.find(name);
        ASSERT_NE(desc, art.end()) << "no art for " << name;
        const Character& fighter = Fighter(hero);
        const size_t drawnForms = 1 + (desc->second.contains("forms") ? desc->second.at("forms").size() : 0);
        EXPECT_EQ(drawnForms, fighter.setting.size());
        std::set<SkillId> skills;
        for (size_t form = 0; form < fighter.setting.size(); ++form) {
            EXPECT_EQ(fighter.setting[form].animLib,
                      form == 0 ? name : name + "_form" + std::to_string(form));
            for (SkillId id : FormSkills(fighter.setting[form])) skills.insert(id);
        }
        // Stronger than "not both the same": each hero has a look and a set of skills of its own.
        const auto look = looks.emplace(desc->second.dump(), name);
        EXPECT_TRUE(look.second) << name << " looks like " << look.first->second;
        const auto set = skillSets.emplace(skills, name);
        EXPECT_TRUE(set.second) << name << " has the skills of " << set.first->second;
    }
}

}  // namespace
}  // namespace game
