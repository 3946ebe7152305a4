/*
 * Turns a settings table row into a menu item, choosing its kind by which member pointer the row
 * sets: flag gives a toggle, whole gives a choice, otherwise a numeric value.
 */
#include "overlay/setting_item.h"

#include <string>
#include <vector>

#include "settings/text_catalogue.h"

namespace orvo {

MenuItem SettingItem(const SettingRow& row, Settings* settings, std::function<void(int)> onChoice)
{
    const std::string description = GetText(row.textKey);
    if (row.flag) return CreateToggleItem(row.label, settings ? &(settings->*row.flag) : nullptr, description);
    if (row.whole) {
        return CreateChoiceItem(row.label, std::vector<std::string>(row.options.begin(), row.options.end()),
                                settings ? &(settings->*row.whole) : nullptr, description, true, std::move(onChoice));
    }
    MenuItem item = CreateValueItem(row.label, settings ? &(settings->*row.number) : nullptr, row.step, row.minimum,
                                    row.maximum, row.menuFormat, description);
    // The value item's constructor call takes no scale, so the row's scale is applied to the item
    // afterwards.
    item.displayScale = row.scale;
    return item;
}

}  // namespace orvo
