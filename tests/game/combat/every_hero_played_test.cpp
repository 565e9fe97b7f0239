// Every hero of the shipped table, in each of its forms, played in Auto mode in the fight scene against
// the shipped enemies: its own AI has to deal damage and use a skill, and every state of the state table
// has to play its clip, with nothing missing on the way (no clip, template or sound is reported absent).
// A form above the first is reached the way a fight reaches it, by transforming into it. The states
// the AI does not reach in the fight (a jump or a death: no AI list of the shipped heroes asks for
// them) are entered afterwards, each forced, and have to play their clip to its end.
//
// One case per hero id, so ctest runs them side by side: 0.1 to 0.3 s each in a Debug build.
#include <gtest/gtest.h>

#include <bitset>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/sprite_animator.h"
#include "fight_scene.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/data/settings/character_settings.h"
#include "game/pool/pool.h"
#include "test_world.h"

namespace game::testing {
namespace {

using State = Character::State;
using testing_support::FightScene;

constexpr int kStates = static_cast<int>(State::DIE) + 1;
// The fight lasts until the hero has dealt damage and used a skill, at least 10 s and at most 2 minutes
// of the 50 Hz physics step (a skill of small weight in the AI's lists may take a while to be drawn).
constexpr int kLeastSteps = 10 * 50, kMostSteps = 120 * 50;
constexpr int kClipSteps = 5 * 50;  // the longest a waiting clip may take to end
using States = std::bitset<kStates>;

bool IsSkill(State s) {
    return s == State::SKILL1 || s == State::SKILL2 || s == State::SKILL3 || s == State::ULTIMATE;
}

std::string StateNames(const States& states) {
    std::string names;
    for (int s = 0; s < kStates; ++s)
        if (states[s])
            names += (names.empty() ? "" : " ") + std::string(engine::EnumName(static_cast<State>(s)));
    return names;
}

// Warnings and errors logged, but the fight scene's want of a battle HUD (it has none).
size_t ProblemsLogged(const engine::LogCapture& log) {
    constexpr const char* kNoHud = "no battle HUD in this scene";
    return log.Count(spdlog::level::warn, "") - log.Count(spdlog::level::warn, kNoHud) +
           log.Count(spdlog::level::err, "");
}

// What one form's fight showed.
struct FormFight {
    bool reachedForm = false;
    States reached;  // by the AI, in the form
    int damageDealt = 0;
    bool skillUsed = false;
};

struct EveryHeroPlayedTest : ::testing::TestWithParam<int> {
    EveryHeroPlayedTest() {
        engine::KeyValueStore::Instance().Reset();
        ResetGameData();
        GameData::Load();
    }
    ~EveryHeroPlayedTest() override {
        Character::autoPlayer = false;
        ResetGameData();
        engine::KeyValueStore::Instance().Reset();
    }

    // Starts the fight with the hero as the player's, handed to its AI by Auto mode as the level hands
    // it over.
    static bool StartFight(engine::Engine& engine, FightScene& fight, const std::string& hero, int seed) {
        if (!fight.Start(engine, static_cast<uint32_t>(seed), hero.c_str())) return false;
        Pool::Recycle(fight.enemies.back().Get());  // the first kind comes alone
        fight.enemies.pop_back();
        Character::autoPlayer = true;
        fight.hero->SetPlayer(Character::ControlSource::Manual);
        return fight.hero->controlMode == Character::ControlSource::AI;
    }

    // Transforms the hero until it stands in `form`, as a fight's transformations do (forced: the spirit
    // cost is not what is tested here).
    static bool Transform(engine::Engine& engine, Character& hero, int form) {
        for (int step = 0; step < 20 * 50 && hero.mode < form; ++step) {
            if (!hero.isTransform) {
                // A state is never restarted: the last change's clip gives way first.
                if (hero.state == State::TRANSFORM) hero.chState(State::IDLE, true);
                hero.TransformMode(true);
            }
            engine.RunFixedSteps(1);
        }
        return hero.mode == form;
    }

    // Plays the fight in Auto mode, noting what the hero did while in the form. The hero meets the
    // scene's enemies one at a time, each kind in turn (a fighter keeps its target until the target
    // falls, so with two on the stage a hero can spend the whole time chasing the one that runs). A timed
    // form that lapses is entered again, and the hero is healed when it falls to half its health, so it
    // fights to the end of the time.
    static FormFight Fight(engine::Engine& engine, FightScene& fight, int form) {
        FormFight seen;
        Character& hero = *fight.hero;
        seen.reachedForm = Transform(engine, hero, form);
        hero.setSpRate(100);  // the transformations spent it; a player's hero enters a battle with all
        std::map<const Character*, int> lastHp;
        size_t kind = 0;
        for (int step = 0; step < kMostSteps; ++step) {
            if (step >= kLeastSteps && seen.damageDealt > 0 && seen.skillUsed) break;
            if (hero.mode != form) {
                if (!Transform(engine, hero, form)) break;
                hero.setSpRate(100);  // entering the form again spent it
            }
            if (fight.EnemiesDead()) {
                // The next kind comes on the far side of the stage.
                fight.enemies.clear();
                const char* next = FightScene::kEnemies[++kind % std::size(FightScene::kEnemies)];
                if (!fight.SpawnEnemy(next, hero.transform().position().x < 0 ? 300 : -300)) break;
            }
            engine.RunFixedSteps(1);
            for (const auto& enemy : fight.enemies) {
                const auto [at, first] = lastHp.try_emplace(enemy.Get(), enemy->maxHp);
                if (enemy->hp < at->second) seen.damageDealt += at->second - enemy->hp;
                at->second = enemy->isAlive() ? enemy->hp : enemy->maxHp;  // a pooled copy comes back whole
            }
            if (hero.hp < hero.maxHp / 2) hero.setHpRate(100);
            if (hero.mode != form) continue;
            seen.reached.set(static_cast<size_t>(hero.state));
            seen.skillUsed = seen.skillUsed || IsSkill(hero.state) || hero.skillState != State::IDLE;
        }
        return seen;
    }

    // Enters each state the fight did not reach and sees its clip play; a waiting clip has to end.
    static void PlayRemainingStates(engine::Engine& engine, FightScene& fight, const States& reached) {
        Character& hero = *fight.hero;
        for (const auto& enemy : fight.enemies) enemy->gameObject().SetActive(false);
        engine.RunFixedSteps(50);  // the hero lets go of its target and stands
        for (int s = 0; s < kStates; ++s) {
            const State state = static_cast<State>(s);
            if (reached[s]) continue;
            SCOPED_TRACE(engine::EnumName(state));
            hero.chState(state, true);
            ASSERT_NE(hero.animator, nullptr);
            EXPECT_NE(hero.animator->CurrentClipData(), nullptr) << hero.animator->CurrentClip();
            if (state != State::ATK) {  // a swing plays one of its clips at random
                EXPECT_EQ(hero.animator->CurrentClip(), Character::ClipOf(state, false, 1));
            }
            if (!Character::StateWaits(state)) continue;
            int step = 0;
            for (; step < kClipSteps && hero.animationWait; ++step) engine.RunFixedSteps(1);
            EXPECT_FALSE(hero.animationWait) << "the clip never ended";
            hero.chState(State::IDLE, true);
        }
    }
};

TEST_P(EveryHeroPlayedTest, FightsInAutoModeInEachFormAndPlaysEveryStatesClip) {
    const int hero = GetParam();
    ASSERT_LT(static_cast<size_t>(hero), CharacterSettings::Id().size());
    const engine::GameObject* shipped = CharacterSettings::Id()[static_cast<size_t>(hero)].templateRef.Get();
    ASSERT_NE(shipped, nullptr);
    const std::string name = shipped->name();
    const int forms = static_cast<int>(shipped->GetComponent<Character>()->setting.size());
    GameData::playerCharacter = hero;
    for (int form = 0; form < forms; ++form) {
        SCOPED_TRACE(name + " form " + std::to_string(form));
        engine::LogCapture log;
        engine::Engine engine;
        engine.AddService<engine::PhysicsWorld>();
        FightScene fight;
        ASSERT_TRUE(StartFight(engine, fight, name, 1000 * hero + form));
        const FormFight seen = Fight(engine, fight, form);
        ASSERT_TRUE(seen.reachedForm);
        EXPECT_GT(seen.damageDealt, 0) << "reached: " << StateNames(seen.reached);
        EXPECT_TRUE(seen.skillUsed) << "reached: " << StateNames(seen.reached);
        EXPECT_TRUE(fight.hero->isAlive());
        PlayRemainingStates(engine, fight, seen.reached);
        // What the AI reached by itself, for the record of the run.
        RecordProperty("form" + std::to_string(form) + "_fought", StateNames(seen.reached));
        EXPECT_EQ(ProblemsLogged(log), 0u) << ::testing::PrintToString(log.Lines());
    }
}

// One case per hero id, so a hero added to the table is played without a change here.
INSTANTIATE_TEST_SUITE_P(ShippedHeroes, EveryHeroPlayedTest,
                         ::testing::Range(0, static_cast<int>(engine::EnumCount<CharacterId>())));

}  // namespace
}  // namespace game::testing
