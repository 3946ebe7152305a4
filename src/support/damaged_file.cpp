/*
 * Copies a file that could not be read to a numbered ".damaged" name beside it, and logs whether
 * the copy succeeded.
 */
#include "support/damaged_file.h"

#include "platform/files.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {

std::string DamagedCopyPath(const std::string& path, int number)
{
    const std::string first = path + ORVO_TEXT(".damaged");
    // A number of 1 or less gets no suffix: 1 gives "path.damaged" and 3 gives "path.damaged-3".
    return number <= 1 ? first : first + "-" + std::to_string(number);
}

bool SetAsideDamagedFile(const std::string& path)
{
    // The first free number from 1 upward is taken. When copies 1 to 4 all exist, the loop stops
    // at kKeptDamagedCopies (5) without checking it, and copy 5 is overwritten each time.
    int number = 1;
    while (number < kKeptDamagedCopies && platform::PathExists(DamagedCopyPath(path, number))) ++number;
    const std::string copy = DamagedCopyPath(path, number);
    std::string error;
    if (!platform::CopyFileOver(path, copy, error)) {
        LogWrite(ORVO_TEXT("Could not keep a copy of the unreadable %s, so it is left as it is: %s"), path.c_str(),
                 error.c_str());
        return false;
    }
    LogWrite(ORVO_TEXT("The unreadable %s was kept as %s"), path.c_str(), copy.c_str());
    return true;
}

}  // namespace orvo
