#include "input/hotkey_text.h"

#include <regex>

#include "input/hotkey_dispatcher.h"
#include "input/key_names.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// Command names are user words: any regular-expression character in them must match itself.
[[nodiscard]] std::string EscapeForPattern(const std::string& s)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(s, special, R"(\$&)");
}

// A key name from the system may hold '$', which the replacement format would read as a group.
[[nodiscard]] std::string EscapeForFormat(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

}  // namespace

std::string HotkeyText(const HotkeyList& list, uint32_t id)
{
    const HotkeyDef* def = list.Find(id);
    if (!def) return ORVO_TEXT("No hotkey");
    std::string text;
    if (def->combo.ctrl == 1) text += ORVO_TEXT("Ctrl + ");
    if (def->combo.shift == 1) text += ORVO_TEXT("Shift + ");
    text += KeyName(def->combo.keyCode);
    return text;
}

std::string ExpandHotkeyPlaceholders(const HotkeyList& list, const std::string& text)
{
    std::string result = text;
    for (const HotkeyDef& def : list.Commands()) {
        const std::regex pattern(EscapeForPattern("{" + def.name + "}"));
        result = std::regex_replace(result, pattern, EscapeForFormat(HotkeyText(list, def.id)));
    }
    return result;
}

bool IsCommandHeld(const HotkeyList& list, const HotkeyDispatcher& dispatcher, uint32_t id)
{
    const HotkeyDef* def = list.Find(id);
    return dispatcher.IsDown(def ? def->combo.keyCode : 0);
}

}  // namespace orvo
