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
// The value of a variable of the process's environment; false when it is not set or does not fit.
bool EnvironmentValue(const char* name, char* out, size_t capacity);
enum class MemoryWriteResult {
    Written,
    NoTarget,           // no address, no bytes or nothing to write: not attempted
    OpenRefused,        // the own process could not be opened for writing
    ProtectionRefused,  // the range could not be made writable; nothing was written
    WriteRefused,       // the write failed, possibly part-way
};

// Opens the own process, unprotects, writes, restores, flushes the instruction cache, closes.
[[nodiscard]] MemoryWriteResult WriteOwnMemory(uintptr_t address, const void* bytes, size_t length);
// True when address lies in committed memory that may run as code.
[[nodiscard]] bool IsExecutableMemory(uintptr_t address);

}  // namespace orvo::platform
