/*
 * Reads, migrates and writes the hotkey file as TOML through toml++. ApplyHotkeyText copies each
 * table whose name matches a command in the HotkeyList into that command's KeyCombo.
 * FormatHotkeyText builds the reverse, with the header first. SyncHotkeyFile ties these together
 * at start-up: it writes the defaults when the file is missing, and sets aside and replaces a file
 * with no readable version. Otherwise it applies the file, moves old default keys, and writes the
 * file back when MigrateHotkeys asks for that.
 */
#include "input/hotkey_file.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

#include <toml++/toml.h>

#include "input/key_names.h"
#include "platform/files.h"
#include "settings/version_triple.h"
#include "support/damaged_file.h"
#include "support/log.h"
#include "support/sized_text.h"

namespace orvo {
namespace {

// The size cap handed to the whole-file read is 1 MiB (1 << 20 bytes).
constexpr size_t kHotkeyFileLimit = 1u << 20;

// Throws toml::parse_error.
toml::table ParseHotkeyText(std::string_view text) { return toml::parse(text); }

void LogParseError(const toml::parse_error& error)
{
    // The description is a string_view that need not be null-terminated, so it is printed with an
    // explicit length through %.*s.
    LogWrite(ORVO_TEXT("Hotkey file not readable at line %u: %.*s"),
             static_cast<unsigned>(error.source().begin.line), static_cast<int>(error.description().size()),
             error.description().data());
}

// An optional boolean field: absent is 0, anything but a boolean fails the entry.
uint8_t ReadModifier(const toml::table& table, const char* key)
{
    const toml::node* node = table.get(key);
    if (!node) return 0;
    const auto* flag = node->as_boolean();
    // The thrown text is the field's name, which the caller puts into its log line as the wrong
    // field; for example "ctrl" for an entry with ctrl = 1.
    if (!flag) throw std::invalid_argument(key);
    return flag->get() ? 1 : 0;
}

// Fields are set as they are read, so a failing entry keeps those set before the fault.
void ReadKeyCombo(const toml::node& entry, KeyCombo& combo)
{
    const toml::table* table = entry.as_table();
    if (!table) throw std::invalid_argument(ORVO_TEXT("not a table"));
    const toml::node* keyCode = table->get("keyCode");
    if (!keyCode || !keyCode->is_integer()) throw std::invalid_argument(ORVO_TEXT("keyCode"));
    // Only keys the plug-in can name: any other number would be shown as an unknown key and
    // written back cut to 32 bits.
    const int64_t code = keyCode->as_integer()->get();
    // The range check runs before the cast, so a value such as 4294967297 is refused instead of
    // wrapping to 1 and passing the name lookup.
    if (code < 0 || code > UINT32_MAX || !KeyNameTable().count(static_cast<uint32_t>(code)))
        throw std::invalid_argument(ORVO_TEXT("keyCode (no such key)"));
    combo.keyCode = static_cast<uint32_t>(code);
    combo.ctrl = ReadModifier(*table, "ctrl");
    combo.shift = ReadModifier(*table, "shift");
}

[[nodiscard]] toml::table WriteKeyCombo(const KeyCombo& combo)
{
    toml::table table{{"keyCode", static_cast<int64_t>(combo.keyCode)}};
    // Only a modifier equal to 1 is written, as true, and 0 is left out; this matches
    // ReadModifier, which reads an absent field as 0.
    if (combo.ctrl == 1) table.insert("ctrl", true);
    if (combo.shift == 1) table.insert("shift", true);
    return table;
}

bool ReadHotkeyFile(const std::string& path, std::string& text)
{
    if (platform::ReadWholeFile(path, text, kHotkeyFileLimit)) return true;
    LogWrite(ORVO_TEXT("Hotkey file %s could not be opened"), path.c_str());
    return false;
}

}  // namespace

std::string_view HotkeyFileHeader()
{
    return ORVO_SIZED_TEXT(
        "# Orvo hotkey bindings\n"
        "#\n"
        "# Each table below names one camera or menu command and the key that runs it.\n"
        "# Edit this file while the game is closed: Orvo reads it once, when it starts.\n"
        "#\n"
        "#   keyCode  the Windows virtual-key code of the key, as a decimal number:\n"
        "#            65 to 90 are A to Z, 48 to 57 the digits, 112 to 123 F1 to F12,\n"
        "#            37 to 40 the arrow keys, 96 to 105 the number pad digits\n"
        "#   ctrl     true when Ctrl must be held with the key; leave it out otherwise\n"
        "#   shift    true when Shift must be held with the key; leave it out otherwise\n"
        "#\n"
        "# Example: run a command named ExampleCommand with Ctrl+Shift+K\n"
        "#\n"
        "#   [ExampleCommand]\n"
        "#   keyCode = 75\n"
        "#   ctrl = true\n"
        "#   shift = true\n"
        "#\n"
        "# A table with a value of the wrong kind (a key name instead of a number, or 1\n"
        "# instead of true) is skipped and noted in logs\\Orvo.log; that command keeps its\n"
        "# default key. A file that cannot be read at all is set aside as a .damaged copy\n"
        "# and replaced by the default keys. Delete this file to get every default key back.\n"
        "#\n"
        "# Leave the version line alone: it tells Orvo which defaults this file was\n"
        "# written with, so that keys whose defaults moved can be carried over.\n"
        "\n",
        1178);
}

std::string HotkeyVersionOfText(std::string_view text)
{
    try {
        const toml::table document = ParseHotkeyText(text);
        // value_or with an empty view yields empty both when version is absent and when it is not
        // a string, so callers see the same empty result for every failure.
        return std::string(document["version"].value_or(std::string_view{}));
    } catch (const toml::parse_error& error) {
        LogParseError(error);
    }
    return {};
}

std::string ReadHotkeyFileVersion(const std::string& path)
{
    std::string text;
    return ReadHotkeyFile(path, text) ? HotkeyVersionOfText(text) : std::string{};
}

void ApplyHotkeyText(HotkeyList& list, std::string_view text)
{
    toml::table document;
    try {
        // document is declared outside the try so the loop can use it after a successful parse; a
        // parse error returns before any command is touched.
        document = ParseHotkeyText(text);
    } catch (const toml::parse_error& error) {
        LogParseError(error);
        return;
    }
    for (auto&& [key, node] : document) {
        // Root keys with no command of that name, such as version, are passed over silently; when
        // two commands share a name, only the first is updated.
        HotkeyDef* command = list.FindByName(std::string(key.str()));
        if (!command) continue;
        try {
            ReadKeyCombo(node, command->combo);
        } catch (const std::invalid_argument& error) {
            LogWrite(ORVO_TEXT("Hotkey file: the entry for %s has a wrong %s and was skipped"), command->name.c_str(),
                     error.what());
        }
    }
}

void LoadHotkeys(HotkeyList& list, const std::string& path)
{
    std::string text;
    if (ReadHotkeyFile(path, text)) ApplyHotkeyText(list, text);
}

bool MigrateHotkeys(HotkeyList& list, std::string_view version)
{
    // An empty version means none was found, and the caller gets true, which asks for a rewrite.
    if (version.empty()) return true;
    const VersionTriple file = ParseVersionTriple(version);
    const bool older109 = file < VersionTriple{1, 0, 9};
    const bool older108 = file < VersionTriple{1, 0, 8};
    // A file from 1.0.8 up to before 1.0.9 needs no key moves but still returns true so it is
    // rewritten at the current version; 1.0.9 and later return false.
    if (!older108) return older109;

    // Defaults that moved in 1.0.8; a binding the user changed is left alone.
    struct MovedDefault {
        uint32_t command;
        uint32_t from;
        uint32_t to;
    };
    constexpr MovedDefault kMoves[] = {{1, 0x79, 0x77}, {9, '1', '2'}, {11, '2', '3'}, {10, '1', '2'}, {12, '2', '3'}};
    for (const MovedDefault& move : kMoves) {
        HotkeyDef* command = list.Find(move.command);
        // A key moves only while it still holds the old default, so a binding the user chose
        // survives; a command id missing from the list is skipped.
        if (command && command->combo.keyCode == move.from) command->combo.keyCode = move.to;
    }
    return older109;
}

std::string FormatHotkeyText(const HotkeyList& list)
{
    toml::table document{{"version", kHotkeyFileVersion}};
    for (const HotkeyDef& command : list.Commands())
        if (!command.excludeFromFile) document.insert(command.name, WriteKeyCombo(command.combo));
    std::ostringstream text;
    text << HotkeyFileHeader() << document;
    return text.str();
}

bool SaveHotkeys(const HotkeyList& list, const std::string& path)
{
    // The text is built inside the try, so an exception thrown while building or replacing it is
    // logged and turned into false.
    try {
        if (platform::ReplaceFileContent(path, FormatHotkeyText(list))) return true;
        LogWrite(ORVO_TEXT("Hotkey file %s could not be written"), path.c_str());
    } catch (const std::exception& error) {
        LogWrite(ORVO_TEXT("Hotkey file %s could not be written: %s"), path.c_str(), error.what());
    }
    return false;
}

void SyncHotkeyFile(HotkeyList& list, const std::string& path)
{
    // A missing file is written from the list as it stands, so it holds whatever bindings were set
    // before this call.
    if (!platform::PathExists(path)) {
        if (SaveHotkeys(list, path)) LogWrite(ORVO_TEXT("No hotkey file yet: %s made with the default keys"), path.c_str());
        return;
    }
    std::string text;
    const std::string version = ReadHotkeyFile(path, text) ? HotkeyVersionOfText(text) : std::string{};
    if (version.empty()) {
        // Replaced by the defaults, but never before the user's copy is safe.
        if (SetAsideDamagedFile(path) && SaveHotkeys(list, path))
            LogWrite(ORVO_TEXT("Default keys in use, written to %s"), path.c_str());
        return;
    }
    // Applied before migrating, so the key moves compare against the values from the user's file
    // and not against the defaults.
    ApplyHotkeyText(list, text);
    if (!MigrateHotkeys(list, version)) {
        LogWrite(ORVO_TEXT("Keys read from %s"), path.c_str());
    } else if (SaveHotkeys(list, path)) {
        LogWrite(ORVO_TEXT("Keys read from %s and written back with this version's defaults"), path.c_str());
    }
}

}  // namespace orvo
