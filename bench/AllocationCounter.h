#pragma once

// Counts every heap allocation of the process, for benchmarks that report
// allocations per frame. Include it in exactly one source file of a
// benchmark executable: it replaces the global operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<size_t> gAllocations{0};

// Kept out of line: inlined, the compiler sees free() meet operator new's
// pointer and warns of a mismatch that is not there (new uses malloc).
[[gnu::noinline]] void* operator new(size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }
