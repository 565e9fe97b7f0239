#pragma once
// Ref<T>: a generational handle to an object or component. It tests false once its target is
// destroyed; it never dangles.
#include <cstddef>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Ref {
  public:
    using element_type = T;

    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Handle() : HandleId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr when it is gone or was never set.
    T* Get() const { return static_cast<T*>(handles::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // A handle that pointed at something once (even if it is gone now).
    bool WasSet() const { return id_.index != 0; }
    HandleId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

    // Downcast: empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

  private:
    HandleId id_;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

}  // namespace engine
