// Machine-code stubs that host code jumps or calls into (32-bit build only). Each block shows
// the host code it expects above it; "patched here" marks the bytes we overwrite and
// "continues here" where the host resumes.
#include "host/host_entries.h"
#include "host/stub_table.h"

extern "C" {
void OrvoFrameStub() asm("OrvoFrameStub");
void OrvoGameModeStub() asm("OrvoGameModeStub");
void OrvoHostCallStub() asm("OrvoHostCallStub");
void OrvoFrameHookStub() asm("OrvoFrameHookStub");
void OrvoSampleHookStub() asm("OrvoSampleHookStub");
void OrvoFlagHookStub() asm("OrvoFlagHookStub");
}

// Per-frame site, base+0xE896:
//   33 C0           xor eax, eax        <- patched here (5 bytes: E9 rel32)
//   xx xx xx        (rest of the 5 bytes)
//   ...             <- continues here (site + 5, or a foreign hook's target)
// Keeps: ecx, edx (saved), ebx/esi/edi/ebp (kept by the C entry); eax = 0 as the host expects.
extern "C" __attribute__((naked)) void OrvoFrameStub()
{
    asm(".intel_syntax noprefix\n"
        "push ecx\n"
        "push edx\n"
        "call OrvoOnHostFrameEntry\n"
        "pop edx\n"
        "pop ecx\n"
        "xor eax, eax\n"
        "jmp dword ptr [OrvoFrameContinuation]\n"
        ".att_syntax prefix\n");
}

// Game-mode store, base+0x7F392:
//   89 BE 28 07 00 00   mov [esi+0x728], edi    <- patched here (E9 rel32, 90)
//   ...                 <- continues here
// The stub does the store itself first. Keeps every general register (the host's own code
// after the store may read any of them).
extern "C" __attribute__((naked)) void OrvoGameModeStub()
{
    asm(".intel_syntax noprefix\n"
        "mov dword ptr [esi+0x728], edi\n"
        "push eax\n"
        "push ecx\n"
        "push edx\n"
        "push esi\n"
        "push edi\n"
        "call OrvoOnGameModeStoredEntry\n"
        "pop edi\n"
        "pop esi\n"
        "pop edx\n"
        "pop ecx\n"
        "pop eax\n"
        "jmp dword ptr [OrvoGameModeContinuation]\n"
        ".att_syntax prefix\n");
}

// Camera-select method, base+0x87680, thiscall (ecx = camera object), stack: id, tag; ret 8.
//   83 EC 08   sub esp, 8       <- patched here (E9 rel32, 90)
//   56         push esi
//   8B F1      mov esi, ecx
//   ...        <- continues here (site + 6)
// Entered with [esp] = caller's return, [esp+4] = id, [esp+8] = tag. Saves ebx, edi, esi, ecx,
// edx, calls the host function with copies of the two arguments (doing its prologue unless a
// foreign hook is chained there, which does it itself), then reports the tag and returns to
// the caller, removing the caller's two arguments.
extern "C" __attribute__((naked)) void OrvoHostCallStub()
{
    asm(".intel_syntax noprefix\n"
        "push ebx\n"
        "push edi\n"
        "push esi\n"
        "push ecx\n"
        "push edx\n"
        "push dword ptr [esp+28]\n"  // tag
        "push dword ptr [esp+28]\n"  // id
        "push offset OrvoHostCallReturnPoint\n"
        "cmp byte ptr [OrvoHostCallChained], 0\n"
        "jne OrvoHostCallChainedPath\n"
        "sub esp, 8\n"
        "push esi\n"
        "mov esi, ecx\n"
        "OrvoHostCallChainedPath:\n"
        "jmp dword ptr [OrvoHostCallContinuation]\n"
        "OrvoHostCallReturnPoint:\n"
        "push dword ptr [esp+28]\n"  // the caller's tag
        "call OrvoOnHostCallReturnedEntry\n"
        "add esp, 4\n"
        "pop edx\n"
        "pop ecx\n"
        "pop esi\n"
        "pop edi\n"
        "pop ebx\n"
        "ret 8\n"
        ".att_syntax prefix\n");
}

// Frame hook, called from base+0x8654B (E8 rel32, then 90 90 90 over the rest of 8 bytes).
// Runs in the middle of the host's camera code: keeps every register and the flags.
extern "C" __attribute__((naked)) void OrvoFrameHookStub()
{
    asm(".intel_syntax noprefix\n"
        "pushad\n"
        "pushfd\n"
        "call OrvoFrameHookEntry\n"
        "popfd\n"
        "popad\n"
        "ret\n"
        ".att_syntax prefix\n");
}

// Sample hook: base+0x20C988 (EB CD) jumps back to base+0x20C957, which calls here with the
// value in eax, then does mov ecx, eax and jumps on to base+0x20C98A. Keeps every register.
extern "C" __attribute__((naked)) void OrvoSampleHookStub()
{
    asm(".intel_syntax noprefix\n"
        "pushad\n"
        "pushfd\n"
        "push eax\n"
        "call OrvoSampleHookEntry\n"
        "add esp, 4\n"
        "popfd\n"
        "popad\n"
        "ret\n"
        ".att_syntax prefix\n");
}

// Flag hook, called from base+0xB0DD1 in place of the host's query, fastcall: ecx = first
// argument (unused), edx = host object. Returns 1 in eax; keeps ecx and edx.
extern "C" __attribute__((naked)) void OrvoFlagHookStub()
{
    asm(".intel_syntax noprefix\n"
        "push ecx\n"
        "push edx\n"
        "push edx\n"
        "call OrvoFlagHookEntry\n"
        "add esp, 4\n"
        "pop edx\n"
        "pop ecx\n"
        "ret\n"
        ".att_syntax prefix\n");
}

namespace {

uint32_t AddressOfCode(void (*code)()) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(code)); }

struct StubRegistration {
    StubRegistration()
    {
        orvo::StubTable& stubs = orvo::Stubs();
        stubs.frameStub = AddressOfCode(&OrvoFrameStub);
        stubs.gameModeStub = AddressOfCode(&OrvoGameModeStub);
        stubs.hostCallStub = AddressOfCode(&OrvoHostCallStub);
        stubs.frameHook = AddressOfCode(&OrvoFrameHookStub);
        // The zoom hook stands in for a cdecl host function with four arguments: the C entry
        // has exactly that shape.
        stubs.zoomHook = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&OrvoZoomHookEntry));
        stubs.sampleHook = AddressOfCode(&OrvoSampleHookStub);
        stubs.flagHook = AddressOfCode(&OrvoFlagHookStub);
    }
} registration;

}  // namespace
