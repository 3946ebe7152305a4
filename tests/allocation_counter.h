#pragma once
// Counts heap allocations made through operator new in the test process, so a test can pin
// that a path allocates nothing, and can refuse large ones.
#include <cstddef>

namespace orvo::test {

[[nodiscard]] size_t AllocationCount();

// Allocations made since construction.
class AllocationProbe {
public:
    AllocationProbe() : start_(AllocationCount()) {}
    [[nodiscard]] size_t Allocations() const { return AllocationCount() - start_; }

private:
    size_t start_;
};

// While it lives, any single allocation larger than `bytes` fails as it would in a 32-bit game
// whose address space has no room that large left.
class AllocationCeiling {
public:
    explicit AllocationCeiling(size_t bytes);
    ~AllocationCeiling();
    AllocationCeiling(const AllocationCeiling&) = delete;
    AllocationCeiling& operator=(const AllocationCeiling&) = delete;

private:
    size_t previous_;
};

}  // namespace orvo::test
