#pragma once
// Delayed calls by name: (component, operation, due time, repeat). Calls of a destroyed component
// never run; cancelling from inside a call is safe. The schedule runs on game time.
#include <string_view>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

class Scheduler {
  public:
    // Room for the calls a busy battle keeps waiting at once (every effect's end, every fighter's timers),
    // so scheduling one more in the middle of a fight does not grow the lists.
    static constexpr size_t kCallsReserved = 256;
    Scheduler() {
        entries_.reserve(kCallsReserved);
        dueScratch_.reserve(kCallsReserved);
    }

    // Schedules a registered operation; false (and a log line) when the type has no such operation.
    bool Schedule(Component& target, std::string_view method, double dueTime, float repeatRate);
    bool IsPending(const Component& target, std::string_view method) const;
    bool IsPending(const Component& target) const;
    void Cancel(const Component& target, std::string_view method);
    void Cancel(const Component& target);
    // Runs every call that is due at this game time, earliest first.
    void RunDue(double gameTime);
    void Clear();
    size_t Count() const;

  private:
    struct Entry {
        Ref<Component> target;
        const Component* targetAddress = nullptr;
        std::string_view method;  // points into the type's method table
        ComponentMethod call = nullptr;
        double due = 0;
        float repeat = -1;  // < 0: once
        uint64_t order = 0;
        bool cancelled = false;
    };
    void Compact();

    std::vector<Entry> entries_;
    std::vector<size_t> dueScratch_;
    uint64_t nextOrder_ = 0;
    int running_ = 0;
};

}  // namespace engine
