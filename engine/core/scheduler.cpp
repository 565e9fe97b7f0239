/*
 * Keeps a flat list of delayed calls and runs those that have come due, in order of due time. A
 * call is looked up by name once, when scheduled, and its function pointer is stored for later.
 * Cancelling only marks entries; Compact erases them, but not while RunDue is walking the list by
 * index.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

bool Scheduler::Schedule(Component& target, std::string_view method, double dueTime, float repeatRate) {
    const ComponentType& type = target.Type();
    for (const auto& [name, call] : type.methods) {
        if (name != method) continue;
        // The stored name comes from the type's table, not from the caller's argument, so the
        // caller's string may be temporary.
        entries_.push_back(
            {Ref<Component>(&target), &target, name, call, dueTime, repeatRate, nextOrder_++, false});
        return true;
    }
    Log().error("{} has no operation \"{}\" to call later", type.name, method);
    return false;
}

bool Scheduler::IsPending(const Component& target, std::string_view method) const {
    // The address picks out the component, and the handle must still resolve, so an entry left by
    // a dead component does not count for a new one at the same address.
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.targetAddress == &target && e.target && e.method == method;
    });
}

bool Scheduler::IsPending(const Component& target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.targetAddress == &target && e.target;
    });
}

void Scheduler::Cancel(const Component& target, std::string_view method) {
    for (Entry& e : entries_)
        if (e.targetAddress == &target && e.method == method) e.cancelled = true;
    Compact();
}

void Scheduler::Cancel(const Component& target) {
    // A scene's end asks this of every component it ends, nearly all of them waiting for no call: the
    // list is compacted only when one was cancelled.
    bool cancelled = false;
    for (Entry& e : entries_)
        if (e.targetAddress == &target && !e.cancelled) {
            e.cancelled = true;
            cancelled = true;
        }
    if (cancelled) Compact();
}

void Scheduler::RunDue(double gameTime) {
    dueScratch_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].cancelled && entries_[i].due <= gameTime) dueScratch_.push_back(i);
    // Equal due times run in the order they were scheduled.
    std::sort(dueScratch_.begin(), dueScratch_.end(), [&](size_t a, size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    ++running_;
    // Entries may be added while calls run (appended, so indices stay valid); they wait for the next pass.
    for (size_t index : dueScratch_) {
        Entry& e = entries_[index];
        // A call made earlier in this pass may have cancelled this one.
        if (e.cancelled) continue;
        Component* target = e.target.Get();
        if (!target || target->IsDestroying()) {
            entries_[index].cancelled = true;
            continue;
        }
        // The entry is settled before the call, so a one-shot is no longer pending inside its own
        // call and may schedule itself again. A repeat runs once per pass: due 1.0, repeat 0.5, at
        // time 2.2 it runs once and moves to 1.5, already due for the next pass.
        if (e.repeat < 0)
            e.cancelled = true;
        else
            e.due += std::max(e.repeat, 1e-4f);
        ComponentMethod call = e.call;
        call(*target);  // may add entries: `e` is not used after this
    }
    --running_;
    Compact();
}

void Scheduler::Compact() {
    // Erasing now would shift the indices RunDue still holds; it compacts when its pass ends.
    if (running_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.cancelled || !e.target; }),
                   entries_.end());
}

void Scheduler::Clear() {
    entries_.clear();
}

size_t Scheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const Entry& e) { return !e.cancelled && e.target; });
}

}  // namespace engine
