// Unreadable files kept aside before the defaults replace them: a later damaged file never
// takes the place of an earlier copy, which is the user's older file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "log_capture.h"
#include "platform/files.h"
#include "support/damaged_file.h"
#include "test_support.h"

namespace orvo {
namespace {

TEST(DamagedFileTest, EachDamagedFileGetsACopyOfItsOwnAndTheFirstCopiesStay)
{
    test::TempFolder folder;
    test::LogCapture log;
    const std::string path = folder.File("hotkeys.toml");
    for (int round = 1; round <= kKeptDamagedCopies + 3; ++round) {
        test::WriteText(path, "damaged " + std::to_string(round));
        ASSERT_TRUE(SetAsideDamagedFile(path)) << round;
    }
    for (int copy = 1; copy < kKeptDamagedCopies; ++copy)
        EXPECT_EQ(test::ReadText(DamagedCopyPath(path, copy)), "damaged " + std::to_string(copy));
    EXPECT_EQ(test::ReadText(DamagedCopyPath(path, kKeptDamagedCopies)),
              "damaged " + std::to_string(kKeptDamagedCopies + 3))
        << "once every copy is taken, the newest replaces the newest";
    EXPECT_FALSE(platform::PathExists(DamagedCopyPath(path, kKeptDamagedCopies + 1)));
    EXPECT_TRUE(log.Mentions(DamagedCopyPath(path, 2))) << "the log names where the copy went";
    EXPECT_EQ(DamagedCopyPath(path, 1), path + ".damaged");
}

}  // namespace
}  // namespace orvo
