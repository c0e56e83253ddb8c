#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t t_allocations = 0;
}  // namespace

// The replaced global allocation functions: malloc and free, with every allocation counted. The
// array and nothrow forms of the standard library call these.
void* operator new(size_t size) {
    ++t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace frontend_test {

AllocationCounter::AllocationCounter() : start_(t_allocations) {}

size_t AllocationCounter::Count() const { return t_allocations - start_; }

}  // namespace frontend_test
