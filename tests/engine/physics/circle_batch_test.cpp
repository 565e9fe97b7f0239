// Circle probes asked in one batch answer exactly what each circle's own query answers, including the
// circles that only just reach or only just miss a shape, where the batch's quick tests must stand aside.
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "physics_test_support.h"

using namespace physics_test;
using engine::CircleProbe;
using engine::LayerMask;
using engine::Vec2;

namespace {

class CircleBatchTest : public PhysicsFixture {
  protected:
    // Circles around a box edge (x = 50), a rotated box's corner and a circle collider, from well inside
    // through touching to well apart. Boxes carry Box2D's skin of one unit, so they are touched up to an
    // offset of 1 and the circle up to 0; the offsets straddle both, inside and outside the quick tests'
    // 0.1-unit band.
    static std::vector<CircleProbe> Probes(const LayerMask& mask) {
        std::vector<CircleProbe> probes;
        const float offsets[] = {-30,   -5,     -0.2f, -0.05f, -0.001f, 0,    0.001f, 0.05f, 0.2f, 0.8f,
                                 0.95f, 0.999f, 1,     1.001f, 1.05f,   1.2f, 2,      5,     30};
        for (float d : offsets) {
            probes.push_back({{50 + 5 + d, 10}, 5, &mask});          // the upright box's right face
            probes.push_back({{50 + 5 + d, 50 + 5}, 5, &mask});      // beyond its corner, diagonally
            probes.push_back({{300 + 40 + 5 + d, 0}, 5, &mask});     // the circle collider
            probes.push_back({{-300 + 71 + d, -300}, 0.5f, &mask});  // the turned box's corner
        }
        return probes;
    }
};

TEST_F(CircleBatchTest, EveryCircleGetsWhatItsOwnQueryFinds) {
    Make({"Box", {0, 0}, Body::None, false, Shape::Box, 100, "Ground"});
    Make({"Ball", {300, 0}, Body::Kinematic, false, Shape::Circle, 80, "Ground"});
    engine::GameObject& turned =
        Make({"Turned", {-300, -300}, Body::Dynamic, false, Shape::Box, 100, "Ground"});
    turned.transform().SetRotation(45);
    BodyOf(turned).SetGravityScale(0);
    Make({"Sensor", {0, 200}, Body::None, true, Shape::Box, 100, "Ground"});
    engine.RunFixedSteps(1);

    const LayerMask ground = LayerMask::Get("Ground");
    std::vector<CircleProbe> probes = Probes(ground);
    probes.push_back({{0, 200}, 5, &ground});                     // inside the trigger
    probes.push_back({{0, 0}, 5, nullptr});                       // looks for nothing
    probes.push_back({{0, 0}, 5, nullptr, &ColliderOf(turned)});  // a stale answer is cleared
    for (const engine::QueryFilter& filter :
         {engine::QueryFilter{}, engine::QueryFilter{nullptr, nullptr, false}}) {
        SCOPED_TRACE(filter.includeTriggers ? "with triggers" : "without triggers");
        world.OverlapCircles(probes, filter);
        int hits = 0;
        for (size_t i = 0; i < probes.size(); ++i) {
            SCOPED_TRACE("circle " + std::to_string(i));
            const CircleProbe& p = probes[i];
            engine::Collider* own =
                p.mask ? world.OverlapCircle(p.center, p.radius, *p.mask, filter) : nullptr;
            EXPECT_EQ(p.found, own);
            hits += own != nullptr;
        }
        // Both answers occur, so the comparison shows something.
        EXPECT_GT(hits, 10);
        EXPECT_LT(hits, static_cast<int>(probes.size()) - 10);
    }
    EXPECT_EQ(probes[0].found, &ColliderOf(*engine.scene().Find("Box")));  // 25 units inside the box
}

TEST_F(CircleBatchTest, TheFilterAndEachCirclesOwnLayersApply) {
    engine::GameObject& self = Make({"Self", {0, 0}, Body::Kinematic, false, Shape::Box, 100, "Characters"});
    Make({"Floor", {0, -100}, Body::None, false, Shape::Box, 100, "Ground"});
    engine::GameObject& other =
        Make({"Other", {100, 0}, Body::Kinematic, false, Shape::Box, 100, "Characters"});
    const LayerMask ground = LayerMask::Get("Ground"), characters = LayerMask::Get("Characters");
    std::vector<CircleProbe> probes = {
        {{0, -50}, 5, &ground},      // the floor under the fighter
        {{0, -50}, 5, &characters},  // its own body there does not count
        {{52, 0}, 5, &characters},   // the fighter in front
        {{52, 0}, 5, &ground},       // no ground in front
    };
    world.OverlapCircles(probes, {&self, nullptr, true});
    EXPECT_EQ(probes[0].found, &ColliderOf(*engine.scene().Find("Floor")));
    EXPECT_EQ(probes[1].found, nullptr);
    EXPECT_EQ(probes[2].found, &ColliderOf(other));
    EXPECT_EQ(probes[3].found, nullptr);
    // The running engine's world answers the same.
    engine::Physics::OverlapCircles(probes, {&self, nullptr, true});
    EXPECT_EQ(probes[2].found, &ColliderOf(other));
    EXPECT_EQ(probes[3].found, nullptr);
}

// Between two batches the world changes under the circles; the second batch answers from the world as
// it is now, as each circle's own query does.
struct WorldChange {
    const char* name;
    Vec2 at;               // where the second batch looks
    const char* expected;  // the object found there afterwards
    std::function<void(PhysicsFixture& world, engine::GameObject& mover)> apply;
};

class CircleBatchChangeTest : public CircleBatchTest, public ::testing::WithParamInterface<WorldChange> {
  public:
    engine::GameObject& Add(const Spec& spec) { return Make(spec); }
    void Step(int steps) { engine.RunFixedSteps(steps); }
};

const WorldChange kChanges[] = {
    {"a collider added",
     {400, 0},
     "New",
     [](PhysicsFixture& t, engine::GameObject&) {
         static_cast<CircleBatchChangeTest&>(t).Add(
             {"New", {400, 0}, Body::None, false, Shape::Box, 50, "Ground"});
     }},
    {"the collider switched off",
     {0, 0},
     "nothing",
     [](PhysicsFixture&, engine::GameObject& mover) {
         mover.GetComponent<engine::Collider>()->SetEnabled(false);
     }},
    {"the object deactivated",
     {0, 0},
     "nothing",
     [](PhysicsFixture&, engine::GameObject& mover) { mover.SetActive(false); }},
    {"the body taken out of the simulation",
     {0, 0},
     "nothing",
     [](PhysicsFixture&, engine::GameObject& mover) {
         mover.GetComponent<engine::Rigidbody>()->SetSimulated(false);
     }},
    {"the object put on a layer the circles do not look for",
     {0, 0},
     "nothing",
     [](PhysicsFixture& t, engine::GameObject& mover) {
         mover.SetLayer("Characters");
         static_cast<CircleBatchChangeTest&>(t).Step(1);
     }},
    {"the body moved by its velocity",
     {300, 0},
     "Mover",
     [](PhysicsFixture& t, engine::GameObject& mover) {
         mover.GetComponent<engine::Rigidbody>()->SetVelocity({600, 0});
         static_cast<CircleBatchChangeTest&>(t).Step(25);
     }},
    {"the object moved by code",
     {-250, 40},
     "Mover",
     [](PhysicsFixture& t, engine::GameObject& mover) {
         mover.transform().SetPosition(Vec2{-250, 40});
         static_cast<CircleBatchChangeTest&>(t).Step(1);
     }},
};

TEST_P(CircleBatchChangeTest, ASecondBatchSeesWhatChangedSinceTheFirst) {
    const WorldChange& change = GetParam();
    engine::GameObject& mover = Make({"Mover", {0, 0}, Body::Kinematic, false, Shape::Box, 50, "Ground"});
    Make({"Far", {0, 1000}, Body::None, false, Shape::Box, 50, "Ground"});
    engine.RunFixedSteps(1);
    const LayerMask ground = LayerMask::Get("Ground");
    std::vector<CircleProbe> probes = {
        {{0, 0}, 5, &ground}, {change.at, 5, &ground}, {{0, 1000}, 5, &ground}};
    world.OverlapCircles(probes);
    ASSERT_EQ(probes[0].found, &ColliderOf(mover));
    change.apply(*this, mover);
    world.OverlapCircles(probes);
    for (const CircleProbe& p : probes) EXPECT_EQ(p.found, world.OverlapCircle(p.center, p.radius, ground));
    const engine::Collider* found = probes[1].found;
    EXPECT_EQ(found ? found->gameObject().name() : "nothing", change.expected);
    ASSERT_NE(probes[2].found, nullptr);
    EXPECT_EQ(probes[2].found->gameObject().name(), "Far");
}

INSTANTIATE_TEST_SUITE_P(Changes, CircleBatchChangeTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<WorldChange>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace

namespace {

// A circle that asks only whether anything touches, handed a collider to try first (what it touched
// before): the hint is the answer only while the circle's own query could find it, whatever happened to
// it since.
class CircleHintTest;
struct HintCase {
    const char* name;
    std::function<void(CircleHintTest& t, engine::GameObject& hinted, engine::QueryFilter& filter)> apply;
    bool taken;  // the hinted collider is still the answer (nothing else touches the circle)
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class CircleHintTest : public CircleBatchTest, public ::testing::WithParamInterface<HintCase> {
  public:
    void Step(int steps) { engine.RunFixedSteps(steps); }
};

const HintCase kHintCases[] = {
    {"untouched", [](CircleHintTest&, engine::GameObject&, engine::QueryFilter&) {}, true},
    {"moved away",
     [](CircleHintTest& t, engine::GameObject& hinted, engine::QueryFilter&) {
         hinted.transform().SetPosition(Vec2{0, 600});
         t.Step(1);
     },
     false},
    {"put on a layer the circle does not look for",
     [](CircleHintTest& t, engine::GameObject& hinted, engine::QueryFilter&) {
         hinted.SetLayer("Characters");
         t.Step(1);
     },
     false},
    {"switched off",
     [](CircleHintTest&, engine::GameObject& hinted, engine::QueryFilter&) {
         hinted.GetComponent<engine::Collider>()->SetEnabled(false);
     },
     false},
    {"deactivated",
     [](CircleHintTest&, engine::GameObject& hinted, engine::QueryFilter&) { hinted.SetActive(false); },
     false},
    {"its body taken out of the simulation",
     [](CircleHintTest&, engine::GameObject& hinted, engine::QueryFilter&) {
         hinted.GetComponent<engine::Rigidbody>()->SetSimulated(false);
     },
     false},
    {"its body left out by the filter",
     [](CircleHintTest&, engine::GameObject& hinted, engine::QueryFilter& filter) {
         filter.excludeBody = hinted.GetComponent<engine::Rigidbody>();
     },
     false},
    {"its object left out by the filter",
     [](CircleHintTest&, engine::GameObject& hinted, engine::QueryFilter& filter) {
         filter.excludeTree = &hinted;
     },
     false},
    {"made a trigger while triggers are left out",
     [](CircleHintTest& t, engine::GameObject& hinted, engine::QueryFilter& filter) {
         hinted.GetComponent<engine::Collider>()->isTrigger = true;
         filter.includeTriggers = false;
         t.Step(1);
     },
     false},
};

TEST_P(CircleHintTest, AHintedColliderIsTheAnswerOnlyWhileTheCirclesOwnQueryFindsIt) {
    const HintCase& c = GetParam();
    const LayerMask ground = LayerMask::Get("Ground");
    engine::GameObject& hinted = Make({"Hinted", {0, 0}, Body::Kinematic, false, Shape::Box, 100, "Ground"});
    engine::GameObject& beside = Make({"Beside", {300, 0}, Body::None, false, Shape::Box, 100, "Ground"});
    Step(1);
    engine::QueryFilter filter;
    c.apply(*this, hinted, filter);
    // One circle on the hinted collider's face, one on the other's with the hinted one as its hint.
    std::vector<CircleProbe> probes = {{{52, 0}, 5, &ground, nullptr, true, &ColliderOf(hinted)},
                                       {{252, 0}, 5, &ground, nullptr, true, &ColliderOf(hinted)}};
    world.OverlapCircles(probes, filter);
    EXPECT_EQ(probes[0].found, c.taken ? &ColliderOf(hinted) : nullptr);
    EXPECT_EQ(probes[0].found != nullptr,
              world.OverlapCircle(probes[0].center, 5, ground, filter) != nullptr);
    EXPECT_EQ(probes[1].found, &ColliderOf(beside));
}

INSTANTIATE_TEST_SUITE_P(Hints, CircleHintTest, ::testing::ValuesIn(kHintCases),
                         [](const ::testing::TestParamInfo<HintCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace
