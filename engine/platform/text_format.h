#pragma once
// Number formats of the texts the game shows. Each follows the common .NET format of the same name,
// so shown numbers look the same as the designers' tables: digits are rounded half away from zero.
#include <cstdint>
#include <string>

namespace engine {

// "n0": whole number with "," between thousands, e.g. -1234567 -> "-1,234,567".
std::string FormatN0(int64_t value);
// "D2": at least two digits, sign first, e.g. 5 -> "05", -5 -> "-05".
std::string FormatD2(int value);
// "00" as in "{0:00}": rounded to a whole number, at least two digits, e.g. 7.5 -> "08"; no sign on "00".
std::string Format00(double value);
// "#.##": at most two decimals, no trailing zeros or point, no leading zero: 0 -> "", 0.5 -> ".5".
std::string FormatFixedHash2(double value);
// "X2": a byte as two upper-case hex digits, e.g. 10 -> "0A".
std::string FormatX2(uint8_t value);
// A float's general form: 7 significant digits, no trailing zeros, exponent from 1E+07 and below 1E-04.
std::string FormatGeneral(float value);

}  // namespace engine
