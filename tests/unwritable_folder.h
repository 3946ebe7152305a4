#pragma once
// A plug-in folder nothing can be written into. Tests run as root too, where permission bits
// do not stop writes, so the "folder" is a plain file: every path below it fails to open.
#include <string>

#include "test_support.h"

namespace orvo::test {

class UnwritableFolder {
public:
    UnwritableFolder() { WriteText(path_, "not a folder"); }
    [[nodiscard]] std::string Path() const { return path_; }
    [[nodiscard]] std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    TempFolder parent_;
    std::string path_ = parent_.File("Orvo");
};

}  // namespace orvo::test
