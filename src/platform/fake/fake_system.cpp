// The in-memory platform: clocks, modules and memory writes under test control.
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_graphics.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/clock.h"
#include "platform/lock.h"
#include "platform/process.h"

namespace orvo::fake {

FakeSystem& System()
{
    static FakeSystem system;
    return system;
}

void ResetSystem()
{
    // Each singleton is replaced by a freshly built default; handles and recorded calls from
    // before are gone.
    System() = FakeSystem{};
    Window() = FakeWindow{};
    Input() = FakeInput{};
    ResetGraphics();
    Environment().clear();
}

void AdvanceTime(double milliseconds)
{
    FakeSystem& s = System();
    // Each clock truncates its own share, so two steps of 0.5 ms add 0 to tickCountMs but
    // 1,000,000 to steadyNanoseconds. One step of 1.5 ms adds 1 tick and 15000 counts at the
    // default frequency. tickCountMs wraps at 2^32.
    s.tickCountMs += static_cast<uint32_t>(milliseconds);
    s.performanceCounter += static_cast<int64_t>(milliseconds * static_cast<double>(s.performanceFrequency) / 1000.0);
    s.steadyNanoseconds += static_cast<int64_t>(milliseconds * 1'000'000.0);
}

}  // namespace orvo::fake

namespace orvo::platform {

uint32_t TickCountMs() { return fake::System().tickCountMs; }
int64_t PerformanceCounter() { return fake::System().performanceCounter; }
int64_t PerformanceFrequency() { return fake::System().performanceFrequency; }
int64_t SteadyNanoseconds() { return fake::System().steadyNanoseconds; }

bool FormatLocalTime(char* out, int capacity)
{
    if (!out || capacity <= 0) return false;
    // out is emptied before the checks, so every later false leaves it empty.
    out[0] = '\0';
    const std::string& text = fake::System().localTimeText;
    // The text must fit with its terminator, so "12:00:00 " needs a capacity of 10.
    if (fake::System().localTimeFails || static_cast<int>(text.size()) >= capacity) return false;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

bool FormatLocalDate(char* out, int capacity)
{
    if (!out || capacity <= 0) return false;
    out[0] = '\0';
    const std::string& text = fake::System().localDateText;
    if (static_cast<int>(text.size()) >= capacity) return false;
    std::memcpy(out, text.c_str(), text.size() + 1);
    // An empty date text is copied but still reports false.
    return !text.empty();
}

uintptr_t MainModuleBase() { return fake::System().mainModuleBase; }

uintptr_t FindLoadedModule(const char* fileName)
{
    if (!fileName) return 0;
    const auto& modules = fake::System().loadedModules;
    const auto found = modules.find(fileName);
    return found == modules.end() ? 0 : found->second;
}

bool MainModuleFileName(char* out, size_t capacity)
{
    const std::string& name = fake::System().mainModuleFileName;
    // The name must fit with its terminator; otherwise nothing is written.
    if (!out || capacity == 0 || name.size() >= capacity) return false;
    std::memcpy(out, name.c_str(), name.size() + 1);
    return true;
}

MemoryWriteResult WriteOwnMemory(uintptr_t address, const void* bytes, size_t length)
{
    // A write with no target returns before it takes an attempt index.
    if (address == 0 || bytes == nullptr || length == 0) return MemoryWriteResult::NoTarget;
    auto& s = fake::System();
    // Every write with a target takes the next index, including writes refused by
    // memoryWritesFail, so both index switches count the same attempts.
    const int index = static_cast<int>(s.writeAttempts++);
    if (s.memoryWritesFail) return MemoryWriteResult::ProtectionRefused;
    // A silent write records nothing and copies nothing, yet reports Written.
    if (index == s.silentWriteIndex) return MemoryWriteResult::Written;
    const bool refused = index == s.refusedWriteIndex;
    // With refusedAfterBytes 2 and a 5-byte write, 2 bytes land and are recorded, and WriteRefused
    // is returned.
    const size_t landed = refused ? std::min(length, s.refusedAfterBytes) : length;
    const auto* source = static_cast<const uint8_t*>(bytes);
    if (landed > 0) {
        s.memoryWrites.push_back({address, std::vector<uint8_t>(source, source + landed)});
        // The bytes really are copied, so the address must be writable memory of this process.
        std::memcpy(reinterpret_cast<void*>(address), bytes, landed);
    }
    return refused ? MemoryWriteResult::WriteRefused : MemoryWriteResult::Written;
}

bool IsExecutableMemory(uintptr_t address)
{
    for (const auto& [start, size] : fake::System().executableRanges)
        if (address >= start && address - start < size) return true;
    return false;
}

// The mutex is built in place inside the Lock's storage_, and this check keeps its size within 64
// bytes.
static_assert(sizeof(std::mutex) <= 64);

Lock::Lock() { new (storage_) std::mutex; }
Lock::~Lock() { reinterpret_cast<std::mutex*>(storage_)->~mutex(); }
void Lock::Enter()
{
    // The hook runs on the calling thread before it blocks on the mutex, so a test can run other
    // work just before the lock is taken.
    if (fake::System().beforeLock) fake::System().beforeLock();
    reinterpret_cast<std::mutex*>(storage_)->lock();
}
void Lock::Leave() { reinterpret_cast<std::mutex*>(storage_)->unlock(); }

}  // namespace orvo::platform
