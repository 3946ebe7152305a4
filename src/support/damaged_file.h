#pragma once
// Before a reader's fallback overwrites a file it could not use, the user's copy is kept
// beside it, so hand edits and stored poses can still be recovered. Each damaged file gets a
// copy of its own: the first copies are never replaced, since the oldest is the user's last
// good work; once all are taken, the newest copy gives way to the next.
#include <string>

namespace orvo {

inline constexpr int kKeptDamagedCopies = 5;

// path + ".damaged" for the first copy, path + ".damaged-N" for copy N.
[[nodiscard]] std::string DamagedCopyPath(const std::string& path, int number = 1);
// Copies path to the first free copy name (or over the last one); false, logged, when that fails.
bool SetAsideDamagedFile(const std::string& path);

}  // namespace orvo
