// A decided result ends the bursts of every fighter: no blow or shot of a continuous attack or fire
// plays on while the result's step waits, nor behind the result's dialog.
#include <gtest/gtest.h>

#include "engine/assets/template_library.h"
#include "game/combat/character/strike_fixture.h"
#include "game/levels/level.h"
#include "stub_level.h"

namespace game::testing {
namespace {

struct ResultBurstTest : StrikeWorld {
    ResultBurstTest() {
        AddHitTemplate("TestPlain", [](Fire& f) { f.duration = 100; });
        level = &engine.scene().CreateObject("Level").AddComponent<testing_support::StubLevel>();
    }
    ~ResultBurstTest() override { Level::state = Level::State::None; }

    // A fighter of the side, whose bursts are far longer than the result's delay.
    Character& AddBurster(Character::Side side, float x) {
        Character& c = AddStriker({x, 0, 0}, side, [](Character& f) {
            Character::Setting& form = f.setting[0];
            form.attackTemplate = form.fireTemplate = {"TestPlain"};
            form.continuousAttackHit = form.continuousFireHit = 500;
            form.continuousAttackHitDelay = form.continuousFireHitDelay = 0.05f;
        });
        c.aliveTime = 20;
        return c;
    }
    static void StartBurst(Character& c, bool fire) { fire ? c.ContinuousFire() : c.ContinuousAttack(); }
    int Blows() { return Pool::CountSpawned(engine::TemplateLibrary::Instance().Get("TestPlain")); }

    testing_support::StubLevel* level = nullptr;
};

TEST_F(ResultBurstTest, ADecidedResultEndsEveryFightersBurstAndNoBlowPlaysBehindTheDialog) {
    struct Case {
        const char* step;
        Level::State dialog;
        bool fire;
    };
    const Case cases[] = {
        {"LevelComplete", Level::State::Complete, false},
        {"LevelFail", Level::State::Fail, false},
        {"LevelComplete", Level::State::Complete, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.fire ? " fire" : " attack"));
        Level::state = Level::State::Playing;
        Character& hero = AddBurster(Character::Side::Alliance, -300);
        hero.SetPlayer(Character::ControlSource::Manual);
        // An ally: on the hero's side, so no shot of the two hits the other and leaves the count.
        Character& ally = AddBurster(Character::Side::Alliance, 300);
        StartBurst(hero, c.fire);
        StartBurst(ally, c.fire);
        engine.RunFixedSteps(25);
        const int before = Blows();
        ASSERT_GT(before, 4) << "both bursts are under way";

        level->Decide(c.step, 2);
        engine.RunFixedSteps(10);
        EXPECT_EQ(Blows(), before) << "no blow once the result is decided";
        EXPECT_FALSE(hero.isProcessed || ally.isProcessed);

        // A burst begun while the result waits ends when the dialog opens.
        hero.aliveTime += 100;  // past the burst's own delay
        StartBurst(hero, c.fire);
        ASSERT_TRUE(StepUntil([&] { return Level::state == c.dialog; }, 200));
        const int atTheDialog = Blows();
        engine.RunFixedSteps(150);  // 3 s
        EXPECT_EQ(Blows(), atTheDialog) << "no blow behind the dialog";
        EXPECT_FALSE(hero.isProcessed);
        hero.gameObject().SetActive(false);
        ally.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace game::testing
