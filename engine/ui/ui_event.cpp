#include "engine/ui/ui_event.h"

#include <algorithm>

#include "engine/core/component_type.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

int UiEvent::Add(Handler handler) {
    entries_.push_back({nextId_, std::move(handler), false});
    return nextId_++;
}

void UiEvent::Remove(int id) {
    for (Entry& e : entries_)
        if (e.id == id && !e.removed) {
            e.removed = true;
            hasRemoved_ = true;
        }
    if (running_ == 0 && hasRemoved_) {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        hasRemoved_ = false;
    }
}

void UiEvent::Clear() {
    for (Entry& e : entries_) e.removed = true;
    hasRemoved_ = !entries_.empty();
    if (running_ == 0) {
        entries_.clear();
        hasRemoved_ = false;
    }
}

void UiEvent::Invoke() {
    ++running_;
    const size_t count = entries_.size();  // handlers added during the run wait for the next one
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) continue;
        Handler handler = entries_[i].handler;  // the list may grow (and move) while it runs
        handler();
    }
    if (--running_ == 0 && hasRemoved_) {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        hasRemoved_ = false;
    }
}

size_t UiEvent::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void UiCall::Run(GameObject& self) const {
    if (operation.empty()) return;
    GameObject* target = this->target.WasSet() ? this->target.Get() : &self;
    if (!target || target->IsDestroying()) return;  // the bound object is gone: nothing to call
    for (const auto& c : target->components()) {
        if (c->IsDestroying()) continue;
        if (ComponentMethod method = c->Type().FindMethod(operation)) {
            method(*c);
            return;
        }
    }
    Log().error("{}: no component of \"{}\" has the operation \"{}\"", self.name(), target->name(),
                operation);
}

}  // namespace engine
