#pragma once
// RingQueue: a first-in first-out queue in one ring of slots. Unlike std::deque, which frees and
// allocates a block each time its front and back cross a block boundary, the ring only allocates when it
// grows past its largest size so far, so a queue cycling at a steady length makes no heap allocation.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RingQueue {
  public:
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }

    T& front() { return slots_[head_]; }
    const T& front() const { return slots_[head_]; }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == slots_.size()) Grow();
        T& slot = slots_[(head_ + size_) % slots_.size()];
        slot = T(std::forward<Args>(args)...);
        ++size_;
        return slot;
    }
    void pop_front() {
        slots_[head_] = T();  // lets go of what the slot held
        head_ = (head_ + 1) % slots_.size();
        --size_;
    }
    void clear() {
        while (!empty()) pop_front();
        head_ = 0;
    }

    // Visits the queued items from front to back.
    template <class F>
    void ForEach(F&& f) {
        for (size_t i = 0; i < size_; ++i) f(slots_[(head_ + i) % slots_.size()]);
    }

  private:
    // Doubles the ring, unrolled so the front is at slot 0 again.
    void Grow() {
        std::vector<T> bigger(slots_.empty() ? 8 : slots_.size() * 2);
        for (size_t i = 0; i < size_; ++i) bigger[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        slots_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<T> slots_;
    size_t head_ = 0;
    size_t size_ = 0;
};

}  // namespace engine
