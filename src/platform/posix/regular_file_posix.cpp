// Real files in every build on this system (the unit tests' fake platform reads them too), so a
// pipe or device is refused by the system itself.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace orvo::platform {
namespace {

RegularFileRead ReadOpened(int file, std::string& out, size_t maxBytes)
{
    struct stat info{};
    if (::fstat(file, &info) != 0) return RegularFileRead::CannotOpen;
    if (!S_ISREG(info.st_mode)) return RegularFileRead::NotARegularFile;
    const RegularFileRead verdict = JudgeRegularFileSize(info.st_size, maxBytes);
    if (verdict != RegularFileRead::Read) return verdict;
    out.assign(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(file, out.data() + done, out.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done == out.size() ? RegularFileRead::Read : RegularFileRead::CannotOpen;
}

}  // namespace

RegularFileRead ReadRegularFileWith(const std::string& path, std::string& out, size_t maxBytes)
{
    // Non-blocking, so a pipe without a writer opens at once instead of waiting for one.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return RegularFileRead::CannotOpen;
    const RegularFileRead result = ReadOpened(file, out, maxBytes);
    ::close(file);
    return result;
}

}  // namespace orvo::platform
