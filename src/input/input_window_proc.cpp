/*
 * Hooks the plug-in into the host window: one process-wide record, a replacement procedure that
 * hands each message to the current InputState and then to the previous procedure, and calls that
 * set or clear the receiver.
 */
#include "input/input_window_proc.h"

#include <exception>

#include "input/input_state.h"
#include "platform/window_procedure.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {

// A function-local static, so the record is created on first use and every caller gets the same
// one.
InputWindowHook& WindowHook()
{
    static InputWindowHook hook;
    return hook;
}

intptr_t InputWindowProc(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    // Nothing may escape into the host's message loop, and the host must see every message.
    try {
        if (InputState* receiver = WindowHook().receiver) receiver->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        LogWrite(ORVO_TEXT("Input handling failed for message 0x%X: %s"), message, error.what());
    } catch (...) {
        LogWrite(ORVO_TEXT("Input handling failed for message 0x%X"), message);
    }
    return platform::CallWindowProcedure(WindowHook().previousProcedure, window, message, wParam, lParam);
}

bool ConnectInputToWindow(void* window, InputState& receiver)
{
    InputWindowHook& hook = WindowHook();
    hook.receiver = &receiver;
    // Later calls only switch the receiver and return the first attempt's result.
    if (hook.connectAttempted) return hook.connected;
    hook.connectAttempted = true;
    // A null window still uses up the one attempt, so every later call returns false.
    if (!window) return false;
    const bool registered = platform::RegisterRawMouse(window);
    bool replaced = hook.previousProcedure != nullptr;
    if (!replaced) {
        void* previous = platform::ReplaceWindowProcedure(window, &InputWindowProc);
        // Only the first replacement keeps its predecessor: a second would chain to ourselves.
        if (previous) hook.previousProcedure = previous;
        replaced = previous != nullptr;
    }
    // Raw input stays registered even when the replacement fails, but the hook counts as connected
    // only when both succeed.
    hook.connected = registered && replaced;
    return hook.connected;
}

void DisconnectInputReceiver(const InputState& receiver)
{
    InputWindowHook& hook = WindowHook();
    // Only the current receiver is cleared, so an older owner going away leaves a newer receiver
    // in place.
    if (hook.receiver == &receiver) hook.receiver = nullptr;
}

}  // namespace orvo
