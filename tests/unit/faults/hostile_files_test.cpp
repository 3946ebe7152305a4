// Each file the plug-in reads at start-up, missing, empty, far too large or not what it should
// be: start-up goes on with the defaults, says so in the log, and whatever the user had there
// is still on disk afterwards (kept aside as a .damaged copy when the defaults replace it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "camera/camera_preset_set.h"
#include "log_capture.h"
#include "platform/files.h"
#include "settings/hotkey_file.h"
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
    LoadTextCatalogue(Place("texts.toml"));
    EXPECT_EQ(GetText("General", "title"), "");
    EXPECT_FALSE(log.Lines().empty());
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

TEST(HostileFilesTest, SavedPosesThatAreNotNumbersAreEmptiedAndTheRestStay)
{
    test::TempFolder folder;
    std::vector<CameraPreset> slots(4);
    for (CameraPreset& slot : slots) {
        slot.valid = 1;
        slot.fieldOfView = 50.0f;
    }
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

}  // namespace
}  // namespace orvo
