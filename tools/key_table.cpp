// Prints the plug-in's default keys and gamepad buttons for the user README, straight from the
// command table and the table of fixed keys that the plug-in registers its keys from, so the
// printed table cannot drift from the product. A pad code without a name fails the run.
//
//   orvo_key_table            the table
//   orvo_key_table --version  the plug-in's version text
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "host/plugin_paths.h"
#include "input/command_table.h"
#include "input/key_codes.h"
#include "input/key_names.h"

namespace orvo {
namespace {

const std::map<uint32_t, std::string> kPadNames = {
    {PadDpadUp, "D-pad up"},     {PadDpadDown, "D-pad down"}, {PadDpadLeft, "D-pad left"},
    {PadDpadRight, "D-pad right"}, {PadStart, "Start"},       {PadBack, "Back"},
    {PadA, "A"},                 {PadB, "B"},                 {PadX, "X"},
    {PadY, "Y"},                 {PadShoulderA, "RB + A"},    {PadShoulderB, "RB + B"},
    {PadShoulderX, "RB + X"},    {PadShoulderY, "RB + Y"},    {PadLeftThumb, "Left stick click"},
    {PadRightThumb, "Right stick click"},
};

bool failed = false;

std::string PadName(uint32_t code)
{
    const auto found = kPadNames.find(code);
    if (found != kPadNames.end()) return found->second;
    std::fprintf(stderr, "key table: no name for pad code 0x%X\n", code);
    failed = true;
    return "?";
}

std::string KeyText(const KeyCombo& combo)
{
    std::string text;
    if (combo.ctrl) text += "Ctrl + ";
    if (combo.shift) text += "Shift + ";
    return text + KeyName(combo.keyCode);
}

struct Row {
    std::string keys, what, name;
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
    // The commands, in the command table's order, with the names the hotkey file uses.
    std::vector<Row> commands, menus, tutorial, page, pad;
    const std::vector<CommandRow> commandRows = CommandTable();
    for (const CommandRow& row : commandRows) {
        if (!*row.guide) continue;
        const bool inFile = !(row.flags & command_flag::kNotInFile);
        commands.push_back({KeyText(row.key), row.guide, inFile ? row.name : ""});
    }
    for (const CommandRow& row : commandRows)
        if (row.padButton && *row.guide) pad.push_back({PadName(row.padButton), row.guide, ""});
    for (const FixedKeyRow& row : FixedKeyTable()) {
        if (!*row.guide) continue;
        if (row.key >= PadDpadUp) {
            pad.push_back({PadName(row.key), row.guide, ""});
            continue;
        }
        const Row printed{KeyText(KeyCombo{row.key, 0, 0}), row.guide, ""};
        if (row.context == InputContext::Tutorial) tutorial.push_back(printed);
        else if (row.context == InputContext::FrontEnd) page.push_back(printed);
        else menus.push_back(printed);
    }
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
