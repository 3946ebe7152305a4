// Files are real in the fake platform too; only the disk's room is under test control.
#include <cstdio>

#include "platform/fake/fake_platform.h"
#include "platform/files.h"

namespace orvo::platform {

bool WriteNewFile(const std::string& path, std::string_view content)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    int64_t& room = fake::System().diskBytesLeft;
    size_t accepted = content.size();
    if (room >= 0 && static_cast<uint64_t>(room) < accepted) accepted = static_cast<size_t>(room);
    const size_t written = accepted == 0 ? 0 : std::fwrite(content.data(), 1, accepted, file);
    if (room >= 0) room -= static_cast<int64_t>(written);
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written == content.size() && flushed && closed;
}

}  // namespace orvo::platform
