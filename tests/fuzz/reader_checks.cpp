/*
 * Runs each of the plug-in's file readers on arbitrary bytes and returns a text naming the first
 * problem found, or an empty string when there is none. The settings, hotkey and preset checks
 * read the input, write what was kept with the plug-in's own writer, and require that file to read
 * back the same. PrepareReaders must run before the hotkey and text checks, since both work from
 * the default command list it fills once. CheckOf maps a reader's name to its check. The car-list
 * check works in a scratch folder of this process's own.
 */
#include "fuzz/reader_checks.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <limits>

#include <toml++/toml.h>

#include "camera/camera_preset_set.h"
#include "camera/car_data.h"
#include "input/hotkey_text.h"
#include "input/input_state.h"
#include "input/orvo_hotkeys.h"
#include "input/hotkey_file.h"
#include "settings/settings_file.h"
#include "settings/text_catalogue.h"
#include "support/log.h"

namespace orvo::fuzz {
namespace {

// The one default command list, filled by PrepareReaders; the hotkey check copies it, so every
// input starts from the same bindings.
HotkeyList& DefaultCommands()
{
    static HotkeyList list;
    return list;
}

bool SameCombo(const KeyCombo& a, const KeyCombo& b)
{
    // Two bindings count as equal when key code, ctrl and shift all agree.
    return a.keyCode == b.keyCode && a.ctrl == b.ctrl && a.shift == b.shift;
}

// Equal as the file stores them: a zero of either sign is left out and reads back as +0.
bool SameStored(float a, float b)
{
    // NaN never equals itself, so two NaNs are matched here by hand; for every other pair == also
    // treats -0 and +0 as equal.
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
    // The valid flag must survive as well as the pose.
    return SameVector(a.position, b.position) && SameStored(a.fieldOfView, b.fieldOfView) &&
           SameStored(a.zoom, b.zoom) && a.valid == b.valid;
}

// A folder of this process's own that stands for the game's folder, removed at exit.
const std::string& ScratchHostFolder()
{
    // The folder is made on first use and removed with everything in it when statics are
    // destroyed; the error_code overload keeps that removal from throwing during exit.
    struct Folder {
        Folder() { std::filesystem::create_directories(path); }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        // The process id in the name keeps fuzz processes running side by side out of each other's
        // folders.
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("orvo-car-list-" + std::to_string(getpid()));
        std::string text = path.string();
    };
    // A function-local static, so the folder is created once, on the first call.
    static const Folder folder;
    return folder.text;
}

bool WriteFile(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // A close can fail on bytes still buffered, so the file counts as written only if both the
    // write and the close succeed.
    return std::fclose(file) == 0 && written;
}

// The field of view, in degrees, that kCarFileText gives: 1.0471976 radians is pi/3, which is 60
// degrees.
constexpr float kCarFileFieldOfView = 60.0f;
const std::string kCarFileText = "[View]\nAnchorOffsets=0,1,2\nTargetOffsets=0,0,1\n"
                                 "BonnetFovRads=1.0471976\nDriverFovRads=1.0471976\n";

}  // namespace

void PrepareReaders()
{
    // Static so they live as long as the static list that is filled from them.
    static HotkeyActions actions;
    static InputState input;
    HotkeyList& list = DefaultCommands();
    // Only an empty list is filled, so calling this again does nothing.
    if (list.Commands().empty()) CreateOrvoHotkeys(actions, input, list);
}

std::string CheckSettingsReader(std::string_view bytes)
{
    Settings read = DefaultSettings();
    // What this first read returns is ignored: only what it kept is tested.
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
    // The version is taken from the raw input before its bindings are applied, because the
    // migration needs it.
    const std::string version = HotkeyVersionOfText(bytes);
    ApplyHotkeyText(list, bytes);
    MigrateHotkeys(list, version);

    const std::string written = FormatHotkeyText(list);
    if (HotkeyVersionOfText(written) != kHotkeyFileVersion) return "a written file lost its version";
    HotkeyList again = DefaultCommands();
    ApplyHotkeyText(again, written);
    for (const HotkeyDef& command : list.Commands()) {
        // Commands marked excludeFromFile are left out of the comparison; the rest are looked up
        // by name in a list that starts from the same defaults.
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
    // The expander is set before loading, so placeholders expand against the default bindings.
    SetTextExpander([](const std::string& text) { return ExpandHotkeyPlaceholders(DefaultCommands(), text); });
    LoadTextCatalogueText(bytes);

    // Every entry the text holds is looked up, the way the menus and pages do.
    toml::table document;
    try {
        document = toml::parse(bytes);
    } catch (const toml::parse_error&) {
        // When the input is not valid TOML, the check passes only if the probe entry Menu/Title
        // gives no text.
        return GetText("Menu", "Title").empty() ? std::string{} : "an unreadable catalogue gave a text";
    }
    for (auto&& [tableName, table] : document) {
        // GetText with a key alone looks in the table chosen here.
        SetTextTable(tableName.str());
        const toml::table* entries = table.as_table();
        if (!entries) continue;
        for (auto&& [key, entry] : *entries) {
            const std::string text = GetText(key.str());
            if (!entry.is_string() && !text.empty()) return "a text from an entry that is not a text";
            // Only entries without a brace are compared, since any other text may come back
            // expanded.
            if (entry.is_string() && entry.as_string()->get().find('{') == std::string::npos &&
                text != entry.as_string()->get())
                return "a text without placeholders changed";
        }
    }
    return {};
}

namespace {

std::string CheckShotsKept(const std::vector<Shot>& shots)
{
    if (shots.size() > kShotLimit) return "more shots than the limit were kept";
    for (const Shot& shot : shots) {
        if (shot.keys.size() > kShotKeyLimit) return "more shot keys than the limit were kept";
        // Whatever the file held, a shot that was kept flies to finite poses.
        ShotPath path;
        path.Build(shot.keys, shot.style);
        // Samples a second before the start, the midpoint, and a second after the end: for a path
        // from 0 to 6 that is -1, 3 and 7.
        for (float t : {path.StartTime() - 1.0f, 0.5f * (path.StartTime() + path.EndTime()), path.EndTime() + 1.0f}) {
            const ShotPose pose = path.Evaluate(t);
            // Adding the parts up means a single NaN or infinity in any one of them makes the sum
            // non-finite.
            if (!std::isfinite(pose.position.x + pose.position.y + pose.position.z + pose.rotation.w + pose.fieldOfView))
                return "a kept shot flies to a pose that is not finite";
        }
    }
    return {};
}

}  // namespace

std::string CheckPresetReader(std::string_view bytes)
{
    std::optional<CameraData> data = ReadCameraData(bytes);
    // A file the reader refuses is not a fault.
    if (!data) return {};
    std::vector<CameraPreset>* slots = &data->slots;
    // What loading keeps, as the set's own load does it.
    KeepWithinSlotLimit(*slots);
    if (slots->size() > kPresetSlotLimit) return "more slots than the limit were kept";
    ClearUnusablePresets(*slots);
    KeepUsableShots(data->shots);
    if (std::string fault = CheckShotsKept(data->shots); !fault.empty()) return fault;
    CameraView view;
    // Every slot is applied to a fresh copy of the set; the result is discarded, and the call only
    // has to run.
    for (uint32_t slot = 0; slot < slots->size(); ++slot) {
        const CameraPreset& preset = (*slots)[slot];
        if (preset.valid && !IsUsablePose(preset)) return "a usable slot holds a pose no camera can take";
        CameraPresetSet set;
        set.slots = *slots;
        (void)set.ApplyPose(slot, view, true);
    }
    // What was kept is written out and read again, so the writer's output has to pass the reader.
    const std::optional<CameraData> again = ReadCameraData(BuildCameraData(*slots, data->shots));
    if (!again) return "a written file does not verify";
    if (again->slots.size() != slots->size()) return "a written file has another slot count";
    for (size_t i = 0; i < slots->size(); ++i)
        if (!SamePose((*slots)[i], again->slots[i])) return "slot " + std::to_string(i) + " reads back differently";
    if (again->shots.size() != data->shots.size()) return "a written file has another shot count";
    for (size_t i = 0; i < data->shots.size(); ++i)
        if (again->shots[i].keys.size() != data->shots[i].keys.size())
            return "shot " + std::to_string(i) + " reads back with another key count";
    return {};
}

std::string CheckCarListReader(std::string_view bytes)
{
    namespace fs = std::filesystem;
    const std::string& host = ScratchHostFolder();
    const fs::path hostOnDisk = fs::canonical(host);
    // Besides ordinary car numbers, a negative one and the largest int32 are tried.
    for (int32_t car : {0, 1, 3, 10, 99, -1, std::numeric_limits<int32_t>::max()}) {
        const std::string entry = CarFileInList(bytes, car);
        if (entry.empty()) continue;
        const std::optional<std::string> path = CarFilePath(host, entry);
        if (!path) continue;
        // Where the path leads on disk, resolved by the file system rather than by the reader.
        std::error_code ec;
        const fs::path onDisk = fs::weakly_canonical(*path, ec);
        if (ec) continue;
        const fs::path inside = onDisk.lexically_relative(hostOnDisk);
        // A relative path that is empty or starts with ".." means the resolved file is not inside
        // the host folder.
        if (inside.empty() || *inside.begin() == "..") return "the car file " + *path + " is outside the host folder";

        // The file the entry names is the one read: a car file put there comes back whole.
        const fs::path list = hostOnDisk / "Cars" / "Cars.ini";
        // A path that is the list itself or its folder is skipped, as writing a car file there
        // would collide with the list.
        if (onDisk == list || onDisk == list.parent_path()) continue;
        // The host folder is emptied so that only the car file and the list are on disk when the
        // record is fetched.
        fs::remove_all(hostOnDisk, ec);
        fs::create_directories(onDisk.parent_path(), ec);
        // A path that already exists after the folder was emptied, such as a folder made on the
        // way, is skipped.
        if (ec || fs::exists(onDisk)) continue;
        if (!WriteFile(onDisk.string(), kCarFileText)) continue;
        fs::create_directories(list.parent_path(), ec);
        if (ec || !WriteFile(list.string(), std::string(bytes))) continue;
        const CarRecord record = FetchCarRecord(host, car);
        fs::remove_all(hostOnDisk, ec);
        // The folder is made again, empty, so the next car starts from the same state.
        fs::create_directories(hostOnDisk, ec);
        // A comparison tolerance of 1e-3 degrees allows for rounding in the conversion from
        // radians.
        if (record.complete != 1 || std::fabs(record.firstFieldOfView - kCarFileFieldOfView) > 1e-3f)
            return "the car file " + *path + " did not read back";
    }
    return {};
}

std::string CheckCarFileReader(std::string_view bytes)
{
    const CarRecord record = CarRecordFromText(bytes);
    const Vec3 offsets[] = {record.offsetA, record.offsetB};
    for (const Vec3& v : offsets)
        for (float c : {v.x, v.y, v.z})
            if (!std::isfinite(c) || std::fabs(c) > 100.0f) return "a camera point far off the car";
    for (float degrees : {record.firstFieldOfView, record.secondFieldOfView})
        if (!(degrees > 0.0f && degrees < 180.0f)) return "a field of view no camera can take";
    // Whatever the input holds, this field must come out as 5.
    if (record.constant != 5) return "the record's constant word changed";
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
        {"car_list", CheckCarListReader},
        {"car_file", CheckCarFileReader},
    };
    // Names must match exactly; an unknown name gives a null check.
    for (const Entry& entry : kReaders)
        if (reader == entry.name) return entry.check;
    return nullptr;
}

}  // namespace orvo::fuzz
