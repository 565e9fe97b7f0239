#pragma once
// Counts heap allocations made while a counter is alive (steady-state steps must make none). The
// program's operator new and delete are replaced, in every form, so each allocation is counted.
// BRAWL_ALLOC_TRACE=1 prints the call stack of each counted allocation (see allocation_counter.cpp).
#include <cstddef>

namespace testing_support {

class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    size_t Count() const;
};

}  // namespace testing_support
