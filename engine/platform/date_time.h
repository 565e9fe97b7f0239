#pragma once
// Calendar date and time: a count of 100 ns ticks since 0001-01-01 00:00 plus a kind, with the
// calendar arithmetic the game uses. Serial form: one signed 64-bit number (ticks and kind) that
// round-trips exactly; text form "yyyy-MM-dd HH:mm:ss.fffffff" with a kind suffix ("Z" UTC, "L" local).
#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999, the last representable instant; ticks are kept in [0, kMaxTicks].
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(std::clamp<int64_t>(ticks, 0, kMaxTicks)), kind_(kind) {}
    // Midnight of a calendar day; out-of-range parts are clamped to the nearest valid date.
    static DateTime FromDate(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second,
                              DateTimeKind kind = DateTimeKind::Unspecified);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Day of the week, Sunday 0 to Saturday 6.
    int DayOfWeek() const;
    // The date part (midnight of the same day, same kind).
    DateTime Date() const;

    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;
    // Seconds from other to this (negative when this is earlier).
    double SecondsSince(const DateTime& other) const;

    int64_t ToBinary() const;
    // Out-of-range tick counts are clamped; TryFromBinary rejects them instead.
    static DateTime FromBinary(int64_t serial);
    static std::optional<DateTime> TryFromBinary(int64_t serial);
    std::string ToString() const;
    // Parses ToString's form; nothing when the text is not a date-time.
    static std::optional<DateTime> Parse(std::string_view text);

    // Comparison is by ticks only, as kinds are not converted.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks_ <=> b.ticks_;
    }

  private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
