/*
 * Tests CursorCapture, which hides the cursor and saves its position when the first owner begins,
 * and shows it and moves it back when the last owner ends, so overlapping drags share one capture.
 * The fake input records every cursor move and every show or hide call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "input/cursor_capture.h"
#include "platform/fake/fake_platform.h"

namespace orvo {
namespace {

class CursorCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        fake::Input().cursor = {640, 360};
    }
    CursorCapture capture;
};

TEST_F(CursorCaptureTest, TheFirstOwnerSavesAndTheLastRestores)
{
    capture.Begin(CaptureOwner::RightDrag);
    fake::Input().cursor = {10, 10};  // the drag moves it
    capture.Begin(CaptureOwner::LeftDrag);
    capture.End(CaptureOwner::RightDrag);
    EXPECT_TRUE(fake::Input().cursorMoves.empty()) << "the other drag still holds it";
    capture.End(CaptureOwner::LeftDrag);
    ASSERT_EQ(fake::Input().cursorMoves.size(), 1u);
    EXPECT_EQ(fake::Input().cursorMoves[0].x, 640);
    EXPECT_EQ(fake::Input().cursorMoves[0].y, 360);
    // One hide at the first Begin and one show at the last End bring displayCount back to 0.
    EXPECT_EQ(fake::Input().showCursorCalls, (std::vector<bool>{false, true}));
    EXPECT_EQ(capture.displayCount, 0);
}

TEST_F(CursorCaptureTest, EndWithoutBeginChangesNothing)
{
    capture.End(CaptureOwner::RightDrag);
    EXPECT_TRUE(fake::Input().cursorMoves.empty());
    EXPECT_TRUE(fake::Input().showCursorCalls.empty());
}

TEST_F(CursorCaptureTest, TheCounterIsNotDrivenBeyondItsBounds)
{
    // With the count already negative the hide is skipped, and with it already positive the show
    // is skipped, yet End still moves the cursor back.
    capture.displayCount = -2;  // already hidden twice
    capture.Begin(CaptureOwner::RightDrag);
    EXPECT_TRUE(fake::Input().showCursorCalls.empty());
    capture.displayCount = 1;  // already shown
    capture.End(CaptureOwner::RightDrag);
    EXPECT_TRUE(fake::Input().showCursorCalls.empty());
    EXPECT_EQ(fake::Input().cursorMoves.size(), 1u) << "the position is still restored";
}

}  // namespace
}  // namespace orvo
