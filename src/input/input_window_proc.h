#pragma once
// The host window's replacement procedure: input lands in InputState, and every message then
// goes on, unchanged, to the procedure it replaced, whose result it returns.
#include <cstdint>

namespace orvo {

intptr_t InputWindowProc(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Process-wide: the window is taken over once and never given back.
struct InputWindowHook {
    void* previousProcedure = nullptr;
    bool connectAttempted = false;
    bool connected = false;  // raw input registered and the procedure replaced
};

InputWindowHook& WindowHook();

// Registers raw mouse input for the window and replaces its procedure, once per process (the
// once-flag is set before the work). Returns whether that one attempt succeeded.
bool ConnectInputToWindow(void* window);

}  // namespace orvo
