// Reading a file whose name comes from outside. Each backend opens it so that nothing can make
// the read wait (a pipe with no writer, a device) and refuses anything but a regular local file.
#include "platform/files.h"

namespace orvo::platform {

RegularFileRead JudgeRegularFileSize(long long size, size_t maxBytes)
{
    if (size < 0) return RegularFileRead::CannotOpen;
    if (static_cast<unsigned long long>(size) > maxBytes) return RegularFileRead::TooLarge;
    return RegularFileRead::Read;
}

RegularFileRead ReadRegularFile(const std::string& path, std::string& out, size_t maxBytes)
{
    out.clear();
    const RegularFileRead result = ReadRegularFileWith(path, out, maxBytes);
    if (result != RegularFileRead::Read) out.clear();
    return result;
}

}  // namespace orvo::platform
