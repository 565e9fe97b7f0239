// World placement through a hierarchy: each level turns, scales and moves what is below it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/json_data.h"

namespace {

using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// World values worked out afresh from the local ones, walking up to the root, with the same sums in the
// same order: what a transform reads must match these to the last bit.
struct FreshWorld {
    Vec3 position;
    // In degrees, the plain sum of the local turns up to the root, not wrapped: 30, 200 and -45
    // give 185.
    float rotation;
    Vec3 scale;
};

// Turns counterclockwise, so (1, 0) by 90 degrees comes out near (0, 1). The order of the sums
// matters, because results are compared exactly.
Vec2 Turn(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * engine::kPi / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Builds on the parent's fresh result, using local values alone, so a wrong world value held by a
// transform cannot leak into the expectation. The local position is scaled by the parent, then
// turned, then added to the parent's position. Depth is only added, never scaled, and a mirrored
// scale does not reverse the rotation sum.
FreshWorld Fresh(const Transform& t) {
    const Vec3 lp = t.localPosition(), ls = t.localScale();
    if (!t.parent()) return {lp, t.localRotation(), ls};
    const FreshWorld up = Fresh(*t.parent());
    const Vec2 xy = up.position.xy() + Turn({lp.x * up.scale.x, lp.y * up.scale.y}, up.rotation);
    return {{xy.x, xy.y, up.position.z + lp.z},
            up.rotation + t.localRotation(),
            {up.scale.x * ls.x, up.scale.y * ls.y, up.scale.z * ls.z}};
}

// Every world read of the transform, and a point sent through it both ways, against the fresh values.
void ExpectFresh(const Transform& t) {
    const FreshWorld f = Fresh(t);
    const Vec3 p = t.position(), s = t.lossyScale();
    EXPECT_EQ(p.x, f.position.x);
    EXPECT_EQ(p.y, f.position.y);
    EXPECT_EQ(p.z, f.position.z);
    EXPECT_EQ(t.rotation(), f.rotation);
    EXPECT_EQ(s.x, f.scale.x);
    EXPECT_EQ(s.y, f.scale.y);
    EXPECT_EQ(s.z, f.scale.z);
    // Uneven, nonzero coordinates make a swapped axis or a lost sign visible.
    const Vec2 local{1.25f, -0.75f};
    const Vec2 scaled{local.x * f.scale.x, local.y * f.scale.y};
    const Vec2 world = f.position.xy() + Turn(scaled, f.rotation);
    const Vec2 out = t.TransformPoint(local);
    EXPECT_EQ(out.x, world.x);
    EXPECT_EQ(out.y, world.y);
    // Undoes the steps in reverse order: take off the position, turn back, then divide by the
    // scale.
    const Vec2 d = Turn(Vec2{3.5f, 2.25f} - f.position.xy(), -f.rotation);
    const Vec2 back = t.InverseTransformPoint({3.5f, 2.25f});
    // An axis scaled to zero cannot be undone, so the expected answer there is 0 instead of a
    // division by zero.
    EXPECT_EQ(back.x, f.scale.x == 0 ? 0 : d.x / f.scale.x);
    EXPECT_EQ(back.y, f.scale.y == 0 ? 0 : d.y / f.scale.y);
}

struct Place {
    Vec3 position;
    float rotation;
    Vec3 scale;
};

// Three levels, each placed as given; every level is read once so that any stale value would show.
struct Chain {
    engine::Engine engine;
    // Points to transforms that live in the engine's scene above, root first, so they are usable
    // only as long as this chain exists.
    Transform* levels[3] = {};
    // Taking a reference to an array of three makes the compiler reject a table of another length.
    explicit Chain(const Place (&places)[3]) {
        Transform* parent = nullptr;
        for (int i = 0; i < 3; ++i) {
            Transform& t = engine.scene().CreateObject("level" + std::to_string(i), parent).transform();
            t.SetLocalPosition(places[i].position);
            t.SetLocalRotation(places[i].rotation);
            t.SetLocalScale(places[i].scale);
            // Each new level becomes the parent of the next; the null parent in the first round
            // makes level 0 a root.
            levels[i] = parent = &t;
        }
        for (Transform* t : levels) ExpectFresh(*t);
    }
};

struct Shape {
    const char* name;
    Place places[3];
};

// Each place reads as position, rotation, scale, from the root down. The reparenting test picks
// the last entry by its index, 3, so adding or reordering shapes can change what that test covers.
const Shape kShapes[] = {
    {"moved", {{{4, -2, 1}, 0, {1, 1, 1}}, {{-3, 5, 2}, 0, {1, 1, 1}}, {{1.5f, 0.5f, -1}, 0, {1, 1, 1}}}},
    {"turned",
     {{{4, -2, 1}, 37, {1, 1, 1}}, {{-3, 5, 2}, -110, {1, 1, 1}}, {{1.5f, 0.5f, 0}, 15, {1, 1, 1}}}},
    {"scaled and mirrored",
     {{{4, -2, 1}, 0, {-1, 2, 1}}, {{-3, 5, 2}, 0, {0.5f, -1.5f, 3}}, {{1.5f, 0.5f, 0}, 0, {3, 1, 1}}}},
    {"moved, turned and scaled",
     {{{4, -2, 1}, 30, {-1.5f, 2, 1}},
      {{-3, 5, 2}, 200, {0.5f, 1.25f, 1}},
      {{1.5f, 0.5f, 0}, -45, {2, -1, 1}}}},
};

struct Write {
    const char* name;
    std::function<void(Transform&)> apply;
};

// The values must differ from those in the shapes, since the test using this table requires each
// write to alter the deepest level's world place.
const std::vector<Write>& Writes() {
    static const std::vector<Write> writes = {
        {"local position",
         [](Transform& t) {
             t.SetLocalPosition({7.5f, -1.25f, 3});
         }},
        {"local rotation", [](Transform& t) { t.SetLocalRotation(-63); }},
        {"local scale",
         [](Transform& t) {
             // Rescaling the deepest level moves and turns nothing there, so the x scale alone
             // shows the change. -0.5 differs from the 1, 1, 3 and 2 the shapes use at that level.
             t.SetLocalScale({-0.5f, 3, 2});
         }},
        {"world position",
         [](Transform& t) {
             t.SetPosition({-2.5f, 9.75f, 4});
         }},
        {"world rotation", [](Transform& t) { t.SetRotation(81); }},
        {"translate",
         [](Transform& t) {
             t.Translate({0.3f, -0.7f, 0});
         }},
    };
    return writes;
}

// Runs 4 shapes by 6 writes by 3 levels, 72 cases. All levels are checked after a write, so those
// above it must also still read correctly.
TEST(TransformCacheTest, AWriteAtAnyLevelIsSeenByEveryLevelBelowIt) {
    for (const Shape& shape : kShapes)
        for (const Write& write : Writes())
            for (int level = 0; level < 3; ++level) {
                SCOPED_TRACE(std::string(shape.name) + ", " + write.name + " at level " +
                             std::to_string(level));
                // A new chain for each case starts from levels that have all been read, with no
                // trace of an earlier write.
                Chain chain(shape.places);
                const FreshWorld before = Fresh(*chain.levels[2]);
                write.apply(*chain.levels[level]);
                // Besides checking the first write, this reads every level again, so the second
                // write below meets values that are up to date and must outdate them once more.
                for (Transform* t : chain.levels) ExpectFresh(*t);
                // The write changed the deepest level's world place, or the table would prove nothing.
                const FreshWorld after = Fresh(*chain.levels[2]);
                EXPECT_TRUE(after.position.x != before.position.x || after.position.y != before.position.y ||
                            after.position.z != before.position.z || after.rotation != before.rotation ||
                            after.scale.x != before.scale.x);
                // A second write of another kind on the same node, read again.
                chain.levels[level]->SetLocalRotation(chain.levels[level]->localRotation() + 12);
                for (Transform* t : chain.levels) ExpectFresh(*t);
            }
}

TEST(TransformCacheTest, ReadWriteReadOnOneNode) {
    engine::Engine engine;
    Transform& root = engine.scene().CreateObject("root").transform();
    Transform& child = engine.scene().CreateObject("child", &root).transform();
    root.SetLocalRotation(90);
    root.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    // (1, 0) scaled by 2 is (2, 0), and turned by 90 degrees is (0, 2). The comparison allows a
    // margin because the cosine of 90 degrees is not exactly 0 in floating point.
    EXPECT_NEAR(child.position().y, 2, 1e-5);
    child.SetLocalPosition({0, 3, 0});
    // Likewise (0, 3) becomes (0, 6) and then (-6, 0). The earlier read of this node must not be
    // returned again.
    EXPECT_NEAR(child.position().x, -6, 1e-5);
    EXPECT_NEAR(child.position().y, 0, 1e-5);
    child.SetLocalScale({5, 1, 1});
    EXPECT_EQ(child.lossyScale().x, 10);
    child.SetRotation(0);
    EXPECT_EQ(child.rotation(), 0);
    // A world rotation of 0 under a parent turned by 90 is stored as a local -90.
    EXPECT_EQ(child.localRotation(), -90);
    ExpectFresh(child);
}

TEST(TransformCacheTest, ReparentingKeepsOrMovesTheWorldPlace) {
    struct Case {
        const char* name;
        bool toRoot;
        bool keepWorldPosition;
    };
    const Case cases[] = {
        {"to another parent, keeping the world place", false, true},
        {"to another parent, keeping the local place", false, false},
        {"to the root, keeping the world place", true, true},
        {"to the root, keeping the local place", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain(kShapes[3].places);
        engine::Engine& engine = chain.engine;
        Transform& other = engine.scene().CreateObject("other").transform();
        other.SetLocalPosition({-8, 6, 0.5f});
        other.SetLocalRotation(-70);
        other.SetLocalScale({1.5f, -0.5f, 1});
        ExpectFresh(other);
        Transform& moved = *chain.levels[1];
        Transform& below = *chain.levels[2];
        const Vec3 worldBefore = moved.position(), localBefore = moved.localPosition();
        const float turnBefore = moved.rotation();
        // With the flag set, the local values are rewritten to suit the new parent; without it
        // they stay and the world place changes.
        moved.SetParent(c.toRoot ? nullptr : &other, c.keepWorldPosition);
        ExpectFresh(moved);
        ExpectFresh(below);
        ExpectFresh(*chain.levels[0]);
        if (c.keepWorldPosition) {
            // A margin is needed here, as the kept place is worked out back through the new parent
            // and rounds on the way.
            EXPECT_NEAR(moved.position().x, worldBefore.x, 1e-4);
            EXPECT_NEAR(moved.position().y, worldBefore.y, 1e-4);
            EXPECT_NEAR(moved.position().z, worldBefore.z, 1e-4);
            EXPECT_NEAR(moved.rotation(), turnBefore, 1e-4);
        } else {
            EXPECT_EQ(moved.localPosition().x, localBefore.x);
            // Guards against a case where both modes would give the same answer. Moving to the
            // root, for example, takes x from about 2.9 to the local -3.
            EXPECT_NE(moved.position().x, worldBefore.x);
        }
        // The old parent moving no longer moves it; the new one does.
        const Vec3 settled = below.position();
        chain.levels[0]->Translate({100, 0, 0});
        EXPECT_EQ(below.position().x, settled.x);
        other.Translate({0, 50, 0});
        // When the new parent is "other", its move has to reach this node two levels down. In the
        // root cases "other" is not above it, and the values must simply remain right.
        ExpectFresh(below);
    }
}

TEST(TransformCacheTest, AChildGivenToAParentNotReadSinceItsChange) {
    engine::Engine engine;
    Transform& parent = engine.scene().CreateObject("parent").transform();
    Transform& child = engine.scene().CreateObject("child").transform();
    Transform& grandchild = engine.scene().CreateObject("grandchild", &child).transform();
    grandchild.SetLocalPosition({2, 1, 0});
    child.SetLocalPosition({1, 1, 0});
    // Reads the parent at its first place, so that the two writes below leave it with an outdated
    // world place when the child arrives.
    ExpectFresh(parent);
    ExpectFresh(grandchild);
    parent.SetLocalPosition({10, 20, 0});
    parent.SetLocalRotation(45);
    child.SetParent(&parent);
    // The grandchild is read before the child, so this one read has to bring the parent and the
    // child up to date on its way.
    ExpectFresh(grandchild);
    ExpectFresh(child);
    // A child made under a parent that is itself changed before anything is read.
    parent.SetLocalScale({3, 3, 1});
    // The parent's new scale has not been read when this child is made, so the child cannot start
    // from the parent's last read values.
    Transform& late = engine.scene().CreateObject("late", &parent).transform();
    late.SetLocalPosition({1, 0, 0});
    ExpectFresh(late);
    // This branch was read before the parent was rescaled, so it has to notice that change as
    // well.
    ExpectFresh(grandchild);
}

TEST(TransformCacheTest, CopiesAndLoadedFieldsAreReadAfresh) {
    engine::Engine engine;
    Transform& original = engine.scene().CreateObject("original").transform();
    Transform& arm = engine.scene().CreateObject("arm", &original).transform();
    arm.SetLocalPosition({3, -1, 0});
    arm.SetLocalRotation(20);
    arm.SetLocalScale({2, 0.5f, 1});
    Transform& hand = engine.scene().CreateObject("hand", &arm).transform();
    hand.SetLocalPosition({1.5f, 0.25f, 0});

    // A copy placed under a moved, turned parent: its children's fields arrive after the tree is built.
    Transform& holder = engine.scene().CreateObject("holder").transform();
    holder.SetLocalPosition({-4, 7, 0});
    holder.SetLocalRotation(-35);
    engine::GameObject& copy = engine.scene().Instantiate(original.gameObject(), {5, 5, 0}, 90, &holder);
    for (const char* path : {"arm", "arm/hand"}) {
        SCOPED_TRACE(path);
        Transform* t = copy.transform().Find(path);
        // An assertion that ends the test here, because the next line dereferences the pointer.
        ASSERT_NE(t, nullptr);
        ExpectFresh(*t);
    }
    // Fields copied onto a transform already read, and onto one whose parent was read.
    Transform& target = engine.scene().CreateObject("target", &holder).transform();
    Transform& below = engine.scene().CreateObject("below", &target).transform();
    // Reading the lower node first also reads the one above it, so both hold world values that the
    // copied fields must replace.
    ExpectFresh(below);
    engine::CloneContext clone;
    target.CopyFieldsFrom(arm, clone);
    ExpectFresh(target);
    ExpectFresh(below);

    // Fields read from data over a transform already read.
    ExpectFresh(hand);
    const nlohmann::json j = nlohmann::json::parse(
        R"({"localPosition": [-2, 4, 1], "localRotation": 33, "localScale": [1.5, -2, 1]})");
    engine::LoadReport report;
    // Holds the address of the report, which therefore has to outlive the context.
    engine::ReadContext ctx{"test.json", &report};
    engine::FieldReader reader(engine::JsonData(j), ctx, "arm");
    arm.ReadFields(reader);
    EXPECT_EQ(report.Count(), 0u);
    // Shows that the data really arrived, replacing the 20 set earlier. The fresh comparison alone
    // would also pass if the fields had been left as they were.
    EXPECT_EQ(arm.localRotation(), 33);
    ExpectFresh(arm);
    ExpectFresh(hand);
}

TEST(TransformTest, WorldPositionComposesEveryLevel) {
    engine::Engine engine;
    engine::Transform* parent = nullptr;
    engine::Transform* levels[5] = {};
    // Turns, mirrored and uneven scales and z offsets at every level, so any level left out shows.
    for (int i = 0; i < 5; ++i) {
        engine::Transform& t = engine.scene().CreateObject("level", parent).transform();
        // The first two levels get (10, 0, 1) and (11, -3.5, 2), which the known answer at the end
        // uses.
        t.SetLocalPosition({10.0f + i, -3.5f * i, 1.0f + i});
        t.SetLocalRotation(30.0f * (i + 1));
        t.SetLocalScale({i % 2 ? -1.5f : 2.0f, 0.5f + i, 1});
        levels[i] = parent = &t;
    }
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        const engine::Transform& up = *levels[i - 1];
        const engine::Vec3 local = levels[i]->localPosition();
        // A child's place must equal its local position sent through its parent as a point, to the
        // last bit. That ties each level to the one above it, and the worked answer below ties the
        // start of the chain to plain arithmetic.
        const engine::Vec2 expected = up.TransformPoint(local.xy());
        const engine::Vec3 world = levels[i]->position();
        EXPECT_EQ(world.x, expected.x);
        EXPECT_EQ(world.y, expected.y);
        EXPECT_EQ(world.z, up.position().z + local.z);
    }
    // A known answer for the first two levels: (10, 0, 1) turned by 30 degrees, scaled (2, 0.5).
    const engine::Vec3 second = levels[1]->position();
    const float c = std::cos(30.0f * engine::kPi / 180), s = std::sin(30.0f * engine::kPi / 180);
    // The second level's local x and y after the first level's scale: 22 and -1.75. Turned by 30
    // degrees and moved by 10 in x, they land near (29.93, 9.48).
    const float lx = 11 * 2.0f, ly = -3.5f * 0.5f;
    EXPECT_NEAR(second.x, 10 + lx * c - ly * s, 1e-4);
    EXPECT_NEAR(second.y, 0 + lx * s + ly * c, 1e-4);
    EXPECT_FLOAT_EQ(second.z, 3);
}

// A child moved away leaves its parent's other children in their order, from any place in the list; the
// new parent takes it last.
TEST(TransformTest, AChildMovedAwayLeavesItsSiblingsInOrder) {
    engine::Engine engine;
    Transform& from = engine.scene().CreateObject("from").transform();
    Transform& to = engine.scene().CreateObject("to").transform();
    std::vector<Transform*> kids;
    for (const char* name : {"a", "b", "c", "d", "e"})
        kids.push_back(&engine.scene().CreateObject(name, &from).transform());
    // Joins the one-letter names in child order, so a whole list can be compared as one string.
    auto names = [](const Transform& t) {
        std::string out;
        for (const Transform* child : t.children()) out += child->gameObject().name();
        return out;
    };
    // Each step continues from the one before. They take a middle child, then the first, then the
    // last, then the first of the two that remain.
    const struct {
        const char* moved;
        const char* left;
        const char* arrived;
    } steps[] = {{"b", "acde", "b"}, {"a", "cde", "ba"}, {"e", "cd", "bae"}, {"c", "d", "baec"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.moved);
        // The letter gives the index, 'c' being 2. The vector keeps the creation order however the
        // children move.
        kids[static_cast<size_t>(step.moved[0] - 'a')]->SetParent(&to);
        EXPECT_EQ(names(from), step.left);
        EXPECT_EQ(names(to), step.arrived);
    }
    // "d" is the one child left, so its index has closed up to 0, while "c" arrived last of four
    // and has index 3.
    EXPECT_EQ(kids[3]->GetSiblingIndex(), 0);
    EXPECT_EQ(kids[2]->GetSiblingIndex(), 3);
}

}  // namespace
