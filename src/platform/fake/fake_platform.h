#pragma once
// Controls of the in-memory platform used by native builds and unit tests. Every value starts
// at a fixed default so runs are repeatable; tests set what they need.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvo::fake {

struct MemoryWrite {
    uintptr_t address;
    std::vector<uint8_t> bytes;
};

struct FakeSystem {
    // clock
    uint32_t tickCountMs = 0;
    int64_t performanceCounter = 0;
    int64_t performanceFrequency = 10'000'000;
    int64_t steadyNanoseconds = 0;
    std::string localTimeText = "12:00:00 ";
    bool localTimeFails = false;
    // process
    uintptr_t mainModuleBase = 0;
    std::string mainModuleFileName = "/tmp/orvo-host/host.exe";
    std::map<std::string, uintptr_t> loadedModules;
    bool memoryWritesFail = false;
    std::vector<MemoryWrite> memoryWrites;
};

// The one fake system of the process.
FakeSystem& System();
// Restores every default (memory writes, modules and the fake graphics device included).
void ResetSystem();
// Advances every clock together by the given milliseconds.
void AdvanceTime(double milliseconds);

}  // namespace orvo::fake

namespace orvo::fake {

// One window the fake knows; a device pointer equal to focusDevice names it.
struct FakeWindow {
    void* handle = nullptr;
    void* focusDevice = nullptr;
    int32_t left = 0, top = 0, width = 0, height = 0;  // outer rectangle
    int32_t clientInsetX = 0, clientInsetY = 0;        // client area offset inside it
    bool foreground = true;
};

FakeWindow& Window();

}  // namespace orvo::fake
