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
// Calls f(run, colour) for each run of text between well-formed codes, in order; a malformed code
// stays in the run as written. The runs are views into text, so nothing is copied.
template <class F>
void ForEachColorRun(std::string_view text, F&& f) {
    constexpr std::string_view kCodeMark = "^C";
    constexpr size_t kDigits = 8;
    std::optional<Color> color;
    size_t start = 0;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, kCodeMark.size(), kCodeMark) == 0) {
            if (auto c = ParseColorCodeDigits(text.substr(i + kCodeMark.size()))) {
                if (i > start) f(text.substr(start, i - start), color);
                color = c;
                i += kCodeMark.size() + kDigits;
                start = i;
                continue;
            }
        }
        ++i;
    }
    if (start < text.size()) f(text.substr(start), color);
}
// Splits text into runs at each well-formed code; a malformed code stays in the text as written.
std::vector<TextRun> ParseColorCodes(std::string_view text);
// The text without its well-formed codes (what the player reads).
std::string StripColorCodes(std::string_view text);

}  // namespace engine
