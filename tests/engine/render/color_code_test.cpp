/*
 * Checks that text with inline colour codes splits into runs, each holding its text and an
 * optional colour. A code is ^C followed by eight upper-case hex digits, two each for red, green,
 * blue and alpha; anything that falls short of that stays in the text as written. One test body
 * runs over a table of cases and compares run by run, and a last test checks that stripping
 * removes the same codes.
 */
#include "engine/render/color_code.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::ParseColorCodes;
using engine::TextRun;

namespace {

// Lets the cases give colours as bytes: 0x11 is 17, which becomes 17 / 255, about 0.067.
Color Rgba(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

struct CodeCase {
    // Becomes the suffix of the test's name through the lambda below, so it must be unique and
    // free of spaces.
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

class ColorCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ColorCodeTest, SplitsTextIntoColouredRuns) {
    const CodeCase& c = GetParam();
    auto runs = ParseColorCodes(c.text);
    // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text << " run " << i;
        // Once both sides agree on having a colour, testing one of them is enough to dereference
        // both.
        ASSERT_EQ(runs[i].color.has_value(), c.runs[i].color.has_value()) << c.text << " run " << i;
        if (runs[i].color) {
            EXPECT_FLOAT_EQ(runs[i].color->r, c.runs[i].color->r) << c.text;
            EXPECT_FLOAT_EQ(runs[i].color->g, c.runs[i].color->g) << c.text;
            EXPECT_FLOAT_EQ(runs[i].color->b, c.runs[i].color->b) << c.text;
            EXPECT_FLOAT_EQ(runs[i].color->a, c.runs[i].color->a) << c.text;
        }
    }
}

// Empty runs are never expected: empty text gives no runs, and of two codes in a row only the
// second one's colour appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorCodeTest,
    ::testing::Values(
        CodeCase{"Plain", "Coin +", {{"Coin +", std::nullopt}}}, CodeCase{"Empty", "", {}},
        CodeCase{"CodeAtStart", "^CFF0000FFRed", {{"Red", Rgba(255, 0, 0, 255)}}},
        CodeCase{"ByteOrderIsRgba", "^C11223344x", {{"x", Rgba(0x11, 0x22, 0x33, 0x44)}}},
        CodeCase{"AllHexDigits",
                 "^C0A1B2C3Dx^CEF9876FFy",
                 {{"x", Rgba(0x0A, 0x1B, 0x2C, 0x3D)}, {"y", Rgba(0xEF, 0x98, 0x76, 0xFF)}}},
        CodeCase{"TextBeforeKeepsMeshColour",
                 "HP ^C00FF00FF120",
                 {{"HP ", std::nullopt}, {"120", Rgba(0, 255, 0, 255)}}},
        CodeCase{"CodeAtEndAddsNoRun", "Done^CFFFFFFFF", {{"Done", std::nullopt}}},
        CodeCase{"BackToBackCodesLastWins", "^CFF0000FF^C0000FFFFb", {{"b", Rgba(0, 0, 255, 255)}}},
        CodeCase{"LowerCaseIsText", "^Cff0000ffx", {{"^Cff0000ffx", std::nullopt}}},
        CodeCase{"LowerCaseMarkIsText", "^cFF0000FFx", {{"^cFF0000FFx", std::nullopt}}},
        CodeCase{"TooFewDigitsIsText", "^CFF00", {{"^CFF00", std::nullopt}}},
        CodeCase{"NonHexDigitIsText", "^CFF00GG00x", {{"^CFF00GG00x", std::nullopt}}},
        CodeCase{"MarkAloneIsText", "50^C", {{"50^C", std::nullopt}}},
        CodeCase{"CaretAloneIsText", "a^b", {{"a^b", std::nullopt}}},
        CodeCase{
            "MalformedThenGood", "^CXYZ^C000000FFk", {{"^CXYZ", std::nullopt}, {"k", Rgba(0, 0, 0, 255)}}},
        CodeCase{"Utf8Untouched",
                 "\xC3\xA9^CFF0000FF\xE2\x82\xAC",
                 {{"\xC3\xA9", std::nullopt}, {"\xE2\x82\xAC", Rgba(255, 0, 0, 255)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorCodeStrip, LeavesOnlyReadableText) {
    // The last ^C has no eight hex digits after it, so it stays, as do the spaces around the
    // codes.
    EXPECT_EQ(engine::StripColorCodes("^CFF0000FFCoin ^CFFFFFFFF+5 ^Cxx"), "Coin +5 ^Cxx");
}

}  // namespace
