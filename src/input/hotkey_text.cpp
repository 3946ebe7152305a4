#include "input/hotkey_text.h"

#include "input/hotkey_dispatcher.h"
#include "input/key_names.h"
#include "support/replace_all.h"
#include "support/scrambled.h"

namespace orvo {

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
    if (result.find('{') == std::string::npos) return result;
    std::string placeholder;
    for (const HotkeyDef& def : list.Commands()) {
        placeholder.assign("{").append(def.name).append("}");
        if (result.find(placeholder) != std::string::npos) ReplaceAll(result, placeholder, HotkeyText(list, def.id));
    }
    return result;
}

bool IsCommandHeld(const HotkeyList& list, const HotkeyDispatcher& dispatcher, uint32_t id)
{
    const HotkeyDef* def = list.Find(id);
    return dispatcher.IsDown(def ? def->combo.keyCode : 0);
}

}  // namespace orvo
