/*
 * Runs each settings and hotkey writer against a folder that cannot be written. SaveSettings and
 * SaveHotkeys return false, and every failing write, including the ones inside
 * CheckSettingsVersion and SyncHotkeyFile, adds exactly one log line. The settings and hotkey in
 * memory keep their values.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "log_capture.h"
#include "input/hotkey_file.h"
#include "settings/settings_file.h"
#include "unwritable_folder.h"

namespace orvo {
namespace {

TEST(UnwritablePluginFolder, EveryWriterFailsWithALogLineAndTheValuesInMemoryStay)
{
    test::UnwritableFolder folder;
    test::LogCapture log;

    Settings settings;
    settings.menuOpacity = 12;
    const Settings before = settings;
    EXPECT_FALSE(SaveSettings(folder.File("settings.ini"), settings));
    EXPECT_EQ(log.Lines().size(), 1u);
    CheckSettingsVersion(folder.File("settings.ini"), settings);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(std::memcmp(&settings, &before, sizeof settings), 0);

    HotkeyList list;
    list.Add({1, "ToggleCamera", {0x77, 1, 0}, {}});
    EXPECT_FALSE(SaveHotkeys(list, folder.File("hotkeys.toml")));
    EXPECT_EQ(log.Lines().size(), 3u);
    SyncHotkeyFile(list, folder.File("hotkeys.toml"));
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(list.Find(1)->combo.keyCode, 0x77u);
    EXPECT_EQ(list.Find(1)->combo.ctrl, 1);
}

}  // namespace
}  // namespace orvo
