#pragma once
// Inline text colour codes: "^C" followed by red, green, blue and alpha as two upper-case hexadecimal
// digits each ("^CFF0000FF" is opaque red). Text after a code takes that colour until the next code.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // nothing: the text mesh's own colours (and gradient)
    bool operator==(const TextRun&) const = default;
};

// Reads the eight digits after "^C"; nothing when they are not eight upper-case hexadecimal digits.
std::optional<Color> ParseColorCodeDigits(std::string_view digits);
// Splits text into runs at each well-formed code; a malformed code stays in the text as written.
std::vector<TextRun> ParseColorCodes(std::string_view text);
// The text without its well-formed codes (what the player reads).
std::string StripColorCodes(std::string_view text);

}  // namespace engine
