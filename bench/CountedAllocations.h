#pragma once
// Replaces the global allocator to count heap allocations, for benchmarks whose target is none per frame.
// Defines the replacement functions themselves: include it from one file of a benchmark binary only.

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long> g_allocations{0};
inline long Count() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace benchalloc

// Out of line, so that the compiler does not pair an inlined new with free() and warn.
__attribute__((noinline)) void* operator new(std::size_t size) {
  benchalloc::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) { return ::operator new(size); }
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
