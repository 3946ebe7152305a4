#pragma once
// The settings file: 33 of the live settings as INI text, with a version key in the root
// section. Readers take text so they can be fed anything; writers replace the file only once
// the new text is complete.
#include <string>
#include <string_view>

#include "settings/settings_block.h"

namespace orvo {

inline constexpr const char* kSettingsFileVersion = "1.0.4";

// Reads the rows present in text into settings (out-of-range values are logged and skipped)
// and returns the file's settingsVersion, or the empty text.
std::string ReadSettingsText(std::string_view text, Settings& settings);
// The whole file: header comment, version, then the seven sections.
[[nodiscard]] std::string FormatSettingsText(const Settings& settings);

// False when the file cannot be read; version then stays empty.
bool LoadSettings(const std::string& path, Settings& settings, std::string& version);
// False (with a log line) when the file cannot be replaced.
bool SaveSettings(const std::string& path, const Settings& settings);
// Start-up: reads the file, and rewrites it when it is missing, older than the current layout,
// or unreadable (once a copy of it is kept aside).
void CheckSettingsVersion(const std::string& path, Settings& settings);

}  // namespace orvo
