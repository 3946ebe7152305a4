// Writing a new file with the system's own calls: the data reaches the disk before the caller
// renames the file over the one it replaces.
#include "platform/files.h"

#include <windows.h>

namespace orvo::platform {

bool WriteNewFileFrom(const std::string& path, const ChunkSource& source)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    std::string_view chunk;
    while (ok && (ok = source(chunk)) && !chunk.empty()) {
        const char* next = chunk.data();
        size_t left = chunk.size();
        while (ok && left > 0) {
            const DWORD piece = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
            DWORD written = 0;
            ok = WriteFile(file, next, piece, &written, nullptr) && written == piece;
            next += piece;
            left -= piece;
        }
    }
    ok = ok && FlushFileBuffers(file);
    const bool closed = CloseHandle(file) != 0;
    return ok && closed;
}

}  // namespace orvo::platform
