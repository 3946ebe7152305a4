/*
 * Checks the gamepad flight controller: the stick dead zone and travel, yaw that builds while the
 * right stick stays pushed, triggers that latch a forward speed, and buttons that step the field
 * of view, roll and zoom once per frame.
 */
#include "free_cam_fixture.h"

#include "camera/free_cam_math.h"

namespace orvo {
namespace {

using test::FreeCamTest;

TEST_F(FreeCamTest, SticksMoveAndLookPastTheDeadZone)
{
    Make(kGamepadFlight);
    input.gamepad.leftThumbY = 4000;  // 0.12: inside the dead zone
    input.gamepad.rightThumbX = 4000;
    // Both sticks are inside the dead zone, so nothing moves and `moved` stays false.
    Frame();
    EXPECT_FALSE(controller->moved);

    input.gamepad.leftThumbY = 32767;  // up
    input.gamepad.leftThumbX = -32768; // left
    Frame(0.5f);
    // Full deflection gives 0.25 × 0.5 s × 20 = 2.5 m of rise, and the same distance to the left.
    EXPECT_NEAR(view.position.z, 0.25f * 0.5f * 20.0f, 1e-4f) << "pushing up rises";
    EXPECT_NEAR(view.position.x, -0.25f * 0.5f * 20.0f, 1e-4f);

    input.gamepad = GamepadState{};
    input.gamepad.rightThumbX = 32767;
    input.gamepad.rightThumbY = 32767;
    Frame(0.1f);
    const Vec3 angles = free_cam::CurrentAngles(view);
    // Full right stick turns 0.8 rad/s and full up pitches 0.35 rad/s, so 0.1 s gives 0.08 and
    // -0.035.
    EXPECT_NEAR(angles.x, 0.8f * 0.1f, 1e-4f) << "right turns right";
    EXPECT_NEAR(angles.y, -0.35f * 0.1f, 1e-4f) << "up lifts the nose";
}

TEST_F(FreeCamTest, YawSpeedsUpWhileTheStickStaysPushed)
{
    Make(kGamepadFlight);
    input.gamepad.rightThumbX = 32767;
    float previous = 0.0f, firstStep = 0.0f, lastStep = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frame(0.05f);
        const float yaw = free_cam::CurrentAngles(view).x;
        lastStep = yaw - previous;
        if (i == 0) firstStep = lastStep;
        previous = yaw;
    }
    // Sixty frames of 0.05 s make 3 s; by then each step is 27 times the first.
    EXPECT_NEAR(lastStep / firstStep, 27.0f, 0.5f) << "boost 3, cubed, after 2.6 s";
}

TEST_F(FreeCamTest, TriggersLatchADirection)
{
    Make(kGamepadFlight);
    input.gamepad.rightTrigger = 255;
    for (int i = 0; i < 4; ++i) Frame();
    // Four frames at 0.25 each reach 1.0.
    EXPECT_FLOAT_EQ(controller->forwardSpeed, 1.0f) << "0.25 per frame at full trigger";
    input.gamepad.rightTrigger = 0;
    input.gamepad.leftTrigger = 255;
    // The opposite trigger brakes the latched speed to zero and holds it there without reversing.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(controller->forwardSpeed, 0.0f);
    input.gamepad.leftTrigger = 0;
    Frame();
    input.gamepad.leftTrigger = 255;
    Frame();
    // Only after a frame with the left trigger released does a fresh press start backward, at
    // -0.25.
    EXPECT_FLOAT_EQ(controller->forwardSpeed, -0.25f);
}

TEST_F(FreeCamTest, PadButtonsStepFieldOfViewRollAndZoomOncePerFrame)
{
    Make(kGamepadFlight);
    input.gamepad.y = 1;
    Frame();
    // One frame with y held steps the field of view from 75 to 74.8.
    EXPECT_FLOAT_EQ(view.fieldOfView, 74.8f);
    EXPECT_TRUE(controller->zoomed);

    input.gamepad.rightShoulder = 1;
    Frame();
    EXPECT_FLOAT_EQ(view.fieldOfView, 74.8f) << "the right shoulder belongs to the chords";

    input.gamepad = GamepadState{};
    input.gamepad.leftShoulder = 1;
    input.gamepad.x = 1;
    input.gamepad.dpadUp = 1;
    // Left shoulder with x and d-pad up gives -0.01 rad of roll and a 1.02 zoom, while the field
    // of view stays put.
    Frame();
    EXPECT_FLOAT_EQ(view.fieldOfView, 74.8f);
    EXPECT_NEAR(free_cam::CurrentAngles(view).z, -0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(view.baseZoom, 1.02f);

    // At the 180-degree limit, x widens nothing and `zoomed` stays false.
    view.fieldOfView = 180.0f;
    input.gamepad = GamepadState{};
    input.gamepad.x = 1;
    Frame();
    EXPECT_FLOAT_EQ(view.fieldOfView, 180.0f);
    EXPECT_FALSE(controller->zoomed);
}

}  // namespace
}  // namespace orvo
