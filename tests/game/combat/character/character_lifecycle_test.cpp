// Creation, enabling, putting away, the player's set-up, facing, the probes and reuse through the pool.
#include <gtest/gtest.h>

#include "character_fixture.h"
#include "game/pool/pool.h"
#include "stub_level.h"

namespace game::testing {
namespace {

using Kind = Character::CharacterKind;
using Side = Character::Side;
using Panel = Character::PanelKind;

// Each test builds fighters through the world fixture, whose configure callback fills in a
// fighter's fields before it is enabled, so the assertions see what enabling made of them.
// Disabling the object is what clears a fighter. Pool recycling and plain SetActive(false) both
// lead there, and enabling or spawning again starts a new life. Level::direction is a static that
// creation and SetPlayer read, so a test sets it before it adds the fighter. Delayed calls are
// scheduled by name and checked by running physics steps past their due time.
struct CharacterLifecycleTest : FighterWorld {};

TEST_F(CharacterLifecycleTest, CreationPutsTheFighterOnItsLayerWithItsSidesTags) {
    struct Case {
        Side side;
        const char* tag;
        const char* targetTag;
    };
    for (const Case& c :
         {Case{Side::Alliance, "Alliance", "Enemy"}, Case{Side::Enemy, "Enemy", "Alliance"}}) {
        Character& f = AddFighter({}, [&](Character& x) { x.characterTag = c.side; });
        EXPECT_EQ(f.gameObject().layer(), "Characters");
        EXPECT_EQ(f.gameObject().tag(), c.tag);
        EXPECT_EQ(f.targetTag, c.targetTag);
    }
}

// The two fighters differ in playerMode, and that flag decides which settings survive creation.
// Without it the player panel falls back to None while the refer flag stays. With it the panel
// stays and all three refer flags are cleared.
TEST_F(CharacterLifecycleTest, OnlyAPlayableTemplateKeepsThePlayerPanel) {
    Character& enemy = AddFighter({}, [](Character& x) {
        x.panelMode = Panel::Player;
        x.referPlayerSkillLevel = true;
    });
    EXPECT_EQ(enemy.panelMode, Panel::None);
    EXPECT_TRUE(enemy.referPlayerSkillLevel);
    Character& hero = AddFighter({}, [](Character& x) {
        x.playerMode = true;
        x.panelMode = Panel::Player;
        x.referPlayerStatusLevel = x.referPlayerEquipment = x.referPlayerSkillLevel = true;
    });
    EXPECT_EQ(hero.panelMode, Panel::Player);
    EXPECT_FALSE(hero.referPlayerStatusLevel || hero.referPlayerEquipment || hero.referPlayerSkillLevel);
}

// Other code indexes setting[0] without a check, so a fighter with an empty list has to get one
// form before anything reads it.
TEST_F(CharacterLifecycleTest, FighterWithoutFormsGetsADefaultOne) {
    Character& f = AddFighter({}, [](Character& x) { x.setting.clear(); });
    EXPECT_EQ(f.setting.size(), 1u);
    EXPECT_TRUE(f.isAlive());
}

// Each form keeps its own totals: 10 + 20 + 5 = 35 for melee and 1 + 2 = 3 for ranged in the first
// form, 4 for melee in the second. The weighted choice draws against these totals, so weights
// changed later need setActionChance to run again.
TEST_F(CharacterLifecycleTest, EnablingSumsTheAiWeightsOfEveryForm) {
    Character& f = AddFighter({}, [](Character& x) {
        x.setting[0].meleeActionChance = {10, 20, 5};
        x.setting[0].rangedActionChance = {1, 2};
        x.setting.emplace_back().meleeActionChance = {4};
    });
    EXPECT_EQ(f.setting[0].meleeActionRange, 35);
    EXPECT_EQ(f.setting[0].rangedActionRange, 3);
    EXPECT_EQ(f.setting[1].meleeActionRange, 4);
}

TEST_F(CharacterLifecycleTest, PuttingAwayClearsTheRunTimeStateAndKeepsTheRest) {
    Character& f = AddFighter();
    // Every field checked below first gets a value that differs from its cleared one. Otherwise a
    // reset that was left out would go unnoticed.
    f.isLock = f.isStun = f.isGrounded = f.isDash = f.isUseBossPanel = true;
    f.characterMode = Kind::Player;
    f.aliveTime = 9, f.mode = 0, f.hitCombo = 4, f.speedVX = 3, f.attackCombo = 2, f.continuousHit = 1;
    f.actionDelayTime = f.nextActionTime = f.continuousFireDelayTime = f.skill2DelayTime = 5;
    f.buffStatus[1] = f.modeStatus[1] = f.summonStatus[1] = 7;
    f.buffs.emplace_back();
    f.summoned.emplace_back();
    f.hp = 33;
    f.idleTime = 2;
    // The state is changed last before the fighter is put away, to show that disabling leaves it
    // as it was, along with hp and idleTime. Code that reads the state of an inactive fighter
    // therefore sees its last one.
    f.chState(Character::State::GUARD);
    f.gameObject().SetActive(false);
    EXPECT_FALSE(f.isAlive() || f.isLock || f.isStun || f.isGrounded || f.isDash || f.isUseBossPanel);
    EXPECT_EQ(f.characterMode, Kind::Normal);
    // Before the disabling this sum was 9 + 4 + 3 + 2 + 1 = 19. A field left as it was would keep
    // the sum above 0.
    EXPECT_EQ(f.aliveTime + f.hitCombo + f.speedVX + f.attackCombo + f.continuousHit, 0);
    EXPECT_EQ(f.actionDelayTime + f.nextActionTime + f.continuousFireDelayTime + f.skill2DelayTime, 0);
    EXPECT_EQ(f.buffStatus[1] + f.modeStatus[1] + f.summonStatus[1], 0);
    EXPECT_TRUE(f.buffs.empty() && f.summoned.empty());
    EXPECT_EQ(f.hp, 33);
    EXPECT_EQ(f.idleTime, 2);
    EXPECT_EQ(f.state, Character::State::GUARD);
}

TEST_F(CharacterLifecycleTest, PlayerSetUpMakesTheHeroManualOnThePlayerLayer) {
    Character& f = AddFighter();
    // SetPlayer works on a fighter that is already enabled, so it has to move the object from the
    // layer given at creation and turn it to the player's side as well.
    f.SetPlayer(Character::ControlSource::Manual);
    EXPECT_TRUE(f.isPlayer());
    EXPECT_EQ(f.controlMode, Character::ControlSource::Manual);
    EXPECT_EQ(f.panelMode, Panel::Player);
    EXPECT_EQ(f.gameObject().layer(), "Player");
    EXPECT_EQ(f.baseStatus.size(), 11u);
    EXPECT_EQ(f.direction, 1);
}

// None and ToRight give the same result: the player faces right and the others left. ToLeft
// mirrors both. The facing is stored twice, as direction and as the x scale of the animator's
// transform, and the two must agree.
TEST_F(CharacterLifecycleTest, FacingFollowsTheStagesSide) {
    struct Case {
        FlipDirection stage;
        bool player;
        float facing;
    };
    const Case cases[] = {
        {FlipDirection::None, true, 1},    {FlipDirection::None, false, -1},
        {FlipDirection::ToRight, true, 1}, {FlipDirection::ToRight, false, -1},
        {FlipDirection::ToLeft, true, -1}, {FlipDirection::ToLeft, false, 1},
    };
    for (const Case& c : cases) {
        Level::direction = c.stage;
        Character& f = AddFighter();
        // Creation has already turned the fighter as a non-player. With ToLeft that gives 1, so
        // SetPlayer must work out the facing again to reach -1.
        if (c.player) f.SetPlayer(Character::ControlSource::Manual);
        EXPECT_EQ(f.direction, c.facing) << engine::EnumName(c.stage) << " player " << c.player;
        EXPECT_EQ(f.animator->transform().localScale().x, c.facing);
    }
    // 7 matches none of the named sides. The flip to 1 gives the fighter a known facing first, so
    // that the setDirection(0) after it can be seen to change nothing.
    Level::direction = static_cast<FlipDirection>(7);
    Character& f = AddFighter();
    f.flip(1);
    f.setDirection(0);
    EXPECT_EQ(f.direction, 1);  // an unknown side leaves the facing alone
}

// 1 names a side, while 0 and 5 name none and reverse the current facing: 1 becomes -1, then -1
// becomes 1. Calling flip twice with such a value brings the fighter back to where it was.
TEST_F(CharacterLifecycleTest, FlipTurnsAroundForAnyOtherValue) {
    Character& f = AddFighter();
    f.flip(1);
    f.flip(0);
    EXPECT_EQ(f.direction, -1);
    f.flip(5);
    EXPECT_EQ(f.direction, 1);
    EXPECT_EQ(f.animator->transform().localScale(), (engine::Vec3{1, 1, 1}));
    f.setDirection(-1);
    EXPECT_EQ(f.animator->transform().localScale(), (engine::Vec3{-1, 1, 1}));
}

// The turn-around reads the animator's x scale, not the direction field. After the first case
// direction is -1 and after the second it is 1, yet the third still gives 1, because 0.5 is not
// exactly 1. The scale is then overwritten with the plain facing, so a look scaled to 2 comes out
// at 1.
TEST_F(CharacterLifecycleTest, TurningAroundReadsAnUnmirroredLookOnlyAtAScaleOfExactlyOne) {
    struct Case {
        float scaleX;
        float facing;  // after a turn-around
    };
    const Case cases[] = {{1, -1}, {2, 1}, {0.5f, 1}, {-1, 1}, {-2, 1}};
    Character& f = AddFighter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleX);
        f.animator->transform().SetLocalScale({c.scaleX, 1, 1});
        f.flip(0);
        EXPECT_EQ(f.direction, c.facing);
        EXPECT_EQ(f.animator->transform().localScale(), (engine::Vec3{c.facing, 1, 1}));
    }
}

TEST_F(CharacterLifecycleTest, MaximaIncludeTheFormBonus) {
    auto hp = static_cast<size_t>(StatusType::MaxHp), sp = static_cast<size_t>(StatusType::MaxSp);
    Character& f = AddFighter({}, [&](Character& x) {
        // The bonus list is indexed by status type, so it must have its full length before single
        // entries are written.
        x.setting[0].bonusStatus.resize(Character::kStatusCount);
        x.setting[0].bonusStatus[hp] = {ValueUnit::Percent, 10};
        x.setting[0].bonusStatus[sp] = {ValueUnit::Unit, 7};
        x.baseStatus[hp] = 200;
        x.baseStatus[sp] = 40;
        x.equipmentStatus[hp] = 50;
    });
    EXPECT_EQ(f.maxHp, 275);  // 250 and a tenth of it
    EXPECT_EQ(f.maxSp, 47);
    // The hero's own stats replace the authored ones: the bonus is a tenth of the new sum.
    f.SetPlayer(Character::ControlSource::Manual);
    const int heroHp = f.baseStatus[hp] + f.equipmentStatus[hp];
    // If the hero's own sum were 250 too, a bonus left over from the authored stats would pass
    // unnoticed.
    ASSERT_NE(heroHp, 250);
    // Adding 9 before the division by 10 rounds the tenth up: a sum of 251 gives a bonus of 26,
    // one of 250 gives 25.
    EXPECT_EQ(f.maxHp, heroHp + (heroHp + 9) / 10);
    EXPECT_EQ(f.maxSp, f.baseStatus[sp] + f.equipmentStatus[sp] + 7);
}

TEST_F(CharacterLifecycleTest, ProbesFindGroundWallsAndOthersButNeverTheFighterItself) {
    AddFloor();
    auto& wall = engine.scene().CreateObject("Wall");
    wall.SetLayer("Wall");
    wall.transform().SetLocalPosition({140, 0, 0});
    // The box is centred on its object, so with a width of 100 at x 140 it covers 90 to 190.
    wall.AddComponent<engine::BoxCollider>().size = {100, 400};
    // Manual control is needed here, because the probes for nearby characters are not run for AI
    // fighters, as the check on the other fighter below shows.
    Character& f =
        AddFighter({0, 0, 0}, [](Character& x) { x.controlMode = Character::ControlSource::Manual; });
    f.flip(1);
    engine.RunFixedSteps(2);
    EXPECT_TRUE(f.isGrounded);
    EXPECT_FALSE(f.isWallFront);  // the wall starts at x 90, the front probe sits at 36
    EXPECT_FALSE(f.isTouched);    // its own body is under the front probe
    EXPECT_FALSE(f.isCharFront || f.isCharBack);
    Character& other = AddFighter({-80, 0, 0});
    engine.RunFixedSteps(1);
    EXPECT_TRUE(f.isCharBack);
    EXPECT_FALSE(f.isCharFront);
    EXPECT_FALSE(other.isCharFront || other.isCharBack);  // AI fighters never look near
    // From x 60 the front probe, 36 ahead, reaches 96 and so lies inside the wall that begins at
    // 90.
    f.gameObject().transform().SetLocalPosition({60, 0, 0});
    engine.RunFixedSteps(1);
    EXPECT_TRUE(f.isWallFront);
}

// The copy recycled first is handed out first. Code that keeps a pointer to a recycled fighter may
// therefore soon find it living another life at another place.
TEST_F(CharacterLifecycleTest, PooledFightersAreReusedOldestFirstAndComeBackFresh) {
    Character& original = AddFighter({}, [](Character& x) { x.characterTag = Side::Enemy; });
    // The template is put away before copies are made, so that it takes no part in the scene as a
    // fighter of its own.
    original.gameObject().SetActive(false);
    engine::GameObject* tmpl = &original.gameObject();
    Pool::CreatePool(tmpl, 0);
    auto* a = Pool::Spawn(tmpl, nullptr, {0, 0, 0}, 0);
    auto* b = Pool::Spawn(tmpl, nullptr, {100, 0, 0}, 0);
    ASSERT_TRUE(a && b && a != b);
    EXPECT_TRUE(a->GetComponent<Character>()->isAlive());
    // The steps and the lock give the first copy a used clock and a set flag. A respawn that
    // skipped the clearing would show both.
    engine.RunFixedSteps(3);
    a->GetComponent<Character>()->Lock();
    Pool::Recycle(a);
    Pool::Recycle(b);
    EXPECT_FALSE(a->GetComponent<Character>()->isAlive());
    EXPECT_EQ(Pool::Spawn(tmpl, nullptr, {5, 0, 0}, 0), a);
    EXPECT_EQ(Pool::Spawn(tmpl, nullptr, {6, 0, 0}, 0), b);
    Character& again = *a->GetComponent<Character>();
    EXPECT_TRUE(again.isAlive());
    EXPECT_FALSE(again.isLock);
    EXPECT_EQ(again.aliveTime, 0);
    EXPECT_EQ(a->tag(), "Enemy");
}

TEST_F(CharacterLifecycleTest, PuttingAwayCancelsTheFightersOwnPendingCalls) {
    Character& f = AddFighter();
    for (const char* call : {"EnableCharacter", "SummondDie", "TransformBack"}) {
        SCOPED_TRACE(call);
        f.Invoke(call, 1);
        // Without this check a name that was not scheduled at all would pass the test below.
        ASSERT_TRUE(f.IsInvoking(call));
        f.gameObject().SetActive(false);
        EXPECT_FALSE(f.IsInvoking(call));
        // The fighter is enabled again so that the next name is scheduled on an active object.
        f.gameObject().SetActive(true);
    }
}

TEST_F(CharacterLifecycleTest, DeathCancelsEveryDelayedCallOfTheFighter) {
    // Each call as the fighter schedules it, in the middle of what schedules it: a burst with blows
    // left, a timed form, a summon's time, a skill's next step, a rebirth.
    const char* calls[] = {"ContinuousAttackProcessed",
                           "ContinuousFireProcessed",
                           "Skill_ContinuousAttackProcessed",
                           "Skill_FocusAttackProcessed",
                           "Skill_SummonProcessed",
                           "TransformBack",
                           "SummondDie",
                           "EnableCharacter"};
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        Character& f = AddFighter({}, [](Character& c) {
            c.playerMode = true;  // not put away at the end of its death clip
            // The second form makes mode 1 a valid index. Passing an element of the vector to its
            // own resize is allowed: the library has to cope with the reallocation.
            c.setting.resize(2, c.setting[0]);
        });
        engine.RunFixedSteps(1);
        // The mode and the blow count serve as traces. A return to the first form or another blow
        // of the burst would change them, so they must still be 1 and 3 a second later.
        f.mode = 1;
        f.continuousHit = 3;
        f.Invoke(call, 0.5f);
        f.Die(1, false);
        // Checked before any step runs: Die itself cancels the call, not a later update or the end
        // of the death clip.
        EXPECT_FALSE(f.IsInvoking(call));
        engine.RunFixedSteps(50);  // a second: past the moment of the call
        EXPECT_FALSE(f.isAlive());
        EXPECT_EQ(f.state, Character::State::DIE);
        EXPECT_EQ(f.mode, 1);
        EXPECT_EQ(f.continuousHit, 3);
        f.gameObject().Destroy();
        engine.RunFrames(1);
    }
}

TEST_F(CharacterLifecycleTest, ARebirthDueAfterTheFighterWentBackToThePoolLeavesItIdle) {
    Character& original = AddFighter();
    original.gameObject().SetActive(false);
    engine::GameObject* tmpl = &original.gameObject();
    Pool::CreatePool(tmpl, 0);
    engine::GameObject* copy = Pool::Spawn(tmpl, nullptr, {0, 0, 0}, 0);
    Character& fighter = *copy->GetComponent<Character>();
    fighter.Invoke("EnableCharacter", 1);  // as a rebirth schedules it
    // The rebirth is due after 1 s. At 0.02 s a step the copy is recycled after 0.2 s, and the 60
    // steps that follow lead to 1.4 s. A call that outlived the recycling would have brought the
    // fighter back by then.
    engine.RunFixedSteps(10);
    Pool::Recycle(copy);
    engine.RunFixedSteps(60);  // past the moment of the rebirth
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(fighter.isAlive());
    // Spawned again, it lives once, on its own clock.
    ASSERT_EQ(Pool::Spawn(tmpl, nullptr, {0, 0, 0}, 0), copy);
    EXPECT_TRUE(fighter.isAlive());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Both look-ups return null while no level exists, before one is made and again after it is
// destroyed. Callers must test the result.
TEST_F(CharacterLifecycleTest, LevelStaticsActOnTheRunningLevelAndAreSafeWithoutOne) {
    EXPECT_EQ(Level::Player(), nullptr);
    EXPECT_EQ(Level::EnemyParent(), nullptr);
    Level::direction = FlipDirection::ToLeft;
    auto& go = engine.scene().CreateObject("Level");
    // The level is kept inactive while its player and enemy parent are filled in. Its set-up then
    // runs once, at SetActive(true), with both in place.
    go.SetActive(false);
    auto& level = go.AddComponent<testing_support::StubLevel>();
    Character& hero = AddFighter();
    level.player = engine::Ref<Character>(&hero);
    level.enemyParent = engine::Ref<engine::Transform>(&go.transform());
    go.SetActive(true);
    EXPECT_EQ(Level::Get(), &level);
    EXPECT_EQ(Level::direction, FlipDirection::None);  // every set-up starts from the stage's defaults
    EXPECT_EQ(Level::Player(), &hero);
    EXPECT_EQ(Level::EnemyParent(), &go.transform());
    go.Destroy();
    // A frame is run so that the destruction has taken effect before the look-ups are tried again.
    engine.RunFrames(1);
    EXPECT_FALSE(Level::Get());
    EXPECT_EQ(Level::Player(), nullptr);
}

}  // namespace
}  // namespace game::testing
