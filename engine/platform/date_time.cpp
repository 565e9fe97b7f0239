/*
 * Converts between a tick count starting at 0001-01-01 and calendar dates, clock fields, a serial
 * number and text. Dates pass through day counts relative to 1970, with CivilFromDays and
 * DaysFromCivil as inverses and kDaysTo1970 joining the two epochs. FromDate and FromParts pull
 * bad fields into range, whereas Parse and TryFromBinary reject bad input with nullopt. The kind
 * is only a label carried along: no conversion here shifts the time for it.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Serial form: bits 62-63 hold the kind, the rest the tick count (Local is stored without a zone shift,
// so it round-trips exactly on any device).
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr int kKindShift = 62;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kDaysTo1970 = 719'162;

struct Civil {
    int year, month, day;
};

// Calendar date of a day count since 1970-01-01 (H. Hinnant's civil-from-days).
Civil CivilFromDays(int64_t z) {
    // Counts from 0000-03-01 instead. With years starting in March, the leap day is the last day
    // of its year and upsets no month before it.
    z += 719'468;
    // Rounds down for negative days too: -1 gives era -1, where plain division would give 0. An
    // era is 400 years, or 146,097 days.
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t doe = z - era * 146'097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146,096, this is
    // (146,096 - 100 + 4 - 1) / 365 = 399, not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months counted from March follow a pattern of 153 days per five months. Day 31 gives mp 1
    // and d 1, which is 1 April.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Day count since 1970-01-01, by the same March-based years. For 1970-01-01 the year becomes 1969,
// era 4, year of era 369 and day 306, so doe is 135,080 and the result is 584,388 + 135,080 -
// 719,468 = 0.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must already be 1 to 12, as it indexes the table unchecked.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

int64_t TicksOfDate(int year, int month, int day) {
    return (DaysFromCivil(year, month, day) + kDaysTo1970) * DateTime::kTicksPerDay;
}

// Adds a real amount of ticks, rounded to the nearest tick and clamped to the calendar's range. The
// amount is rounded on its own, as the tick count itself is beyond a double's exact range.
DateTime AddTicks(const DateTime& t, double ticks) {
    constexpr double kLimit = static_cast<double>(DateTime::kMaxTicks);
    if (std::isnan(ticks)) return t;
    // The clamp comes before the cast, since converting a double beyond int64_t's range is
    // undefined; infinity becomes the limit.
    const int64_t delta = static_cast<int64_t>(std::round(std::clamp(ticks, -kLimit, kLimit)));
    return DateTime(t.Ticks() + delta, t.Kind());  // the constructor clamps the sum
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / DateTime::kTicksPerDay - kDaysTo1970);
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Needs the year and month already clamped, as the last day depends on both: 31 February 2023
    // becomes the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    return DateTime(TicksOfDate(year, month, day), kind);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    // At most 86,399 seconds, so the time never spills into the next day; a leap second of 60
    // becomes 59.
    const int64_t time = std::clamp(hour, 0, 23) * int64_t{3600} + std::clamp(minute, 0, 59) * int64_t{60} +
                         std::clamp(second, 0, 59);
    return DateTime(FromDate(year, month, day).Ticks() + time * kTicksPerSecond, kind);
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ % kTicksPerDay / (kTicksPerSecond * 3600));
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / (kTicksPerSecond * 60) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / kTicksPerSecond % 60);
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // Day 0 gives 1 for Monday, so Sunday is 0.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddDays(double days) const {
    return AddTicks(*this, days * static_cast<double>(kTicksPerDay));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(*this, seconds * static_cast<double>(kTicksPerSecond));
}

double DateTime::SecondsSince(const DateTime& other) const {
    // Subtracts as integers first, because a double cannot hold every tick count exactly. The
    // kinds are not compared.
    return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(kTicksPerSecond);
}

int64_t DateTime::ToBinary() const {
    // Works unsigned so that a kind reaching bit 63 shifts cleanly; such a serial comes out
    // negative.
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << kKindShift));
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t serial) {
    const uint64_t bits = static_cast<uint64_t>(serial);
    const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    // The mask has removed the sign bit, so only the upper bound needs a check.
    if (ticks > kMaxTicks) return std::nullopt;
    const uint64_t kindBits = bits >> kKindShift;
    // Both values with the top bit set mean Local, as in the common serial form.
    const DateTimeKind kind = kindBits == 0   ? DateTimeKind::Unspecified
                              : kindBits == 1 ? DateTimeKind::Utc
                                              : DateTimeKind::Local;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromBinary(int64_t serial) {
    if (auto t = TryFromBinary(serial)) return *t;
    // Keeps just the kind bits. Their tick count is zero, which is in range, so the optional is
    // never empty here.
    return DateTime(kMaxTicks, TryFromBinary(serial & ~static_cast<int64_t>(kTicksMask))->Kind());
}

std::string DateTime::ToString() const {
    const Civil c = CivilOf(ticks_);
    char text[64];
    // The zero-padded widths matter: Parse matches this layout character by character.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%07lld%s", c.year, c.month, c.day, Hour(),
                  Minute(), Second(), static_cast<long long>(ticks_ % kTicksPerSecond),
                  kind_ == DateTimeKind::Utc     ? "Z"
                  : kind_ == DateTimeKind::Local ? "L"
                                                 : "");
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // "yyyy-MM-dd HH:mm:ss.fffffff" then "Z" (UTC), "L" (local) or nothing (unspecified).
    constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:dd.ddddddd";
    // The pattern has 27 characters, so only 27 or, with a kind suffix, 28 can match.
    if (text.size() < kPattern.size() || text.size() > kPattern.size() + 1) return std::nullopt;
    for (size_t i = 0; i < kPattern.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (text.size() > kPattern.size()) {
        const char suffix = text.back();
        if (suffix == 'Z')
            kind = DateTimeKind::Utc;
        else if (suffix == 'L')
            kind = DateTimeKind::Local;
        else
            return std::nullopt;
    }
    // Needs no digit check, as the pattern loop has already verified these positions.
    auto number = [&](size_t at, size_t length) {
        int64_t n = 0;
        for (size_t i = at; i < at + length; ++i) n = n * 10 + (text[i] - '0');
        return n;
    };
    const int year = static_cast<int>(number(0, 4)), month = static_cast<int>(number(5, 2));
    const int day = static_cast<int>(number(8, 2));
    const int64_t hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The month test must stay ahead of DaysInMonth, which relies on short-circuiting to see a
    // valid month. Unlike FromDate, 31 April is refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    // The seven fraction digits are whole ticks: 12:30:05.5000000 adds 45,005 seconds and
    // 5,000,000 ticks.
    const int64_t ticks = TicksOfDate(year, month, day) +
                          ((hour * 60 + minute) * 60 + second) * kTicksPerSecond + number(20, 7);
    return DateTime(ticks, kind);
}

}  // namespace engine
