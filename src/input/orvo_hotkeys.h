#pragma once
// The plug-in's hotkeys: the user-bindable commands, the fixed keys of the menus, tutorial,
// front-end page and gamepad, and the hand-over of the commands to the dispatcher.
#include "input/hotkey_actions.h"
#include "input/hotkey_dispatcher.h"
#include "input/hotkey_list.h"
#include "input/key_codes.h"

namespace orvo {

class InputState;

// The pad's way back to the game's camera, as the game's camera key is the keyboard's.
inline constexpr uint32_t kPadGiveViewBack = PadLeftThumb;

// Start-up step: fills the list, registers the fixed keys, brings in the hotkey file, then
// registers the commands. Actions call the fields of actions, which must outlive the process.
void CreateOrvoHotkeys(HotkeyActions& actions, InputState& input, HotkeyList& list);

// Registers every command with an action, in list order.
void RegisterHotkeys(const HotkeyList& list, HotkeyDispatcher& dispatcher);

}  // namespace orvo
