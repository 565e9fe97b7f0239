#include "engine/core/routine_runner.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Free routine frames, one list per size class of 64 bytes; larger frames go to the heap directly.
// The lists are per thread, so routines on a worker thread never race the main thread's.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 32;  // frames up to 2 KiB are recycled
constexpr std::size_t kFirstChunk = 32;    // frames of a class made at its first use
struct FreeFrame {
    FreeFrame* next;
};
thread_local std::array<FreeFrame*, kFrameClasses> freeFrames{};
thread_local std::array<std::size_t, kFrameClasses> framesMade{};

std::size_t FrameClass(std::size_t size) {
    return (size + kFrameGrain - 1) / kFrameGrain;
}

// A class that runs out gets as many new frames as it has made so far, in one block: a battle reaching
// a new peak of routines (many hits in flight at once) rarely finds the list empty again. Frames are
// never handed back to the heap, so blocks are never freed either.
void Refill(std::size_t c) {
    const std::size_t count = std::max(kFirstChunk, framesMade[c]);
    auto* block = static_cast<std::byte*>(::operator new(count* c* kFrameGrain));
    for (std::size_t i = 0; i < count; ++i) {
        auto* frame = reinterpret_cast<FreeFrame*>(block + i * c * kFrameGrain);
        frame->next = freeFrames[c];
        freeFrames[c] = frame;
    }
    framesMade[c] += count;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) return ::operator new(size);
    if (!freeFrames[c]) Refill(c);
    FreeFrame* frame = freeFrames[c];
    freeFrames[c] = frame->next;
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* free = static_cast<FreeFrame*>(frame);
    free->next = freeFrames[c];
    freeFrames[c] = free;
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log().error("routine ended by an error: {}", e.what());
    } catch (...) {
        Log().error("routine ended by an unknown error");
    }
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    Handle child = Release();
    child.promise().parent = parent;
    parent.promise().child = child;
    parent.promise().wait = WaitKind::Child;
}

namespace detail {
double GameTimeNow() {
    Engine* e = Engine::Get();
    return e ? e->time().gameTime : 0;
}
double UnscaledTimeNow() {
    Engine* e = Engine::Get();
    return e ? e->time().unscaledTime : 0;
}
}  // namespace detail

RoutineRunner::RoutineRunner() {
    constexpr size_t kRoutinesReserved = 256;
    entries_.reserve(kRoutinesReserved);
    // The small frame classes most routines fall in are filled now rather than at a first hit.
    constexpr std::size_t kWarmClasses = 8;  // frames up to 512 bytes
    for (std::size_t c = 1; c <= kWarmClasses; ++c)
        if (!freeFrames[c]) Refill(c);
}

RoutineRunner::~RoutineRunner() {
    Clear();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = nextId_++;
    entries_.push_back({id, Ref<Component>(&owner), h, h, false});
    // Runs at once up to its first wait. The entry is looked up again: the routine may start others.
    ++resuming_;
    Entry copy = entries_.back();
    bool alive = Advance(copy);
    --resuming_;
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it != entries_.end()) {
        it->active = copy.active;
        if (!alive) it->stopped = true;
    }
    Compact();
    return alive ? RoutineHandle(id) : RoutineHandle();
}

bool RoutineRunner::Advance(Entry& entry) {
    for (;;) {
        Routine::Handle h = entry.active;
        h.promise().wait = WaitKind::None;
        h.resume();
        for (;;) {
            if (h.done()) {
                Routine::Handle parent = h.promise().parent;
                if (!parent) return false;
                h.destroy();
                parent.promise().child = {};
                entry.active = parent;
                h = parent;
                break;  // resume the parent now
            }
            if (h.promise().wait == WaitKind::Child) {
                entry.active = h.promise().child;
                break;  // run the child now
            }
            return true;  // waiting
        }
    }
}

void RoutineRunner::DestroyEntry(Entry& entry) {
    Routine::Handle h = entry.active;
    while (h) {
        Routine::Handle parent = h.promise().parent;
        h.destroy();
        h = parent;
    }
    entry.active = {};
    entry.root = {};
    entry.stopped = true;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    for (Entry& e : entries_)
        if (e.id == handle.Id() && !e.stopped) {
            if (resuming_ > 0)
                e.stopped = true;  // the frame may be running: freed after it returns
            else
                DestroyEntry(e);
        }
    Compact();
}

void RoutineRunner::StopAll(const Component& owner) {
    // A scene's end asks this of every component it ends, nearly all of them running none: the list is
    // compacted only when one was stopped.
    bool stopped = false;
    for (Entry& e : entries_) {
        if (e.stopped || e.owner.Get() != &owner) continue;
        stopped = true;
        if (resuming_ > 0)
            e.stopped = true;
        else
            DestroyEntry(e);
    }
    if (stopped) Compact();
}

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.Id() && !e.stopped; });
}

size_t RoutineRunner::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
}

template <class Pred>
void RoutineRunner::ResumeWhere(Pred&& due) {
    ++resuming_;
    // Routines started during the pass are appended and wait for the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        Component* owner = entries_[i].owner.Get();
        if (!owner || owner->IsDestroying()) {
            entries_[i].stopped = true;
            continue;
        }
        if (!due(entries_[i].active.promise())) continue;
        Entry local = entries_[i];
        bool alive = Advance(local);
        Entry& e = entries_[i];  // may have moved
        e.active = local.active;
        if (!alive) e.stopped = true;
    }
    --resuming_;
    Compact();
}

void RoutineRunner::ResumeFixedStep() {
    ResumeWhere([](const Routine::promise_type& p) { return p.wait == WaitKind::FixedStep; });
}

void RoutineRunner::ResumeFrame(double gameTime, double unscaledTime) {
    ResumeWhere([&](const Routine::promise_type& p) {
        switch (p.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::GameSeconds:
                return p.wakeAt <= gameTime;
            case WaitKind::UnscaledSeconds:
                return p.wakeAt <= unscaledTime;
            default:
                return false;
        }
    });
}

void RoutineRunner::Compact() {
    if (resuming_ > 0) return;
    for (Entry& e : entries_)
        if (e.stopped && e.active) DestroyEntry(e);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stopped; }),
                   entries_.end());
}

void RoutineRunner::Clear() {
    for (Entry& e : entries_)
        if (e.active) DestroyEntry(e);
    entries_.clear();
}

}  // namespace engine
