// Prints the plug-in's default keys and gamepad buttons for the user README, straight from the
// command table: it runs CreateOrvoHotkeys with no hotkey file, fires every binding it made and
// names the operation each one reached, so the printed table cannot drift from the product.
// A binding whose operation this tool cannot describe fails the run.
//
//   orvo_key_table            the table
//   orvo_key_table --version  the plug-in's version text
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "host/plugin_paths.h"
#include "input/hotkey_list.h"
#include "input/hotkey_text.h"
#include "input/input_state.h"
#include "input/key_codes.h"
#include "input/key_names.h"
#include "input/orvo_hotkeys.h"

namespace orvo {
namespace {

// What each operation does, in the user's words, in the order the README lists them. The
// keys are what the recording actions below report.
const std::vector<std::pair<std::string, std::string>> kOperations = {
    {"toggleFreeCamera", "Free camera on or off (the Orvo camera on, or the game's back)"},
    {"toggleFreeCameraInertia", "Free camera: gliding (inertia) on or off"},
    {"stepCamera+1", "Next camera"},
    {"stepCamera-1", "Previous camera"},
    {"toggleAutomaticMode", "Automatic camera on or off (the camera drives itself)"},
    {"placeFreeCamera0", "Place the camera near the car (hold to keep it there)"},
    {"placeFreeCamera1", "Aim at the car (hold to keep aiming)"},
    {"placeFreeCamera2", "Place the camera ahead on the stage, looking back at the car"},
    {"modeAction0", "The current camera's action (e.g. start or end a path take, store view A)"},
    {"modeAction1", "The current camera's second action (e.g. store view B)"},
    {"modeSecondaryAction0", "The current camera's recall (e.g. go to view A)"},
    {"modeSecondaryAction1", "The current camera's second recall (e.g. go to view B)"},
    {"toggleHelpPages", "Help pages"},
    {"toggleHelpTable", "Key table"},
    {"toggleOverlayMenus", "Orvo menus (the first time: the tutorial)"},
    {"toggleSecondMenus", "Orvo's second menu set"},
    {"toggleCarCompass", "Car compass"},
    {"toggleOverlayElement", "Extra display element"},
    {"overlayMenu.up", "Menus: previous item"},
    {"overlayMenu.down", "Menus: next item"},
    {"overlayMenu.left", "Menus: lower the value (hold to repeat)"},
    {"overlayMenu.right", "Menus: raise the value (hold to repeat)"},
    {"overlayMenu.select", "Menus: open or run the item"},
    {"overlayMenu.back", "Menus: back"},
    {"practiceMenu.up", "Tutorial menu: previous item"},
    {"practiceMenu.down", "Tutorial menu: next item"},
    {"practiceMenu.left", "Tutorial menu: lower the value"},
    {"practiceMenu.right", "Tutorial menu: raise the value"},
    {"practiceMenu.select", "Tutorial menu: open or run the item"},
    {"practiceMenu.back", "Tutorial menu: back"},
    {"tutorialNextStep", "Tutorial: next step"},
    {"demonstrationSwitch", "Start or stop the camera demonstration behind the page"},
    {"demonstrationNextScene", "Demonstration: next scene"},
    {"nothing", ""},
};

// Held keys: read while held, no action of their own.
const std::map<std::string, std::string> kHeldCommands = {
    {"MoveForward", "Free camera, ESDF scheme: forward (hold)"},
    {"MoveBackward", "Free camera, ESDF scheme: back (hold)"},
    {"MoveLeft", "Free camera, ESDF scheme: left (hold)"},
    {"MoveRight", "Free camera, ESDF scheme: right (hold)"},
    {"MoveUp", "Free camera, ESDF scheme: up (hold)"},
    {"MoveDown", "Free camera, ESDF scheme: down (hold)"},
    {"RollModifier", "Free camera, Legacy and ESDF schemes: hold to roll with the mouse wheel"},
};

const std::map<uint32_t, std::string> kPadNames = {
    {PadDpadUp, "D-pad up"},     {PadDpadDown, "D-pad down"}, {PadDpadLeft, "D-pad left"},
    {PadDpadRight, "D-pad right"}, {PadStart, "Start"},       {PadBack, "Back"},
    {PadA, "A"},                 {PadB, "B"},                 {PadX, "X"},
    {PadY, "Y"},                 {PadShoulderA, "RB + A"},    {PadShoulderB, "RB + B"},
    {PadShoulderX, "RB + X"},    {PadShoulderY, "RB + Y"},    {PadLeftThumb, "Left stick click"},
    {PadRightThumb, "Right stick click"},
};

std::string fired;
bool failed = false;

void Record(HotkeyActions& a)
{
    const auto plain = [](const char* role) { return [role] { fired = role; }; };
    const auto numbered = [](const char* role) {
        return [role](int32_t n) { fired = std::string(role) + std::to_string(n); };
    };
    a.toggleFreeCamera = plain("toggleFreeCamera");
    a.toggleFreeCameraInertia = plain("toggleFreeCameraInertia");
    a.stepCamera = [](int32_t n) { fired = n > 0 ? "stepCamera+1" : "stepCamera-1"; };
    a.toggleAutomaticMode = plain("toggleAutomaticMode");
    a.placeFreeCamera = numbered("placeFreeCamera");
    a.modeAction = numbered("modeAction");
    a.modeSecondaryAction = numbered("modeSecondaryAction");
    a.toggleHelpPages = plain("toggleHelpPages");
    a.toggleHelpTable = plain("toggleHelpTable");
    a.toggleOverlayMenus = plain("toggleOverlayMenus");
    a.toggleSecondMenus = plain("toggleSecondMenus");
    a.toggleCarCompass = plain("toggleCarCompass");
    a.toggleOverlayElement = plain("toggleOverlayElement");
    for (auto [menu, name] : {std::pair{&a.overlayMenu, "overlayMenu"}, std::pair{&a.practiceMenu, "practiceMenu"}}) {
        const std::string n = name;
        menu->up = [n] { fired = n + ".up"; };
        menu->down = [n] { fired = n + ".down"; };
        menu->left = [n] { fired = n + ".left"; };
        menu->right = [n] { fired = n + ".right"; };
        menu->select = [n] { fired = n + ".select"; };
        menu->back = [n] { fired = n + ".back"; };
    }
    a.tutorialNextStep = plain("tutorialNextStep");
    a.demonstrationSwitch = plain("demonstrationSwitch");
    a.demonstrationNextScene = plain("demonstrationNextScene");
}

// The operation an action reaches: its place in kOperations, or -1 (and the run fails).
int Operation(const std::function<void()>& action, const std::string& what)
{
    fired = "nothing";
    if (action) action();
    for (size_t i = 0; i < kOperations.size(); ++i)
        if (kOperations[i].first == fired) return static_cast<int>(i);
    std::fprintf(stderr, "key table: no description for %s (operation %s)\n", what.c_str(), fired.c_str());
    failed = true;
    return -1;
}

std::string Describe(int operation) { return operation < 0 ? "?" : kOperations[static_cast<size_t>(operation)].second; }

std::string KeyText(uint32_t code, const KeyBinding& b)
{
    if (code >= PadDpadUp) {
        const auto found = kPadNames.find(code);
        if (found != kPadNames.end()) return found->second;
        std::fprintf(stderr, "key table: no name for pad code 0x%X\n", code);
        failed = true;
        return "?";
    }
    std::string text;
    if (b.ctrl) text += "Ctrl + ";
    if (b.shift) text += "Shift + ";
    if (b.alt) text += "Alt + ";
    return text + KeyName(code);
}

struct Row {
    std::string keys, what, name;
    int order = 0;
};

void PrintSection(const char* title, const std::vector<Row>& rows)
{
    if (rows.empty()) return;
    size_t keyWidth = 3;
    for (const Row& r : rows) keyWidth = std::max(keyWidth, r.keys.size());
    std::printf("%s\n", title);
    for (const Row& r : rows) {
        std::printf("  %-*s  %s", static_cast<int>(keyWidth), r.keys.c_str(), r.what.c_str());
        if (!r.name.empty()) std::printf("  [%s]", r.name.c_str());
        std::printf("\n");
    }
    std::printf("\n");
}

int PrintTable()
{
    static HotkeyActions actions;
    static InputState input;
    static HotkeyList list;
    Record(actions);
    CreateOrvoHotkeys(actions, input, list);

    // The commands, in the command table's order, with the names the hotkey file uses.
    std::vector<Row> commands;
    for (const HotkeyDef& def : list.Commands()) {
        std::string what;
        if (!def.action) {
            const auto held = kHeldCommands.find(def.name);
            if (held == kHeldCommands.end()) {
                std::fprintf(stderr, "key table: no description for the held command %s\n", def.name.c_str());
                failed = true;
                continue;
            }
            what = held->second;
        } else {
            what = Describe(Operation(def.action, def.name));
        }
        if (what.empty()) continue;
        commands.push_back({HotkeyText(list, def.id), what, def.excludeFromFile ? "" : def.name});
    }

    // The fixed keys: every binding registered in each context that no command made.
    std::vector<Row> menus, tutorial, page, pad;
    for (const auto& [context, keys] : input.dispatcher.bindings) {
        std::vector<uint32_t> codes;
        for (const auto& entry : keys) codes.push_back(entry.first);
        std::sort(codes.begin(), codes.end());
        for (uint32_t code : codes) {
            for (const KeyBinding& b : keys.at(code)) {
                const bool fromCommand = std::any_of(list.Commands().begin(), list.Commands().end(), [&](const HotkeyDef& d) {
                    return d.action && d.combo.keyCode == code && d.combo.ctrl == b.ctrl && d.combo.shift == b.shift &&
                           static_cast<uint32_t>(d.context) == context;
                });
                if (fromCommand) continue;
                const int operation = Operation(b.action, KeyText(code, b));
                const std::string what = Describe(operation);
                if (what.empty()) continue;
                Row row{KeyText(code, b), what, "", operation};
                if (code >= PadDpadUp) pad.push_back(row);
                else if (context == static_cast<uint32_t>(InputContext::Tutorial)) tutorial.push_back(row);
                else if (context == static_cast<uint32_t>(InputContext::FrontEnd)) page.push_back(row);
                else menus.push_back(row);
            }
        }
    }
    for (auto* rows : {&menus, &tutorial, &page, &pad})
        std::stable_sort(rows->begin(), rows->end(), [](const Row& a, const Row& b) { return a.order < b.order; });
    PrintSection("In a run (names in brackets are the hotkeys.toml entries to rebind them)", commands);
    PrintSection("In the Orvo menus", menus);
    PrintSection("In the tutorial", tutorial);
    PrintSection("On Orvo's page in the game's menu", page);
    PrintSection("Gamepad (the menu keys while the setting gamepadMenuKeys is on, as it is at first;\n"
                 "hold RB for the RB + button chords)",
                 pad);
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace orvo

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--version") {
        std::printf("%s\n", orvo::kVersionText);
        return 0;
    }
    return orvo::PrintTable();
}
