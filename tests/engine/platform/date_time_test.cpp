/*
 * Checks the conversions between a tick count (100 ns each, zero being the start of 0001-01-01)
 * and calendar parts, text and a 64-bit serial form. Dates with known ticks anchor the arithmetic,
 * and a walk through the calendar compares it with a separate day counter. The tests also pin how
 * bad input is treated: building from parts or ticks clamps, while Parse and TryFromBinary give no
 * value. Equality looks at ticks alone, so the kind is checked on its own wherever it matters.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(DateTime, KnownDatesGiveTheirTicksAndWeekday) {
    struct Case {
        int y, m, d;
        int64_t ticks;
        int weekday;  // Sunday 0
    };
    // A date's ticks are its whole days since 0001-01-01 times 864'000'000'000: 1970-01-01 is day
    // 719162, which gives 621'355'968'000'000'000.
    const Case cases[] = {
        {1, 1, 1, 0, 1},                            // Monday
        {1970, 1, 1, 621'355'968'000'000'000, 4},   // Thursday
        {1900, 3, 1, 599'317'056'000'000'000, 4},   // 1900 is no leap year
        {2000, 2, 29, 630'873'792'000'000'000, 2},  // 2000 is one
        {2024, 3, 10, 638'456'256'000'000'000, 0},  // Sunday
        {2026, 12, 30, 639'341'856'000'000'000, 3},
        {9999, 12, 31, 3'155'378'112'000'000'000, 5},
    };
    for (const Case& c : cases) {
        const DateTime t = DateTime::FromDate(c.y, c.m, c.d);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
    }
}

// Walks every day of the calendar with a plain day counter and checks both directions of the conversion.
TEST(DateTime, EveryDayOfTheCalendarConvertsBothWays) {
    // Month lengths are worked out here without DateTime, so both sides cannot share a mistake.
    // 1900 divides by 100 but not by 400 and keeps 28 days in February; 2000 divides by 400 and
    // gets 29.
    auto daysIn = [](int y, int m) {
        static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return m == 2 && leap ? 29 : kDays[m - 1];
    };
    int y = 1, m = 1, d = 1, weekday = 1;
    for (int64_t day = 0; y <= 9999; ++day) {
        // One tick past midnight, so the parts must come from rounding down to the day, while
        // FromDate has to return midnight without that tick.
        const DateTime t(day * DateTime::kTicksPerDay + 1);
        if (t.Year() != y || t.Month() != m || t.Day() != d || t.DayOfWeek() != weekday ||
            DateTime::FromDate(y, m, d).Ticks() != day * DateTime::kTicksPerDay) {
            // FAIL leaves the test at the first wrong day; carrying on could print a message for
            // millions of days.
            FAIL() << "day " << day << " should be " << y << "-" << m << "-" << d << ", got " << t.ToString();
        }
        weekday = (weekday + 1) % 7;
        if (++d > daysIn(y, m)) {
            d = 1;
            if (++m > 12) m = 1, ++y;
        }
    }
}

TEST(DateTime, OutOfRangePartsAreClamped) {
    struct Case {
        int y, m, d;
        const char* expected;
    };
    // The day limit depends on the year and month: day 30 of February becomes 28 in 2023 but 29 in
    // 2024.
    const Case cases[] = {
        {2023, 2, 30, "2023-02-28"},   {2024, 2, 30, "2024-02-29"}, {0, 0, 0, "0001-01-01"},
        {10000, 13, 40, "9999-12-31"}, {2025, 4, 31, "2025-04-30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTime::FromDate(c.y, c.m, c.d).ToString().substr(0, 10), c.expected);
    // Each time part is clamped by itself and nothing carries over: 25 becomes 23, -1 becomes 0
    // and 61 becomes 59, so the date stays 2 January.
    EXPECT_EQ(DateTime::FromParts(2025, 1, 2, 25, -1, 61).ToString(), "2025-01-02 23:00:59.0000000");
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
    EXPECT_EQ(DateTime(std::numeric_limits<int64_t>::max()).Ticks(), DateTime::kMaxTicks);
}

TEST(DateTime, PartsDateAndArithmetic) {
    const DateTime t = DateTime::FromParts(2024, 2, 28, 22, 30, 15, DateTimeKind::Local);
    EXPECT_EQ(t.Hour(), 22);
    EXPECT_EQ(t.Minute(), 30);
    EXPECT_EQ(t.Second(), 15);
    EXPECT_EQ(t.Date(), DateTime::FromDate(2024, 2, 28));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Local);

    struct Case {
        double days, seconds;
        const char* expected;
    };
    // Each row starts again from 2024-02-28 22:30:15. Going back 59 days takes 28 to reach 31
    // January and 31 more to reach 31 December; 0.00000006 s is 0.6 of a tick and so becomes one.
    const Case cases[] = {
        {1, 0, "2024-02-29 22:30:15.0000000L"},
        {2, 0, "2024-03-01 22:30:15.0000000L"},
        {-59, 0, "2023-12-31 22:30:15.0000000L"},
        {0.5, 0, "2024-02-29 10:30:15.0000000L"},
        {0, 5400, "2024-02-29 00:00:15.0000000L"},
        {0, -15.25, "2024-02-28 22:29:59.7500000L"},
        {0, 0.00000006, "2024-02-28 22:30:15.0000001L"},  // rounds to the nearest tick
        {1e9, 0, "9999-12-31 23:59:59.9999999L"},         // clamped, not wrapped
        {-1e9, 0, "0001-01-01 00:00:00.0000000L"},
        {std::nan(""), 0, "2024-02-28 22:30:15.0000000L"},  // ignored
    };
    for (const Case& c : cases) {
        // A row with nonzero or NaN days tests AddDays; the rest test AddSeconds, so a row
        // exercises one of the two, never both.
        const DateTime r = c.days != 0 || std::isnan(c.days) ? t.AddDays(c.days) : t.AddSeconds(c.seconds);
        EXPECT_EQ(r.ToString(), c.expected) << c.days << " days " << c.seconds << " s";
    }
    EXPECT_DOUBLE_EQ(t.AddSeconds(90).SecondsSince(t), 90.0);
    EXPECT_DOUBLE_EQ(t.SecondsSince(t.AddDays(1)), -86400.0);
    EXPECT_LT(t, t.AddSeconds(1));
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));  // kinds are not compared
}

TEST(DateTime, SerialFormRoundTripsTicksAndKind) {
    const int64_t ticks[] = {0, 1, 638'456'256'123'456'789, DateTime::kMaxTicks};
    const DateTimeKind kinds[] = {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local};
    for (int64_t t : ticks) {
        for (DateTimeKind k : kinds) {
            const DateTime original(t, k);
            const DateTime back = DateTime::FromBinary(original.ToBinary());
            EXPECT_EQ(back.Ticks(), t);
            EXPECT_EQ(back.Kind(), k);
        }
    }
    // The kind sits in the two top bits, as in the common serial form.
    EXPECT_EQ(DateTime(42, DateTimeKind::Unspecified).ToBinary(), 42);
    // Utc sets bit 62 alone. Local sets bit 63, which is the sign bit, so its serial form is
    // negative; with both bits set the value still reads as Local.
    EXPECT_EQ(DateTime(42, DateTimeKind::Utc).ToBinary(), 0x4000'0000'0000'002All);
    EXPECT_LT(DateTime(42, DateTimeKind::Local).ToBinary(), 0);
    EXPECT_EQ(DateTime::FromBinary(static_cast<int64_t>(0xC000'0000'0000'002Aull)).Kind(),
              DateTimeKind::Local);

    // Tick counts past the calendar are refused by TryFromBinary and clamped by FromBinary.
    const int64_t tooLate = 0x4000'0000'0000'0000ll | (DateTime::kMaxTicks + 1);
    EXPECT_FALSE(DateTime::TryFromBinary(tooLate).has_value());
    EXPECT_EQ(DateTime::FromBinary(tooLate).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime::FromBinary(tooLate).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, TextFormRoundTrips) {
    // Seven decimals are exactly one tick, so the text loses nothing.
    const DateTime cases[] = {
        DateTime(0),
        DateTime(638'456'256'123'456'789, DateTimeKind::Utc),
        DateTime(DateTime::kMaxTicks, DateTimeKind::Local),
        DateTime::FromParts(2000, 2, 29, 23, 59, 59, DateTimeKind::Utc),
    };
    for (const DateTime& t : cases) {
        const auto back = DateTime::Parse(t.ToString());
        ASSERT_TRUE(back.has_value()) << t.ToString();
        EXPECT_EQ(back->Ticks(), t.Ticks());
        EXPECT_EQ(back->Kind(), t.Kind());
    }
    EXPECT_EQ(DateTime(638'456'256'123'456'789, DateTimeKind::Utc).ToString(),
              "2024-03-10 00:00:12.3456789Z");
}

TEST(DateTime, ParseRejectsWhatIsNotADateTime) {
    // Parse must refuse what FromDate would clamp, such as 29 February 2023. The last text has a
    // leading space and one decimal fewer, so its length is the valid 27 characters and only a
    // look at the positions can reject it.
    const char* cases[] = {
        "",
        "2024-03-10",
        "2024-03-10 00:00:12",
        "2024-03-10 00:00:12.3456789X",
        "2024-03-10 00:00:12.3456789ZZ",
        "2024-13-10 00:00:12.3456789",
        "2023-02-29 00:00:12.3456789",
        "0000-01-01 00:00:00.0000000",
        "2024-03-10 24:00:00.0000000",
        "2024-03-10 00:60:00.0000000",
        "2024-03-10T00:00:12.3456789",
        "2024-03-1a 00:00:12.3456789",
        " 2024-03-10 00:00:12.345678",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
}

}  // namespace
}  // namespace engine
