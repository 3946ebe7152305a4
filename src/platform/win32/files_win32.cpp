// Writing a new file with the system's own calls: the data reaches the disk before the caller
// renames the file over the one it replaces.
#include "platform/files.h"

#include <windows.h>

namespace orvo::platform {

bool WriteNewFile(const std::string& path, std::string_view content)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    const char* next = content.data();
    size_t left = content.size();
    while (ok && left > 0) {
        const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        ok = WriteFile(file, next, chunk, &written, nullptr) && written == chunk;
        next += chunk;
        left -= chunk;
    }
    ok = ok && FlushFileBuffers(file);
    const bool closed = CloseHandle(file) != 0;
    return ok && closed;
}

}  // namespace orvo::platform
