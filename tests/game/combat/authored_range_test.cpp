#include "game/combat/authored_range.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct AuthoredRangeTest : ::testing::Test {
    ~AuthoredRangeTest() override { engine::Random::Instance().ClearScript(); }
};

TEST_F(AuthoredRangeTest, RealBoundsTheWrongWayRoundGiveTheMinimumWithoutADraw) {
    const struct {
        float min, max;
        double scripted;
        float expected;
        size_t left;  // scripted values not taken
    } cases[] = {
        {100, 300, 250.5, 250.5f, 0},  // ordered bounds draw
        {200, 200, 200, 200, 0},       // equal bounds still draw, and get the one value
        {300, 100, 150, 300, 1},       // swapped bounds: the minimum, the draw left for the next caller
        {-5, -20, -10, -5, 1},
    };
    for (const auto& c : cases) {
        engine::Random::Instance().Script({c.scripted});
        EXPECT_FLOAT_EQ(game::AuthoredRange(c.min, c.max), c.expected) << c.min << " to " << c.max;
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), c.left) << c.min << " to " << c.max;
    }
}

TEST_F(AuthoredRangeTest, WholeBoundsIncludeTheMaximumAndTheWrongWayRoundGiveTheMinimum) {
    constexpr int kTop = std::numeric_limits<int>::max();
    const struct {
        int min, max;
        int scripted;
        int expected;
        size_t left;
    } cases[] = {
        {3, 5, 5, 5, 0},  // the maximum is one of the results
        {3, 5, 3, 3, 0},
        {4, 4, 4, 4, 0},
        {6, 3, 4, 6, 1},                          // swapped bounds: the minimum, nothing drawn
        {kTop - 1, kTop, kTop - 1, kTop - 1, 0},  // no overflow at the top of the type
    };
    for (const auto& c : cases) {
        engine::Random::Instance().Script({c.scripted});
        EXPECT_EQ(game::AuthoredRangeInclusive(c.min, c.max), c.expected) << c.min << " to " << c.max;
        EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), c.left) << c.min << " to " << c.max;
    }
}

}  // namespace
