/*
 * Builds each key-table row from two texts: the key column from the command's current binding
 * through HotkeyText, and the description from the catalogue. A command id is turned into its name
 * by a linear search of CommandTable.
 */
#include "overlay/key_rows.h"

#include <string>

#include "input/command_table.h"
#include "input/hotkey_text.h"
#include "overlay/page.h"
#include "settings/text_catalogue.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

std::string KeyText(const HotkeyList* list, const KeyRow& row)
{
    // Without a command or a hotkey list, the row's fixed key text stands alone.
    if (row.command < 0 || !list) return row.key;
    return HotkeyText(*list, static_cast<uint32_t>(row.command)) + row.key;
}

std::string Description(const KeyRow& row)
{
    // A textKey wins over commandName, and commandName wins over the command id; kNoCommand with
    // neither gives an empty description.
    if (row.textKey) return GetText(row.textKey);
    if (row.commandName) return CommandText(row.commandName);
    return row.command < 0 ? std::string{} : CommandText(static_cast<uint32_t>(row.command));
}

}  // namespace

std::string CommandText(std::string_view commandName) { return GetText(ORVO_TEXT("Commands"), commandName); }

std::string CommandText(uint32_t commandId)
{
    for (const CommandRow& row : CommandTable())
        if (row.id == commandId) return CommandText(row.name);
    return {};
}

void AddKeyRows(Page& page, const HotkeyList* list, const std::vector<KeyRow>& rows)
{
    MenuPanel& table = page.GetOrCreateTable();
    for (const KeyRow& row : rows) table.AddRow(KeyText(list, row), Description(row));
}

}  // namespace orvo
