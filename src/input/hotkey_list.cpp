/*
 * Keeps the one process-wide HotkeyList and finds commands in it by id or by name, scanning
 * linearly from the front.
 */
#include "input/hotkey_list.h"

namespace orvo {

HotkeyList& HotkeyList::Instance()
{
    static HotkeyList list;
    return list;
}

HotkeyDef& HotkeyList::Add(HotkeyDef def)
{
    commands_.push_back(std::move(def));
    // The returned reference stays valid only until the next Add or Clear, since either can move
    // or drop the vector's elements.
    return commands_.back();
}

HotkeyDef* HotkeyList::Find(uint32_t id)
{
    for (HotkeyDef& def : commands_)
        if (def.id == id) return &def;
    return nullptr;
}

const HotkeyDef* HotkeyList::Find(uint32_t id) const
{
    for (const HotkeyDef& def : commands_)
        if (def.id == id) return &def;
    return nullptr;
}

HotkeyDef* HotkeyList::FindByName(const std::string& name)
{
    for (HotkeyDef& def : commands_)
        if (def.name == name) return &def;
    return nullptr;
}

}  // namespace orvo
