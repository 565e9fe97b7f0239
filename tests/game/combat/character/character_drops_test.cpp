// A fighter's drops, its use of consumables, the turn of its effects and the fade of its sound.
#include <gtest/gtest.h>

#include "../pickup_fixture.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "game/pool/pool.h"

namespace game::testing {
namespace {

// Fighters are built in a pickup world, one state or method is driven by hand, and the result is
// read from counters, stock and audio sources. Drop tests script the random draws and compare how
// many coin copies the pool has handed out. Consumable tests move the hero's aliveTime directly,
// so no engine steps are needed to pass a waiting time. Sound tests do run fixed steps, because a
// fade is a routine that advances with them. Settings, pool, stock and random script are shared
// state, so each fixture sets the values its tests depend on.
struct DropsTest : PickupWorld {
    DropsTest() {
        // The override starts as a copy of the current settings, so only the coin template differs
        // from what the world already uses.
        auto game = std::make_unique<GameSettings>(GameSettings::Instance());
        game->itemCoinTemplate = engine::TemplateRef{kCoinTemplate};
        GameSettings::Override(std::move(game));
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<engine::GameObject>(kCoinTemplate));
        // The raw pointer stays valid after the tree is moved into the library, because the object
        // itself lives on the heap behind its unique_ptr.
        coinTemplate = tree->objects.back().get();
        coinTemplate->AddComponent<Item>();
        tree->roots.push_back(coinTemplate);
        engine::TemplateLibrary::Instance().Add(kCoinTemplate, std::move(tree));
        Pool::CreatePool(coinTemplate, 1);  // so the pool counts the copies it hands out
    }
    // The random source is a singleton, so draws left over from a failed case would otherwise be
    // handed to the next test.
    ~DropsTest() override { engine::Random::Instance().ClearScript(); }

    static constexpr const char* kCoinTemplate = "TestCoinItem";
    engine::GameObject* coinTemplate = nullptr;
};

TEST_F(DropsTest, EachDropRollsOnceAndARateOf100AlwaysDrops) {
    struct Case {
        float rate, draw;
        bool drops;
    };
    // A drop needs a draw strictly below the rate: 49.9 passes for 50, 50 does not, and 0 fails
    // even for a draw of 0. The draw can be 100 itself, where 100 < 100 would fail, so a rate of
    // 100 needs its own rule to be certain.
    const Case cases[] = {
        {100, 100.f, true}, {150, 100.f, true}, {50, 49.9f, true}, {50, 50.f, false}, {0, 0.f, false}};
    Character& enemy = AddOther(Character::Side::Enemy, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rate << " drawn " << c.draw);
        enemy.drops = {{.dropRate = c.rate, .itemType = RewardType::Coin, .itemValue = 7}};
        // Copies from earlier cases stay spawned, so each case counts the difference.
        const int before = Pool::CountSpawned(coinTemplate);
        engine::Random::Instance().Script({c.draw});
        enemy.Drops();
        // An empty script proves that the draw was taken even when the rate alone decides the
        // result.
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
        EXPECT_EQ(Pool::CountSpawned(coinTemplate) - before, c.drops ? 1 : 0);
    }
}

TEST_F(DropsTest, AKindWithoutATemplateDropsNothingQuietly) {
    engine::LogCapture log;
    Character& enemy = AddOther(Character::Side::Enemy, 0);
    // Both rates are 100, so the unscripted draws cannot be the reason that nothing appears.
    enemy.drops = {{.dropRate = 100, .itemType = RewardType::Ruby, .itemValue = 1},
                   {.dropRate = 100, .dropType = Character::DropKind::Buff, .buff = BuffId::Regeneration}};
    enemy.Drops();
    EXPECT_EQ(Pool::CountSpawned(coinTemplate), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DropsTest, BonusDropsAreAddedOnceAndAPooledFighterKeepsThem) {
    Character& enemy = AddOther(Character::Side::Enemy, 0);
    // The list and its separate count are emptied together, so what is found later comes from the
    // bonus alone.
    enemy.drops.clear();
    enemy.sizeDrops = 0;
    const std::vector<LevelSettings::Bonus> bonus = {
        {.dropRate = 30,
         .itemType = RewardType::Consumable,
         .itemValue = 2,
         .consumable = ConsumableId::support02BasicHealKit},
        {.dropRate = 5, .itemType = RewardType::Diamond, .itemValue = 1}};
    enemy.AddBonusDrops(bonus);
    // Switching the object off and on stands for a return to the pool and a reuse. The second
    // AddBonusDrops must then leave two entries, not four.
    enemy.gameObject().SetActive(false);
    enemy.gameObject().SetActive(true);
    enemy.AddBonusDrops(bonus);
    ASSERT_EQ(enemy.drops.size(), 2u);
    EXPECT_EQ(enemy.sizeDrops, 2);
    EXPECT_EQ(enemy.drops[0].dropType, Character::DropKind::Item);
    EXPECT_EQ(enemy.drops[0].consumable, ConsumableId::support02BasicHealKit);
    EXPECT_EQ(enemy.drops[0].itemValue, 2);
    EXPECT_FLOAT_EQ(enemy.drops[1].dropRate, 5);
    EXPECT_EQ(enemy.drops[1].itemType, RewardType::Diamond);
}

struct ConsumableTest : PickupWorld {
    ConsumableTest() {
        // The hero member is initialised before this body runs, although it is declared below.
        // Stock entry 0 belongs to support01MiniHealKit and entry 1 to support02BasicHealKit.
        hero.controlMode = Character::ControlSource::Manual;
        hero.aliveTime = 5;
        GameData::consumables[0].amount = 2;
        GameData::consumables[1].amount = 2;
    }
    Character& hero = AddHero(0);
};

TEST_F(ConsumableTest, UseSpendsOneAndWaitsATenthOfASecondBeforeTheNext) {
    EXPECT_TRUE(hero.UseConsumable(ConsumableId::support01MiniHealKit));
    EXPECT_EQ(GameData::consumables[0].amount, 1);
    // Uses are tried at 5, 5.05 and 5.11 s. The refused one must not restart the wait, or the
    // third, only 0.06 s after it, would fail too.
    hero.aliveTime += 0.05f;
    EXPECT_FALSE(hero.UseConsumable(ConsumableId::support01MiniHealKit));
    hero.aliveTime += 0.06f;
    EXPECT_TRUE(hero.UseConsumable(ConsumableId::support01MiniHealKit));
    EXPECT_EQ(GameData::consumables[0].amount, 0);
    // A full second rules out the wait, so the empty stock is what refuses this use.
    hero.aliveTime += 1;
    EXPECT_FALSE(hero.UseConsumable(ConsumableId::support01MiniHealKit)) << "none left";
}

TEST_F(ConsumableTest, ABulletNeedsTheManuallyDrivenHero) {
    hero.controlMode = Character::ControlSource::AI;
    EXPECT_FALSE(hero.UseConsumable(ConsumableId::support02BasicHealKit));
    EXPECT_EQ(GameData::consumables[1].amount, 2);
    // The time has not moved since the refused attempt, so this success also shows that a refusal
    // starts no wait.
    hero.controlMode = Character::ControlSource::Manual;
    EXPECT_TRUE(hero.UseConsumable(ConsumableId::support02BasicHealKit));
    EXPECT_EQ(GameData::consumables[1].amount, 1);
    EXPECT_EQ(hero.bulletTemplate.name, "any_bullet");
}

TEST_F(ConsumableTest, TheFightersStateGatesUse) {
    struct Case {
        const char* name;
        void (*set)(Character&);
    };
    // Flags are set directly rather than through calls such as Die, so one gate is closed at a
    // time. The last case puts the end of the delay exactly at the current time, which still
    // counts as waiting.
    const Case cases[] = {{"dead", [](Character& c) { c.isAlive_ = false; }},
                          {"locked", [](Character& c) { c.isLock = true; }},
                          {"stunned", [](Character& c) { c.isStun = true; }},
                          {"waiting", [](Character& c) { c.animationWait = true; }},
                          {"processed", [](Character& c) { c.isProcessed = true; }},
                          {"action delay", [](Character& c) { c.actionDelayTime = c.aliveTime; }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fighter per case keeps the flag of one case from refusing the next.
        Character& fighter = AddHero(0);
        fighter.aliveTime = 5;
        c.set(fighter);
        EXPECT_FALSE(fighter.UseConsumable(ConsumableId::support01MiniHealKit));
        EXPECT_EQ(GameData::consumables[0].amount, 2);
    }
}

TEST_F(ConsumableTest, AnIdOutsideTheTableIsLoggedOnceAndRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(hero.UseConsumable(static_cast<ConsumableId>(3)));
    // Moving time on excludes the wait between uses as the cause of the second refusal.
    hero.aliveTime += 1;
    EXPECT_FALSE(hero.UseConsumable(static_cast<ConsumableId>(3)));
    EXPECT_EQ(log.Count("consumable 3 is outside"), 1u);
}

struct SoundTest : PickupWorld {
    SoundTest() {
        source = &hero.gameObject().AddComponent<engine::AudioSource>();
        // A setting other than 1 shows that playSound restores the player's volume and not simply
        // full volume.
        GameData::volumeSound = 0.8f;
    }
    Character& hero = AddHero(0);
    engine::AudioSource* source = nullptr;
};

TEST_F(SoundTest, AStoppedSoundFadesOverASecondAndANewSoundRestoresTheVolume) {
    hero.playSound("charge");
    ASSERT_TRUE(source->IsPlaying()) << "the clip must be known";
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    hero.stopSound(false);
    engine.RunFixedSteps(20);
    // The fade takes 0.02 per fixed step and makes its first reduction without waiting for a step,
    // so 20 steps give 21 reductions: 0.8 - 0.42 = 0.38.
    EXPECT_NEAR(source->volume, 0.8f - 21 * 0.02f, 1e-4);
    hero.playSound("charge");
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    EXPECT_FALSE(hero.soundRoutine);
    hero.stopSound(false);
    // From 0.8 the volume needs 40 reductions to reach zero; 45 steps leave room for the routine
    // to stop the source and clear its handle.
    engine.RunFixedSteps(45);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(hero.soundRoutine);
}

TEST_F(SoundTest, AForcedStopIsImmediate) {
    hero.playSound("charge");
    hero.stopSound(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, AOneShotPlaysOverTheMainClipAndEndsAFadeAndAnUnsetSoundChangesNothing) {
    hero.playSound("charge");
    hero.stopSound(false);
    // Five steps leave the fade well short of silence, so its routine is still running for the
    // calls that follow.
    engine.RunFixedSteps(5);
    hero.playSound("");
    EXPECT_TRUE(hero.soundRoutine) << "an unset sound leaves the fade running";
    hero.playSound("hit", true);
    EXPECT_FALSE(hero.soundRoutine);
    EXPECT_EQ(source->clip, "charge");
    EXPECT_TRUE(source->IsPlayingClip()) << "the one-shot plays over the main clip";
}

TEST_F(PickupWorld, AFighterWithItsOwnMusicPlaysItWhileAliveAndGivesTheStageItsMusicBackAtDeath) {
    auto& music = level->gameObject().AddComponent<engine::AudioSource>();
    level->music = engine::Ref<engine::AudioSource>(&music);
    level->levelMusic = "music_story";
    Level::PlayMusic("");
    EXPECT_EQ(music.clip, "music_story");
    ASSERT_TRUE(music.IsPlayingClip()) << "the clip must be known";

    AddFighter({300, 0, 0});  // no music of its own: the stage's music plays on
    Character& boss = AddFighter({0, 0, 0}, [](Character& c) { c.themeMusic = "music_theme"; });
    engine.RunFixedSteps(1);
    EXPECT_EQ(music.clip, "music_theme");
    EXPECT_TRUE(music.IsPlayingClip());

    // No step is run before the checks, so the stage's music has to come back within Die itself.
    boss.Die(1, false);
    EXPECT_EQ(music.clip, "music_story");
    EXPECT_TRUE(music.IsPlayingClip());
    Level::StopMusic();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(PickupWorld, AStretchedParticleEffectTurnsItsLengthWithTheFacing) {
    Character& hero = AddHero(0);
    auto& particles =
        engine.scene().CreateObject("Trail", &hero.transform()).AddComponent<engine::ParticleEffect>();
    particles.renderMode = engine::ParticleRenderMode::Stretch;
    particles.lengthScale = 2;
    engine::Ref<engine::ParticleEffect> effect(&particles);
    // The sign must come from the facing and not pile up on the last value: the lengths are -2, 2,
    // -2, whereas multiplying the current length each time would give -2, -2, 2.
    for (float facing : {-1.f, 1.f, -1.f}) {
        hero.direction = facing;
        hero.flipEffect(effect);
        EXPECT_EQ(particles.transform().localScale(), (engine::Vec3{facing, 1, 1}));
        EXPECT_FLOAT_EQ(particles.lengthScale, 2 * facing);
    }
}

}  // namespace
}  // namespace game::testing
