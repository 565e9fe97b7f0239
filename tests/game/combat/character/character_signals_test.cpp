// The signals a fighter raises for the HUD: each change is raised once, when the value changed, and a
// step without a change raises only the end of the step.
#include <gtest/gtest.h>

#include <vector>

#include "character_fixture.h"

namespace game::testing {
namespace {

using Change = Character::Change;

struct CharacterSignalsTest : FighterWorld {
    CharacterSignalsTest() {
        fighter = &AddFighter();
        fighter->RaiseChanges();  // what the set-up gave is raised once
        // Subscribing comes after the first raise, so the set-up's changes reach nobody and each
        // test starts with an empty list and a step count of 0.
        fighter->changed.Subscribe([this](Change c) { raised.push_back(c); });
        fighter->stepped.Subscribe([this] { ++steps; });
    }
    Character* fighter = nullptr;
    std::vector<Change> raised;
    int steps = 0;
};

TEST_F(CharacterSignalsTest, AValueIsRaisedOnlyWhenItChanged) {
    Character& f = *fighter;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(Character&);
        std::vector<Change> raised;
    };
    const Case cases[] = {
        {"nothing", [](Character&) {}, {}},
        {"hit points", [](Character& c) { c.hp += 7; }, {Change::Hp}},
        {"the maximum of hit points", [](Character& c) { c.maxHp += 1; }, {Change::Hp}},
        {"spirit", [](Character& c) { c.sp += 3; }, {Change::Sp}},
        {"the maximum of spirit", [](Character& c) { c.maxSp += 2; }, {Change::Sp}},
        {"both, written back",
         [](Character& c) {
             c.hp += 1;
             // Hit points end where they began, so the comparison at the raise sees no difference
             // and only the spirit is reported.
             c.hp -= 1;
             c.sp += 1;
         },
         {Change::Sp}},
        {"hit points and spirit",
         [](Character& c) {
             c.hp -= 5;
             c.sp -= 5;
         },
         {Change::Hp, Change::Sp}},
    };
    for (const Case& c : cases) {
        raised.clear();
        const int stepsBefore = steps;
        c.change(f);
        f.RaiseChanges();
        // Vectors compare in order, so when both values change, Hp has to be raised before Sp.
        EXPECT_EQ(raised, c.raised) << c.what;
        EXPECT_EQ(steps, stepsBefore + 1) << c.what << ": every step ends with `stepped`";
        raised.clear();
        f.RaiseChanges();
        EXPECT_TRUE(raised.empty()) << c.what << ": raised again without a change";
    }
}

TEST_F(CharacterSignalsTest, TheComboIsRaisedOnEveryHitAndOnceWhenItEnds) {
    Character& f = *fighter;
    // The combo is raised by the call itself, without waiting for RaiseChanges.
    f.increaseHitCombo();
    f.increaseHitCombo();
    EXPECT_EQ(raised, (std::vector<Change>{Change::Combo, Change::Combo}));
    raised.clear();
    f.resetCombo();
    f.resetCombo();  // already ended: nothing changed
    EXPECT_EQ(raised, std::vector<Change>{Change::Combo});
}

TEST_F(CharacterSignalsTest, APhysicsStepRaisesAChangeOnceAndThenOnlyItsEnd) {
    AddFloor();
    Character& f = *fighter;
    // One step settles the fighter on the floor, and clearing the list drops whatever that step
    // raised.
    engine.RunFixedSteps(1);
    raised.clear();
    f.hp += 10;
    // The first of these steps finds the new value and the other two find it unchanged. With the
    // step above, the end has been raised at least 1 + 3 = 4 times.
    engine.RunFixedSteps(3);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), Change::Hp), 1);
    EXPECT_GE(steps, 4);
}

}  // namespace
}  // namespace game::testing
