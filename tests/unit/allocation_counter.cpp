// Replaces the global allocation functions of the unit-test process with counting ones.
#include "allocation_counter.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Counts every request through the replaced operators, including requests that then fail.
std::atomic<size_t> gAllocations{0};
// SIZE_MAX means no ceiling.
std::atomic<size_t> gCeiling{SIZE_MAX};

void* Allocate(size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // A request above the ceiling is counted and then refused with bad_alloc.
    if (size > gCeiling.load(std::memory_order_relaxed)) throw std::bad_alloc();
    // A zero-size request asks malloc for one byte, so it still gets a distinct non-null pointer.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

size_t orvo::test::AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

// Sets the ceiling for the object's lifetime and restores the earlier one afterwards, so nested
// ceilings unwind in order.
orvo::test::AllocationCeiling::AllocationCeiling(size_t bytes) : previous_(gCeiling.exchange(bytes)) {}
orvo::test::AllocationCeiling::~AllocationCeiling() { gCeiling.store(previous_); }

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
// The nothrow forms turn any failure, including the ceiling, into nullptr.
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every delete form frees with free, matching the malloc in Allocate.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
