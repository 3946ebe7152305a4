/*
 * Builds the plug-in's hotkeys at start-up. Command-table rows become HotkeyDefs in the list,
 * while fixed keys and command pad buttons go straight to the dispatcher. The optional hotkey file
 * may then rebind the list, and only after that are the list's commands registered, so the
 * dispatcher sees any rebinding.
 */
#include "input/orvo_hotkeys.h"

#include "input/command_table.h"
#include "input/input_state.h"
#include "settings/settings_block.h"

namespace orvo {
namespace {

// Hold time before a repeating command starts to repeat.
constexpr int32_t kHeldRepeatDelayMs = 500;
// Fixed keys that repeat fire every 50 ms once held for 500 ms.
constexpr int64_t kMenuRepeatIntervalMs = 50;
constexpr int64_t kMenuRepeatDelayMs = 500;

std::function<void()> Bind(const HotkeyActions& actions, KeyAction action)
{
    // Captures actions by reference, so the actions object must outlive every registered key.
    return [&actions, action] { actions.Run(action.operation, action.argument); };
}

void AddCommands(const HotkeyActions& actions, HotkeyList& list)
{
    for (const CommandRow& row : CommandTable()) {
        const bool held = (row.flags & command_flag::kHeld) != 0;
        // Held commands get no action, so RegisterHotkeys skips them, though they still go into
        // the list.
        HotkeyDef& def = list.Add(HotkeyDef(row.id, row.name, row.key, held ? nullptr : Bind(actions, row.action)));
        def.excludeFromFile = (row.flags & command_flag::kNotInFile) ? 1 : 0;
        if (row.flags & command_flag::kRepeats) {
            def.repeat = 1;
            def.repeatIntervalMs = 0;
            def.repeatDelayMs = kHeldRepeatDelayMs;
        }
    }
}

void RegisterFixedKeys(const HotkeyActions& actions, HotkeyDispatcher& dispatcher, bool padMenuKeys)
{
    const auto fixed = [&dispatcher](uint32_t keyCode, InputContext context, bool repeat, std::function<void()> act) {
        dispatcher.Register(keyCode, KeyModifiers{}, context, repeat ? 1 : 0, std::move(act),
                            repeat ? kMenuRepeatIntervalMs : 0, repeat ? kMenuRepeatDelayMs : 0);
    };
    // With padMenuKeys false, rows flagged as pad menu keys are left out.
    for (const FixedKeyRow& row : FixedKeyTable())
        if (padMenuKeys || !row.padMenuKey) fixed(row.key, row.context, row.repeats, Bind(actions, row.action));
    // A command's pad button stays where it is whatever key the hotkey file gives the command.
    for (const CommandRow& row : CommandTable())
        if (row.padButton) fixed(row.padButton, InputContext::InGame, false, Bind(actions, row.action));
}

}  // namespace

void CreateOrvoHotkeys(HotkeyActions& actions, InputState& input, HotkeyList& list)
{
    AddCommands(actions, list);
    RegisterFixedKeys(actions, input.dispatcher, LiveSettings().gamepadMenuKeys != 0);
    // The file is optional; without a loader the table's keys stay.
    if (actions.loadHotkeyFile) actions.loadHotkeyFile(list);
    RegisterHotkeys(list, input.dispatcher);
}

void RegisterHotkeys(const HotkeyList& list, HotkeyDispatcher& dispatcher)
{
    for (const HotkeyDef& def : list.Commands()) {
        if (!def.action) continue;
        // Shift and ctrl come from the combo; the third modifier field is always 0 for commands.
        dispatcher.Register(def.combo.keyCode, KeyModifiers{def.combo.shift, def.combo.ctrl, 0}, def.context,
                            def.repeat, def.action, static_cast<int64_t>(def.repeatIntervalMs),
                            static_cast<int64_t>(def.repeatDelayMs));
    }
}

}  // namespace orvo
