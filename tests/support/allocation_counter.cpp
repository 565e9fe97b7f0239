#include "allocation_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

// Every form of operator new allocates with malloc (or aligned_alloc) and every form of delete frees,
// so memory never crosses between the library's allocator and ours.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
int g_counting = 0;
size_t g_allocations = 0;

// With BRAWL_ALLOC_TRACE=1 in the environment each counted allocation prints its size and call stack to
// stderr. The frames name the binary and an offset (`prog(+0x1234)`); `addr2line -Cfipe prog 0x1234`
// on a build with debug information turns them into functions and lines.
bool TraceWanted() {
    static const bool wanted = [] {
        const char* v = std::getenv("BRAWL_ALLOC_TRACE");
        return v && *v && *v != '0';
    }();
    return wanted;
}

void Trace(size_t size) {
    // backtrace() may allocate the first time (it loads the unwinder); that allocation is not traced.
    static thread_local bool inside = false;
    if (inside) return;
    inside = true;
    void* frames[48];
    const int n = backtrace(frames, 48);
    char line[96];
    const int len = std::snprintf(line, sizeof line, "allocation %zu of %zu bytes:\n", g_allocations, size);
    if (len > 0) (void)!write(STDERR_FILENO, line, static_cast<size_t>(len));
    // Skip this function and the allocator itself.
    if (n > 2) backtrace_symbols_fd(frames + 2, n - 2, STDERR_FILENO);
    inside = false;
}

void* Allocate(size_t size, size_t alignment) {
    if (g_counting > 0) {
        ++g_allocations;
        if (TraceWanted()) Trace(size);
    }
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
