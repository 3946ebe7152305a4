#include "input/hotkey_text.h"

#include <string_view>

#include "input/hotkey_dispatcher.h"
#include "input/key_names.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// The first command of that name, as a replace in list order would pick it.
const HotkeyDef* CommandNamed(const HotkeyList& list, std::string_view name)
{
    for (const HotkeyDef& def : list.Commands())
        if (def.name == name) return &def;
    return nullptr;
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
    if (text.find('{') == std::string::npos) return text;
    // One pass, so the work grows with the text alone: a "}" closes the latest "{" before it.
    std::string result;
    result.reserve(text.size());
    size_t open = std::string::npos;  // where the latest unclosed "{" sits in result
    for (const char c : text) {
        if (c == '{') {
            open = result.size();
        } else if (c == '}' && open != std::string::npos) {
            const HotkeyDef* def = CommandNamed(list, std::string_view(result).substr(open + 1));
            if (def) {
                result.resize(open);
                result += HotkeyText(list, def->id);
                open = std::string::npos;
                continue;
            }
            open = std::string::npos;
        }
        result += c;
    }
    return result;
}

bool IsCommandHeld(const HotkeyList& list, const HotkeyDispatcher& dispatcher, uint32_t id)
{
    const HotkeyDef* def = list.Find(id);
    return dispatcher.IsDown(def ? def->combo.keyCode : 0);
}

}  // namespace orvo
