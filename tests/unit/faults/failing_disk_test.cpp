// A disk that stops taking bytes part-way through a write: every writer reports the failure
// in the log, and the file it meant to replace is still there, unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "camera/camera_preset_set.h"
#include "log_capture.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "input/hotkey_file.h"
#include "settings/settings_file.h"
#include "support/damaged_file.h"
#include "support/folders.h"
#include "test_support.h"

namespace orvo {
namespace {

// A named writer under test; the name also names its file in the temporary folder and appears in
// failure messages.
struct Writer {
    const char* name;
    // Writes the file at path from the given variant (0 or 1); true when it reports success.
    std::function<bool(const std::string& path, int variant)> write;
};

// Variants 0 and 1 differ in menu opacity and field of view, so their saved text differs.
Settings SettingsVariant(int variant)
{
    Settings settings = DefaultSettings();
    settings.menuOpacity = variant ? 200 : 10;
    settings.globalFieldOfView = variant ? 90.0f : 60.0f;
    return settings;
}

// The two variants differ in the first action's key code and in the last combo field of the second
// action.
HotkeyList HotkeyVariant(int variant)
{
    HotkeyList list;
    list.Add({1, "ToggleCamera", {variant ? 0x77u : 0x79u, 0, 0}, {}});
    list.Add({2, "NextCamera", {'N', 1, static_cast<uint8_t>(variant)}, {}});
    return list;
}

// Nine empty slots, with only the slot numbered by variant marked valid and its field of view set
// to 50 plus variant, then saved to path.
bool SavePresets(const std::string& path, int variant)
{
    CameraPresetSet set;
    set.fileName = path;
    set.slots.assign(9, CameraPreset{});
    set.slots[variant].valid = 1;
    set.slots[variant].fieldOfView = 50.0f + variant;
    return set.Save();
}

const Writer kWriters[] = {
    {"settings", [](const std::string& path, int v) { return SaveSettings(path, SettingsVariant(v)); }},
    {"hotkeys", [](const std::string& path, int v) { return SaveHotkeys(HotkeyVariant(v), path); }},
    {"presets", SavePresets},
};

class FailingDiskTest : public ::testing::Test {
protected:
    // The fake system is reset on both sides so that a disk limit set in one test never carries
    // into the next.
    void SetUp() override { fake::ResetSystem(); }
    void TearDown() override { fake::ResetSystem(); }

    test::TempFolder folder;
};

TEST_F(FailingDiskTest, AWriteCutShortLeavesThePreviousFileWhole)
{
    for (const Writer& writer : kWriters) {
        const std::string path = folder.File(writer.name);
        ASSERT_TRUE(writer.write(path, 0)) << writer.name;
        const std::string previous = test::ReadText(path);

        // The new content's size, from a write to a scratch file.
        ASSERT_TRUE(writer.write(folder.File("scratch"), 1));
        // The byte count of variant 1, the amount of room that must just suffice further down.
        const int64_t size = static_cast<int64_t>(test::ReadText(folder.File("scratch")).size());
        ASSERT_NE(test::ReadText(folder.File("scratch")), previous);

        // Every room short of the full size must fail: none, one byte, half, and one byte less.
        for (int64_t room : {int64_t{0}, int64_t{1}, size / 2, size - 1}) {
            test::LogCapture log;
            fake::System().diskBytesLeft = room;
            EXPECT_FALSE(writer.write(path, 1)) << writer.name << " with room for " << room;
            EXPECT_EQ(test::ReadText(path), previous) << writer.name << " with room for " << room;
            EXPECT_FALSE(platform::PathExists(path + ".new")) << "no half-written file stays behind";
            // Each failed write adds exactly one log line.
            EXPECT_EQ(log.Lines().size(), 1u) << writer.name;
        }
        fake::System().diskBytesLeft = size;
        EXPECT_TRUE(writer.write(path, 1)) << writer.name << ": exactly enough room";
        // The fake counts room down as bytes land, so reaching 0 shows the write used exactly size
        // bytes.
        EXPECT_EQ(fake::System().diskBytesLeft, 0);
        // -1 lifts the limit again for the next writer.
        fake::System().diskBytesLeft = -1;
    }
}

TEST_F(FailingDiskTest, ABackupThatCannotBeWrittenKeepsTheFileAndTheEarlierBackup)
{
    const std::string file = folder.File("settings.ini");
    const std::string backups = folder.File("backups");
    test::WriteText(file, "first");
    // The first backup of the day lands at the date stamp plus the file name; the second call
    // below aims at that same name.
    DatedBackup(file, backups);
    const std::string backup = JoinPath(backups, LocalDateStamp() + "_settings.ini");
    ASSERT_EQ(test::ReadText(backup), "first");

    test::WriteText(file, "second, longer");
    test::LogCapture log;
    // Four bytes cannot hold the 14-byte new text, so this backup must fail.
    fake::System().diskBytesLeft = 4;
    DatedBackup(file, backups);
    EXPECT_EQ(test::ReadText(file), "second, longer") << "not removed without a whole copy";
    EXPECT_EQ(test::ReadText(backup), "first");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(FailingDiskTest, ADamagedFileThatCannotBeSetAsideIsNotReplaced)
{
    // Hotkeys: an unreadable file is replaced by the defaults only once its copy is safe.
    const std::string hotkeys = folder.File("hotkeys.toml");
    // Three bytes of room cannot hold a copy of these 28 bytes, so the copy fails first.
    test::WriteText(hotkeys, "[ToggleCamera\nkeyCode = 121\n");
    fake::System().diskBytesLeft = 3;
    HotkeyList list = HotkeyVariant(0);
    SyncHotkeyFile(list, hotkeys);
    EXPECT_EQ(test::ReadText(hotkeys), "[ToggleCamera\nkeyCode = 121\n");
    EXPECT_FALSE(platform::PathExists(DamagedCopyPath(hotkeys)));

    // Presets: the same at the first save; the pose stays in memory.
    fake::System().diskBytesLeft = -1;
    const std::string presets = folder.File("camera_presets.dat");
    test::WriteText(presets, "not a camera data file");
    CameraPresetSet set;
    set.fileName = presets;
    set.Load();
    fake::System().diskBytesLeft = 3;
    CameraView view;
    view.fieldOfView = 33.0f;
    // With three bytes the copy cannot be made, so the file is left untouched, yet the pose is
    // still kept in slot 0.
    EXPECT_EQ(set.SavePose(0, view, true), PresetOutcome::NotWritten);
    EXPECT_EQ(set.slots[0].fieldOfView, 33.0f);
    EXPECT_EQ(test::ReadText(presets), "not a camera data file");
    fake::System().diskBytesLeft = -1;
    // With the limit lifted, the damaged copy is written first and then the file, so the original
    // text survives beside it.
    EXPECT_EQ(set.SavePose(1, view, true), PresetOutcome::Done) << "room again: the copy, then the file";
    EXPECT_EQ(test::ReadText(DamagedCopyPath(presets)), "not a camera data file");
}

}  // namespace
}  // namespace orvo
