#pragma once
// Base of everything a handle can point at (objects and components). Each live Object owns one slot of
// the handle table; the slot's generation changes when the object dies, so old handles test false.
#include <cstddef>
#include <cstdint>
#include <vector>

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
    friend class GameObject;
    // Gives the handle table's slot back before the object is freed: every handle to it tests false from
    // now on, and freeing it later leaves the table alone.
    void RetireHandle();

    HandleId handle_;
};

// The handle table: slot per live object, generation per slot. Handles are resolved on every step by
// every reference a component holds, so the lookup is inline: a read of the table's current storage.
namespace handles {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
namespace detail {
// Where the table's slots are now (moved whenever the table grows), and how many there are. Before the
// first object is made there are none, so every handle resolves to nothing.
inline constinit const Slot* slots = nullptr;
inline constinit uint32_t slotCount = 0;
}  // namespace detail

// Slot 0 is never handed out and never matches a generation a live object was given.
inline Object* Resolve(HandleId id) {
    if (id.index >= detail::slotCount) return nullptr;
    const Slot& s = detail::slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}
// Gives back the slots of objects that are not freed yet (a replaced scene's, see Object::RetireHandle):
// every handle to them tests false from now on. Ids whose slot was given back already are skipped.
void RetireAll(const std::vector<HandleId>& ids);
// Live objects (tests and diagnostics).
size_t LiveCount();
}  // namespace handles

}  // namespace engine
