// The kept answers of the exact circle-against-polygon test: the same as the test's own for every
// circle, asked again without testing again, and tested again as soon as any input differs.
#include "engine/physics/overlap_memo.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

bool ExactTest(b2Vec2 center, float radius, const b2PolygonShape& polygon, const b2Transform& xf) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(center, 0);
    return b2TestOverlap(&circle, 0, &polygon, 0, at, xf);
}

b2PolygonShape Box(float halfWidth, float halfHeight) {
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight);
    return box;
}

b2Transform Placed(b2Vec2 p, float angle = 0) {
    b2Transform xf;
    xf.Set(p, angle);
    return xf;
}

// Circles of radius 0.05 along the right face of a 1 x 1 box (skin 0.01), from inside it through just
// touching to apart (the reach of touching is 0.06 from the face): far more than the memo keeps, so
// questions share its slots.
TEST(OverlapMemoTest, AnswersAsTheExactTestAndTestsEachQuestionOnce) {
    const b2PolygonShape box = Box(0.5f, 0.5f);
    const b2Transform upright = Placed({2, 1}), rotated = Placed({-3, 0}, 0.7f);
    const float offsets[] = {-0.2f, 0.0f, 0.0595f, 0.05999f, 0.06f, 0.06001f, 0.0605f, 0.2f};
    engine::OverlapMemo memo;
    int hits = 0, questions = 0;
    for (float d : offsets) {
        for (int along = 0; along < 40; ++along)
            for (const b2Transform* xf : {&upright, &rotated}) {
                SCOPED_TRACE("offset " + std::to_string(d) + ", " + std::to_string(along) + " along");
                const b2Vec2 center =
                    b2Mul(*xf, b2Vec2(0.5f + d, -0.45f + 0.02f * static_cast<float>(along)));
                const bool exact = ExactTest(center, 0.05f, box, *xf);
                const uint64_t before = memo.tests();
                EXPECT_EQ(memo.CircleTouchesPolygon(center, 0.05f, box, *xf), exact);
                EXPECT_EQ(memo.tests(), before + 1);
                EXPECT_EQ(memo.CircleTouchesPolygon(center, 0.05f, box, *xf), exact);
                EXPECT_EQ(memo.tests(), before + 1) << "asked again, the kept answer is given";
                hits += exact;
                ++questions;
            }
    }
    // Both answers occur, so the comparison shows something.
    EXPECT_GT(hits, questions / 4);
    EXPECT_LT(hits, questions * 3 / 4);
}

// One input changed by the least amount that turns the answer: the memo tests again and follows.
struct Change {
    const char* name;
    b2Vec2 center;
    float radius;
    b2PolygonShape polygon;
    b2Transform xf;
};

TEST(OverlapMemoTest, AnyChangedInputIsTestedAgain) {
    // Just touching: the circle's edge lies 0.0001 inside the skin of the 1 x 0.6 box's right face.
    const b2PolygonShape box = Box(0.5f, 0.3f);
    const b2Vec2 center{0.5f + 0.0599f, 0};
    const b2Transform xf = Placed({0, 0});
    const Change changes[] = {
        {"the circle moved off", {0.5f + 0.0602f, 0}, 0.05f, box, xf},
        {"a smaller circle", center, 0.0497f, box, xf},
        {"a narrower box", center, 0.05f, Box(0.4997f, 0.3f), xf},
        {"the box moved off", center, 0.05f, box, Placed({-0.0003f, 0})},
        {"the box turned upright", center, 0.05f, box, Placed({0, 0}, b2_pi / 2)},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        engine::OverlapMemo memo;
        ASSERT_TRUE(memo.CircleTouchesPolygon(center, 0.05f, box, xf));
        const bool exact = ExactTest(change.center, change.radius, change.polygon, change.xf);
        EXPECT_FALSE(exact);
        EXPECT_EQ(memo.CircleTouchesPolygon(change.center, change.radius, change.polygon, change.xf), exact);
        EXPECT_EQ(memo.tests(), 2u);
        // And back: the first question's answer again.
        EXPECT_TRUE(memo.CircleTouchesPolygon(center, 0.05f, box, xf));
    }
}

}  // namespace
