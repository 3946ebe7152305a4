#pragma once
// Opens the plug-in log in a temporary folder for one test and reads back what was written.
#include <string>
#include <vector>

#include "support/log.h"
#include "test_support.h"

namespace orvo::test {

class LogCapture {
public:
    LogCapture() { OpenLog(path_.c_str()); }
    ~LogCapture() { CloseLog(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<std::string> Lines() const { return ReadLines(path_); }
    [[nodiscard]] bool Mentions(const std::string& needle) const
    {
        return ReadText(path_).find(needle) != std::string::npos;
    }

private:
    TempFolder folder_;
    std::string path_ = folder_.File("Orvo.log");
};

}  // namespace orvo::test
