// Own-process memory and module lookup on Windows.
#include "platform/process.h"

#include <windows.h>

namespace orvo::platform {

uintptr_t MainModuleBase()
{
    HMODULE module = nullptr;
    // A null name asks for the executable's own module, whose handle is its base address.
    // UNCHANGED_REFCOUNT takes no reference that would need freeing. The result is 0 when the call
    // fails.
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, nullptr, &module)) return 0;
    return reinterpret_cast<uintptr_t>(module);
}

uintptr_t FindLoadedModule(const char* fileName)
{
    HMODULE module = nullptr;
    if (!fileName || !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, fileName, &module))
        return 0;
    return reinterpret_cast<uintptr_t>(module);
}

bool MainModuleFileName(char* out, size_t capacity)
{
    if (!out || capacity == 0) return false;
    const DWORD length = GetModuleFileNameA(nullptr, out, static_cast<DWORD>(capacity));
    // GetModuleFileNameA returns the capacity when it had to cut the name, so that length counts
    // as failure. A 30-character path into 10 bytes gives 10 and false, with out emptied.
    if (length == 0 || length >= capacity) {
        out[0] = '\0';
        return false;
    }
    return true;
}

bool EnvironmentValue(const char* name, char* out, size_t capacity)
{
    if (!name || !out || capacity == 0) return false;
    // The length without the terminator when it fits, the room it needs when not, 0 when unset.
    const DWORD length = GetEnvironmentVariableA(name, out, static_cast<DWORD>(capacity));
    // For example, the value abc fits a capacity of 4 and gives 3; with a capacity of 3 the call
    // returns 4 and the buffer is emptied.
    if (length == 0 || length >= capacity) {
        out[0] = '\0';
        return false;
    }
    return true;
}

MemoryWriteResult WriteOwnMemory(uintptr_t address, const void* bytes, size_t length)
{
    if (address == 0 || bytes == nullptr || length == 0) return MemoryWriteResult::NoTarget;
    // 0x438: PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION
    HANDLE process = OpenProcess(0x438, FALSE, GetCurrentProcessId());
    if (!process) return MemoryWriteResult::OpenRefused;
    void* target = reinterpret_cast<void*>(address);
    DWORD previous = 0;
    // The pages are opened for read, write and execute only for the copy; previous keeps their
    // protection so it can be put back.
    if (!VirtualProtectEx(process, target, length, PAGE_EXECUTE_READWRITE, &previous)) {
        CloseHandle(process);
        return MemoryWriteResult::ProtectionRefused;
    }
    SIZE_T written = 0;
    const bool ok = WriteProcessMemory(process, target, bytes, length, &written) != FALSE && written == length;
    DWORD ignored = 0;
    // The old protection is restored whether or not the write succeeded, and the instruction cache
    // is flushed so that code in those bytes runs as written.
    VirtualProtectEx(process, target, length, previous, &ignored);
    FlushInstructionCache(process, target, length);
    CloseHandle(process);
    return ok ? MemoryWriteResult::Written : MemoryWriteResult::WriteRefused;
}

bool IsExecutableMemory(uintptr_t address)
{
    MEMORY_BASIC_INFORMATION info{};
    if (VirtualQuery(reinterpret_cast<const void*>(address), &info, sizeof info) != sizeof info) return false;
    constexpr DWORD kExecutable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    // True only for committed memory that has some execute right and is not a guard page.
    return info.State == MEM_COMMIT && (info.Protect & kExecutable) != 0 && (info.Protect & PAGE_GUARD) == 0;
}

}  // namespace orvo::platform
