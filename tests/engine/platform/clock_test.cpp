/*
 * Checks a clock that takes a wall time as its start and then moves by monotonic time alone. When
 * it is given a key-value store, reading it also leaves a mark there, and a later clock on the
 * same store does not start before that mark. Most tests feed it fake time sources to get exact
 * answers. The current clock is shared by the whole process, so tests that replace it put the
 * system clock back.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"

namespace engine {
namespace {

const DateTime kStart = DateTime::FromParts(2025, 6, 1, 12, 0, 0, DateTimeKind::Local);

// The sources are shared pointers so that a test can still move them after handing them to a
// clock. The monotonic one starts at zero seconds.
struct Fakes {
    std::shared_ptr<FakeWallClock> wall = std::make_shared<FakeWallClock>(kStart);
    std::shared_ptr<FakeMonotonicClock> mono = std::make_shared<FakeMonotonicClock>();
};

TEST(Clock, AdvancesByMonotonicTimeAndIgnoresWallChanges) {
    Fakes f;
    f.mono->Advance(1000);  // monotonic time before the clock was made does not count
    Clock clock(f.wall, f.mono);
    EXPECT_EQ(clock.Now(), kStart);
    f.mono->Advance(90.5);
    // A wall clock set three days back, and later three days ahead, must leave the reading at 90.5
    // s past the start.
    f.wall->Set(kStart.AddDays(-3));
    EXPECT_EQ(clock.Now(), kStart.AddSeconds(90.5));
    f.wall->Set(kStart.AddDays(3));
    EXPECT_EQ(clock.Now(), kStart.AddSeconds(90.5));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
}

TEST(Clock, NeverRunsBackwardsAcrossRunsWhenTheDeviceTimeIsSetBack) {
    KeyValueStore store;
    Fakes first;
    DateTime lastSeen;
    {
        Clock clock(first.wall, first.mono, &store);
        first.mono->Advance(100);
        // This reading is what leaves the mark, at 100 s past the start, for the second clock to
        // find.
        lastSeen = clock.Now();
        EXPECT_EQ(lastSeen, kStart.AddSeconds(100));
    }
    EXPECT_TRUE(store.HasKey(Clock::kHighWaterKey));
    EXPECT_EQ(store.FlushCount(), 0);  // the clock only sets the mark; the game's saves flush it

    Fakes second;
    second.wall->Set(kStart.AddDays(-1));  // the user set the device back a day
    Clock clock(second.wall, second.mono, &store);
    EXPECT_EQ(clock.Now(), lastSeen);
    second.mono->Advance(10);
    EXPECT_EQ(clock.Now(), lastSeen.AddSeconds(10));  // runs on from the mark rather than stalling

    // A later wall clock is taken as it is.
    Fakes third;
    // Two days ahead is later than the mark, which stands 110 s past the start, so the wall time
    // wins.
    third.wall->Set(kStart.AddDays(2));
    EXPECT_EQ(Clock(third.wall, third.mono, &store).Now(), kStart.AddDays(2));
}

TEST(Clock, MarkSurvivesInTheStoreFile) {
    const auto file = std::filesystem::temp_directory_path() / ("clock_" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(file);
    Fakes f;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.OpenFile(file));
        Clock clock(f.wall, f.mono, &store);
        f.mono->Advance(3600);
        // The result is not needed: the call is made to set the mark, which must happen before the
        // flush to reach the file.
        clock.Now();
        store.Flush();
        store.CommitFrame();
    }
    KeyValueStore store;
    ASSERT_TRUE(store.OpenFile(file));
    f.wall->Set(kStart.AddDays(-30));
    EXPECT_EQ(Clock(f.wall, std::make_shared<FakeMonotonicClock>(), &store).Now(), kStart.AddSeconds(3600));
    // The store is reset before its file and the two SQLite side files, -wal and -shm, are
    // deleted.
    store.Reset();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

TEST(Clock, MarkFromAStoreLoadedLaterStillHolds) {
    KeyValueStore store;
    Fakes f;
    Clock clock(f.wall, f.mono, &store);
    EXPECT_EQ(clock.Now(), kStart);
    // The mark is the binary form of a time, written as decimal text. It arrives after the clock
    // has already answered once, so the clock has to look at the store again on a later reading.
    store.SetString(Clock::kHighWaterKey, std::to_string(kStart.AddDays(1).ToBinary()));
    EXPECT_EQ(clock.Now(), kStart.AddDays(1));
}

TEST(Clock, UnreadableMarkIsLoggedAndReplaced) {
    LogCapture log;
    KeyValueStore store;
    store.SetString(Clock::kHighWaterKey, "not a time");
    Fakes f;
    Clock clock(f.wall, f.mono, &store);
    EXPECT_EQ(clock.Now(), kStart);
    // The first reading replaces the bad text with a mark that can be read, so the second adds no
    // further log line.
    EXPECT_EQ(clock.Now(), kStart);
    EXPECT_EQ(log.Count("unreadable saved time"), 1u);
    EXPECT_EQ(store.GetString(Clock::kHighWaterKey), std::to_string(kStart.ToBinary()));
}

TEST(Clock, CurrentCanBeReplacedAndRestored) {
    Fakes f;
    Clock::SetInstance(std::make_unique<Clock>(f.wall, f.mono));
    EXPECT_EQ(Clock::Instance().Now(), kStart);
    Clock::SetInstance(nullptr);
    const DateTime system = Clock::Instance().Now();
    const DateTime wall = SystemWallClock().Now();
    EXPECT_LT(std::abs(wall.SecondsSince(system)), 5.0);
    EXPECT_EQ(system.Kind(), DateTimeKind::Local);
    // The shared store is emptied before the clock is dropped, so that a mark left there cannot
    // shift the clock of a later test.
    KeyValueStore::Instance().Reset();
    Clock::SetInstance(nullptr);
}

// The game's clock is restored to the system clock after each test.
class FakeGameClockTest : public ::testing::Test {
  protected:
    // Runs after a failed check too, so a fake clock cannot leak into the next test.
    void TearDown() override { Clock::SetInstance(nullptr); }
};

TEST_F(FakeGameClockTest, ASetFakeReadsItsTimeAndMovesOnlyWhenAdvanced) {
    KeyValueStore store;
    Fakes f;
    Clock(f.wall, f.mono, &store).Now();  // a run has seen kStart
    Clock::SetFake(kStart.AddDays(-2));   // earlier than that is taken as it is
    EXPECT_EQ(Clock::Instance().Now(), kStart.AddDays(-2));
    EXPECT_EQ(Clock::Instance().Now(), kStart.AddDays(-2));
    Clock::AdvanceFake(0.5);
    Clock::AdvanceFake(90);
    EXPECT_EQ(Clock::Instance().Now(), kStart.AddDays(-2).AddSeconds(90.5));
    EXPECT_EQ(Clock::Instance().Now().Kind(), DateTimeKind::Local);
}

TEST_F(FakeGameClockTest, AdvancingMovesATestsOwnFakeAndReplacesARealOne) {
    Fakes f;
    Clock::SetInstance(std::make_unique<Clock>(f.wall, f.mono));
    Clock::AdvanceFake(30);
    EXPECT_EQ(f.mono->Seconds(), 30);
    EXPECT_EQ(Clock::Instance().Now(), kStart.AddSeconds(30));

    // On real monotonic time the clock becomes a fake at its reading, then moves by exactly the amount.
    Clock::SetInstance(std::make_unique<Clock>(f.wall, std::make_shared<SteadyMonotonicClock>()));
    Clock::AdvanceFake(3600);
    const DateTime first = Clock::Instance().Now();
    // Some real time passes between making the clock and the first advance, hence the slack of 5
    // s. After that the clock is a fake, so the next 10 s can be compared exactly.
    EXPECT_NEAR(first.SecondsSince(kStart), 3600, 5);
    Clock::AdvanceFake(10);
    EXPECT_EQ(Clock::Instance().Now(), first.AddSeconds(10));
}

TEST_F(FakeGameClockTest, ABackwardOrUnknownAdvanceIsLoggedAndIgnored) {
    Clock::SetFake(kStart);
    for (double seconds : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        // A new capture for each value, so a message logged for one cannot satisfy the check for
        // the next.
        LogCapture log;
        Clock::AdvanceFake(seconds);
        EXPECT_TRUE(log.Contains("cannot advance")) << seconds;
        EXPECT_EQ(Clock::Instance().Now(), kStart) << seconds;
    }
}

TEST(SystemClocks, WallClockIsLocalTimeAndMonotonicClockAdvances) {
    const DateTime local = SystemWallClock().Now();
    const DateTime utc = SystemWallClock::UtcNow();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_LT(std::abs(local.SecondsSince(utc)), 15 * 3600.0);  // a zone offset at most
    const int64_t unixSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_LT(std::abs(utc.SecondsSince(DateTime::FromDate(1970, 1, 1)) - unixSeconds), 5.0);

    SteadyMonotonicClock mono;
    const double a = mono.Seconds();
    // Two readings may fall on the same tick, so equal values are allowed and only a step back
    // fails.
    EXPECT_LE(a, mono.Seconds());
}

}  // namespace
}  // namespace engine
