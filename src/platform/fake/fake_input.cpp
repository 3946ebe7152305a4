// The fake keyboard, mouse, pad and window procedure.
#include <cstring>
#include <new>

#include "platform/cursor.h"
#include "platform/fake/fake_platform.h"
#include "platform/gamepad.h"
#include "platform/keys.h"
#include "platform/window_procedure.h"

namespace orvo::fake {
namespace {

// Stands for the host's own window procedure.
char originalProcedure;

}  // namespace

FakeInput& Input()
{
    static FakeInput input;
    return input;
}

intptr_t DeliverMessage(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    FakeInput& in = Input();
    // Only the subclassed window goes to the replaced handler; any other window, or every window
    // while none is replaced, reaches the host's procedure, which records the message.
    if (in.handler && window == in.subclassedWindow) return in.handler(window, message, wParam, lParam);
    return platform::CallWindowProcedure(&originalProcedure, window, message, wParam, lParam);
}

}  // namespace orvo::fake

namespace orvo::platform {

void* ReplaceWindowProcedure(void* window, WindowMessageHandler handler)
{
    fake::FakeInput& in = fake::Input();
    // On failure the earlier window and handler stay; a later success replaces both.
    if (!window || in.replaceFails) return nullptr;
    ++in.replaceCount;
    in.subclassedWindow = window;
    in.handler = handler;
    // Callers pass this address back to CallWindowProcedure to reach the host's procedure.
    return &fake::originalProcedure;
}

intptr_t CallWindowProcedure(void* procedure, void* window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    fake::FakeInput& in = fake::Input();
    // Any other procedure pointer gets 0 and is not recorded.
    if (procedure != &fake::originalProcedure) return 0;
    in.originalMessages.push_back({window, message, wParam, lParam});
    return in.originalResult;
}

bool RegisterRawMouse(void* window)
{
    fake::FakeInput& in = fake::Input();
    if (!window || in.rawRegistrationFails) return false;
    in.rawRegistrations.push_back(window);
    return true;
}

bool ReadRawInput(intptr_t lParam, RawInputPacket& out)
{
    // The exception is thrown before any lookup, so tests can check how message handling copes
    // with a throw.
    if (fake::Input().rawReadRaises) throw std::bad_alloc();
    const auto& packets = fake::Input().rawPackets;
    const auto found = packets.find(lParam);
    // A packet that is missing leaves out unchanged.
    if (found == packets.end()) return false;
    out = found->second;
    return true;
}

bool ReadCursorPosition(CursorPoint& out)
{
    out = fake::Input().cursor;
    return true;
}

void MoveCursor(CursorPoint to)
{
    fake::FakeInput& in = fake::Input();
    in.cursor = to;
    // The cursor jumps at once, and every move is kept in order.
    in.cursorMoves.push_back(to);
}

int ShowCursorCounter(bool show)
{
    fake::FakeInput& in = fake::Input();
    in.showCursorCalls.push_back(show);
    // The counter starts at 0, so show then hide returns 1 then 0; repeated hides make it
    // negative.
    in.displayCounter += show ? 1 : -1;
    return in.displayCounter;
}

uint32_t ScanCodeOfKey(uint32_t virtualKey)
{
    const auto& codes = fake::Input().scanCodes;
    const auto found = codes.find(virtualKey);
    // A virtual key with no entry gives scan code 0.
    return found == codes.end() ? 0 : found->second;
}

int KeyNameText(int32_t keyLParam, char* out, int capacity)
{
    fake::FakeInput& in = fake::Input();
    // The request is recorded before the buffer is checked, so a null buffer still counts.
    in.keyNameRequests.push_back(keyLParam);
    if (!out || capacity <= 0) return 0;
    out[0] = '\0';
    const auto found = in.keyNames.find(keyLParam);
    if (found == in.keyNames.end()) return 0;
    // At most capacity - 1 characters are copied: a 5-letter name with capacity 4 gives 3
    // characters and returns 3.
    const int length = static_cast<int>(found->second.size()) < capacity ? static_cast<int>(found->second.size()) : capacity - 1;
    std::memcpy(out, found->second.data(), static_cast<size_t>(length));
    out[length] = '\0';
    return length;
}

bool PollGamepad(uint32_t index, PadReading& out)
{
    fake::FakeInput& in = fake::Input();
    ++in.padPollCount;
    if (in.recordPadPolls) in.padPolls.push_back(index);
    // While disconnected, out is reset to a default reading.
    out = in.padConnected ? in.pad : PadReading{};
    return in.padConnected;
}

void GamepadDevicesChanged() { ++fake::Input().deviceChangeReports; }

}  // namespace orvo::platform
