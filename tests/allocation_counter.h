#pragma once
// Counts heap allocations made through operator new in the test process, so a test can pin
// that a path allocates nothing.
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

}  // namespace orvo::test
