// The ring queue keeps first-in first-out order through wrapping and growth, and a queue cycling at a
// steady length makes no heap allocation.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/ring_queue.h"

namespace {

std::vector<int> Drain(engine::RingQueue<int>& q) {
    std::vector<int> out;
    while (!q.empty()) {
        out.push_back(q.front());
        q.pop_front();
    }
    return out;
}

TEST(RingQueueTest, OrderSurvivesWrappingAndGrowing) {
    engine::RingQueue<int> q;
    for (int i = 0; i < 6; ++i) q.emplace_back(i);
    for (int i = 0; i < 4; ++i) q.pop_front();       // the front moves on, so later items wrap around
    for (int i = 6; i < 12; ++i) q.emplace_back(i);  // 8 queued: the ring is full, wrapped
    q.emplace_back(12);                              // grows while wrapped
    EXPECT_EQ(q.size(), 9u);
    std::vector<int> seen;
    q.ForEach([&seen](int v) { seen.push_back(v); });
    const std::vector<int> expected = {4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Drain(q), expected);
    q.emplace_back(99);
    q.clear();
    EXPECT_TRUE(q.empty());
    q.emplace_back(7);
    EXPECT_EQ(Drain(q), std::vector<int>{7});
}

TEST(RingQueueTest, PoppedSlotsLetGoOfWhatTheyHeld) {
    engine::RingQueue<std::shared_ptr<int>> q;
    auto item = std::make_shared<int>(1);
    q.emplace_back(item);
    q.pop_front();
    EXPECT_EQ(item.use_count(), 1);
}

TEST(RingQueueTest, SteadyCyclingMakesNoHeapAllocation) {
    engine::RingQueue<int> q;
    for (int i = 0; i < 20; ++i) q.emplace_back(i);
    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 1000; ++i) {  // far more than a deque's block of items passes through
        q.pop_front();
        q.emplace_back(i);
    }
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(q.size(), 20u);
    EXPECT_EQ(q.front(), 980);
}

}  // namespace
