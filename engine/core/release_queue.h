#pragma once
// The objects of a scene that was replaced, ended (their OnDisable and OnDestroy ran at the change) and
// out of every handle's reach, waiting to be freed. Freeing a large scene's objects is most of its
// teardown, so the frames after the change free them a piece at a time instead of the frame of the
// change: a queue of n objects is empty after ceil(n / kObjectsPerFrame) frames.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class ReleaseQueue {
  public:
    // About a tenth of a millisecond of freeing on a desktop, so even a large hub is gone within the
    // loading screen after it.
    static constexpr size_t kObjectsPerFrame = 512;

    ReleaseQueue() = default;
    ~ReleaseQueue() { ReleaseAll(); }
    ReleaseQueue(const ReleaseQueue&) = delete;
    ReleaseQueue& operator=(const ReleaseQueue&) = delete;

    // Takes the ended objects (retired, detached from each other) to be freed later.
    void Add(std::vector<std::unique_ptr<GameObject>> ended);
    // Frees the next piece of at most kObjectsPerFrame objects.
    void ReleasePiece();
    void ReleaseAll();
    size_t pending() const { return objects_.size(); }

  private:
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
