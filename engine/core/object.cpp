#include "engine/core/object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

// Never destroyed: objects held by other statics (loaded templates) may outlive every local static.
Table& table() {
    static Table* t = new Table;
    return *t;
}
}  // namespace

Object::Object() {
    Table& t = table();
    uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = this;
    handle_ = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    Table& t = table();
    Slot& s = t.slots[handle_.index];
    s.object = nullptr;
    ++s.generation;
    t.freeSlots.push_back(handle_.index);
    --t.live;
}

namespace handles {
Object* Resolve(HandleId id) {
    const Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t LiveCount() {
    return table().live;
}
}  // namespace handles

}  // namespace engine
