// Skills: the slots' refusals, cool-downs, reports and bounds; the kinds' endings (blink, dash, clash,
// focus, summon); transformation by action and by skill, its timing and the way back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "character_fixture.h"
#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/log.h"
#include "engine/render/animation_service.h"
#include "game/data/settings/skill_settings.h"
#include "game/pool/pool.h"
#include "stub_level.h"

namespace game::testing {
namespace {

using State = Character::State;
using Kind = SkillType;

// A library apart from the fixture's kTestLibrary, whose clips carry no event frames; tests pick
// between the two through a form's animLib.
const char* kSkillLibrary = "skill_fighter";
const char* kHitTemplate = "TestSkillHit";

// Waiting clips last 0.4 s with their event at frame 1 (0.1 s in); "transform" lasts 1 s, no event.
void AddSkillClips() {
    engine::ClipLibrary lib;
    lib.name = kSkillLibrary;
    for (int s = 0; s <= static_cast<int>(State::DIE); ++s) {
        const auto state = static_cast<State>(s);
        // Only ATK has numbered clips, seven of them; for the other states the number 1 is enough.
        for (int n = 1; n <= (state == State::ATK ? 7 : 1); ++n) {
            engine::SpriteClip clip;
            clip.name = Character::ClipOf(state, false, n);
            clip.loop = !Character::StateWaits(state);
            clip.frames = {"f0", "f1", "f2", "f3"};
            // Event frames count from 0, so 1 is the second frame. At 0.1 s a frame it is reached
            // 0.1 s after the start.
            if (!clip.loop) clip.events = {1};
            if (state == State::TRANSFORM) {
                // Ten frames at the same rate as the four that last 0.4 s make 1 s. The events go
                // because a transform is meant to be timed by the end of its clip.
                clip.frames.assign(10, "f0");
                clip.events.clear();
            }
            // Several states can share a clip name. The first one added is kept, so the library
            // holds each name once.
            if (lib.Find(clip.name) == nullptr) lib.clips.push_back(clip);
        }
    }
    engine::ClipLibraries::Instance().Add(lib);
}

// Sets up what a skill needs, step by step: clips, a bare template as hit object with its pool, a
// skill table the tests can edit, a level with bounds, and a floor. Tests change the table through
// S(), make a fighter, run one step, start the skill and then count hit objects and read the
// fighter's fields.
struct SkillTest : FighterWorld {
    SkillTest() {
        engine.AddService<engine::AnimationService>();
        AddSkillClips();
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<engine::GameObject>(kHitTemplate));
        // `objects` owns the object and `roots` only points at it. The object lives on the heap,
        // so the pointer stays good when the tree is moved into the library.
        tree->roots.push_back(tree->objects.back().get());
        hitTemplate = &engine::TemplateLibrary::Instance().Add(kHitTemplate, std::move(tree));
        Pool::CreatePool(hitTemplate, 2);
        auto table = std::make_unique<SkillSettings>();
        table->skill.resize(3);
        for (SkillSettings::SkillDic& s : table->skill) {
            s.name = "test";
            s.templateRef = engine::TemplateRef{kHitTemplate};
            // A level is used directly as an index, so three entries mean that 1 and 2 are valid
            // and 3 is the first one outside.
            s.level.resize(3);  // levels 1 and 2 (entry 0 is never used)
            for (SkillSettings::SkillLevel& l : s.level) {
                l.skillDelay = 5;
                l.actionDelay = 0.5f;
            }
        }
        // The table is handed over, but the reference is kept, so a test can still change a row
        // after the override and the next skill started sees it.
        skills = &SkillSettings::Override(std::move(table));
        auto& go = engine.scene().CreateObject("Level");
        // The object is switched off while the level is added and its bounds are set, so that it
        // comes on with the bounds already in place.
        go.SetActive(false);
        level = &go.AddComponent<testing_support::StubLevel>();
        level->leftBound = -1000;
        level->rightBound = 1000;
        go.SetActive(true);
        AddFloor();
    }
    // The skill table and the templates are shared by the whole process, so they are put away
    // here. This runs before the base class lets go of the engine.
    ~SkillTest() override {
        SkillSettings::Unload();
        engine::TemplateLibrary::Instance().Clear();
    }

    // Changes to a row last until the test ends, also from one loop case to the next, so each case
    // has to set every field it depends on.
    SkillSettings::SkillDic& S(int id = 0) { return skills->skill[static_cast<size_t>(id)]; }

    // A manual fighter of the skill library whose first slot holds skill 0 at level 1, with SP to spend.
    template <class F>
    Character& Fighter(engine::Vec3 at, F&& configure) {
        return AddFighter(at, [&](Character& c) {
            c.setting[0].animLib = kSkillLibrary;
            c.setting[0].skill1Name = static_cast<SkillId>(0);
            c.setting[0].skill1Lv = 1;
            c.controlMode = Character::ControlSource::Manual;
            // This range decides the distances in the blink and dash tests: a fighter stops 100
            // units from its target.
            c.baseStatus[static_cast<size_t>(StatusType::AttackRange)] = 100;
            // Runs last, so a test's own settings win over the defaults above.
            configure(c);
        });
    }
    Character& Fighter(engine::Vec3 at = {}) {
        return Fighter(at, [](Character&) {});
    }

    // Counts the hit objects that are out of the pool now, not blows since the start. Nothing puts
    // them back by itself, so a test that loops over cases calls RecycleAll before the next one.
    int Hits() { return Pool::CountSpawned(hitTemplate); }

    // Runs steps until the running skill ends (at most the limit); returns the steps taken.
    int RunUntilSkillEnds(Character& c, int limit = 500) {
        int steps = 0;
        // skillState leaves IDLE when a skill starts and returns to it at the end, while `state`
        // may pass through others such as BLINK. Reaching the limit is not reported here; the
        // caller's checks have to show it.
        while (c.skillState != State::IDLE && steps < limit) {
            engine.RunFixedSteps(1);
            ++steps;
        }
        return steps;
    }

    SkillSettings* skills = nullptr;
    testing_support::StubLevel* level = nullptr;
    engine::GameObject* hitTemplate = nullptr;
};

// --- Slots and shared phases ---

TEST_F(SkillTest, SlotRefusalsCostNothingAndRunningSkillsPayTheirSp) {
    struct Case {
        const char* name;
        int sp, cost;
        bool ignoreSp;
        Kind kind;
        int forms;
        bool coolingDown, processed;
        int id, level;
        bool runs;
        int spAfter;
    };
    // The cost may use up the last point: 30 SP against a cost of 30 runs and leaves 0, while 29
    // is refused and stays 29. A fighter that ignores SP runs with 29 and pays nothing. With one
    // form the fighter is already in its last, so a transform is refused with its SP untouched;
    // with two forms it runs and 50 - 10 leaves 40.
    const Case cases[] = {
        {"enough SP", 30, 30, false, Kind::NormalAttack, 1, false, false, 0, 1, true, 0},
        {"one SP short", 29, 30, false, Kind::NormalAttack, 1, false, false, 0, 1, false, 29},
        {"ignoring SP", 29, 30, true, Kind::NormalAttack, 1, false, false, 0, 1, true, 29},
        {"transform in the last form", 50, 10, false, Kind::TransformMode, 1, false, false, 0, 1, false, 50},
        {"transform below the last form", 50, 10, false, Kind::TransformMode, 2, false, false, 0, 1, true,
         40},
        {"other skill in the last form", 50, 10, false, Kind::Buff, 1, false, false, 0, 1, true, 40},
        {"slot cooling down", 50, 10, false, Kind::NormalAttack, 1, true, false, 0, 1, false, 50},
        {"another skill running", 50, 10, false, Kind::NormalAttack, 1, false, true, 0, 1, false, 50},
        {"skill id outside the table", 50, 10, false, Kind::NormalAttack, 1, false, false, 7, 1, false, 50},
        {"level outside the table", 50, 10, false, Kind::NormalAttack, 1, false, false, 0, 3, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S().requireSp = c.cost;
        S().type = c.kind;
        Character& f = Fighter({}, [&](Character& ch) {
            ch.ignoreSp = c.ignoreSp;
            ch.setting.resize(static_cast<size_t>(c.forms), ch.setting[0]);
            ch.setting[0].skill1Name = static_cast<SkillId>(c.id);
            ch.setting[0].skill1Lv = c.level;
        });
        f.sp = c.sp;
        engine.RunFixedSteps(1);
        // A cool-down is stored as the moment on the fighter's own clock when it ends, not as time
        // left, so one second from now means aliveTime + 1.
        if (c.coolingDown) f.skill1DelayTime = f.aliveTime + 1;
        f.isProcessed = c.processed;
        f.Skill1();
        EXPECT_EQ(f.skillState == State::SKILL1, c.runs);
        EXPECT_EQ(f.sp, c.spAfter);
        f.gameObject().Destroy();
        // The frame clears the destroyed fighter away before the next case puts its own in the
        // same place.
        engine.RunFrames(1);
    }
}

TEST_F(SkillTest, SkillIdOrLevelOutsideTheTablesIsLoggedOnceAndRefused) {
    Character& f = Fighter({}, [](Character& c) { c.setting[0].skill2Name = static_cast<SkillId>(9); });
    engine.RunFixedSteps(1);
    engine::LogCapture log;
    f.Skill2();
    f.Skill2();
    // These calls pass id and level directly, past the form's slots. Skill 0 exists, so the first
    // is refused for its level alone; -1 shows that ids below the table are caught as well.
    f.Skill(State::SKILL3, 0, 5, {}, {});
    f.Skill(State::SKILL3, -1, 1, {}, {});
    // Skill2 was pressed twice but is logged once, so a held button cannot flood the log.
    EXPECT_EQ(log.Count("skill 9 is not in the skill table"), 1u);
    EXPECT_EQ(log.Count("has no level 5"), 1u);
    EXPECT_EQ(log.Count("skill -1 is not in the skill table"), 1u);
    EXPECT_EQ(f.skillState, State::IDLE);
    EXPECT_FALSE(f.isProcessed);
}

TEST_F(SkillTest, CoolDownAndActionLockCountFromTheSkillsEnd) {
    Character& f = Fighter();
    engine.RunFixedSteps(1);
    f.Skill1();
    ASSERT_TRUE(f.isProcessed);
    // Starting the skill spawns nothing yet: the blow waits for the event frame 0.1 s into the
    // clip.
    EXPECT_EQ(Hits(), 0);
    RunUntilSkillEnds(f);
    EXPECT_EQ(Hits(), 1);  // one blow at the event frame
    EXPECT_FALSE(f.isProcessed);
    EXPECT_GT(f.aliveTime, 0.3f);
    // Both moments are measured from the clock as it stands after the end. Counted from the start,
    // they would be about 0.4 s earlier, the length of the clip.
    EXPECT_FLOAT_EQ(f.skill1DelayTime, f.aliveTime + 5);
    EXPECT_FLOAT_EQ(f.actionDelayTime, f.aliveTime + 0.5f);
    EXPECT_EQ(f.skillId, 0);
    // Skill 0 is a real skill, so the id alone does not tell that nothing runs; level 0 does,
    // since it is not used as a level.
    EXPECT_EQ(f.skillLv, 0);
    EXPECT_EQ(f.skill2DelayTime, 0);  // the other slots keep their moments
}

TEST_F(SkillTest, EachSlotRunsItsOwnSkillInItsOwnStateAndCoolsDownItsOwnMoment) {
    struct Case {
        const char* name;
        void (Character::*action)();
        State state;
        float Character::*delayTime;
    };
    const Case cases[] = {
        {"skill 1", &Character::Skill1, State::SKILL1, &Character::skill1DelayTime},
        {"skill 2", &Character::Skill2, State::SKILL2, &Character::skill2DelayTime},
        {"skill 3", &Character::Skill3, State::SKILL3, &Character::skill3DelayTime},
        {"ultimate", &Character::Ultimate, State::ULTIMATE, &Character::ultimateDelayTime},
    };
    // A skill and a level of its own for every slot (skill 0 at level 1, skill 1 at level 2, ...), each
    // with a cool-down of its own: 10 s for skill 0, 11 s for skill 1, ...
    SkillSettings::SkillDic skill = S();
    // A copy, because the resize on the next line may move the entries it was read from.
    const SkillSettings::SkillLevel level = skill.level[1];
    // The ultimate uses level 4, so five entries are needed, counted from 0.
    skill.level.resize(std::size(cases) + 1, level);
    skills->skill.assign(std::size(cases), skill);
    // Only the level a slot should use gets its own time: skill 2 at level 3 waits 12 s, while its
    // other levels keep 5 s. A mixed-up id or level would therefore show in the cool-down.
    for (size_t id = 0; id < std::size(cases); ++id)
        S(static_cast<int>(id)).level[id + 1].skillDelay = 10.f + static_cast<float>(id);
    Character& f = Fighter({}, [](Character& c) {
        Character::Setting& form = c.setting[0];
        form.skill2Name = static_cast<SkillId>(1);
        form.skill3Name = static_cast<SkillId>(2);
        form.skillUltimateName = static_cast<SkillId>(3);
        form.skill2Lv = 2;
        form.skill3Lv = 3;
        form.skillUltimateLv = 4;
    });
    engine.RunFixedSteps(1);
    for (size_t id = 0; id < std::size(cases); ++id) {
        // The next skill starts while the 0.5 s action lock of the one before still runs, so
        // calling a slot's method directly is not held back by that lock.
        const Case& c = cases[id];
        SCOPED_TRACE(c.name);
        (f.*c.action)();
        EXPECT_EQ(f.skillState, c.state);
        EXPECT_EQ(f.skillId, static_cast<int>(id));
        EXPECT_EQ(f.skillLv, static_cast<int>(id) + 1);
        RunUntilSkillEnds(f);
        EXPECT_FLOAT_EQ(f.*c.delayTime, f.aliveTime + 10.f + static_cast<float>(id));
    }
}

TEST_F(SkillTest, PlayersSkillIsReportedUnlessItsKindGaveUpAtOnce) {
    Character& hero = Fighter();
    // The stub level records the player's actions in `actions`, which is how the reports are
    // counted here.
    hero.characterMode = Character::CharacterKind::Player;
    hero.sp = 100;
    S().requireSp = 10;
    engine.RunFixedSteps(1);
    hero.Skill1();
    EXPECT_EQ(level->actions, std::vector<ActionType>{ActionType::Skill1});
    RunUntilSkillEnds(hero);

    // A blink at a target with no enemy about: SP spent, cool-down and lock started, nothing reported.
    S().type = Kind::BlinkAttack;
    S().blinkTypes = SkillSettings::TargetArea::FrontTarget;
    // The first skill has just started its 5 s, so the slot is freed by hand; otherwise this call
    // would be refused for the cool-down and not for want of a target.
    hero.skill1DelayTime = 0;
    hero.Skill1();
    EXPECT_EQ(hero.skillState, State::IDLE);
    // Both skills were paid for: 100 - 10 - 10 = 80.
    EXPECT_EQ(hero.sp, 80);
    EXPECT_FLOAT_EQ(hero.skill1DelayTime, hero.aliveTime + 5);
    EXPECT_FLOAT_EQ(hero.actionDelayTime, hero.aliveTime + 0.5f);
    // Still the one report from the first skill.
    EXPECT_EQ(level->actions.size(), 1u);
}

TEST_F(SkillTest, SkillOfNoKnownKindEndsAtOnce) {
    // A value outside the enum stands for a broken table row. The skill must end within the call
    // itself and still start its cool-down, or the fighter would stay locked.
    S().type = static_cast<Kind>(42);
    Character& f = Fighter();
    engine.RunFixedSteps(1);
    f.Skill1();
    EXPECT_EQ(f.skillState, State::IDLE);
    EXPECT_FALSE(f.isProcessed);
    EXPECT_FLOAT_EQ(f.skill1DelayTime, f.aliveTime + 5);
}

TEST_F(SkillTest, SkillWhoseClipHasNoEventFrameEndsWithTheClip) {
    for (Kind kind : {Kind::NormalAttack, Kind::ClashAttack, Kind::ContinuousAttack}) {
        SCOPED_TRACE(static_cast<int>(kind));
        S().type = kind;
        S().continuousAttackHit = 3;
        // The fixture's library has clips without events, so no blow is ever triggered and the end
        // of the clip is all that can finish the skill.
        Character& f = Fighter({}, [](Character& c) { c.setting[0].animLib = kTestLibrary; });
        engine.RunFixedSteps(1);
        f.Skill1();
        ASSERT_TRUE(f.isProcessed);
        // 30 steps are 0.6 s. The continuous kind has to end in that time too, although none of
        // its three blows was struck.
        EXPECT_LT(RunUntilSkillEnds(f), 30);
        EXPECT_FALSE(f.isProcessed);
        EXPECT_EQ(Hits(), 0);
        f.gameObject().Destroy();
        engine.RunFrames(1);
    }
}

// --- Kinds ---

TEST_F(SkillTest, BlinkLandsByItsTargetAreaInsideTheStage) {
    using Area = SkillSettings::TargetArea;
    struct Case {
        const char* name;
        Area area;
        float targetX, targetDirection, blinkRange;
        float expectedX;
    };
    // The distance to the target is the attack range of 100: behind a target at 400 that faces
    // right is 400 - 100 = 300, and behind one that faces left is 500. A blink by range ignores
    // the target and goes 250 from 0. Landings past the right bound of 1000 are pulled back to
    // 950: the ranged one would reach 1500, the one in front of a target at 950 would reach 1050.
    const Case cases[] = {
        {"behind a target facing right", Area::BacksideTarget, 400, 1, 0, 300},
        {"behind a target facing left", Area::BacksideTarget, 400, -1, 0, 500},
        {"in front of a target facing left", Area::FrontTarget, 400, -1, 0, 300},
        {"by range", Area::Range, 400, 1, 250, 250},
        {"by range beyond the right bound", Area::Range, 400, 1, 1500, 950},
        {"in front beyond the right bound", Area::FrontTarget, 950, 1, 0, 950},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S().type = Kind::BlinkAttack;
        S().blinkTypes = c.area;
        S().blinkRange = c.blinkRange;
        Character& f = Fighter({0, 0, 0}, [](Character& ch) { ch.characterTag = Character::Side::Alliance; });
        Character& t =
            AddFighter({c.targetX, 0, 0}, [](Character& ch) { ch.characterTag = Character::Side::Enemy; });
        // The target's facing decides which side is its back. The fighter's own facing gives the
        // ranged blink its direction.
        t.flip(c.targetDirection);
        f.flip(1);
        engine.RunFixedSteps(1);
        f.Skill1();
        ASSERT_EQ(f.state, State::BLINK);
        // 8 steps are 0.16 s, past the event at 0.1 s that moves the fighter but well before the
        // attack that follows is over.
        engine.RunFixedSteps(8);  // past the blink clip's event frame
        EXPECT_NEAR(f.transform().position().x, c.expectedX, 1);
        EXPECT_GE(f.transform().position().y, -1);
        RunUntilSkillEnds(f);
        EXPECT_EQ(Hits(), 1);
        f.gameObject().Destroy();
        t.gameObject().Destroy();
        Pool::RecycleAll(hitTemplate);
        engine.RunFrames(1);
    }
}

TEST_F(SkillTest, RangeBlinkNeedsNoTargetAndBlinkBackReturnsToTheStart) {
    S().type = Kind::BlinkAttack;
    S().blinkTypes = SkillSettings::TargetArea::Range;
    S().blinkRange = 300;
    S().blinkBack = true;
    Character& f = Fighter({-200, 0, 0});
    f.flip(-1);
    engine.RunFixedSteps(1);
    f.Skill1();
    engine.RunFixedSteps(8);
    // From -200, 300 units to the left.
    EXPECT_NEAR(f.transform().position().x, -500, 1);
    EXPECT_EQ(f.direction, -1);               // no target to turn to
    // The push tells a stored starting point from a jump back by the same range: the first gives
    // -200, the second would give -450 + 300 = -150.
    f.transform().SetPosition({-450, 0, 0});  // pushed meanwhile
    RunUntilSkillEnds(f);
    EXPECT_NEAR(f.transform().position().x, -200, 1);
    EXPECT_EQ(Hits(), 1);
}

TEST_F(SkillTest, AiBlinkAtATargetWithoutOneEndsAtOnce) {
    S().type = Kind::BlinkAttack;
    S().blinkTypes = SkillSettings::TargetArea::FrontTarget;
    Character& f = Fighter({}, [](Character& c) { c.controlMode = Character::ControlSource::AI; });
    engine.RunFixedSteps(1);
    f.Skill1();
    // The skill gives up inside the call, so neither the skill nor the BLINK state is left behind
    // for the next step.
    EXPECT_EQ(f.skillState, State::IDLE);
    EXPECT_EQ(f.state, State::IDLE);
}

// A target or wall at 0 means there is none, so a case cannot place either at the origin, where
// the fighter starts.
struct DashCase {
    const char* name;
    bool lockTarget;
    float targetX;  // 0: no target
    float wallX;    // 0: no wall
    float dashRange, dashSpeed;
    float minX, maxX;  // where the blow lands
    float minT, maxT;  // seconds from the start to the blow
};

TEST_F(SkillTest, DashEndsInRangeAtAWallAtItsDistanceOrAfterItsTimeLimit) {
    // The numbers follow from speed and attack range. A target at 80 is already within 100, so
    // there is no run. 200 units at 1000 a second take 0.2 s. At 100 a second the range of 5000 is
    // out of reach and the dash stops at about 150 units, after 1.5 s. A target at 600 is reached
    // at 500, after 0.5 s. The locked rows have a dashRange of 0, so it is the target that ends
    // those dashes, not the distance.
    const DashCase cases[] = {
        {"target already in range", true, 80, 0, 0, 1000, -1, 1, 0, 0.03f},
        {"against a wall", false, 0, 45, 500, 1000, -1, 5, 0, 0.05f},
        {"by its distance", false, 0, 0, 200, 1000, 200, 240, 0.15f, 0.3f},
        {"out of time", false, 0, 0, 5000, 100, 140, 160, 1.45f, 1.6f},
        {"to a far target", true, 600, 0, 0, 1000, 490, 530, 0.45f, 0.6f},
    };
    for (const DashCase& c : cases) {
        SCOPED_TRACE(c.name);
        S().type = Kind::DashAttack;
        S().dashLockTarget = c.lockTarget;
        S().dashRange = c.dashRange;
        S().dashSpeed = c.dashSpeed;
        Character& f = Fighter({0, 0, 0}, [](Character& ch) { ch.characterTag = Character::Side::Alliance; });
        Character* t = nullptr;
        if (c.targetX != 0)
            t = &AddFighter({c.targetX, 0, 0},
                            [](Character& ch) { ch.characterTag = Character::Side::Enemy; });
        engine::GameObject* wall = nullptr;
        if (c.wallX != 0) {
            wall = &engine.scene().CreateObject("Wall");
            wall->SetLayer("Wall");
            auto& box = wall->AddComponent<engine::BoxCollider>();
            // 400 high and centred at 200, the wall stands from the floor up. Its near face is 10
            // units before its centre, at 35.
            box.size = {20, 400};
            wall->transform().SetPosition({c.wallX, 200, 0});
        }
        f.flip(1);
        engine.RunFixedSteps(1);
        const float start = f.aliveTime;
        f.Skill1();
        // `state` becomes SKILL1 only when the dash is over and the blow begins, whereas
        // skillState is SKILL1 from the start. The 200 steps (4 s) keep a dash that does not end
        // from hanging the test.
        int steps = 0;
        while (f.state != State::SKILL1 && steps++ < 200) engine.RunFixedSteps(1);
        const float took = f.aliveTime - start;
        EXPECT_GE(took, c.minT);
        EXPECT_LE(took, c.maxT);
        EXPECT_GE(f.transform().position().x, c.minX);
        EXPECT_LE(f.transform().position().x, c.maxX);
        RunUntilSkillEnds(f);
        EXPECT_EQ(Hits(), 1);
        f.gameObject().Destroy();
        if (t) t->gameObject().Destroy();
        if (wall) wall->Destroy();
        Pool::RecycleAll(hitTemplate);
        engine.RunFrames(1);
    }
}

TEST_F(SkillTest, ClashEndsHalfASecondAfterItsMoveInIdle) {
    S().type = Kind::ClashAttack;
    S().clashRange = 100;
    S().clashSpeed = 1000;
    Character& f = Fighter();
    f.flip(1);
    engine.RunFixedSteps(1);
    const float start = f.aliveTime;
    f.Skill1();
    // 10 steps are 0.2 s, past the event at 0.1 s.
    engine.RunFixedSteps(10);  // the event frame spawns the hit object on the fighter
    EXPECT_EQ(Hits(), 1);
    RunUntilSkillEnds(f);
    const float took = f.aliveTime - start;
    // 0.1 s to the event, about 0.1 s of move over 100 units, then half a second.
    EXPECT_GT(took, 0.65f);
    EXPECT_LT(took, 0.85f);
    // A step at this speed covers 20 units, so the move can overshoot the 100 it was given; 95 to
    // 125 leaves room for that.
    EXPECT_NEAR(f.transform().position().x, 110, 15);
    EXPECT_EQ(f.state, State::IDLE);
    EXPECT_FALSE(f.isProcessed);
}

TEST_F(SkillTest, StunStopsTheMoveOfARunningDashOrClash) {
    for (Kind kind : {Kind::DashAttack, Kind::ClashAttack}) {
        SCOPED_TRACE(static_cast<int>(kind));
        S().type = kind;
        // At 500 a second such a range would take 10 s, so neither move can have reached its
        // distance when the stun comes after 0.2 s.
        S().dashRange = S().clashRange = 5000;
        S().dashSpeed = S().clashSpeed = 500;
        Character& f = Fighter();
        f.flip(1);
        engine.RunFixedSteps(1);
        f.Skill1();
        engine.RunFixedSteps(10);  // moving (the clash after its event frame)
        ASSERT_GT(f.transform().position().x, 5);
        // The routine runs up to its first wait inside this call, so the skill is already over on
        // the next line without another step.
        f.StartRoutine(f.Stun(1));
        EXPECT_EQ(f.skillState, State::IDLE);
        engine.RunFixedSteps(3);  // the last asked-for speed dies out
        const float stoppedAt = f.transform().position().x;
        // 0.6 s, still within the one second of the stun. A move left running would cover some 300
        // units in that time.
        engine.RunFixedSteps(30);
        EXPECT_NEAR(f.transform().position().x, stoppedAt, 1);
        EXPECT_EQ(f.state, State::IDLE);
        EXPECT_FALSE(f.isProcessed);
        f.gameObject().Destroy();
        Pool::RecycleAll(hitTemplate);
        engine.RunFrames(1);
    }
}

TEST_F(SkillTest, ActionStopEndsTheMoveOfARunningDashOrClash) {
    for (Kind kind : {Kind::DashAttack, Kind::ClashAttack}) {
        SCOPED_TRACE(static_cast<int>(kind));
        S().type = kind;
        S().dashRange = S().clashRange = 5000;
        S().dashSpeed = S().clashSpeed = 500;
        Character& f = Fighter();
        f.flip(1);
        engine.RunFixedSteps(1);
        f.Skill1();
        engine.RunFixedSteps(10);  // moving (the clash after its event frame)
        ASSERT_GT(f.transform().position().x, 5);
        ASSERT_TRUE(f.isProcessed);
        // A stop from outside has to end the skill's routines as well as clear the flag: with the
        // flag alone, the move would go on under a fighter that counts as free.
        f.Action(StopActionType::ActionStop);
        EXPECT_FALSE(f.isProcessed);
        EXPECT_TRUE(f.skillRoutines.empty());
        engine.RunFixedSteps(3);  // the last asked-for speed dies out
        const float stoppedAt = f.transform().position().x;
        // 1.2 s, long enough for a routine that was left over to show itself by moving the
        // fighter.
        engine.RunFixedSteps(60);
        EXPECT_NEAR(f.transform().position().x, stoppedAt, 1);
        EXPECT_EQ(f.state, State::IDLE);
        f.gameObject().Destroy();
        Pool::RecycleAll(hitTemplate);
        engine.RunFrames(1);
    }
}

TEST_F(SkillTest, ActionStopCancelsTheNextBlowOfAContinuousSkill) {
    S().type = Kind::ContinuousAttack;
    S().continuousAttackHit = 5;
    S().continuousAttackHitDelay = 0.3f;
    Character& f = Fighter();
    engine.RunFixedSteps(1);
    f.Skill1();
    // The next blow is a delayed call kept under its method's name, not a routine, so stopping the
    // routines would not reach it. The loop waits until such a call is pending; the name must
    // match the one the skill uses.
    for (int step = 0; step < 100 && !f.IsInvoking("Skill_ContinuousAttackProcessed"); ++step)
        engine.RunFixedSteps(1);
    ASSERT_TRUE(f.IsInvoking("Skill_ContinuousAttackProcessed"));
    const int hits = Hits();
    f.Action(StopActionType::ActionStop);
    EXPECT_FALSE(f.isProcessed);
    EXPECT_FALSE(f.IsInvoking("Skill_ContinuousAttackProcessed"));
    // 1.2 s are four delays of 0.3 s, so blows that were still pending would have landed by now.
    engine.RunFixedSteps(60);
    EXPECT_EQ(Hits(), hits) << "no blow after the stop";
}

TEST_F(SkillTest, FocusWithNoHitCountStrikesOnceAndALockedFocusFollowsItsTarget) {
    for (bool follow : {false, true}) {
        SCOPED_TRACE(follow);
        S().type = Kind::FocusAttack;
        // A hit count of 0 is taken as one strike, not as none.
        S().focusAttackHit = follow ? 3 : 0;
        S().focusLockTarget = follow;
        S().focusAttackHitDelay = 0.05f;
        Character& f = Fighter({0, 0, 0}, [](Character& ch) { ch.characterTag = Character::Side::Alliance; });
        Character& t =
            AddFighter({300, 0, 0}, [](Character& ch) { ch.characterTag = Character::Side::Enemy; });
        engine.RunFixedSteps(1);
        f.Skill1();
        ASSERT_EQ(f.skillState, State::SKILL1);
        // The target is moved after the skill has begun. Strikes that do not follow stay at 300,
        // where it stood at the start, and a locked focus takes up 500.
        t.transform().SetPosition({500, 0, 0});
        RunUntilSkillEnds(f);
        EXPECT_EQ(Hits(), follow ? 3 : 1);
        EXPECT_NEAR(f.oldPosition.x, follow ? 500 : 300, 1);
        f.gameObject().Destroy();
        t.gameObject().Destroy();
        Pool::RecycleAll(hitTemplate);
        engine.RunFrames(1);
    }
}

TEST_F(SkillTest, FocusAndDashGoOnWithoutATargetThatDiedMeanwhile) {
    // The focus and dash fields do not touch each other, so both are set once and the loop changes
    // only the kind.
    S().focusAttackHit = 3;
    S().focusLockTarget = true;
    S().focusAttackHitDelay = 0.05f;
    S().dashLockTarget = true;
    S().dashRange = 200;
    S().dashSpeed = 1000;
    for (Kind kind : {Kind::FocusAttack, Kind::DashAttack}) {
        SCOPED_TRACE(static_cast<int>(kind));
        S().type = kind;
        Character& f = Fighter({0, 0, 0}, [](Character& ch) { ch.characterTag = Character::Side::Alliance; });
        Character& t =
            AddFighter({600, 0, 0}, [](Character& ch) { ch.characterTag = Character::Side::Enemy; });
        const engine::Ref<engine::GameObject> targetObject(&t.gameObject());  // the death may put it away
        f.flip(1);
        engine.RunFixedSteps(1);
        f.Skill1();
        ASSERT_EQ(f.skillState, State::SKILL1);
        // No step runs between this move and the death, so the skill last saw the target at 600. A
        // focus that still read the dead target would strike at 900.
        t.transform().SetPosition({900, 0, 0});
        t.Die(1, false);
        RunUntilSkillEnds(f);
        if (kind == Kind::FocusAttack) {
            EXPECT_EQ(Hits(), 3);
            EXPECT_NEAR(f.oldPosition.x, 600, 1) << "the strikes stay where the target was last seen";
        } else {
            EXPECT_EQ(Hits(), 1);
            // With its target gone the dash falls back on its own range of 200, give or take a few
            // steps of 20 units. Still bound for the target, it would have run to at least 500.
            EXPECT_GE(f.transform().position().x, 200) << "the dash runs on by its distance";
            EXPECT_LE(f.transform().position().x, 260);
        }
        f.gameObject().Destroy();
        if (targetObject) targetObject->Destroy();
        Pool::RecycleAll(hitTemplate);
        engine.RunFrames(1);
    }
}

TEST_F(SkillTest, FocusWithNoTargetAboutEndsAtOnce) {
    S().type = Kind::FocusAttack;
    Character& f = Fighter();
    engine.RunFixedSteps(1);
    // A target is needed at the start: one lost later lets the strikes go on, but with none to
    // begin with the skill ends inside the call and spawns nothing.
    f.Skill1();
    EXPECT_EQ(f.skillState, State::IDLE);
    EXPECT_FALSE(f.isProcessed);
    EXPECT_EQ(Hits(), 0);
}

TEST_F(SkillTest, SummonSkillAddsEachSummonToItsList) {
    S().type = Kind::Summon;
    S().summonTemplate = engine::TemplateRef{"enemy_brawler"};
    // Level 1 is the one the fighter's slot uses. Three summons 0.5 s apart take about 1.5 s, or
    // 75 steps, well within the limit of 200 below.
    S().level[1].summonAmount = 3;
    S().level[1].summonDelay = 0.5f;
    S().level[1].summonDuration = 0;
    Character& f = Fighter();
    engine.RunFixedSteps(1);
    f.Skill1();
    RunUntilSkillEnds(f, 200);
    EXPECT_EQ(f.summoned.size(), 3u);
    for (const auto& s : f.summoned) {
        // The list holds references that can turn empty when a summon goes away, so each is
        // checked before it is read.
        ASSERT_TRUE(s);
        EXPECT_EQ(s->characterMode, Character::CharacterKind::Summon);
        // A summon fights for its summoner, whatever side its template was made for.
        EXPECT_EQ(s->characterTag, f.characterTag);
    }
}

// --- Transformation ---

TEST_F(SkillTest, TransformStartFollowsItsCoolDownCostAndLastForm) {
    struct Case {
        const char* name;
        bool forced;
        bool coolingDown;
        int sp, cost;
        bool ignoreSp;
        int forms;
        bool starts;
        int spAfter;
    };
    // Forcing skips the cool-down and the SP check but not the last form, as there is nothing to
    // change into. A forced start still pays what it can: 10 SP against 50 leaves 0, not -40.
    // Ignoring SP is different, for then nothing is paid and the 10 stay.
    const Case cases[] = {
        {"ready and paid", false, false, 60, 50, false, 2, true, 10},
        {"cooling down", false, true, 60, 50, false, 2, false, 60},
        {"forced while cooling down", true, true, 60, 50, false, 2, true, 10},
        {"short of SP", false, false, 10, 50, false, 2, false, 10},
        {"forced short of SP", true, false, 10, 50, false, 2, true, 0},
        {"short of SP ignoring it", false, false, 10, 50, true, 2, true, 10},
        {"in the last form", false, false, 60, 50, false, 1, false, 60},
        {"forced in the last form", true, false, 60, 50, false, 1, false, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character& f = Fighter({}, [&](Character& ch) {
            ch.ignoreSp = c.ignoreSp;
            ch.setting[0].transformRequireSp = c.cost;
            // The cost is set before the copies are made, so the forms share it; the one charged
            // for leaving the first form is in any case set.
            ch.setting.resize(static_cast<size_t>(c.forms), ch.setting[0]);
        });
        f.sp = c.sp;
        engine.RunFixedSteps(1);
        if (c.coolingDown) f.transformModeDelayTime = f.aliveTime + 1;
        f.TransformMode(c.forced);
        EXPECT_EQ(f.isTransform, c.starts);
        EXPECT_EQ(f.isProcessed, c.starts);
        EXPECT_EQ(f.state, c.starts ? State::TRANSFORM : State::IDLE);
        EXPECT_EQ(f.sp, c.spAfter);
        f.gameObject().Destroy();
        engine.RunFrames(1);
    }
}

TEST_F(SkillTest, TimedFormLastsItsDurationFromTheClipsEndAndCoolsDownTheNextTransform) {
    Character& f = Fighter({}, [](Character& c) {
        c.setting[0].transformDelay = 20;
        c.setting[0].transformActionDelay = 1;
        c.setting.push_back(c.setting[0]);
        // The duration belongs to the form that is entered, while the cost and the cool-down are
        // set on the form being left.
        c.setting[1].duration = 10;
        c.setting[1].bonusStatus.resize(Character::kStatusCount);
        // Entry 0 is the maximum of hit points, both in the bonus and in the base, so the second
        // form has 500 + 100 = 600.
        c.setting[1].bonusStatus[0].bonusValue = 100;
        c.baseStatus[0] = 500;
    });
    engine.RunFixedSteps(1);
    // With the clock at 30 the moments follow in a row: the clip of 1 s ends at 31, where the new
    // form begins. Its 10 s run to 41, the cool-down of 20 s to 51 and the action lock of 1 s to
    // 32, all counted from 31.
    f.aliveTime = 30;
    f.Action(ActionType::TransformMode);
    ASSERT_TRUE(f.isTransform);
    while (f.isTransform && f.aliveTime < 40) engine.RunFixedSteps(1);
    EXPECT_NEAR(f.aliveTime, 31, 0.05f);
    EXPECT_EQ(f.getMode(), 1);
    EXPECT_EQ(f.maxHp, 600);
    EXPECT_FALSE(f.isProcessed);
    EXPECT_NEAR(f.transformModeDelayTime, 51, 0.05f);
    EXPECT_NEAR(f.actionDelayTime, 32, 0.05f);
    while (f.aliveTime < 40.9f) engine.RunFixedSteps(1);
    EXPECT_EQ(f.getMode(), 1);
    f.TransformMode(false);  // cooling down until 51
    EXPECT_FALSE(f.isTransform);
    while (f.aliveTime < 41.1f) engine.RunFixedSteps(1);
    // The form ran out by itself, and the maximum went back with it.
    EXPECT_EQ(f.getMode(), 0);
    EXPECT_EQ(f.maxHp, 500);
    while (f.aliveTime < 50.9f) engine.RunFixedSteps(1);
    // Back in the first form there is a higher one again, so only the cool-down that ends at 51
    // can refuse this. That it does shows the time is not counted from the way back at 41.
    f.Action(ActionType::TransformMode);
    EXPECT_FALSE(f.isTransform);
    while (f.aliveTime < 51.1f) engine.RunFixedSteps(1);
    f.Action(ActionType::TransformMode);
    EXPECT_TRUE(f.isTransform);
}

TEST_F(SkillTest, TransformSkillTakesItsDurationFromTheSkillLevel) {
    // A duration of 0 means no limit, so that form stays; the other one ends after 2 s.
    for (float duration : {0.f, 2.f}) {
        SCOPED_TRACE(duration);
        S().type = Kind::TransformMode;
        S().level[1].transformDuration = duration;
        Character& f = Fighter({}, [](Character& c) {
            c.setting.push_back(c.setting[0]);
            c.setting[1].duration = 1;  // the form's own duration does not apply
        });
        engine.RunFixedSteps(1);
        f.Skill1();
        ASSERT_TRUE(f.isTransform);
        RunUntilSkillEnds(f);
        EXPECT_EQ(f.getMode(), 1);
        EXPECT_FALSE(f.isTransform);
        EXPECT_EQ(f.transformModeDelayTime, 0);  // the transform action's cool-down is left alone
        EXPECT_FLOAT_EQ(f.skill1DelayTime, f.aliveTime + 5);
        // The form's own duration of 1 s would have ended it by now, so still being in form 1
        // shows that the skill's level decides.
        engine.RunFixedSteps(75);  // 1.5 s
        EXPECT_EQ(f.getMode(), 1);
        engine.RunFixedSteps(60);  // 2.7 s
        // 135 steps after the end are 2.7 s: past the 2 s of the timed case, while the untimed one
        // keeps its form.
        EXPECT_EQ(f.getMode(), duration > 0 ? 0 : 1);
        f.gameObject().Destroy();
        engine.RunFrames(1);
    }
}

TEST_F(SkillTest, TransformBackStepsDownOneTimedFormAtATime) {
    Character& f = Fighter({}, [](Character& c) {
        c.setting.resize(3, c.setting[0]);
        c.setting[1].duration = 1;
        c.setting[2].duration = 1;
        for (Character::Setting& form : c.setting) form.bonusStatus.resize(Character::kStatusCount);
        c.setting[2].bonusStatus[0].bonusValue = 200;
        c.baseStatus[0] = 500;
    });
    engine.RunFixedSteps(1);
    // The last form is entered by hand, without cost or clip. The bonuses have to be set before
    // the maximum is read, or it would miss the 200 and give 500 instead of 700.
    f.mode = 2;
    f.setModeStatus();
    f.maxHp = f.getStatus(StatusType::MaxHp);
    f.hp = 700;
    f.chState(State::ATK);  // a waiting clip plays
    // One call steps down one form, from 2 to 1, and starts that form's own 1 s.
    f.TransformBack();
    EXPECT_EQ(f.getMode(), 1);
    EXPECT_EQ(f.maxHp, 500);
    EXPECT_EQ(f.hp, 700);            // health is not lowered with its maximum
    EXPECT_EQ(f.state, State::ATK);  // the form changed, the blow's state stays
    engine.RunFixedSteps(40);        // 0.8 s
    // The lower form began with the step down, so 0.8 s later it still has 0.2 s to go.
    EXPECT_EQ(f.getMode(), 1);
    engine.RunFixedSteps(15);  // 1.1 s: the lower form is timed too
    EXPECT_EQ(f.getMode(), 0);
    // In the first form there is nothing below, so the call changes nothing and the mode does not
    // drop under 0.
    f.TransformBack();
    EXPECT_EQ(f.getMode(), 0);
}

}  // namespace
}  // namespace game::testing
