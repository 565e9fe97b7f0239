/*
 * Tests a seeded number source that draws whole numbers, real numbers and points in the unit
 * circle. Equal seeds must give equal sequences, and a few fixed results guard the sequence
 * itself. Whole draws leave out the upper end, and swapped ends are put in order. A script can be
 * laid over the seed: draws take its values first, without advancing the seeded sequence, and a
 * value that does not fit is dropped so that the seed serves that draw.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(Random, SameSeedGivesTheSameNumbersOnEveryDevice) {
    Random a(42), b(7);
    // Seeding must discard the state that came from 7, not mix with it.
    b.Seed(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    // Fixed results: replays and tests depend on them not changing with the standard library.
    Random r(1);
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(r.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{45, 39, 24, 68, 63}));
    // Compared as bits, so even a difference in the last place shows; the pattern stands for about
    // 0.417.
    EXPECT_EQ(std::bit_cast<uint32_t>(Random(1).Range(0.0f, 1.0f)), 1054180329u);
}

TEST(Random, WholeNumbersStayInTheirRange) {
    struct Case {
        int a, b, lo, hi;  // results in [lo, hi]
    };
    // The rows with INT_MIN and INT_MAX span 2^32 - 1 values, too many for an int, so computing b
    // - a in int would overflow.
    const Case cases[] = {
        {0, 1, 0, 0},
        {5, 5, 5, 5},  // empty: a
        {-3, 3, -3, 2},
        {5, 2, 2, 4},  // inverted: ends swapped
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {INT_MAX, INT_MIN, INT_MIN, INT_MAX - 1},
        {INT_MIN, INT_MIN + 1, INT_MIN, INT_MIN},
        {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    Random r(3);
    for (const Case& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.a, c.b);
            ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
            ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
        }
    }
}

TEST(Random, WholeNumbersAreEvenlySpread) {
    Random r(11);
    int counts[6] = {};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[r.Range(0, 6)];
    // Each of the six values is expected 10000 times, give or take 1000; the usual scatter is only
    // about 91.
    for (int c : counts) EXPECT_NEAR(c, draws / 6, draws / 6 / 10);
    // A wide span must reach both halves (a 16-bit generator or a sign slip would not).
    bool low = false, high = false;
    for (int i = 0; i < 200; ++i) {
        const int v = r.Range(INT_MIN, INT_MAX);
        // Each limit cuts off about a quarter of the int range, so 200 draws that miss one side
        // point to a broken generator, not to bad luck.
        low |= v < -(1 << 30);
        high |= v > (1 << 30);
    }
    EXPECT_TRUE(low && high);
}

TEST(Random, RealNumbersStayInTheirRange) {
    struct Case {
        float a, b, lo, hi;
    };
    // In the FLT_MAX row b - a overflows to infinity, so the result cannot be a plain a + (b - a)
    // * t.
    const Case cases[] = {
        {0, 1, 0, 1},
        {1, 1, 1, 1},
        {2, -1, -1, 2},
        {-FLT_MAX, FLT_MAX, -FLT_MAX, FLT_MAX},
        {1e-30f, 2e-30f, 1e-30f, 2e-30f},
    };
    Random r(5);
    for (const Case& c : cases) {
        float sum = 0;
        for (int i = 0; i < 2000; ++i) {
            const float v = r.Range(c.a, c.b);
            ASSERT_TRUE(v >= c.lo && v <= c.hi) << v << " from " << c.a << ".." << c.b;
            // Dividing before adding keeps the sum finite in the FLT_MAX row.
            sum += v / 2000;
        }
        if (c.lo == 0 && c.hi == 1) {
            EXPECT_NEAR(sum, 0.5f, 0.05f);
        }
    }
    // A NaN end makes the range unusable, and the first argument comes back: NaN here, 1 in the
    // next line.
    EXPECT_TRUE(std::isnan(r.Range(NAN, 1.0f)));
    EXPECT_EQ(r.Range(1.0f, NAN), 1.0f);
}

TEST(Random, PointsFillTheUnitCircle) {
    Random r(9);
    Vec2 mean;
    int outerRing = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const Vec2 p = r.InsideUnitCircle();
        ASSERT_LE(p.SqrLength(), 1.0f);
        mean += p * (1.0f / n);
        // The share is 1 - 0.9 * 0.9 = 0.19. Picking the radius evenly would put only 10% of the
        // points there and crowd the centre.
        outerRing += p.SqrLength() > 0.81f;  // area share of the ring 0.9..1 is 19%
    }
    EXPECT_NEAR(mean.x, 0, 0.02);
    EXPECT_NEAR(mean.y, 0, 0.02);
    EXPECT_NEAR(outerRing / double(n), 0.19, 0.02);
}

TEST(Random, MainIsOneSharedSource) {
    Random::Instance().Seed(8);
    const int first = Random::Instance().Range(0, 1'000'000);
    Random::Instance().Seed(8);
    EXPECT_EQ(Random::Instance().Range(0, 1'000'000), first);
    EXPECT_EQ(&Random::Instance(), &Random::Instance());
}

TEST(RandomScript, DrawsTakeTheScriptInOrderThenTheSeedRunsOnUntouched) {
    Random scripted(21), plain(21);
    scripted.Script({4, 0.25, Vec2{0.5f, -0.5f}, 1, -2});
    EXPECT_EQ(scripted.Range(0, 10), 4);
    EXPECT_EQ(scripted.Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(scripted.InsideUnitCircle(), (Vec2{0.5f, -0.5f}));
    EXPECT_EQ(scripted.Range(0.0f, 1.0f), 1.0f);  // a whole number serves a real draw
    EXPECT_EQ(scripted.Range(3, -3), -2);         // checked against the swapped ends
    EXPECT_EQ(scripted.ScriptRemaining(), 0u);
    // Used up: the seeded sequence goes on from where it was before the script.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(scripted.Range(0, 1000), plain.Range(0, 1000));
    EXPECT_EQ(scripted.InsideUnitCircle(), plain.InsideUnitCircle());
}

TEST(RandomScript, AValueThatDoesNotFitItsDrawIsLoggedAndTheDrawIsSeeded) {
    struct Case {
        const char* name;
        ScriptedDraw value;
        int kind;  // the draw: 0 whole in [0, 10), 1 real in [0, 1], 2 point
    };
    // 10 fails because the upper end is excluded, and the point (0.8, 0.8) because its squared
    // length is 1.28.
    const Case cases[] = {
        {"whole above the range", 10, 0},         {"whole below the range", -1, 0},
        {"real for a whole draw", 2.5, 0},        {"point for a whole draw", Vec2{0, 0}, 0},
        {"real above the range", 1.5, 1},         {"NaN real", std::nan(""), 1},
        {"point for a real draw", Vec2{0, 0}, 1}, {"point outside the circle", Vec2{0.8f, 0.8f}, 2},
        {"number for a point draw", 0.5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random scripted(5), plain(5);
        // The 7 behind the misfit shows whether one value or the whole script is thrown away.
        scripted.Script({c.value, 7});
        LogCapture log;
        switch (c.kind) {
            case 0:
                EXPECT_EQ(scripted.Range(0, 10), plain.Range(0, 10));
                break;
            case 1:
                EXPECT_EQ(scripted.Range(0.0f, 1.0f), plain.Range(0.0f, 1.0f));
                break;
            default:
                EXPECT_EQ(scripted.InsideUnitCircle(), plain.InsideUnitCircle());
                break;
        }
        EXPECT_EQ(log.Count("does not fit a draw"), 1u);
        EXPECT_EQ(scripted.Range(0, 10), 7);  // only the misfit was dropped
    }
}

TEST(RandomScript, OnlyCallsThatDrawTakeAValue) {
    Random r;
    r.Script({3, 4});
    EXPECT_EQ(r.Range(6, 6), 6);  // an empty range draws nothing
    EXPECT_TRUE(std::isnan(r.Range(NAN, 1.0f)));
    // Neither call above used up a value; otherwise a script would slip out of step with the draws
    // it was written for.
    EXPECT_EQ(r.ScriptRemaining(), 2u);
    EXPECT_EQ(r.Range(0, 5), 3);
    r.ClearScript();
    EXPECT_EQ(r.ScriptRemaining(), 0u);
    r.Script({9});
    // 9 is gone, not queued behind the new, empty script.
    r.Script({});  // replaces, so scripting ends
    EXPECT_EQ(r.ScriptRemaining(), 0u);
}

}  // namespace
}  // namespace engine
