#pragma once
// Key tables of the help pages and the tour: rows that name a command by its current binding,
// so rebinding a key keeps every table right.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

class HotkeyList;
class Page;

inline constexpr int32_t kNoCommand = -1;

// Space between paragraphs of a page, and above its key table (percent of the screen height).
inline constexpr float kParagraphGap = 1.2f;
inline constexpr float kTableGap = 1.5f;

// A command's current key followed by key (" + wheel"), or key alone for kNoCommand. The
// description is the catalogue text under textKey in the page's table; without a textKey it is
// the command's one name (for kNoCommand, commandName's).
struct KeyRow {
    int32_t command;
    std::string key;
    const char* textKey = nullptr;
    const char* commandName = nullptr;
};

// The one name of a command, or of a fixed key's operation, in the texts' [Commands] table.
[[nodiscard]] std::string CommandText(std::string_view commandName);
[[nodiscard]] std::string CommandText(uint32_t commandId);

// Appends the rows to the page's key table, creating the table if needed.
void AddKeyRows(Page& page, const HotkeyList* list, const std::vector<KeyRow>& rows);

}  // namespace orvo
