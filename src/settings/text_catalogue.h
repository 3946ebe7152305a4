#pragma once
// The text catalogue: the help, tutorial and menu texts, a TOML table of tables of strings,
// loaded once at start-up and looked up by table and key. Texts name hotkey commands between
// "{" and "}"; a lookup hands them to the expander, which shows the commands' current keys.
#include <functional>
#include <string>
#include <string_view>

namespace orvo {

// Replaces the catalogue; a file that cannot be read or parsed, or holds nothing, leaves it
// empty, logged.
void LoadTextCatalogue(const std::string& path);
// False (logged) when the text does not parse.
bool LoadTextCatalogueText(std::string_view text);

// The expanded text, or the empty text (logged) when the table or the key is missing.
[[nodiscard]] std::string GetText(std::string_view table, std::string_view key);
// The same into `text`, whose storage is kept: a text without hotkey placeholders then costs no
// allocation, so a notice raised from the camera's frame can use it.
void GetTextInto(std::string_view table, std::string_view key, std::string& text);
// The text with every "{name}" replaced by value: the numbers and names a text's user fills in.
[[nodiscard]] std::string FillIn(std::string text, std::string_view name, std::string_view value);
// Looks up in the table last named by SetTextTable.
[[nodiscard]] std::string GetText(std::string_view key);
void SetTextTable(std::string_view table);

// Turns "{CommandName}" placeholders into key names; texts pass unchanged until one is set.
using TextExpander = std::function<std::string(const std::string&)>;
void SetTextExpander(TextExpander expander);

}  // namespace orvo
