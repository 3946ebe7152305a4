// Each file the plug-in reads at start-up, missing, empty, far too large or not what it should
// be: start-up goes on with the defaults, says so in the log, and whatever the user had there
// is still on disk afterwards (kept aside as a .damaged copy when the defaults replace it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "camera/camera_preset_set.h"
#include "fuzz/preset_seeds.h"
#include "log_capture.h"
#include "platform/files.h"
#include "input/hotkey_file.h"
#include "settings/settings_file.h"
#include "settings/text_catalogue.h"
#include "support/damaged_file.h"
#include "test_support.h"

namespace orvo {
namespace {

struct HostileFile {
    const char* name;
    std::optional<std::string> content;  // none: no file at all
};

void PrintTo(const HostileFile& file, std::ostream* out) { *out << file.name; }

// Larger than any reader takes (the catalogue and camera data allow 16 MiB).
const std::string kHuge = std::string(17u << 20, '#');

const HostileFile kFiles[] = {
    {"missing", std::nullopt},
    {"empty", std::string()},
    {"huge", kHuge},
    {"binary", std::string("\x00\xff\xfe\x7f\x80[\x00]=\"", 10)},
};

// True when the user's bytes survive: untouched, or kept aside before being replaced.
bool UsersBytesKept(const std::string& path, const HostileFile& file)
{
    if (!file.content || file.content->empty()) return true;
    return test::ReadText(path) == *file.content || test::ReadText(DamagedCopyPath(path)) == *file.content;
}

class HostileFilesTest : public ::testing::TestWithParam<HostileFile> {
protected:
    std::string Place(const std::string& name)
    {
        const std::string path = folder.File(name);
        if (GetParam().content) test::WriteText(path, *GetParam().content);
        return path;
    }

    test::TempFolder folder;
    test::LogCapture log;
};

TEST_P(HostileFilesTest, SettingsStartWithTheDefaults)
{
    const std::string path = Place("settings.ini");
    // INI is lenient: noise without a version reads as a file of no values and is rewritten in
    // the current layout; only a file that cannot be read at all is kept aside.
    Settings settings = DefaultSettings();
    std::string version;
    const bool readable = LoadSettings(path, settings, version);
    CheckSettingsVersion(path, settings);
    EXPECT_EQ(std::memcmp(&settings, &DefaultSettings(), sizeof settings), 0);
    if (!readable) {
        EXPECT_TRUE(UsersBytesKept(path, GetParam()));
    }
    EXPECT_EQ(test::ReadText(path), FormatSettingsText(DefaultSettings())) << "a usable file in its place";
}

TEST_P(HostileFilesTest, HotkeysStartWithTheDefaults)
{
    const std::string path = Place("hotkeys.toml");
    HotkeyList list;
    list.Add({1, "ToggleCamera", {0x77, 0, 0}, {}});
    SyncHotkeyFile(list, path);
    EXPECT_EQ(list.Find(1)->combo.keyCode, 0x77u);
    EXPECT_TRUE(UsersBytesKept(path, GetParam()));
    EXPECT_EQ(test::ReadText(path), FormatHotkeyText(list));
    if (GetParam().content) {
        EXPECT_FALSE(log.Lines().empty());
    }
}

TEST_P(HostileFilesTest, TextsAreEmptyAndSaySo)
{
    const std::string path = Place("texts.toml");
    LoadTextCatalogue(path);
    // The loader's own line, before any lookup adds one of its own.
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Text catalogue"), std::string::npos) << lines[0];
    EXPECT_EQ(GetText("General", "title"), "");
    EXPECT_EQ(log.Lines().size(), 2u);
    LoadTextCatalogueText("");
}

TEST_P(HostileFilesTest, PresetsStartAsNineEmptySlots)
{
    CameraPresetSet set;
    set.fileName = Place("camera_presets.dat");
    set.Load();
    ASSERT_EQ(set.slots.size(), 9u);
    for (const CameraPreset& slot : set.slots) EXPECT_EQ(slot.valid, 0);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(set.SavePose(4, CameraView{}, true), PresetOutcome::Done);
    EXPECT_TRUE(UsersBytesKept(set.fileName, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFilesTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A pose the camera could have saved.
CameraPreset SoundPose() { return fuzz::SavedPreset({100.0f, -2000.0f, 35.0f}, 50.0f, 1.0f); }

TEST(HostileFilesTest, SavedPosesThatAreNotNumbersAreEmptiedAndTheRestStay)
{
    test::TempFolder folder;
    std::vector<CameraPreset> slots(4, SoundPose());
    slots[1].position.y = NAN;
    slots[2].zoom = INFINITY;
    slots[3].rotation.rows[2].x = -INFINITY;
    slots[3].valid = 0;  // never saved: nothing to apply, so left as read
    const std::string path = folder.File("camera_presets.dat");
    test::WriteText(path, BuildPresetBuffer(slots));

    test::LogCapture log;
    CameraPresetSet set;
    set.fileName = path;
    set.Load();
    ASSERT_EQ(set.slots.size(), 4u);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u) << "one line per emptied slot, then what was read";
    EXPECT_NE(lines[2].find("1 of 4 slots hold a view"), std::string::npos) << lines[2];
    CameraView view;
    view.fieldOfView = 70.0f;
    for (uint32_t slot : {1u, 2u}) EXPECT_EQ(set.ApplyPose(slot, view, true), PresetOutcome::Empty) << slot;
    EXPECT_EQ(view.fieldOfView, 70.0f);
    EXPECT_EQ(set.ApplyPose(0, view, true), PresetOutcome::Done);
    EXPECT_EQ(view.fieldOfView, 50.0f);
}

struct AbsurdPose {
    const char* name;
    void (*make)(CameraPreset&);
};

void PrintTo(const AbsurdPose& pose, std::ostream* out) { *out << pose.name; }

// Finite numbers no camera can take: each saved slot is emptied with a log line.
const AbsurdPose kAbsurdPoses[] = {
    {"FieldOfViewZero", [](CameraPreset& p) { p.fieldOfView = 0.0f; }},
    {"FieldOfViewNegative", [](CameraPreset& p) { p.fieldOfView = -1e30f; }},
    {"FieldOfViewHuge", [](CameraPreset& p) { p.fieldOfView = 3e38f; }},
    {"ZoomHuge", [](CameraPreset& p) { p.zoom = 1e30f; }},
    {"RotationAllZero", [](CameraPreset& p) { p.rotation.rows = {Vec3{}, Vec3{}, Vec3{}}; }},
    {"RotationScaled", [](CameraPreset& p) { p.rotation.rows = {Vec3{2, 0, 0}, Vec3{0, 2, 0}, Vec3{0, 0, 2}}; }},
    {"RotationSheared", [](CameraPreset& p) { p.rotation.rows[1] = {0.6f, 0.8f, 0.0f}; }},
    {"RotationMirrored", [](CameraPreset& p) { p.rotation.rows[0] = {-1, 0, 0}; }},
    {"PositionFarAway", [](CameraPreset& p) { p.position = {3e38f, 0, 0}; }},
};

class AbsurdPoseTest : public ::testing::TestWithParam<AbsurdPose> {};

TEST_P(AbsurdPoseTest, TheSlotIsEmptiedAndTheCameraDoesNotMove)
{
    test::TempFolder folder;
    std::vector<CameraPreset> slots(2, SoundPose());
    GetParam().make(slots[1]);
    CameraPresetSet set;
    set.fileName = folder.File("camera_presets.dat");
    test::WriteText(set.fileName, BuildPresetBuffer(slots));

    test::LogCapture log;
    set.Load();
    EXPECT_EQ(log.Lines().size(), 2u) << "the emptied slot, and the file read";
    EXPECT_TRUE(log.Mentions("slot 1"));
    CameraView view;
    const CameraView before = view;
    EXPECT_EQ(set.ApplyPose(1, view, true), PresetOutcome::Empty);
    EXPECT_EQ(std::memcmp(&view, &before, sizeof view), 0);
    EXPECT_EQ(set.ApplyPose(0, view, true), PresetOutcome::Done) << "a sound pose beside it still applies";
}

INSTANTIATE_TEST_SUITE_P(Poses, AbsurdPoseTest, ::testing::ValuesIn(kAbsurdPoses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvo
