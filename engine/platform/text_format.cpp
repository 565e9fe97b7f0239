/*
 * Writes numbers as text, doing the rounding of floating-point values on their decimal digits, so
 * ties go away from zero whatever printf does. Those formats answer NaN and infinities first, then
 * go through ToDecimal, one or two RoundAt passes and the integer and fraction helpers. RoundAt
 * strips trailing zeros, so an empty digit string is how the callers recognise zero. The integer
 * formats work on the value directly.
 */
#include "engine/platform/text_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// A decimal number 0.digits x 10^point; no digits means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// 41 significant digits decide every rounding of a double to 17 digits or fewer exactly.
Decimal ToDecimal(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char text[64];
    std::snprintf(text, sizeof text, "%.40e", std::fabs(value));
    const char* e = text;
    while (*e != 'e') {
        if (*e != '.') d.digits += *e;
        ++e;
    }
    // printf puts one digit before the point and Decimal puts none, hence the + 1: 12.5 prints as
    // 1.25...e+01 and becomes digits 125... with point 2.
    d.point = std::atoi(e + 1) + 1;
    return d;
}

void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundAt(Decimal& d, int keep) {
    // A cut left of the first place means the value is under a tenth of the unit kept: 0.04 to a
    // whole number has point -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep < static_cast<int>(d.digits.size())) {
        const bool up = d.digits[keep] >= '5';
        d.digits.resize(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
            // The kept digits were all 9, or none was kept: 99.5 cut to two digits leaves 00,
            // which becomes 100 with point 3.
            if (i < 0) {
                d.digits.insert(d.digits.begin(), '1');
                ++d.point;
            } else {
                ++d.digits[i];
            }
        }
    }
    StripTrailingZeros(d);
}

// The whole-number digits, "" for a value below one.
std::string IntegerPart(const Decimal& d) {
    if (d.point <= 0) return {};
    std::string s = d.digits.substr(0, std::min<size_t>(d.digits.size(), d.point));
    // Puts back zeros that were stripped: digits 1 with point 3 gives 100.
    s.append(d.point - s.size(), '0');
    return s;
}

std::string FractionPart(const Decimal& d) {
    if (static_cast<int>(d.digits.size()) <= d.point) return {};
    return std::string(std::max(0, -d.point), '0') + d.digits.substr(std::max(0, d.point));
}

void AppendFraction(std::string& out, const std::string& fraction) {
    if (fraction.empty()) return;
    out += '.';
    out += fraction;
}

const char* NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return nullptr;
}

}  // namespace

std::string FormatN0(int64_t value) {
    // Magnitude in unsigned arithmetic, so the most negative value works too.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string FormatD2(int value) {
    char text[16];
    // Widened before llabs, as the magnitude of the lowest int does not fit an int.
    std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "",
                  std::llabs(static_cast<long long>(value)));
    return text;
}

std::string Format00(double value) {
    if (const char* text = NonFinite(value)) return text;
    Decimal d = ToDecimal(value);
    RoundAt(d, 15);  // doubles show 15 significant digits, then the pattern rounds
    RoundAt(d, d.point);
    std::string digits = IntegerPart(d);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    // A value that rounded to zero has no digits left and loses its sign, so -0.4 gives 00.
    return (d.negative && !d.digits.empty() ? "-" : "") + digits;
}

std::string FormatFixedHash2(double value) {
    if (const char* text = NonFinite(value)) return text;
    Decimal d = ToDecimal(value);
    // Without this first pass 1.005, held as 1.00499999999999989..., would be cut to 1; rounded to
    // 15 digits it is 1.005 again and the next pass gives 1.01.
    RoundAt(d, 15);
    RoundAt(d, d.point + 2);
    if (d.digits.empty()) return {};  // "#.##" shows nothing for zero
    std::string out = d.negative ? "-" : "";
    out += IntegerPart(d);
    AppendFraction(out, FractionPart(d));
    return out;
}

std::string FormatX2(uint8_t value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(value));
    return text;
}

std::string FormatGeneral(float value) {
    if (const char* text = NonFinite(value)) return text;
    Decimal d = ToDecimal(value);
    RoundAt(d, 7);
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    // Taken after rounding, since a carry can raise the point: 12345678 becomes 1.234568E+07.
    const int exponent = d.point - 1;
    if (exponent > -5 && exponent < 7) {
        const std::string integer = IntegerPart(d);
        out += integer.empty() ? "0" : integer;
        AppendFraction(out, FractionPart(d));
        return out;
    }
    out += d.digits[0];
    AppendFraction(out, d.digits.substr(1));
    char expText[16];
    std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += expText;
    return out;
}

}  // namespace engine
