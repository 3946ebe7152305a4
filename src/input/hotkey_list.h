#pragma once
// Hotkey commands: numbered, named actions with one key combination each, held in one
// process-wide ordered list. Searches walk from the front and take the first match.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvo {

struct KeyCombo {
    uint32_t keyCode = 0;  // Windows virtual-key code
    uint8_t ctrl = 0;
    uint8_t shift = 0;
};

// Where a binding is live: normal play, the running tutorial, or the plug-in's page in the
// host's own menu.
enum class InputContext : uint32_t { InGame = 0, Tutorial = 1, FrontEnd = 2 };

struct HotkeyDef {
    HotkeyDef(uint32_t id, std::string name, KeyCombo combo, std::function<void()> action)
        : id(id), name(std::move(name)), combo(combo), action(std::move(action))
    {
    }

    uint32_t id;
    std::string name;
    KeyCombo combo;
    std::function<void()> action;
    uint8_t excludeFromFile = 0;
    InputContext context = InputContext::InGame;
    uint8_t repeat = 0;
    int32_t repeatIntervalMs = 0;
    int32_t repeatDelayMs = 0;
};

class HotkeyList {
public:
    static HotkeyList& Instance();

    HotkeyDef& Add(HotkeyDef def);
    [[nodiscard]] HotkeyDef* Find(uint32_t id);
    [[nodiscard]] const HotkeyDef* Find(uint32_t id) const;
    [[nodiscard]] HotkeyDef* FindByName(const std::string& name);
    void Clear() { commands_.clear(); }

    [[nodiscard]] std::vector<HotkeyDef>& Commands() { return commands_; }
    [[nodiscard]] const std::vector<HotkeyDef>& Commands() const { return commands_; }

private:
    std::vector<HotkeyDef> commands_;
};

}  // namespace orvo
