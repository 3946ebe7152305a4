/*
 * Checks keyboard flight travel: the ramp from rest to the top speed, the stop without inertia,
 * opposing keys cancelling an axis, wheel notches stepping the top speed, coasting and braking
 * with inertia, inertia ramps that do not depend on frame rate, and travel along the camera's own
 * axes. Each test builds a controller through Make, holds keys through the fixture's dispatcher
 * and reads the speeds after Frame.
 */
#include "free_cam_fixture.h"

#include <cmath>

#include "camera/free_cam_flight.h"
#include "camera/free_cam_math.h"

namespace orvo {
namespace {

using test::FreeCamTest;

TEST_F(FreeCamTest, ForwardAcceleratesFromRestAndNeverPassesTheTopSpeed)
{
    Make(kKeyboardFlight);
    constexpr float dt = 0.001f;
    Press('E');
    Frame(dt);
    // The first 1 ms frame shows the starting acceleration of about 92.59 m/s².
    EXPECT_NEAR(controller->forwardSpeed / dt, 92.5926f, 0.01f);
    float previous = controller->forwardSpeed;
    for (int i = 0; i < 3000; ++i) {
        Frame(dt);
        const float accel = (controller->forwardSpeed - previous) / dt;
        if (controller->forwardSpeed < 20.0f) {
            // Below the top speed, the acceleration never falls under a tenth of that starting
            // value.
            EXPECT_GE(accel, 9.259f) << i;
        }
        EXPECT_LE(controller->forwardSpeed, 20.0f);
        previous = controller->forwardSpeed;
    }
    // After 3 s of 1 ms frames the speed rests exactly on the default top speed of 20.
    EXPECT_FLOAT_EQ(controller->forwardSpeed, 20.0f);
    Release('E');
    Frame(dt);
    EXPECT_EQ(controller->forwardSpeed, 0.0f) << "stops at once without inertia";
}

TEST_F(FreeCamTest, BackwardRampsLikeForward)
{
    Make(kKeyboardFlight);
    Press('D');
    float previous = 0.0f, previousAccel = 1e9f;
    for (int i = 0; i < 200; ++i) {
        Frame(0.001f);
        const float accel = (previous - controller->forwardSpeed) / 0.001f;
        // Backward deceleration never grows from frame to frame and never exceeds the forward
        // starting value.
        EXPECT_LE(accel, previousAccel + 0.01f) << "the push fades toward the top speed";
        EXPECT_LE(accel, 92.6f);
        previousAccel = accel;
        previous = controller->forwardSpeed;
    }
    EXPECT_LT(controller->forwardSpeed, 0.0f);
}

TEST_F(FreeCamTest, BothOrNoKeysStopAnAxis)
{
    Make(kKeyboardFlight);
    Press('S');
    Press('T');
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_LT(controller->lateralSpeed, 0.0f);
    EXPECT_GT(controller->verticalSpeed, 0.0f);
    // F opposes the held S, so with both down the lateral speed drops straight to zero.
    Press('F');
    Frame();
    EXPECT_EQ(controller->lateralSpeed, 0.0f);
    const Vec3 before = view.position;
    Release('T');
    Frame();
    EXPECT_EQ(controller->verticalSpeed, 0.0f);
    // With T released and no vertical key down, the vertical speed is zero and the height does not
    // change in that frame.
    EXPECT_EQ(view.position.z, before.z);
}

TEST_F(FreeCamTest, WheelNotchesSetTheTopSpeedInSteps)
{
    struct Case {
        float top;
        int notches;
        float expected;
    };
    // The step depends on the current top: 10 gives 13.5 up and 6.5 down, 2 gives 3, 30 gives
    // 32.5; 299 stops at 300, and two notches from 4.9 give 6.9.
    const Case cases[] = {
        {2.0f, 1, 3.0f},     {10.0f, 1, 13.5f}, {30.0f, 1, 32.5f}, {5.0f, 1, 8.5f},    {20.0f, 1, 23.5f},
        {4.9f, 2, 6.9f},     {10.0f, -1, 6.5f}, {0.5f, -1, 0.2f},  {299.0f, 1, 300.0f},
    };
    for (const Case& c : cases) {
        Make(kKeyboardFlight);
        settings.freeCamMaxSpeed = c.top;
        Wheel(c.notches);
        Frame();
        EXPECT_FLOAT_EQ(settings.freeCamMaxSpeed, c.expected) << c.top << " " << c.notches;
    }
}

TEST_F(FreeCamTest, TheTopSpeedWheelStandsAsideForCtrlRollAndInertia)
{
    // Ctrl and R are each held for a frame before the wheel turns, and the top speed stays at the
    // default 20.
    for (uint32_t modifier : {vk::kControl, uint32_t('R')}) {
        Make(kKeyboardFlight);
        Press(modifier);
        Frame();
        Wheel(1);
        Frame();
        Release(modifier);
        EXPECT_FLOAT_EQ(settings.freeCamMaxSpeed, 20.0f) << modifier;
    }
    // With inertia on, the plain wheel leaves the top speed alone.
    Make(kKeyboardFlight, 1);
    Wheel(1);
    Frame();
    EXPECT_FLOAT_EQ(settings.freeCamMaxSpeed, 20.0f);
}

TEST_F(FreeCamTest, InertiaCoastsAndTheOppositeKeyBrakesToZeroWithoutReversing)
{
    Make(kKeyboardFlight, 1);
    Press('E');
    for (int i = 0; i < 30; ++i) Frame();
    // Thirty 60 Hz frames at 0.35 m/s each reach 10.5 m/s.
    EXPECT_NEAR(controller->forwardSpeed, 30 * 0.35f, 1e-3f) << "0.35 m/s per 60 Hz frame";
    Release('E');
    Frame();
    const float coasting = controller->forwardSpeed;
    Frame();
    // Released with inertia on, the speed coasts unchanged.
    EXPECT_EQ(controller->forwardSpeed, coasting);

    Press('D');
    for (int i = 0; i < 100; ++i) {
        Frame();
        // Braking with D stops at zero and never goes negative.
        EXPECT_GE(controller->forwardSpeed, 0.0f);
    }
    EXPECT_EQ(controller->forwardSpeed, 0.0f);
    Release('D');
    Frame();
    Press('D');
    Frame();
    // Releasing both keys for a frame ends the brake, so D now drives backward.
    EXPECT_LT(controller->forwardSpeed, 0.0f) << "after a stop with both released, backward is free";
}

TEST_F(FreeCamTest, InertiaRampsAreFrameRateIndependent)
{
    Make(kKeyboardFlight, 1);
    Press('E');
    for (int i = 0; i < 120; ++i) Frame(1.0f / 120.0f);
    const float at120 = controller->forwardSpeed;
    // Make rebuilds only the controller; E stays held in the dispatcher, so the second run at 30
    // Hz also accelerates.
    Make(kKeyboardFlight, 1);
    for (int i = 0; i < 30; ++i) Frame(1.0f / 30.0f);
    // One second at 120 Hz and one second at 30 Hz end at the same speed.
    EXPECT_NEAR(controller->forwardSpeed, at120, 1e-3f);
}

TEST_F(FreeCamTest, KeyboardTravelFollowsTheCameraAxes)
{
    Make(kKeyboardFlight);
    // A yaw of π/2 turns the forward axis to +x, so E travels along x and not y.
    free_cam::SetAngles(view, {1.5707963f, 0.0f, 0.0f});  // facing +x
    Press('E');
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_GT(view.position.x, 1.0f);
    EXPECT_NEAR(view.position.y, 0.0f, 1e-3f);
    EXPECT_TRUE(controller->moved);
}

TEST_F(FreeCamTest, NothingIsHeldWhileTheDispatcherIsOff)
{
    Make(kKeyboardFlight);
    Press('E');
    // The key went down before the dispatcher was disabled, yet it counts as not held.
    input.dispatcher.SetEnabled(false);
    Frame();
    EXPECT_EQ(controller->forwardSpeed, 0.0f);
    EXPECT_FALSE(controller->moved);
}

}  // namespace
}  // namespace orvo
