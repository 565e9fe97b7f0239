/*
 * Builds the game's time from one wall-clock reading plus elapsed monotonic seconds. Each Now()
 * lifts that sum to the latest time given or stored, then records the result as the new mark, so
 * even this const call changes members and may write to the store. The static methods share one
 * clock in a function-local slot. Replacing it destroys the old one, so a reference from
 * Instance() must not be kept across SetInstance or SetFake.
 */
#include "engine/platform/clock.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"

namespace engine {

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

int64_t UtcTicksNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return kUnixEpochTicks + sinceEpoch.count();
}

std::unique_ptr<Clock>& CurrentSlot() {
    static std::unique_ptr<Clock> clock;
    return clock;
}

}  // namespace

// Null sources fall back to the system ones. start_ and monoStart_ read through wall_ and mono_,
// so those members must stay declared before them.
Clock::Clock(std::shared_ptr<WallClock> wall, std::shared_ptr<MonotonicClock> mono, KeyValueStore* store)
    : wall_(wall ? std::move(wall) : std::make_shared<SystemWallClock>()),
      mono_(mono ? std::move(mono) : std::make_shared<SteadyMonotonicClock>()),
      store_(store),
      start_(wall_->Now()),
      monoStart_(mono_->Seconds()) {}

DateTime Clock::Now() const {
    DateTime now =
        DateTime(start_.Ticks() + offsetTicks_, start_.Kind()).AddSeconds(mono_->Seconds() - monoStart_);
    // The mark is read each time, so a store opened after the clock was made still counts.
    std::optional<DateTime> stored;
    if (store_ && store_->HasKey(kHighWaterKey)) {
        const std::string text = store_->GetString(kHighWaterKey);
        int64_t serial = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), serial);
        // The whole text must be a number: "12x" parses as 12 but stops early, so it counts as
        // unreadable.
        if (ec == std::errc() && end == text.data() + text.size()) stored = DateTime::TryFromBinary(serial);
        if (!stored)
            LogOnce(spdlog::level::warn, "Clock: unreadable saved time",
                    fmt::format("Clock: ignoring the unreadable saved time \"{}\"", text));
    }
    const DateTime mark = stored && *stored > highWater_ ? *stored : highWater_;
    // With a mark of 12:00 and a reading of 11:50, the offset grows by ten minutes, so a call five
    // seconds later gives 12:00:05.
    if (now < mark) {
        // Run on from the mark instead of stalling until the device's time catches up.
        offsetTicks_ += mark.Ticks() - now.Ticks();
        now = DateTime(mark.Ticks(), now.Kind());
    }
    // Also replaces an unreadable mark; a second call within the same tick writes nothing.
    if (store_ && (!stored || *stored < now))
        store_->SetString(kHighWaterKey, std::to_string(now.ToBinary()));
    highWater_ = now;
    return now;
}

Clock& Clock::Instance() {
    std::unique_ptr<Clock>& clock = CurrentSlot();
    // The slot is empty on first use and again after SetInstance(nullptr).
    if (!clock)
        clock = std::make_unique<Clock>(std::make_shared<SystemWallClock>(),
                                        std::make_shared<SteadyMonotonicClock>(), &KeyValueStore::Instance());
    return *clock;
}

void Clock::SetInstance(std::unique_ptr<Clock> clock) {
    CurrentSlot() = std::move(clock);
}

void Clock::SetFake(DateTime now) {
    SetInstance(std::make_unique<Clock>(std::make_shared<FakeWallClock>(now),
                                        std::make_shared<FakeMonotonicClock>()));
}

void Clock::AdvanceFake(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log().error("Clock: cannot advance by {} seconds; the clock only runs forwards", seconds);
        return;
    }
    auto* fake = dynamic_cast<FakeMonotonicClock*>(Instance().mono_.get());
    if (!fake) {
        // Now() is read before SetFake destroys the old clock. The pointer must then be fetched
        // again, and the static_cast holds because SetFake installs a FakeMonotonicClock.
        SetFake(Instance().Now());
        fake = static_cast<FakeMonotonicClock*>(Instance().mono_.get());
    }
    fake->Advance(seconds);
}

DateTime SystemWallClock::Now() const {
    const int64_t utc = UtcTicksNow();
    const std::time_t seconds = static_cast<std::time_t>((utc - kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm local{};
    // Fills tm_gmtoff with the zone's offset in force at that moment, in seconds east of UTC; two
    // hours east adds 7200 seconds to the ticks.
    localtime_r(&seconds, &local);
    return DateTime(utc + static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond,
                    DateTimeKind::Local);
}

DateTime SystemWallClock::UtcNow() {
    return DateTime(UtcTicksNow(), DateTimeKind::Utc);
}

double SteadyMonotonicClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
