/*
 * Exercises the path helpers, folder creation and dated backups against real temporary folders.
 * JoinPath, FileNameOf and ParentOf are checked as pure string work, while EnsureFolder and
 * DatedBackup touch the disk. DatedBackup names its copy from LocalDateStamp, so the backup tests
 * build the expected name from that same call.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "support/folders.h"
#include "support/log.h"
#include "test_support.h"

namespace orvo {
namespace {

TEST(PathTest, JoinAndSplit)
{
    // JoinPath inserts the platform separator, but a first part that already ends in '/' gets none
    // added, giving "host/x" rather than a doubled separator.
    const std::string joined = JoinPath("host", "Plugins");
    EXPECT_EQ(joined, std::string("host") + platform::kPathSeparator + "Plugins");
    EXPECT_EQ(JoinPath("host/", "x"), "host/x");
    // FileNameOf and ParentOf accept both backslash and slash separators; a bare file name has an
    // empty parent.
    EXPECT_EQ(FileNameOf("C:\\Game\\Plugins\\settings.ini"), "settings.ini");
    EXPECT_EQ(FileNameOf("/a/b.toml"), "b.toml");
    EXPECT_EQ(ParentOf("C:\\Game\\host.exe"), "C:\\Game");
    EXPECT_EQ(ParentOf("host.exe"), "");
}

TEST(EnsureFolderTest, CreatesMissingLevels)
{
    test::TempFolder folder;
    // Neither "a" nor "b" exists yet, so EnsureFolder has to create both levels.
    const std::string deep = JoinPath(JoinPath(folder.Path(), "a"), "b");
    EXPECT_TRUE(EnsureFolder(deep));
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    EXPECT_TRUE(EnsureFolder(deep)) << "an existing folder is fine";
}

TEST(DatedBackupTest, SameDayOverwritesAndTheFileIsMoved)
{
    test::TempFolder folder;
    const std::string file = folder.File("settings.ini");
    const std::string backups = folder.File("backups");
    test::WriteText(file, "first");
    // The backups folder does not exist before this call. The file is moved rather than copied, so
    // the source is gone afterwards, and the copy is named "<date stamp>_settings.ini".
    DatedBackup(file, backups);
    EXPECT_FALSE(std::filesystem::exists(file));
    const std::string expected = JoinPath(backups, LocalDateStamp() + "_settings.ini");
    EXPECT_EQ(test::ReadText(expected), "first");

    test::WriteText(file, "second");
    DatedBackup(file, backups);
    EXPECT_EQ(test::ReadText(expected), "second");
    // A second backup on the same day reuses that name and overwrites the first, so exactly one
    // entry remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(backups), {}), 1);
}

TEST(DatedBackupTest, MissingFileIsLoggedAndSurvived)
{
    test::TempFolder folder;
    const std::string log = folder.File("Orvo.log");
    // The log is opened here so the test can read back what DatedBackup reports about the missing
    // source file.
    OpenLog(log.c_str());
    DatedBackup(folder.File("absent.toml"), folder.File("backups"));
    CloseLog();
    EXPECT_NE(test::ReadText(log).find("absent.toml"), std::string::npos);
}

TEST(DateStampTest, IsEightDigits)
{
    const std::string stamp = LocalDateStamp();
    ASSERT_EQ(stamp.size(), 8u);
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos);
}

}  // namespace
}  // namespace orvo
