// Reading a file whose name comes from outside: opened so that nothing can make the read wait
// (a pipe with no writer, a device), and refused unless it is a regular file on a local disk.
// Shared by both backends; each system's calls sit in their own branch.
#include "platform/files.h"

#ifdef _WIN32
#include <windows.h>

#include <cctype>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo::platform {
namespace {

#ifdef _WIN32

// A device name such as NUL, CON or COM1 opens the device in any folder, whatever follows it.
bool NamesADevice(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/:");
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    name = name.substr(0, name.find('.'));
    while (!name.empty() && (name.back() == ' ')) name.pop_back();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"})
        if (name == device) return true;
    return name.size() == 4 && (name.rfind("COM", 0) == 0 || name.rfind("LPT", 0) == 0) &&
           std::isdigit(static_cast<unsigned char>(name[3]));
}

RegularFileRead ReadWith(const std::string& path, std::string& out, size_t maxBytes)
{
    // \\server\share, \\.\pipe\name and \\?\ paths reach the network, pipes and devices.
    if (path.rfind("\\\\", 0) == 0 || path.rfind("//", 0) == 0 || NamesADevice(path))
        return RegularFileRead::NotARegularFile;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return RegularFileRead::CannotOpen;
    RegularFileRead result = RegularFileRead::Read;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        result = RegularFileRead::NotARegularFile;
    } else if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) {
        result = RegularFileRead::CannotOpen;
    } else if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
        result = RegularFileRead::TooLarge;
    } else {
        out.assign(static_cast<size_t>(size.QuadPart), '\0');
        DWORD read = 0;
        if (!out.empty() && (!ReadFile(file, out.data(), static_cast<DWORD>(out.size()), &read, nullptr) ||
                             read != out.size()))
            result = RegularFileRead::CannotOpen;
    }
    CloseHandle(file);
    return result;
}

#else

RegularFileRead ReadWith(const std::string& path, std::string& out, size_t maxBytes)
{
    // Non-blocking, so a pipe without a writer opens at once instead of waiting for one.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return RegularFileRead::CannotOpen;
    RegularFileRead result = RegularFileRead::Read;
    struct stat info{};
    if (::fstat(file, &info) != 0) {
        result = RegularFileRead::CannotOpen;
    } else if (!S_ISREG(info.st_mode)) {
        result = RegularFileRead::NotARegularFile;
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result = RegularFileRead::TooLarge;
    } else {
        out.assign(static_cast<size_t>(info.st_size), '\0');
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::read(file, out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        if (done != out.size()) result = RegularFileRead::CannotOpen;
    }
    ::close(file);
    return result;
}

#endif

}  // namespace

RegularFileRead ReadRegularFile(const std::string& path, std::string& out, size_t maxBytes)
{
    out.clear();
    const RegularFileRead result = ReadWith(path, out, maxBytes);
    if (result != RegularFileRead::Read) out.clear();
    return result;
}

}  // namespace orvo::platform
