#pragma once
// Every setting users change, in one table: where the settings file keeps it, the member of the
// live block it edits, its range and step, how the file writes it and the menus show it, and
// its menu line. The file binder and the menus read the same rows, so their ranges cannot
// drift apart. A new setting is a member of the block (taken from its reserve), one row here,
// and the description under its text key in the catalogue table of the menu that shows it.
#include <cstdint>
#include <vector>

#include "settings/settings_block.h"

namespace orvo {

struct SettingRow {
    const char* key = nullptr;      // the file's key
    const char* section = nullptr;  // the file's section; null: not in the file, the menus keep it for the session
    // The member edited: one of the three is set.
    uint8_t Settings::*flag = nullptr;    // written "1"/"0"
    int32_t Settings::*whole = nullptr;   // 0..maximum; a choice when it has options
    float Settings::*number = nullptr;
    // Range and step in shown units (the stored value times scale).
    float minimum = 0.0f;
    float maximum = 0.0f;
    float step = 0.0f;
    float scale = 1.0f;
    const char* fileFormat = nullptr;  // how the file writes a number
    const char* menuFormat = nullptr;  // how the menus show it
    const char* label = nullptr;       // the menu line; null: no menu shows it
    const char* textKey = nullptr;     // the catalogue key of its description
    std::vector<const char*> options;  // a choice's names, by index (maximum + 1 of them)
};

// File order: the rows of a section follow each other, and the file is written in this order.
[[nodiscard]] std::vector<SettingRow> SettingsTable();

// The row that edits the member; null when no row does.
[[nodiscard]] const SettingRow* FindSetting(const std::vector<SettingRow>& rows, uint8_t Settings::*member);
[[nodiscard]] const SettingRow* FindSetting(const std::vector<SettingRow>& rows, int32_t Settings::*member);
[[nodiscard]] const SettingRow* FindSetting(const std::vector<SettingRow>& rows, float Settings::*member);

}  // namespace orvo
