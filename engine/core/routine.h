#pragma once
// Routines: C++20 coroutines owned by a component.
//
//   engine::Routine Blink() {
//       co_await engine::WaitSeconds(0.5f);     // game time: frozen at time scale 0
//       co_await engine::WaitFixedStep();        // the next physics step
//       co_await engine::WaitUnscaled(1.0f);     // real time: runs while paused
//       co_await engine::NextFrame();
//       co_await OtherRoutine();                 // runs it to its end first
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. It ends when its body returns, when it is stopped, or
// when its owner's object is deactivated or destroyed.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, UnscaledSeconds, FixedStep, Child };

class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;  // game or unscaled time to resume at
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames are recycled by size, so a battle that starts the same routines again and again (hits,
        // knock-backs, stuns) makes no heap allocation once every size has been seen.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child; the parent resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

namespace detail {
double GameTimeNow();
double UnscaledTimeNow();
}  // namespace detail

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::GameSeconds;
        h.promise().wakeAt = detail::GameTimeNow() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitUnscaled {
    float seconds;
    explicit WaitUnscaled(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::UnscaledSeconds;
        h.promise().wakeAt = detail::UnscaledTimeNow() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::FixedStep; }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

// Identifies one started routine; stopping a finished one does nothing.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

  private:
    uint64_t id_ = 0;
};

}  // namespace engine
