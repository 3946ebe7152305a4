#pragma once
// Item makers of the menu tree: each takes its description from the catalogue table chosen
// last (SetTextTable) under the given key.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "overlay/menu_item.h"
#include "settings/text_catalogue.h"

namespace orvo::menu_tree {

inline MenuItem Value(const char* label, float* value, float step, float minimum, float maximum, const char* format,
                      const char* key, float scale = 1.0f)
{
    MenuItem item = CreateValueItem(label, value, step, minimum, maximum, format, GetText(key));
    item.displayScale = scale;
    return item;
}

inline MenuItem Toggle(const char* label, FlagRef flag, const char* key)
{
    return CreateToggleItem(label, flag, GetText(key));
}

inline MenuItem Choice(const char* label, std::vector<std::string> options, int32_t* index, const char* key,
                       std::function<void(int)> onChoice = {})
{
    return CreateChoiceItem(label, std::move(options), index, GetText(key), true, std::move(onChoice));
}

inline MenuItem Action(const char* label, std::function<void()> action, const char* key)
{
    return CreateActionItem(label, std::move(action), GetText(key));
}

// An action whose label says what pressing it will do: off names the first, on the second.
inline MenuItem Switch(const char* whenOff, const char* whenOn, std::function<bool()> isOn,
                       std::function<void()> action, const char* key)
{
    MenuItem item = CreateActionItem(whenOff, std::move(action), GetText(key));
    item.labelChoices = {whenOff, whenOn};
    item.labelSelector = [isOn = std::move(isOn)] { return isOn && isOn() ? 1 : 0; };
    return item;
}

// Runs f when it is set.
template <typename F, typename... Args>
void Call(const F& f, Args&&... args)
{
    if (f) f(std::forward<Args>(args)...);
}

}  // namespace orvo::menu_tree
