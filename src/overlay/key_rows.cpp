#include "overlay/key_rows.h"

#include <string>

#include "input/hotkey_text.h"
#include "overlay/page.h"
#include "settings/text_catalogue.h"

namespace orvo {
namespace {

std::string KeyText(const HotkeyList* list, const KeyRow& row)
{
    if (row.command < 0 || !list) return row.key;
    return HotkeyText(*list, static_cast<uint32_t>(row.command)) + row.key;
}

}  // namespace

void AddKeyRows(Page& page, const HotkeyList* list, const std::vector<KeyRow>& rows)
{
    MenuPanel& table = page.GetOrCreateTable();
    for (const KeyRow& row : rows) table.AddRow(KeyText(list, row), GetText(row.textKey));
}

}  // namespace orvo
