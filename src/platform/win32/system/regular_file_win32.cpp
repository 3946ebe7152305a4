// The system's own file calls, built into the core: the unit tests' fake platform reads real
// files too.
#include <windows.h>

#include <cctype>

#include "platform/files.h"

namespace orvo::platform {
namespace {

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

RegularFileRead ReadOpened(HANDLE file, std::string& out, size_t maxBytes)
{
    if (GetFileType(file) != FILE_TYPE_DISK) return RegularFileRead::NotARegularFile;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) return RegularFileRead::CannotOpen;
    const RegularFileRead verdict = JudgeRegularFileSize(size.QuadPart, maxBytes);
    if (verdict != RegularFileRead::Read) return verdict;
    out.assign(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!out.empty() &&
        (!ReadFile(file, out.data(), static_cast<DWORD>(out.size()), &read, nullptr) || read != out.size()))
        return RegularFileRead::CannotOpen;
    return RegularFileRead::Read;
}

}  // namespace

RegularFileRead ReadRegularFileWith(const std::string& path, std::string& out, size_t maxBytes)
{
    // \\server\share, \\.\pipe\name and \\?\ paths reach the network, pipes and devices.
    if (path.rfind("\\\\", 0) == 0 || path.rfind("//", 0) == 0 || NamesADevice(path))
        return RegularFileRead::NotARegularFile;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return RegularFileRead::CannotOpen;
    const RegularFileRead result = ReadOpened(file, out, maxBytes);
    CloseHandle(file);
    return result;
}

}  // namespace orvo::platform
