#pragma once
// The host window's replacement procedure: input lands in the InputState that connected it,
// and every message then goes on, unchanged, to the procedure it replaced, whose result it
// returns.
#include <cstdint>

namespace orvo {

class InputState;

intptr_t InputWindowProc(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Process-wide: the window is taken over once and never given back.
struct InputWindowHook {
    void* previousProcedure = nullptr;
    bool connectAttempted = false;
    bool connected = false;  // raw input registered and the procedure replaced
    InputState* receiver = nullptr;  // where messages land; none: they only go on to the host
};

InputWindowHook& WindowHook();

// Makes `receiver` the input that messages land in, then registers raw mouse input for the
// window and replaces its procedure, once per process (the once-flag is set before the work).
// Returns whether that one attempt succeeded.
bool ConnectInputToWindow(void* window, InputState& receiver);
// Messages stop landing in `receiver` (its owner goes away); another receiver stays.
void DisconnectInputReceiver(const InputState& receiver);

}  // namespace orvo
