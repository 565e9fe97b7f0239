#pragma once
// Enabled components of one kind, walkable while members come and go without copying the list: a
// member removed during a walk leaves a hole (skipped, closed when the walk ends); a member added
// during a walk joins after the part being walked, so it is first visited by the next walk.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class ActiveList {
  public:
    // Room for the members of a crowded battle, so enabling one more mid-fight grows nothing.
    static constexpr size_t kReserved = 512;
    ActiveList() { items_.reserve(kReserved); }
    void Add(T* item) { items_.push_back(item); }
    // For a member that keeps its own flag of being listed: a repeated join or leave changes nothing.
    void Join(T* item, bool& listed) {
        if (listed) return;
        listed = true;
        Add(item);
    }
    void Leave(T* item, bool& listed) {
        if (!listed) return;
        listed = false;
        Remove(item);
    }
    void Remove(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return;
        if (walking_ > 0) {
            *it = nullptr;
            holes_ = true;
        } else {
            items_.erase(it);
        }
    }
    template <class F>
    void Walk(F&& visit) {
        ++walking_;
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i)
            if (T* item = items_[i]) visit(*item);
        if (--walking_ == 0 && holes_) {
            std::erase(items_, nullptr);
            holes_ = false;
        }
    }
    size_t size() const { return items_.size(); }

  private:
    std::vector<T*> items_;
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace engine
