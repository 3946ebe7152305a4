#pragma once
// The plug-in's hotkeys: the user-bindable commands, the fixed keys of the menus, tutorial,
// front-end page and gamepad, and the hand-over of the commands to the dispatcher.
#include "input/hotkey_actions.h"
#include "input/hotkey_dispatcher.h"
#include "input/hotkey_list.h"
#include "input/key_codes.h"

namespace orvo {

class InputState;

// Start-up step: fills the list from the command table, registers the fixed keys and the
// commands' pad buttons, brings in the hotkey file, then registers the commands. Keys run the
// operations of actions, which must outlive the dispatcher.
void CreateOrvoHotkeys(HotkeyActions& actions, InputState& input, HotkeyList& list);

// Registers every command with an action, in list order.
void RegisterHotkeys(const HotkeyList& list, HotkeyDispatcher& dispatcher);

}  // namespace orvo
