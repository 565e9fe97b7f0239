// The headless fight scene: the hero, played by its AI, fights the shipped enemies to the death, and
// everything a fight is made of happens along the way: blows both ways, a combo, a skill, a death with
// its recycling, drops collected into the level's totals, a buff picked up, and a frame with fighters,
// a projectile and a popup. The same seed gives the same fight, step by step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_service.h"
#include "fight_scene.h"
#include "game/combat/fire.h"
#include "screenshots.h"
#include "test_world.h"

namespace game::testing {
namespace {

using State = Character::State;
using testing_support::FightScene;

constexpr int kMaxSteps = 60 * 50;  // a minute of game time
// Steps after the last death for the drops to land, be collected and the dead to go back to the pool.
constexpr int kSettleSteps = 5 * 50;
// A seed whose fight shows it all: a drop is collected only if the hero happens to walk over it, and a
// combo needs the brawler to live long enough to swing one.
constexpr uint32_t kSeed = 26;

// The projectiles the fighters of the scene shoot (melee swings are hit objects, not projectiles).
const char* const kProjectiles[] = {"fire_arrow", "fire_dart", "fire_pierce", "fire_clash"};

// Projectiles still flying: a hit object that has struck hides its look and switches its collider off
// while it waits to go back to the pool.
int ProjectilesInFlight(const engine::Scene& scene) {
    int count = 0;
    for (const Fire* fire : scene.FindObjectsOfType<Fire>()) {
        const auto* collider = fire->GetComponent<engine::Collider>();
        if (!collider || !collider->enabled()) continue;
        for (std::string_view name : kProjectiles) count += fire->gameObject().name() == name ? 1 : 0;
    }
    return count;
}

// What the fight showed, gathered step by step.
struct Seen {
    bool heroHurt = false;
    bool enemyHurt = false;
    bool combo = false;
    bool buffTaken = false;
    bool shot = false;
    int aliveFightersAtShot = 0;
    int projectilesAtShot = 0;
    int popupsAtShot = 0;
};

struct FightSceneTest : testing_support::TestWorld {
    engine::PhysicsWorld& world = engine.AddService<engine::PhysicsWorld>();
    engine::RenderService& window = engine::AddRenderServices(engine, {.headless = true, .vsync = false});
    FightScene fight;
    static constexpr int kStepsShowing = 6;
    int showing = 0;

    // Written with the other screenshots, for a person to look at.
    static std::filesystem::path ShotPath() { return test_support::ScreenshotDir() / "fight_test.png"; }

    // Runs the fight until every enemy is down and a little longer, noting what happened.
    Seen Run() {
        Seen seen;
        std::vector<int> hp;
        for (Character* c : fight.Fighters()) hp.push_back(c->hp);
        int settle = kSettleSteps;
        for (int step = 0; step < kMaxSteps && settle > 0; ++step) {
            engine.RunFixedSteps(1);
            const std::vector<Character*> fighters = fight.Fighters();
            for (size_t i = 0; i < fighters.size(); ++i) {
                if (fighters[i]->hp < hp[i]) (i == 0 ? seen.heroHurt : seen.enemyHurt) = true;
                hp[i] = fighters[i]->hp;
                if (fighters[i]->state == State::ATK_COMBO || fighters[i]->state == State::ATK_COMBO_FINAL)
                    seen.combo = true;
            }
            if (fight.hero->getBuffIndex(FightScene::kDroppedBuff) >= 0) seen.buffTaken = true;
            if (!seen.shot) TakeShotIfEverythingShows(seen);
            if (fight.Over()) --settle;
        }
        return seen;
    }

    void TakeShotIfEverythingShows(Seen& seen) {
        int alive = 0;
        for (Character* c : fight.Fighters()) alive += c->isAlive() ? 1 : 0;
        const int projectiles = ProjectilesInFlight(engine.scene());
        const int popups = Pool::CountSpawned(FightScene::Template("popup"));
        // A few steps in a row, so the projectile has left its shooter's hands when the frame is kept.
        showing = alive >= 2 && projectiles > 0 && popups > 0 ? showing + 1 : 0;
        if (showing < kStepsShowing) return;
        test_support::SaveScreenshot(window, "fight_test");
        seen.shot = true;
        seen.aliveFightersAtShot = alive;
        seen.projectilesAtShot = projectiles;
        seen.popupsAtShot = popups;
    }
};

TEST_F(FightSceneTest, HeroFightsTheShippedEnemiesToTheDeath) {
    ASSERT_TRUE(fight.Start(engine, kSeed));
    Character& hero = *fight.hero;
    EXPECT_TRUE(hero.isPlayer());
    EXPECT_EQ(hero.controlMode, Character::ControlSource::AI);

    const Seen seen = Run();

    ASSERT_TRUE(fight.EnemiesDead()) << "the hero has " << hero.hp << " hp left";
    EXPECT_TRUE(hero.isAlive());
    EXPECT_TRUE(seen.heroHurt);
    EXPECT_TRUE(seen.enemyHurt);
    EXPECT_TRUE(seen.combo);
    const int skills = fight.level->actionCounts[static_cast<size_t>(ActionType::Skill1)] +
                       fight.level->actionCounts[static_cast<size_t>(ActionType::Skill2)] +
                       fight.level->actionCounts[static_cast<size_t>(ActionType::Skill3)] +
                       fight.level->actionCounts[static_cast<size_t>(ActionType::Ultimate)];
    EXPECT_GT(skills, 0);
    EXPECT_EQ(fight.level->enemyDeaths, 2);

    // The dead went back to their pools, inactive, ready for the next wave.
    for (const char* name : FightScene::kEnemies) {
        EXPECT_EQ(Pool::CountSpawned(FightScene::Template(name)), 0) << name;
        EXPECT_EQ(Pool::CountPooled(FightScene::Template(name)), 2) << name;
    }
    for (const auto& enemy : fight.enemies) EXPECT_FALSE(enemy->gameObject().activeSelf());

    // Their drops were collected: currency in the level's totals, the buff on the hero.
    EXPECT_GT(Level::coin, 0);
    EXPECT_TRUE(seen.buffTaken);
    for (const char* pickUp : {"item_coin", "buff_brave_power"})
        EXPECT_EQ(Pool::CountSpawned(FightScene::Template(pickUp)), 0) << pickUp;

    ASSERT_TRUE(seen.shot);
    EXPECT_GE(seen.aliveFightersAtShot, 2);
    EXPECT_GT(seen.projectilesAtShot, 0);
    EXPECT_GT(seen.popupsAtShot, 0);
    EXPECT_GT(std::filesystem::file_size(ShotPath()), 1000u);
}

// The per-step checksums of a fight with the seed, headless and without drawing.
std::vector<uint64_t> FightChecksums(uint32_t seed, int steps) {
    engine::Engine engine;
    engine.AddService<engine::PhysicsWorld>();
    FightScene fight;
    std::vector<uint64_t> sums;
    if (!fight.Start(engine, seed)) return sums;
    for (int step = 0; step < steps; ++step) {
        engine.RunFixedSteps(1);
        sums.push_back(fight.Checksum());
    }
    return sums;
}

TEST(FightDeterminismTest, TheSameSeedReplaysTheSameFightStepByStep) {
    constexpr int kSteps = 30 * 50;
    const std::vector<uint64_t> first = FightChecksums(11, kSteps);
    const std::vector<uint64_t> again = FightChecksums(11, kSteps);
    ASSERT_EQ(first.size(), static_cast<size_t>(kSteps));
    ASSERT_EQ(again.size(), first.size());
    for (size_t step = 0; step < first.size(); ++step) ASSERT_EQ(first[step], again[step]) << "step " << step;
    // The checksum follows the fight: another seed makes other choices and another fight.
    EXPECT_NE(FightChecksums(12, kSteps), first);
}

}  // namespace
}  // namespace game::testing
