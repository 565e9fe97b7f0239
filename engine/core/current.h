#pragma once
// CurrentInstance<T>: the class-wide current instance of a component (the level, a scene controller, the
// HUD). The class sets it when it becomes current (in Awake or OnEnable, as it needs); it is never
// cleared: a generational handle holds it, so it tests false once its object is destroyed and never
// dangles.
// Naming rule for class-wide accessors: Get() returns a pointer that may be empty; Instance() returns a
// reference that always exists.
#include "engine/core/ref.h"

namespace engine {

template <class T>
class CurrentInstance {
  public:
    // The component becomes the current one, replacing any other.
    void Set(T& instance) { ref_ = Ref<T>(&instance); }
    // The current one, or nullptr when none was set or its object has been destroyed.
    T* Get() const { return ref_.Get(); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    Ref<T> ref_;
};

}  // namespace engine
