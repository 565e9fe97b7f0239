#include "engine/core/object.h"

#include <vector>

namespace engine {

namespace {
using handles::Slot;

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
        handles::detail::slots = t.slots.data();
        handles::detail::slotCount = static_cast<uint32_t>(t.slots.size());
    }
    t.slots[index].object = this;
    handle_ = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    RetireHandle();
}

void Object::RetireHandle() {
    if (handle_.index == 0) return;  // retired already
    Table& t = table();
    Slot& s = t.slots[handle_.index];
    s.object = nullptr;
    ++s.generation;
    t.freeSlots.push_back(handle_.index);
    --t.live;
    handle_ = {};
}

namespace handles {
size_t LiveCount() {
    return table().live;
}
}  // namespace handles

}  // namespace engine
