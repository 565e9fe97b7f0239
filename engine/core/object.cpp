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

namespace {
// The slot's generation moves on when it is given back, so an id given back already (and its slot perhaps
// handed out again since) no longer matches it.
void GiveBack(Table& t, HandleId id) {
    Slot& s = t.slots[id.index];
    if (id.index == 0 || s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;
    t.freeSlots.push_back(id.index);
    --t.live;
}
}  // namespace

void Object::RetireHandle() {
    GiveBack(table(), handle_);
    handle_ = {};
}

namespace handles {
void RetireAll(const std::vector<HandleId>& ids) {
    Table& t = table();
    t.freeSlots.reserve(t.freeSlots.size() + ids.size());
    for (HandleId id : ids) GiveBack(t, id);
}

size_t LiveCount() {
    return table().live;
}
}  // namespace handles

}  // namespace engine
