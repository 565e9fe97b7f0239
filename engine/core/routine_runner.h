#pragma once
// Keeps every running routine with its owner and resumes it when its wait is over.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

class RoutineRunner {
  public:
    // Makes room for the routines of a busy battle (every hit runs one) before play starts.
    RoutineRunner();
    ~RoutineRunner();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    bool IsRunning(const RoutineHandle& handle) const;
    size_t Count() const;

    // Resumes the routines whose wait is one of these kinds and is over.
    void ResumeFixedStep();
    void ResumeFrame(double gameTime, double unscaledTime);
    void Clear();

  private:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> owner;
        Routine::Handle root;    // the started routine
        Routine::Handle active;  // innermost running child (== root without children)
        bool stopped = false;
    };
    // Runs an entry until it waits or ends; false when it has ended.
    bool Advance(Entry& entry);
    void DestroyEntry(Entry& entry);
    template <class Pred>
    void ResumeWhere(Pred&& due);
    void Compact();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int resuming_ = 0;
};

}  // namespace engine
