#pragma once
// The game's clock, which ignores changes of the device's time: it reads the wall clock once when the
// game starts and advances that reading by a monotonic clock. A high-water mark kept in the store
// stops it running backwards across runs. Tests swap in fakes.
#include <cstdint>
#include <memory>

#include "engine/platform/date_time.h"

namespace engine {

class KeyValueStore;

// Source of the device's wall-clock time (can be changed by the user).
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;
};

// Source of monotonic seconds (never goes back, unaffected by the device's time).
class MonotonicClock {
  public:
    virtual ~MonotonicClock() = default;
    virtual double Seconds() const = 0;
};

class Clock {
  public:
    // Store key of the latest time the clock has given, as decimal text of its serial form.
    static constexpr const char* kHighWaterKey = "ENGINE_ClockHighWater";

    Clock(std::shared_ptr<WallClock> wall, std::shared_ptr<MonotonicClock> mono,
          KeyValueStore* store = nullptr);

    // Local date-time now: the start reading advanced by monotonic time, never before the high-water mark.
    DateTime Now() const;

    // The game's clock. By default it uses the system clocks and the main store.
    static Clock& Instance();
    // Replaces the game's clock (tests); nullptr restores the system clock.
    static void SetInstance(std::unique_ptr<Clock> clock);
    // Tests and input scripts: the game's clock becomes a fake that reads `now` and moves only when
    // advanced. It keeps no high-water mark, so a date before one an earlier run saw is taken as it is.
    static void SetFake(DateTime now);
    // Moves the game's clock on by the seconds when it runs on a fake monotonic clock; a clock on real
    // time is first replaced by a fake at its current reading. A negative or non-finite amount is logged
    // and ignored.
    static void AdvanceFake(double seconds);

  private:
    std::shared_ptr<WallClock> wall_;
    std::shared_ptr<MonotonicClock> mono_;
    KeyValueStore* store_;
    DateTime start_;
    double monoStart_ = 0;
    // Ticks added to the start so the clock runs on from a high-water mark later than the wall clock.
    mutable int64_t offsetTicks_ = 0;
    mutable DateTime highWater_;
};

// The device's wall clock in local time.
class SystemWallClock : public WallClock {
  public:
    DateTime Now() const override;
    // The device's current UTC date and time.
    static DateTime UtcNow();
};

// std::chrono::steady_clock in seconds.
class SteadyMonotonicClock : public MonotonicClock {
  public:
    double Seconds() const override;
};

// Test doubles: a wall clock the test sets, and monotonic time the test advances.
class FakeWallClock : public WallClock {
  public:
    explicit FakeWallClock(DateTime now) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }

  private:
    DateTime now_;
};

class FakeMonotonicClock : public MonotonicClock {
  public:
    double Seconds() const override { return seconds_; }
    void Advance(double seconds) { seconds_ += seconds; }

  private:
    double seconds_ = 0;
};

}  // namespace engine
