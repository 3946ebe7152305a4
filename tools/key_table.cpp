// Prints the plug-in's default keys and gamepad buttons for the user README, straight from the
// command table and the table of fixed keys that the plug-in registers its keys from, so the
// printed table cannot drift from the product. A pad code without a name fails the run. The
// README's list of cameras comes the same way: the camera-mode table's rows, each with the
// opening of its help page.
//
//   orvo_key_table --keys texts.toml    the table
//   orvo_key_table --cameras texts.toml the cameras, in the order the camera keys step through them
//   orvo_key_table --version            the plug-in's version text
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "camera/camera_mode_table.h"
#include "host/plugin_paths.h"
#include "input/command_table.h"
#include "input/key_codes.h"
#include "input/key_names.h"
#include "overlay/key_rows.h"
#include "overlay/orvo_pages.h"
#include "settings/text_catalogue.h"

namespace orvo {
namespace {

// Key names as a player reads them where the file's name would puzzle.
const std::map<std::string, std::string> kReadableKeyNames = {{"BACK", "Backspace"}};

bool failed = false;

std::string PadName(uint32_t code)
{
    const std::string name = PadButtonName(code);
    if (!name.empty()) return name;
    std::fprintf(stderr, "key table: no name for pad code 0x%X\n", code);
    failed = true;
    return "?";
}

std::string KeyText(const KeyCombo& combo)
{
    std::string text;
    if (combo.ctrl) text += "Ctrl + ";
    if (combo.shift) text += "Shift + ";
    const std::string name = KeyName(combo.keyCode);
    const auto readable = kReadableKeyNames.find(name);
    return text + (readable == kReadableKeyNames.end() ? name : readable->second);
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

// A name from the texts with its first letter raised, as a line of the guide starts.
std::string Capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string NameOf(const char* commandName)
{
    const std::string name = CommandText(commandName);
    if (name.empty()) {
        std::fprintf(stderr, "key table: no name for %s in the texts\n", commandName);
        failed = true;
    }
    return Capitalised(name);
}

// The practice menu's steps are the menus' steps; they share their names.
std::string NameOf(Operation operation)
{
    std::string name = OperationName(operation);
    if (name.rfind("Practice", 0) == 0) name = "Menu" + name.substr(8);
    return NameOf(name.c_str());
}

bool LoadTexts(const char* textsPath)
{
    std::ifstream file(textsPath, std::ios::binary);
    if (!file.is_open()) {
        std::fprintf(stderr, "key table: cannot read the texts at %s\n", textsPath);
        return false;
    }
    std::ostringstream texts;
    texts << file.rdbuf();
    LoadTextCatalogueText(texts.str());
    return true;
}

// A camera action's lines: its one name, then what it does for each camera that uses it.
void AddCameraAction(std::vector<Row>& rows, const CommandRow& command)
{
    for (const CameraModeRow& camera : CameraModeTable()) {
        const std::string what = CameraActionText(camera.id, command.id);
        if (!what.empty()) rows.push_back({"", "  " + std::string(camera.name) + ": " + what, ""});
    }
}

int PrintTable(const char* textsPath)
{
    if (!LoadTexts(textsPath)) return 1;
    // The commands, in the command table's order, with the names the hotkey file uses.
    std::vector<Row> commands, menus, tutorial, page, pad;
    const std::vector<CommandRow> commandRows = CommandTable();
    for (const CommandRow& row : commandRows) {
        const bool inFile = !(row.flags & command_flag::kNotInFile);
        commands.push_back({KeyText(row.key), NameOf(row.name), inFile ? row.name : ""});
        const Operation operation = row.action.operation;
        if (operation == Operation::ModeAction || operation == Operation::ModeSecondaryAction)
            AddCameraAction(commands, row);
    }
    for (const CommandRow& row : commandRows)
        if (row.padButton) pad.push_back({PadName(row.padButton), NameOf(row.name), ""});
    for (const FixedKeyRow& row : FixedKeyTable()) {
        if (row.action.operation == Operation::None) continue;
        const std::string what = NameOf(row.action.operation);
        if (row.key >= PadDpadUp) {
            pad.push_back({PadName(row.key), what, ""});
            continue;
        }
        const Row printed{KeyText(KeyCombo{row.key, 0, 0}), what, ""};
        if (row.context == InputContext::Tutorial) tutorial.push_back(printed);
        else if (row.context == InputContext::FrontEnd) page.push_back(printed);
        else menus.push_back(printed);
    }
    PrintSection("In a run (names in brackets are the hotkeys.toml entries to rebind them)", commands);
    PrintSection("In the Orvo menus", menus);
    PrintSection("In the tour", tutorial);
    PrintSection("On Orvo's page in the game's menu", page);
    PrintSection("Gamepad (the menu keys while \"Pad works the menus\" is on in the gamepad menu, as it is\n"
                 "at first; hold RB for the RB + button chords)",
                 pad);
    return failed ? 1 : 0;
}

// Who moves each kind of camera, in the guide's words.
const char* WhoMovesIt(CameraKind kind)
{
    switch (kind) {
        case CameraKind::Free: return "You fly it.";
        case CameraKind::Automatic: return "Drives itself.";
        default: return "You fly it, or let it drive itself.";
    }
}

std::string FirstSentence(const std::string& text)
{
    const size_t end = text.find(". ");
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

// Words wrapped to the README's width, every line after the first indented by indent.
void PrintWrapped(const std::string& head, size_t indent, const std::string& text)
{
    constexpr size_t kWidth = 92;
    std::string line = head + std::string(indent - head.size(), ' ');
    std::istringstream words(text);
    bool lineHasWord = false;
    for (std::string word; words >> word;) {
        if (lineHasWord && line.size() + 1 + word.size() > kWidth) {
            std::printf("%s\n", line.c_str());
            line.assign(indent, ' ');
            lineHasWord = false;
        }
        line += (lineHasWord ? " " : "") + word;
        lineHasWord = true;
    }
    std::printf("%s\n", line.c_str());
}

int PrintCameras(const char* textsPath)
{
    if (!LoadTexts(textsPath)) return 1;
    const std::vector<CameraModeRow> cameras = CameraModeTable();
    size_t nameWidth = 0;
    for (const CameraModeRow& camera : cameras) nameWidth = std::max(nameWidth, std::string(camera.name).size());
    for (const CameraModeRow& camera : cameras) {
        const std::string name = camera.name;
        const std::string intro = GetText(CameraPageTextTable(camera.id), "intro");
        if (intro.empty()) {
            std::fprintf(stderr, "key table: no help page text for the %s\n", name.c_str());
            return 1;
        }
        PrintWrapped("  " + name, nameWidth + 4, std::string(WhoMovesIt(camera.kind)) + " " + FirstSentence(intro));
    }
    return 0;
}

}  // namespace
}  // namespace orvo

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--version") {
        std::printf("%s\n", orvo::kVersionText);
        return 0;
    }
    if (argc > 2 && std::string(argv[1]) == "--cameras") return orvo::PrintCameras(argv[2]);
    if (argc > 2 && std::string(argv[1]) == "--keys") return orvo::PrintTable(argv[2]);
    std::fprintf(stderr, "usage: orvo_key_table --keys texts.toml | --cameras texts.toml | --version\n");
    return 2;
}
