#pragma once
// Every key of the plug-in in two tables: the commands users can rebind, and the fixed keys of
// the menus, the tour and the plug-in's page. The dispatcher, the hotkey file, the help pages
// and the user guide's key table all read these rows, so a new hotkey is one row here (and its
// one name in the texts' [Commands] table, under the command's name).
#include <cstdint>
#include <vector>

#include "input/hotkey_actions.h"
#include "input/hotkey_list.h"
#include "input/key_codes.h"

namespace orvo {

// The pad's way back to the game's camera, as the game's camera key is the keyboard's.
inline constexpr uint32_t kPadGiveViewBack = PadLeftThumb;

// What a key does: an operation and the number it hands over.
struct KeyAction {
    Operation operation = Operation::None;
    int32_t argument = 0;
};

namespace command_flag {
inline constexpr uint8_t kNotInFile = 1;  // left out of the hotkey file, so it keeps its default
inline constexpr uint8_t kRepeats = 2;    // fires every frame while held, after half a second
inline constexpr uint8_t kHeld = 4;       // read while held (free camera movement), no action
}  // namespace command_flag

struct CommandRow {
    uint32_t id;            // command::k..., what texts and the free camera ask for
    const char* name;       // the hotkey file's entry, the catalogue key of its description
    KeyCombo key;           // the default binding
    uint32_t padButton;     // a pad code (PadKey) that runs it too, whatever the binding; 0: none
    uint8_t flags;          // command_flag bits
    KeyAction action;
    uint8_t keyTablePlace;  // line on the help pages' key table, from 1; 0: not listed
};

struct FixedKeyRow {
    uint32_t key;  // virtual key or pad code
    InputContext context;
    bool repeats;     // repeats while held, every 50 ms after half a second
    bool padMenuKey;  // registered only while the setting gamepadMenuKeys is on
    KeyAction action;  // named in the texts' [Commands] table by its operation's name
};

// The commands in list order: the hotkey file's order and the order searches take.
[[nodiscard]] std::vector<CommandRow> CommandTable();
// The fixed keys, registered before the commands (the first binding of a key wins).
[[nodiscard]] std::vector<FixedKeyRow> FixedKeyTable();

}  // namespace orvo
