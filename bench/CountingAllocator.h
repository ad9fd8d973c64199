#pragma once
// A counting allocator for the benchmark programs that report allocations per frame or per object: every
// allocation of the process passes through these replaced operators. Include it in exactly one source file
// of a benchmark program (the operators may be defined only once per program). Sanitised builds keep their
// own allocator, which checks pairs of new and delete, so nothing is counted there and
// VANTOR_COUNT_ALLOCATIONS is 0.

#include <atomic>
#include <cstdlib>
#include <new>

// Allocations so far; read it before and after the work measured.
inline std::atomic<long> g_allocations{0};

#if defined(__SANITIZE_ADDRESS__)
#define VANTOR_COUNT_ALLOCATIONS 0
#else
#define VANTOR_COUNT_ALLOCATIONS 1
// The compiler cannot see that these replaced operators pair malloc with free by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif
