#pragma once
// The menu line of a settings table row: a toggle, a choice or a value editing the live block in
// place, with the row's label, range, step and format, and its description from the catalogue
// table chosen last.
#include <functional>

#include "overlay/menu_item.h"
#include "settings/settings_table.h"

namespace orvo {

// settings may be null: the line then edits nothing.
[[nodiscard]] MenuItem SettingItem(const SettingRow& row, Settings* settings, std::function<void(int)> onChoice = {});

}  // namespace orvo
