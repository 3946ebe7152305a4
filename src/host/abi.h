#pragma once
// Calling conventions of the MSVC-built host. Only 32-bit x86 has them; elsewhere (native
// tests) the attribute would only draw warnings, so it vanishes.
#if defined(__i386__)
#define ORVO_THISCALL __attribute__((thiscall))
#else
#define ORVO_THISCALL
#endif
