#pragma once
// The hotkey file: a commented header, then a TOML document with the file's version and one
// table per user-bindable command. Readers take text so they can be fed anything; the writer
// replaces the file only once the new text is complete.
#include <string>
#include <string_view>

#include "input/hotkey_list.h"

namespace orvo {

inline constexpr const char* kHotkeyFileVersion = "1.0.9";

// The fixed comment block in front of every written file (valid TOML defining nothing).
[[nodiscard]] std::string_view HotkeyFileHeader();

// The root "version" when text parses and holds a string there; otherwise empty, and a parse
// error is logged.
[[nodiscard]] std::string HotkeyVersionOfText(std::string_view text);
[[nodiscard]] std::string ReadHotkeyFileVersion(const std::string& path);

// Applies every command table of text to the command of that name. A table of the wrong shape
// is logged and skipped (fields it already set stay); a parse error applies nothing.
void ApplyHotkeyText(HotkeyList& list, std::string_view text);
void LoadHotkeys(HotkeyList& list, const std::string& path);

// Carries bindings of a file written with older defaults over to the current ones; true when
// the file should be rewritten.
bool MigrateHotkeys(HotkeyList& list, std::string_view version);

// The whole file for the list: header, version, and each command not excluded from the file.
[[nodiscard]] std::string FormatHotkeyText(const HotkeyList& list);
// False (with a log line) when the file cannot be replaced; the list is never changed.
bool SaveHotkeys(const HotkeyList& list, const std::string& path);

// Start-up, once the commands have their default bindings: reads the file, migrates it, and
// rewrites it when it is missing, unreadable or old.
void SyncHotkeyFile(HotkeyList& list, const std::string& path);

}  // namespace orvo
