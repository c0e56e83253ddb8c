#pragma once
// Counts the allocations the current thread makes through operator new while a counter is
// alive. This test executable replaces the global operator new (AllocationCounter.cpp) to
// count them; the renderer and the world run on the test's thread, so allocations by driver
// or audio threads (and the C allocations of OpenGL and SDL) are not in the count.
#include <cstddef>

namespace frontend_test {

class AllocationCounter {
public:
    AllocationCounter();
    size_t Count() const;

private:
    size_t start_;
};

}  // namespace frontend_test
