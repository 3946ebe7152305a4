#pragma once
// The C entries the machine-code stubs call. Each one keeps every error away from the host.
// Plain cdecl with fixed assembler names, so the stubs can name them on any toolchain.
#include <cstdint>

#if defined(__i386__)
// Host code gives no promise of a 16-byte aligned stack.
#define ORVO_HOST_ENTRY __attribute__((force_align_arg_pointer))
#else
#define ORVO_HOST_ENTRY
#endif

extern "C" {
ORVO_HOST_ENTRY void OrvoOnHostFrameEntry() asm("OrvoOnHostFrameEntry");
ORVO_HOST_ENTRY void OrvoOnGameModeStoredEntry() asm("OrvoOnGameModeStoredEntry");
ORVO_HOST_ENTRY void OrvoOnHostCallReturnedEntry(int32_t tag) asm("OrvoOnHostCallReturnedEntry");
ORVO_HOST_ENTRY void OrvoFrameHookEntry() asm("OrvoFrameHookEntry");
ORVO_HOST_ENTRY uint32_t OrvoZoomHookEntry(uint32_t a, uint32_t b, uint32_t c, uint32_t d) asm("OrvoZoomHookEntry");
ORVO_HOST_ENTRY void OrvoSampleHookEntry(uint32_t value) asm("OrvoSampleHookEntry");
ORVO_HOST_ENTRY int32_t OrvoFlagHookEntry(uint32_t hostObject) asm("OrvoFlagHookEntry");
}
