#pragma once
// The plug-in's own process: modules and code memory.
#include <cstddef>
#include <cstdint>

namespace orvo::platform {

// Base of the process's main module, without touching its reference count.
[[nodiscard]] uintptr_t MainModuleBase();
// Base of a loaded module by file name, or 0; never loads it, takes no reference.
[[nodiscard]] uintptr_t FindLoadedModule(const char* fileName);
// Full file name of the main module; false when it cannot be read.
bool MainModuleFileName(char* out, size_t capacity);
// Opens the own process, unprotects, writes, restores, flushes the instruction cache, closes.
bool WriteOwnMemory(uintptr_t address, const void* bytes, size_t length);

}  // namespace orvo::platform
