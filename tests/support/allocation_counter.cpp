#include "allocation_counter.h"

#include <cstdlib>
#include <new>

// Every form of operator new allocates with malloc (or aligned_alloc) and every form of delete frees,
// so memory never crosses between the library's allocator and ours.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
int g_counting = 0;
size_t g_allocations = 0;

void* Allocate(size_t size, size_t alignment) {
    if (g_counting > 0) ++g_allocations;
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    size = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, size);
}

void* AllocateOrThrow(size_t size, size_t alignment) {
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t size) {
    return AllocateOrThrow(size, 0);
}
void* operator new[](size_t size) {
    return AllocateOrThrow(size, 0);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, 0);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, 0);
}
void* operator new(size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<size_t>(a));
}
void* operator new[](size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<size_t>(a));
}
void* operator new(size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<size_t>(a));
}
void* operator new[](size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<size_t>(a));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace testing_support {

AllocationCounter::AllocationCounter() {
    if (g_counting++ == 0) g_allocations = 0;
}
AllocationCounter::~AllocationCounter() {
    --g_counting;
}
size_t AllocationCounter::Count() const {
    return g_allocations;
}

}  // namespace testing_support
