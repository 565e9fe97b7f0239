/*
 * Drives pairs of colliders through touching, resting, parting and being switched off, and
 * compares the hooks that ran with what each side should have heard. A test builds its objects,
 * runs fixed steps, then reads their ContactLogs. Where a change must fall in the middle of a
 * delivery, a lambda hung on a log's onTriggerEnter makes it. Tests with a table of cases start a
 * new scene for each row, so references to objects and logs hold for one round of the loop.
 */
#include "physics_test_support.h"

using namespace physics_test;
using engine::Vec2;

namespace {

class ContactsTest : public PhysicsFixture {};

// One row of the crossing table. The test sets the mover's velocity through its Rigidbody, so
// moverBody must not be Body::None; the target may go without a body.
struct CrossingCase {
    const char* label;
    Body moverBody;
    bool moverTrigger;
    Shape moverShape;
    Body targetBody;
    bool targetTrigger;
    const char* prefix;  // "T" trigger hooks, "C" collision hooks
};

// A small collider passes through a standing one: exactly one enter and one exit on each side.
TEST_F(ContactsTest, CrossingGivesOneEnterAndOneExitOnBothSides) {
    // One trigger in a pair is enough for the trigger hooks; the "C" rows are those where both
    // sides are solid. In these rows neither body is dynamic, so nothing is pushed and the mover
    // gets through.
    const CrossingCase cases[] = {
        {"two triggers", Body::Dynamic, true, Shape::Box, Body::None, true, "T"},
        {"trigger and a body", Body::Kinematic, true, Shape::Circle, Body::Dynamic, false, "T"},
        {"body and a static trigger", Body::Dynamic, false, Shape::Box, Body::None, true, "T"},
        {"kinematic trigger pair", Body::Kinematic, true, Shape::Circle, Body::Kinematic, true, "T"},
        {"kinematic solid pair", Body::Kinematic, false, Shape::Box, Body::Kinematic, false, "C"},
        {"kinematic trigger and static box", Body::Kinematic, true, Shape::Circle, Body::None, false, "T"},
        {"kinematic box and static box", Body::Kinematic, false, Shape::Box, Body::Static, false, "C"},
        {"kinematic circle and kinematic box", Body::Kinematic, false, Shape::Circle, Body::Kinematic, false,
         "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine.NewScene("Crossing");
        engine::GameObject& target = Make({"Target", {0, 0}, c.targetBody, c.targetTrigger});
        engine::GameObject& mover = Make({"Mover", {-300, 0}, c.moverBody, c.moverTrigger, c.moverShape, 50});
        // A target made with Body::None has no Rigidbody for BodyOf to return. A dynamic one must
        // not fall out of the mover's path.
        if (c.targetBody == Body::Dynamic) BodyOf(target).SetGravityScale(0);
        BodyOf(mover).SetGravityScale(0);
        BodyOf(mover).SetVelocity({500, 0});  // 10 units a step: overlaps from x = -75 to 75
        // 60 steps of 10 units carry the mover from -300 to 300, well past the end of the overlap
        // at 75, so the exit has time to arrive.
        engine.RunFixedSteps(60);
        std::string p = c.prefix;
        for (auto* side : {&mover, &target}) {
            SCOPED_TRACE(side->name());
            const char* otherName = side == &mover ? "Target" : "Mover";
            auto& log = LogOf(*side);
            EXPECT_EQ(log.Count(p + "E " + otherName), 1);
            EXPECT_EQ(log.Count(p + "X " + otherName), 1);
            // The overlap is 150 units long, so about 15 steps: one gives the enter and some 14
            // give stays. The range leaves room at both edges.
            EXPECT_GE(log.Count(p + "S " + otherName), 10);
            EXPECT_LE(log.Count(p + "S " + otherName), 17);
            // Calling front or back on an empty vector is undefined, so the test must stop here
            // first. Those two checks fix the order, which the counts alone do not.
            ASSERT_FALSE(log.events.empty());
            EXPECT_EQ(log.events.front(), p + "E " + otherName);
            EXPECT_EQ(log.events.back(), p + "X " + otherName);
        }
        EXPECT_GT(mover.transform().position().x, 200);  // nothing stopped it
    }
}

TEST_F(ContactsTest, LandingReportsCollisionWithNormalPointsAndRelativeVelocity) {
    engine::GameObject& ground = Make({"Ground", {0, -600}, Body::None, false, Shape::Box, 1000});
    // The box's bottom starts at 200 - 50 = 150 and the ground's top is at -600 + 500 = -100, so
    // it falls 250 units before the enter, with steps left over for stays.
    engine::GameObject& box = Make({"Box", {0, 200}, Body::Dynamic});
    engine.RunFixedSteps(60);
    auto& log = LogOf(box);
    EXPECT_EQ(log.Count("CE Ground"), 1);
    EXPECT_EQ(log.Count("CX Ground"), 0);
    EXPECT_GT(log.Count("CS Ground"), 5);
    // The log writes lastCollision on enter alone, so after a single enter it still describes the
    // landing and not a later stay.
    const engine::Collision& hit = log.lastCollision;
    EXPECT_EQ(hit.collider, &ColliderOf(ground));
    EXPECT_EQ(hit.ownCollider, &ColliderOf(box));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.normal.x, 0, 1e-4);
    EXPECT_NEAR(hit.normal.y, -1, 1e-4);  // from the box towards the ground
    // Positive although the box moves down: this is the ground's velocity as seen from the box,
    // zero minus a negative fall speed.
    EXPECT_GT(hit.relativeVelocity.y, 100);
    EXPECT_EQ(hit.contactCount, 2);
    // Box2D puts the points mid-way into the overlap, which is a unit or less.
    EXPECT_NEAR(hit.contacts[0].point.y, -100, 1.5);
    EXPECT_NEAR(hit.contacts[1].point.y, -100, 1.5);
    // The ground side sees the same contact from its end.
    EXPECT_EQ(LogOf(ground).Count("CE Box"), 1);
    EXPECT_NEAR(LogOf(ground).lastCollision.normal.y, 1, 1e-4);
    EXPECT_EQ(LogOf(ground).lastCollision.rigidbody, &BodyOf(box));
    // It rests on the ground top (y = -100) with its half size 50 above.
    EXPECT_NEAR(box.transform().position().y, -50, 2);
}

// Contact points are only worked out for pairs with a listener; each place a listener can sit must get
// them when it is the only one: the body's object of a collider on a child, or the other side alone.
TEST_F(ContactsTest, TheOnlyListenerOfALandingGetsItsPoints) {
    struct Case {
        const char* label;
        bool boxBodyListens;
        bool groundListens;
    };
    for (const Case c :
         {Case{"the falling body's object", true, false}, Case{"the ground alone", false, true}}) {
        SCOPED_TRACE(c.label);
        engine.NewScene("Landing");
        engine::GameObject& ground = engine.scene().CreateObject("Ground");
        ground.transform().SetPosition(Vec2{0, -600});
        ground.AddComponent<engine::BoxCollider>().size = {1000, 1000};
        engine::GameObject& box = engine.scene().CreateObject("Box");
        box.transform().SetPosition(Vec2{0, 200});
        box.AddComponent<engine::Rigidbody>().SetBodyType(engine::RigidbodyType::Dynamic);
        // The collider sits on the child and the Rigidbody on the parent. Box is called as the
        // body's object, while the ground's call names Shell, the object that holds the collider.
        engine::GameObject& shell = engine.scene().CreateObject("Shell", &box.transform());
        shell.AddComponent<engine::BoxCollider>().size = {100, 100};
        engine::GameObject& listener = c.boxBodyListens ? box : ground;
        // Make would put a log on both objects, and then the test could not show that a lone
        // listener is enough; hence the objects built by hand.
        auto& log = listener.AddComponent<ContactLog>();
        engine.RunFixedSteps(60);
        ASSERT_EQ(log.Count(c.boxBodyListens ? "CE Ground" : "CE Shell"), 1);
        const engine::Collision& hit = log.lastCollision;
        EXPECT_NEAR(hit.normal.y, c.boxBodyListens ? -1 : 1, 1e-4);
        EXPECT_EQ(hit.contactCount, 2);
        EXPECT_NEAR(hit.contacts[0].point.y, -100, 1.5);
    }
}

// One way for a contact to end from one side. endedSideHearsExit is true where a component is
// switched off and false where the whole object goes inactive or is destroyed.
struct EndCase {
    const char* label;
    std::function<void(engine::GameObject&)> end;
    bool endedSideHearsExit;
    bool destroyed;
};

TEST_F(ContactsTest, ExitWhenAColliderIsDisabledDeactivatedOrDestroyed) {
    const EndCase cases[] = {
        {"collider disabled",
         [](engine::GameObject& go) { go.GetComponent<engine::Collider>()->SetEnabled(false); }, true, false},
        {"object deactivated", [](engine::GameObject& go) { go.SetActive(false); }, false, false},
        {"body disabled",
         [](engine::GameObject& go) { go.GetComponent<engine::Rigidbody>()->SetEnabled(false); }, true,
         false},
        {"object destroyed", [](engine::GameObject& go) { go.Destroy(); }, false, true},
    };
    for (const auto& c : cases) {
        // The side that stays is tried with both types because Box2D makes contacts of its own
        // only if at least one body is dynamic; the leaver is kinematic throughout.
        for (Body stay : {Body::Kinematic, Body::Dynamic}) {
            SCOPED_TRACE(std::string(c.label) + (stay == Body::Kinematic ? " kinematic" : " dynamic"));
            engine.NewScene("End");
            engine::GameObject& keeper = Make({"Keeper", {0, 0}, stay, true});
            BodyOf(keeper).SetGravityScale(0);
            engine::GameObject& leaver = Make({"Leaver", {20, 0}, Body::Kinematic, true});
            engine.RunFixedSteps(2);
            ASSERT_EQ(LogOf(keeper).Count("TE Leaver"), 1);
            // Fetched while the object surely exists. In the destroyed row it must not be read
            // after the frame has run.
            ContactLog& leaverLog = LogOf(leaver);
            c.end(leaver);
            if (c.destroyed) engine.RunFrames(1);  // destruction happens at the end of the frame
            // Except after destruction, no step has run since the change, so the exit must come
            // from within the call that ended the contact.
            EXPECT_EQ(LogOf(keeper).Count("TX Leaver"), 1);
            if (!c.destroyed) {
                EXPECT_EQ(leaverLog.Count("TX Keeper"), c.endedSideHearsExit ? 1 : 0);
            }
            // Further steps show that the exit is not told twice. The enters expected after them
            // hang on the label's text, so renaming "body disabled" would change 2 to 1.
            engine.RunFixedSteps(3);
            EXPECT_EQ(LogOf(keeper).Count("TX Leaver"), 1);
            // A collider whose body went away stays as a static one, so the pair starts again.
            int expectedEnters = std::string(c.label) == "body disabled" ? 2 : 1;
            EXPECT_EQ(LogOf(keeper).Count("TE Leaver"), expectedEnters);
        }
    }
}

// Two steps touching, two switched off, two touching again. The second contact is still open at
// the end, hence two enters but one exit.
TEST_F(ContactsTest, ReenablingAColliderStartsTheContactAgain) {
    engine::GameObject& a = Make({"A", {0, 0}, Body::Kinematic, true});
    Make({"B", {0, 0}, Body::Kinematic, true});
    engine.RunFixedSteps(2);
    ColliderOf(a).SetEnabled(false);
    engine.RunFixedSteps(2);
    ColliderOf(a).SetEnabled(true);
    engine.RunFixedSteps(2);
    EXPECT_EQ(LogOf(a).Count("TE B"), 2);
    EXPECT_EQ(LogOf(a).Count("TX B"), 1);
}

// The three objects overlap from the start, so their pairs begin in the same step, and the
// victim's handler changes the world while that step's calls are going out.
TEST_F(ContactsTest, DestroyingAndCreatingBodiesInsideCallbacksIsSafe) {
    engine::GameObject& shot = Make({"Shot", {0, 0}, Body::Kinematic, true, Shape::Circle, 20});
    engine::GameObject& victim = Make({"Victim", {0, 0}, Body::Dynamic});
    engine::GameObject& bystander = Make({"Bystander", {5, 0}, Body::Kinematic, true});
    BodyOf(victim).SetGravityScale(0);
    engine::GameObject* spawned = nullptr;
    LogOf(victim).onTriggerEnter = [&](engine::Collider& other) {
        // The victim removes the shot, itself, and drops a new falling body, all from the handler.
        other.gameObject().SetActive(false);
        victim.Destroy();
        spawned = &Make({"Spawned", {0, 500}, Body::Dynamic});
    };
    engine.RunFixedSteps(1);
    ASSERT_NE(spawned, nullptr);
    engine.RunFixedSteps(10);
    // Falling from 500 to below 490 shows that a body made inside the callback takes part in the
    // simulation.
    EXPECT_LT(spawned->transform().position().y, 490);
    EXPECT_FALSE(shot.activeSelf());
    // The shot went before the bystander heard of it; the victim arrived and left once destroyed.
    EXPECT_EQ(LogOf(bystander).Count("TE Shot") + LogOf(bystander).Count("TX Shot"), 0);
    EXPECT_EQ(LogOf(bystander).Count("TE Victim"), 1);
    EXPECT_EQ(LogOf(bystander).Count("TX Victim"), 1);
    EXPECT_EQ(LogOf(bystander).Count("TE Spawned"), 0);
}

TEST_F(ContactsTest, DisablingAColliderInsideACallbackTakesBackItsUnheardEnters) {
    // A touches B and C in the same step; B's handler switches C's collider off before C hears anything.
    engine::GameObject& a = Make({"A", {0, 0}, Body::Kinematic, true});
    engine::GameObject& b = Make({"B", {0, 0}, Body::Kinematic, true});
    engine::GameObject& c = Make({"C", {0, 0}, Body::Kinematic, true});
    bool done = false;
    LogOf(b).onTriggerEnter = [&](engine::Collider&) {
        // Keeps the change to B's first enter, whichever object that enter names.
        if (done) return;
        done = true;
        ColliderOf(c).SetEnabled(false);
    };
    engine.RunFixedSteps(3);
    EXPECT_EQ(LogOf(c).events, std::vector<std::string>{});
    EXPECT_EQ(LogOf(a).Count("TE C") + LogOf(a).Count("TX C"), 0);
    EXPECT_EQ(LogOf(a).Count("TE B"), 1);
    // Three steps give the enter in the first and stays in the second and third.
    EXPECT_GE(LogOf(a).Count("TS B"), 2);
}

TEST_F(ContactsTest, DisablingItsOwnColliderInEnterEndsThePairForBoth) {
    engine::GameObject& a = Make({"A", {0, 0}, Body::Kinematic, true});
    engine::GameObject& b = Make({"B", {0, 0}, Body::Kinematic, true});
    // A ends the pair from inside its own enter. A pair already being told is completed for both
    // sides, enter then exit, unlike one nobody has heard of yet, whose enter is dropped. The
    // exact lists also rule out a stay.
    LogOf(a).onTriggerEnter = [&](engine::Collider&) { ColliderOf(a).SetEnabled(false); };
    engine.RunFixedSteps(3);
    EXPECT_EQ(LogOf(a).events, (std::vector<std::string>{"TE B", "TX B"}));
    EXPECT_EQ(LogOf(b).events, (std::vector<std::string>{"TE A", "TX A"}));
}

TEST_F(ContactsTest, ChildCollidersReportToTheirObjectAndToTheBodyObject) {
    // Neither Fighter nor Hurtbox is given a position or size, so the overlap with Shot at the
    // origin rests on the defaults.
    engine::GameObject& fighter = engine.scene().CreateObject("Fighter");
    auto& rb = fighter.AddComponent<engine::Rigidbody>();
    rb.SetBodyType(engine::RigidbodyType::Kinematic);
    fighter.AddComponent<ContactLog>();
    engine::GameObject& hurtbox = engine.scene().CreateObject("Hurtbox", &fighter.transform());
    hurtbox.AddComponent<engine::BoxCollider>().isTrigger = true;
    hurtbox.AddComponent<ContactLog>();
    Make({"Shot", {0, 0}, Body::Kinematic, true});
    engine.RunFixedSteps(1);
    EXPECT_EQ(LogOf(fighter).Count("TE Shot"), 1);
    EXPECT_EQ(LogOf(hurtbox).Count("TE Shot"), 1);
}

TEST_F(ContactsTest, TriggerFlagChangedAtRuntimeSwitchesTheKindOfContact) {
    engine::GameObject& a = Make({"A", {0, 0}, Body::Kinematic, true});
    Make({"B", {0, 0}, Body::Kinematic, false});
    engine.RunFixedSteps(2);
    // A was the pair's one trigger, so clearing its flag leaves two solids. The trigger contact
    // must end and a collision begin, although neither object has moved.
    ColliderOf(a).isTrigger = false;
    engine.RunFixedSteps(2);
    EXPECT_EQ(LogOf(a).Count("TE B"), 1);
    EXPECT_EQ(LogOf(a).Count("TX B"), 1);
    EXPECT_EQ(LogOf(a).Count("CE B"), 1);
}

}  // namespace
