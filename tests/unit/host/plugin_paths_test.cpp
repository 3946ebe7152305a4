/*
 * Checks that the path set is derived from the main module's folder as the fake system reports it:
 * the host folder is that folder, the data folder lies under it, and each listed file or folder
 * lies strictly inside the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/plugin_paths.h"
#include "platform/fake/fake_platform.h"
#include "support/folders.h"
#include "test_support.h"

namespace orvo {
namespace {

TEST(PluginPathsTest, EveryPathLiesUnderTheHostFolder)
{
    test::TempFolder folder;
    fake::ResetSystem();
    fake::System().mainModuleFileName = JoinPath(folder.Path(), "host.exe");
    const PluginPaths p = BuildPluginPaths();

    EXPECT_EQ(p.hostFolder, folder.Path());
    EXPECT_EQ(p.versionText, "1.0.0.0");
    EXPECT_TRUE(std::filesystem::is_directory(p.logFolder)) << "built with the paths";
    for (const std::string* inData : {&p.logFolder, &p.settingsFile, &p.hotkeyFile, &p.cameraDataFile,
                                      &p.textCatalogueFile, &p.bannerImage, &p.overlayTexture, &p.backupFolder}) {
        // rfind from position 0 returns 0 only when the path starts with the data folder, and the
        // size check rules out the data folder itself or it plus a lone separator.
        EXPECT_EQ(inData->rfind(p.dataFolder, 0), 0u) << *inData;
        EXPECT_GT(inData->size(), p.dataFolder.size() + 1) << *inData;
    }
    EXPECT_EQ(p.dataFolder.rfind(p.hostFolder, 0), 0u);
    EXPECT_EQ(FileNameOf(p.settingsFile), "settings.ini");
}

}  // namespace
}  // namespace orvo
