/*
 * Decodes the digits of a colour code and builds two results on ForEachColorRun: a list of
 * coloured runs, or the bare text.
 */
#include "engine/render/color_code.h"

namespace engine {

namespace {
// ForEachColorRun steps over the same number of digits, so the two constants must agree.
constexpr size_t kDigits = 8;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // lower case is not part of the code
}
}  // namespace

std::optional<Color> ParseColorCodeDigits(std::string_view digits) {
    // Longer input is fine: ForEachColorRun passes all the text left after the mark, and only the
    // first eight characters are read.
    if (digits.size() < kDigits) return std::nullopt;
    float parts[4];
    for (size_t i = 0; i < 4; ++i) {
        int hi = HexDigit(digits[2 * i]);
        int lo = HexDigit(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The pair "80" gives 8 * 16 + 0 = 128, about 0.502.
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::vector<TextRun> ParseColorCodes(std::string_view text) {
    std::vector<TextRun> runs;
    ForEachColorRun(text, [&runs](std::string_view run, std::optional<Color> color) {
        runs.push_back({std::string(run), color});
    });
    return runs;
}

std::string StripColorCodes(std::string_view text) {
    std::string out;
    ForEachColorRun(text, [&out](std::string_view run, std::optional<Color>) { out += run; });
    return out;
}

}  // namespace engine
