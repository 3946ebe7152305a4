#pragma once
// Folder helpers of the plug-in folder: creation, path joining and dated backups.
#include <string>
#include <string_view>

namespace orvo {

// folder + separator + name, without doubling a separator the folder already ends with.
[[nodiscard]] std::string JoinPath(std::string_view folder, std::string_view name);
// The last path component (either separator counts).
[[nodiscard]] std::string_view FileNameOf(std::string_view path);
// The path without its last component.
[[nodiscard]] std::string_view ParentOf(std::string_view path);

// True when the folder exists or was created with all missing parents; logs a failure.
bool EnsureFolder(const std::string& path);

// Copies file into backupFolder as "YYYYMMDD_<name>" (same day overwrites), then removes it.
// Failures are logged; the caller carries on.
void DatedBackup(const std::string& file, const std::string& backupFolder);

// "YYYYMMDD" of the local calendar date now.
[[nodiscard]] std::string LocalDateStamp();

}  // namespace orvo
