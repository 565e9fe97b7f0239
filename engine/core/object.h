#pragma once
// Base of everything a handle can point at (objects and components). Each live Object owns one slot of
// the handle table; the slot's generation changes when the object dies, so old handles test false.
#include <cstddef>
#include <cstdint>

namespace engine {

struct HandleId {
    uint32_t index = 0;  // 0 is never used: a default handle is empty
    uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleId Handle() const { return handle_; }

  private:
    HandleId handle_;
};

// The handle table: slot per live object, generation per slot.
namespace handles {
Object* Resolve(HandleId id);
// Live objects (tests and diagnostics).
size_t LiveCount();
}  // namespace handles

}  // namespace engine
