#include "fuzz/reader_checks.h"

#include <cmath>
#include <cstring>

#include <toml++/toml.h>

#include "camera/camera_preset_set.h"
#include "input/hotkey_text.h"
#include "input/input_state.h"
#include "input/orvo_hotkeys.h"
#include "settings/hotkey_file.h"
#include "settings/settings_file.h"
#include "settings/text_catalogue.h"
#include "support/log.h"

namespace orvo::fuzz {
namespace {

HotkeyList& DefaultCommands()
{
    static HotkeyList list;
    return list;
}

bool SameCombo(const KeyCombo& a, const KeyCombo& b)
{
    return a.keyCode == b.keyCode && a.ctrl == b.ctrl && a.shift == b.shift;
}

// Equal as the file stores them: a zero of either sign is left out and reads back as +0.
bool SameStored(float a, float b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b;
}

bool SameVector(const Vec3& a, const Vec3& b)
{
    return SameStored(a.x, b.x) && SameStored(a.y, b.y) && SameStored(a.z, b.z);
}

bool SamePose(const CameraPreset& a, const CameraPreset& b)
{
    for (int row = 0; row < 3; ++row)
        if (!SameVector(a.rotation.rows[row], b.rotation.rows[row])) return false;
    return SameVector(a.position, b.position) && SameStored(a.fieldOfView, b.fieldOfView) &&
           SameStored(a.zoom, b.zoom) && a.valid == b.valid;
}

}  // namespace

void PrepareReaders()
{
    static HotkeyActions actions;
    static InputState input;
    HotkeyList& list = DefaultCommands();
    if (list.Commands().empty()) CreateOrvoHotkeys(actions, input, list);
}

std::string CheckSettingsReader(std::string_view bytes)
{
    Settings read = DefaultSettings();
    ReadSettingsText(bytes, read);
    // What the reader kept must survive the writer: the written file reads back to itself.
    const std::string written = FormatSettingsText(read);
    Settings again = DefaultSettings();
    if (ReadSettingsText(written, again) != kSettingsFileVersion) return "a written file lost its version";
    if (FormatSettingsText(again) != written) return "a written file reads back differently:\n" + written;
    return {};
}

std::string CheckHotkeyReader(std::string_view bytes)
{
    HotkeyList list = DefaultCommands();
    const std::string version = HotkeyVersionOfText(bytes);
    ApplyHotkeyText(list, bytes);
    MigrateHotkeys(list, version);

    const std::string written = FormatHotkeyText(list);
    if (HotkeyVersionOfText(written) != kHotkeyFileVersion) return "a written file lost its version";
    HotkeyList again = DefaultCommands();
    ApplyHotkeyText(again, written);
    for (const HotkeyDef& command : list.Commands()) {
        if (command.excludeFromFile) continue;
        if (!SameCombo(command.combo, again.FindByName(command.name)->combo))
            return "the binding of " + command.name + " reads back differently";
    }
    // Every binding can be shown in a text.
    for (const HotkeyDef& command : list.Commands()) (void)HotkeyText(list, command.id);
    return {};
}

std::string CheckTextCatalogueReader(std::string_view bytes)
{
    SetTextExpander([](const std::string& text) { return ExpandHotkeyPlaceholders(DefaultCommands(), text); });
    LoadTextCatalogueText(bytes);

    // Every entry the text holds is looked up, the way the menus and pages do.
    toml::table document;
    try {
        document = toml::parse(bytes);
    } catch (const toml::parse_error&) {
        return GetText("Menu", "Title").empty() ? std::string{} : "an unreadable catalogue gave a text";
    }
    for (auto&& [tableName, table] : document) {
        SetTextTable(tableName.str());
        const toml::table* entries = table.as_table();
        if (!entries) continue;
        for (auto&& [key, entry] : *entries) {
            const std::string text = GetText(key.str());
            if (!entry.is_string() && !text.empty()) return "a text from an entry that is not a text";
            if (entry.is_string() && entry.as_string()->get().find('{') == std::string::npos &&
                text != entry.as_string()->get())
                return "a text without placeholders changed";
        }
    }
    return {};
}

std::string CheckPresetReader(std::string_view bytes)
{
    std::optional<std::vector<CameraPreset>> slots = ReadPresetBuffer(bytes);
    if (!slots) return {};
    ClearUnusablePresets(*slots);
    CameraView view;
    for (uint32_t slot = 0; slot < slots->size(); ++slot) {
        const CameraPreset& preset = (*slots)[slot];
        if (preset.valid && !IsUsablePose(preset)) return "a usable slot holds a pose that is not a number";
        CameraPresetSet set;
        set.slots = *slots;
        (void)set.ApplyPose(slot, view, true);
    }
    const std::optional<std::vector<CameraPreset>> again = ReadPresetBuffer(BuildPresetBuffer(*slots));
    if (!again) return "a written file does not verify";
    if (again->size() != slots->size()) return "a written file has another slot count";
    for (size_t i = 0; i < slots->size(); ++i)
        if (!SamePose((*slots)[i], (*again)[i])) return "slot " + std::to_string(i) + " reads back differently";
    return {};
}

ReaderCheck CheckOf(std::string_view reader)
{
    struct Entry {
        const char* name;
        ReaderCheck check;
    };
    static constexpr Entry kReaders[] = {
        {"settings", CheckSettingsReader},
        {"hotkeys", CheckHotkeyReader},
        {"texts", CheckTextCatalogueReader},
        {"presets", CheckPresetReader},
    };
    for (const Entry& entry : kReaders)
        if (reader == entry.name) return entry.check;
    return nullptr;
}

}  // namespace orvo::fuzz
