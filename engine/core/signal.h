#pragma once
// Signal<Args...>: a list of handlers that Emit calls in the order they were subscribed. A handler may
// have an owner component: it is skipped while its owner is disabled (or its object inactive), and
// dropped once the owner is destroyed.
//
// Handlers may change the list while it is delivering. A delivery covers the handlers subscribed when
// it started; one subscribed during it first runs on the next emit. A handler unsubscribed, or whose
// owner was destroyed or disabled, earlier in the same delivery is skipped. Emitting again from inside
// a handler starts a delivery of its own, over the handlers subscribed at that moment.
//
// Each subscription stands alone: subscribing the same function twice calls it twice, and each id
// removes only its own subscription.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    // Handlers belong to whoever subscribed them to this signal; a copy would call them twice.
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Subscribes a handler that lives until it is unsubscribed; the id unsubscribes it (never 0).
    int Subscribe(Handler handler) { return Subscribe(Ref<Component>{}, std::move(handler)); }
    // Subscribes a handler that runs only while its owner is active and enabled.
    int Subscribe(Ref<Component> owner, Handler handler) {
        Compact();
        entries_.push_back({nextId_, owner, std::move(handler), false});
        return nextId_++;
    }
    // Unsubscribes by id; an unknown id (or 0) is ignored.
    void Unsubscribe(int id) {
        for (Entry& e : entries_)
            if (e.id == id) e.removed = true;
        Compact();
    }
    void Clear() {
        for (Entry& e : entries_) e.removed = true;
        Compact();
    }

    void Emit(Args... args) {
        if (entries_.empty()) return;  // most fighters' signals have nobody listening
        ++delivering_;
        // Handlers subscribed from here on wait for the next emit. A deque keeps the running handler
        // in place while the list grows under it.
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (e.Runs()) e.handler(args...);
        }
        --delivering_;
        Compact();
    }

    // Subscriptions still in the list (a disabled owner's included, a destroyed owner's not).
    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.Gone(); }));
    }

  private:
    struct Entry {
        int id = 0;
        Ref<Component> owner;  // unset: the handler has no owner
        Handler handler;
        bool removed = false;

        bool Gone() const {
            if (removed) return true;
            if (!owner.WasSet()) return false;
            const Component* c = owner.Get();
            return !c || c->IsDestroying();
        }
        bool Runs() const { return !Gone() && (!owner.WasSet() || owner->isActiveAndEnabled()); }
    };

    // Drops gone entries, but never while a delivery walks the list by index.
    void Compact() {
        if (delivering_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.Gone(); });
    }

    std::deque<Entry> entries_;
    int nextId_ = 1;
    int delivering_ = 0;
};

}  // namespace engine
