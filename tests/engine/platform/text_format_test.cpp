/*
 * Checks the text that each number formatter returns against a table of values and expected
 * strings, with one loop per table. The tables mix plain values with the edges of each format:
 * zero, signs, rounding ties and the ends of a type's range. The cases share no state, so rows can
 * be added or reordered freely. A failing row streams its value, which is what tells it apart from
 * the others in its loop.
 */
#include "engine/platform/text_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

TEST(TextFormat, N0GroupsThousands) {
    // INT64_MIN has no positive counterpart in int64_t, so a formatter that simply negates the
    // value before grouping would overflow on it.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {100000, "100,000"},
        {-999, "-999"},
        {-1234567, "-1,234,567"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatN0(value), expected) << value;
}

TEST(TextFormat, D2PadsToTwoDigitsAfterTheSign) {
    const std::pair<int, const char*> cases[] = {
        {0, "00"}, {5, "05"}, {42, "42"}, {123, "123"}, {-5, "-05"}, {-123, "-123"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatD2(value), expected) << value;
}

TEST(TextFormat, ZeroZeroPatternRoundsHalfAwayFromZero) {
    // 2.5 tells the rounding rules apart, since half to even would give 02. -0.4 rounds to zero
    // and has to lose its sign as well.
    const std::pair<double, const char*> cases[] = {
        {0, "00"},   {7, "07"},    {59.4, "59"}, {7.5, "08"}, {2.5, "03"},      {-2.5, "-03"},
        {-7, "-07"}, {123, "123"}, {-0.4, "00"}, {0.5, "01"}, {1e6, "1000000"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Format00(value), expected) << value;
}

TEST(TextFormat, HashPatternShowsAtMostTwoDecimals) {
    // The sign goes too when rounding leaves nothing (-0.001), and a carry leaves no zeros behind:
    // 99.999 rounds to 100.00 and shows as 100.
    const std::pair<double, const char*> cases[] = {
        {0, ""},  // "#.##" shows nothing at all for zero
        {0.001, ""},     {-0.001, ""},
        {1, "1"},        {1.5, "1.5"},
        {1.50, "1.5"},   {1.234, "1.23"},
        {1.235, "1.24"},  // 1.23499999... in binary, but shown digits round as written
        {2.675, "2.68"}, {0.995, "1"},
        {0.5, ".5"},  // no leading zero with '#'
        {0.05, ".05"},   {-1.5, "-1.5"},
        {-0.25, "-.25"}, {1234.5678, "1234.57"},
        {99.999, "100"}, {1e20, "100000000000000000000"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatFixedHash2(value), expected) << value;
    EXPECT_EQ(FormatFixedHash2(NAN), "NaN");
}

TEST(TextFormat, X2IsTwoUpperCaseHexDigits) {
    const std::pair<uint8_t, const char*> cases[] = {{0, "00"}, {10, "0A"}, {171, "AB"}, {255, "FF"}};
    // Without int() the message would show a character, because a uint8_t streams as one.
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatX2(value), expected) << int(value);
}

TEST(TextFormat, GeneralFormOfFloats) {
    // Seven significant digits are the limit: 9999999 still fits, while 1e7 needs eight and
    // switches to an exponent. At the small end 0.0001 is still written out and 0.00001 is not.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {2.5f, "2.5"},
        {-2.5f, "-2.5"},
        {10.0f, "10"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {1.1f, "1.1"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-10f, "1.5E-10"},
        {FLT_MAX, "3.402823E+38"},
        {1e-45f, "1.401298E-45"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {NAN, "NaN"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatGeneral(value), expected) << value;
}

}  // namespace
}  // namespace engine
