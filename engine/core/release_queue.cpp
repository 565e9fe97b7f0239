#include "engine/core/release_queue.h"

#include <algorithm>
#include <iterator>

namespace engine {

void ReleaseQueue::Add(std::vector<std::unique_ptr<GameObject>> ended) {
    if (objects_.empty()) {
        objects_ = std::move(ended);
        return;
    }
    objects_.insert(objects_.end(), std::make_move_iterator(ended.begin()),
                    std::make_move_iterator(ended.end()));
}

void ReleaseQueue::ReleasePiece() {
    // From the back: the objects no longer point at each other, so any order frees them safely.
    const size_t count = std::min(kObjectsPerFrame, objects_.size());
    for (size_t i = 0; i < count; ++i) objects_.pop_back();
    if (objects_.empty()) objects_.shrink_to_fit();  // the list's own room goes with the last piece
}

void ReleaseQueue::ReleaseAll() {
    while (!objects_.empty()) objects_.pop_back();
    objects_.shrink_to_fit();
}

}  // namespace engine
