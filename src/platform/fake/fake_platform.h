#pragma once
// Controls of the in-memory platform used by native builds and unit tests. Every value starts
// at a fixed default so runs are repeatable; tests set what they need.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/cursor.h"
#include "platform/gamepad.h"
#include "platform/window_procedure.h"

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
    std::string localDateText = "20260101";
    // process
    uintptr_t mainModuleBase = 0;
    std::string mainModuleFileName = "/tmp/orvo-host/host.exe";
    std::map<std::string, uintptr_t> loadedModules;
    bool memoryWritesFail = false;  // every write: the range cannot be made writable
    // The write at this index (counting every write) is refused after its first `refusedAfterBytes`
    // bytes landed; -1: none
    int refusedWriteIndex = -1;
    size_t refusedAfterBytes = 0;
    // The write at this index reports success but lands nothing (the bytes read back differ); -1: none
    int silentWriteIndex = -1;
    size_t writeAttempts = 0;
    std::vector<MemoryWrite> memoryWrites;
    // Ranges that hold code: [start, start + size)
    std::vector<std::pair<uintptr_t, size_t>> executableRanges;
    // disk: bytes it still takes, across all writes, before it refuses the rest; -1 is no limit
    int64_t diskBytesLeft = -1;
    // locks: called as a lock is about to be taken, on the taking thread
    std::function<void()> beforeLock;
};

// The one fake system of the process.
FakeSystem& System();
// The process's environment variables, by name; ResetSystem empties it. Kept out of FakeSystem,
// whose accessor the fake clock inlines on the frame benchmarks' path.
std::map<std::string, std::string>& Environment();
// Restores every default (memory writes, modules, window, input and graphics included).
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

namespace orvo::fake {

struct WindowMessage {
    void* window;
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

// Keyboard, mouse, pad and the host window's procedure as the tests drive them.
struct FakeInput {
    // window procedure: a replaced procedure is called by DeliverMessage; the host's own
    // procedure records what reaches it and answers originalResult
    bool replaceFails = false;
    int replaceCount = 0;
    void* subclassedWindow = nullptr;
    platform::WindowMessageHandler handler = nullptr;
    std::vector<WindowMessage> originalMessages;
    intptr_t originalResult = 0;
    // raw input: packets by the lParam that names them
    bool rawRegistrationFails = false;
    std::vector<void*> rawRegistrations;
    std::map<intptr_t, platform::RawInputPacket> rawPackets;
    // stands in for any failure that raises while a message is handled (memory running out)
    bool rawReadRaises = false;
    // cursor
    platform::CursorPoint cursor;
    int displayCounter = 0;
    std::vector<platform::CursorPoint> cursorMoves;
    std::vector<bool> showCursorCalls;
    // keyboard layout: scan codes by virtual key, names by key-message lParam
    std::map<uint32_t, uint32_t> scanCodes;
    std::map<int32_t, std::string> keyNames;
    std::vector<int32_t> keyNameRequests;
    // pad
    bool padConnected = false;
    platform::PadReading pad;
    std::vector<uint32_t> padPolls;
    // Off: polls are only counted (recording allocates).
    bool recordPadPolls = true;
    size_t padPollCount = 0;
    int deviceChangeReports = 0;
};

FakeInput& Input();
// Sends a message the way the system would: through the replaced procedure when there is one.
intptr_t DeliverMessage(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

}  // namespace orvo::fake
