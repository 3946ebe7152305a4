// Files are real in the fake platform too; only the disk's room is under test control.
#include <cstdio>

#include "platform/fake/fake_platform.h"
#include "platform/files.h"

namespace orvo::platform {

bool WriteNewFileFrom(const std::string& path, const ChunkSource& source)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // The room is shared across every write of the run, so one file's bytes use up room for the
    // next; a negative value means no limit.
    int64_t& room = fake::System().diskBytesLeft;
    bool ok = true;
    std::string_view chunk;
    // The loop ends when source fails or hands back an empty chunk.
    while (ok && (ok = source(chunk)) && !chunk.empty()) {
        size_t accepted = chunk.size();
        // With 3 bytes of room and a 5-byte chunk, 3 bytes land, room drops to 0, and ok turns
        // false, which ends the loop.
        if (room >= 0 && static_cast<uint64_t>(room) < accepted) accepted = static_cast<size_t>(room);
        const size_t written = accepted == 0 ? 0 : std::fwrite(chunk.data(), 1, accepted, file);
        if (room >= 0) room -= static_cast<int64_t>(written);
        ok = written == chunk.size();
    }
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    // After a failure the file is still flushed and closed, keeping whatever part landed.
    return ok && flushed && closed;
}

}  // namespace orvo::platform
