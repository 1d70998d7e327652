#pragma once

#include <cstddef>

namespace Testing {

/// How often this thread has called `operator new`.
size_t AllocationCount();

/// How often the action calls `operator new`.
template <class Action>
size_t AllocationsIn(Action&& action) {
    const size_t before = AllocationCount();
    action();
    return AllocationCount() - before;
}

}  // namespace Testing
