#pragma once
// Installable<Interface>: one process-wide implementation of an interface that a higher floor installs
// and a lower floor calls without knowing who implements it. Until one is installed (and after it is
// taken away), Current() answers with the interface's own defaults, which do nothing.
namespace engine {

template <class Interface>
class Installable {
  public:
    // The installed implementation, or one that does nothing.
    static Interface& Current() { return installed_ ? *installed_ : Nothing(); }
    // Installs the implementation (nullptr: none); it must outlive every call made through it.
    static void Install(Interface* implementation) { installed_ = implementation; }

  protected:
    ~Installable() = default;

  private:
    static Interface& Nothing() {
        struct Defaults final : Interface {};
        static Defaults defaults;
        return defaults;
    }
    static inline Interface* installed_ = nullptr;
};

}  // namespace engine
