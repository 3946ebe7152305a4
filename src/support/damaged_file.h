#pragma once
// Before a reader's fallback overwrites a file it could not use, the user's copy is kept
// beside it, so hand edits and stored poses can still be recovered.
#include <string>

namespace orvo {

// path + ".damaged"
[[nodiscard]] std::string DamagedCopyPath(const std::string& path);
// Copies path to DamagedCopyPath (overwriting an older copy); false, logged, when that fails.
bool SetAsideDamagedFile(const std::string& path);

}  // namespace orvo
