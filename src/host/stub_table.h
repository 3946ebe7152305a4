#pragma once
// Addresses of the machine-code stubs and hooks that host code is sent to. The 32-bit build
// fills them when the library loads; elsewhere tests put stand-in addresses here.
#include <cstdint>

namespace orvo {

struct StubTable {
    uint32_t frameStub = 0;
    uint32_t gameModeStub = 0;
    uint32_t hostCallStub = 0;
    uint32_t frameHook = 0;
    uint32_t zoomHook = 0;
    uint32_t sampleHook = 0;
    uint32_t flagHook = 0;
};

StubTable& Stubs();

// Where each detour's stub goes back into host code; read by the stubs themselves.
extern "C" {
extern uint32_t gFrameContinuation asm("OrvoFrameContinuation");
extern uint32_t gGameModeContinuation asm("OrvoGameModeContinuation");
extern uint32_t gHostCallContinuation asm("OrvoHostCallContinuation");
extern uint8_t gHostCallChained asm("OrvoHostCallChained");
}

}  // namespace orvo
